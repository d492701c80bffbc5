#include "portal/PortalPages.h"

#include <QtGlobal>

namespace kdt::portal {

namespace {


QString money(const PortalTexts& t, double amount) { return t.amount(amount); }

QString date(const PortalTexts& t, const QDate& day) { return t.date(day); }

QString cell(const QString& text) { return QStringLiteral("<td>") + escapeHtml(text) + QStringLiteral("</td>"); }
QString numberCell(const QString& text) {
    return QStringLiteral("<td class=\"n\">") + escapeHtml(text) + QStringLiteral("</td>");
}
QString head(const QString& text) { return QStringLiteral("<th>") + escapeHtml(text) + QStringLiteral("</th>"); }

// The frame of every page: language, title, style sheet; with a fancier, the menu and sign-out.
QByteArray framed(const PortalTexts& t, const QString& title, const FancierView* fancier,
                  const QString& current, const QString& body) {
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                                  "<meta name=\"viewport\" content=\"width=device-width, "
                                  "initial-scale=1\"><title>%2</title>"
                                  "<link rel=\"stylesheet\" href=\"/style.css\"></head><body>")
                       .arg(escapeHtml(t.language().isEmpty() ? QStringLiteral("en") : t.language()),
                            escapeHtml(title));
    if (fancier) {
        html += QStringLiteral("<header><p class=\"who\">") + escapeHtml(fancier->name) +
                QStringLiteral("</p><nav>");
        const QList<QPair<QString, QString>> links{
            {QStringLiteral("/pigeons"), t(QT_TRANSLATE_NOOP("Portal", "Pigeons"))},
            {QStringLiteral("/subscriptions"), t(QT_TRANSLATE_NOOP("Portal", "Subscriptions"))},
            {QStringLiteral("/account"), t(QT_TRANSLATE_NOOP("Portal", "Account"))},
            {QStringLiteral("/races"), t(QT_TRANSLATE_NOOP("Portal", "Races"))}};
        for (const auto& [path, label] : links)
            html += QStringLiteral("<a href=\"%1\"%2>%3</a>")
                        .arg(path, path == current ? QStringLiteral(" class=\"here\"") : QString(),
                             escapeHtml(label));
        html += QStringLiteral("<form method=\"post\" action=\"/signout\"><button type=\"submit\">") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Sign out"))) + QStringLiteral("</button></form></nav></header>");
    }
    html += QStringLiteral("<main><h1>") + escapeHtml(title) + QStringLiteral("</h1>") + body +
            QStringLiteral("</main></body></html>\n");
    return html.toUtf8();
}

} // namespace

QByteArray pageFrame(const PortalTexts& t, const QString& title, const FancierView* fancier,
                     const QString& current, const QString& body) {
    return framed(t, title, fancier, current, body);
}

QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QByteArray signInPage(const PortalTexts& t, const QString& message) {
    QString body;
    if (!message.isEmpty())
        body += QStringLiteral("<p class=\"message\" role=\"alert\">") + escapeHtml(message) +
                QStringLiteral("</p>");
    body += QStringLiteral("<form method=\"post\" action=\"/signin\"><label for=\"code\">") +
            escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Your access code"))) +
            QStringLiteral("</label><input id=\"code\" name=\"code\" autocomplete=\"off\" "
                           "autocapitalize=\"characters\" spellcheck=\"false\" maxlength=\"64\" "
                           "required><button type=\"submit\">") +
            escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Sign in"))) + QStringLiteral("</button></form><p class=\"hint\">") +
            escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "The code is on the slip the desk gave you."))) +
            QStringLiteral("</p>");
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your pigeons at the race centre")), nullptr, QString(), body);
}

QByteArray pigeonsPage(const PortalTexts& t, const FancierView& fancier,
                       const QList<PigeonView>& pigeons) {
    QString body;
    if (pigeons.isEmpty())
        body += QStringLiteral("<p>") + escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "No pigeons are stored for you."))) +
                QStringLiteral("</p>");
    const QString categories[4] = {t(QT_TRANSLATE_NOOP("Portal", "Speed")), t(QT_TRANSLATE_NOOP("Portal", "Light Fond")), t(QT_TRANSLATE_NOOP("Portal", "Fond")),
                                   t(QT_TRANSLATE_NOOP("Portal", "Large Fond"))};
    const QString figureHeads = head(QString()) + head(t(QT_TRANSLATE_NOOP("Portal", "Points"))) +
                                head(t(QT_TRANSLATE_NOOP("Portal", "Best KDT place"))) + head(t(QT_TRANSLATE_NOOP("Portal", "Best place"))) +
                                head(t(QT_TRANSLATE_NOOP("Portal", "Races")));
    for (const PigeonView& pigeon : pigeons) {
        body += QStringLiteral("<section class=\"pigeon\"><h2><a href=\"/pigeons/%1\">").arg(pigeon.id) +
                escapeHtml(pigeon.band) + QStringLiteral("</a></h2><dl>");
        const QList<QPair<QString, QString>> facts{
            {t(QT_TRANSLATE_NOOP("Portal", "Sex")), pigeon.sex},
            {t(QT_TRANSLATE_NOOP("Portal", "Colour")), pigeon.colour},
            {t(QT_TRANSLATE_NOOP("Portal", "Housing")), pigeon.department.isEmpty()
                                   ? pigeon.housing
                                   : pigeon.housing + QStringLiteral(" (") + pigeon.department +
                                         QLatin1Char(')')},
            {t(QT_TRANSLATE_NOOP("Portal", "Status")), pigeon.status}};
        for (const auto& [label, value] : facts)
            body += QStringLiteral("<dt>") + escapeHtml(label) + QStringLiteral("</dt><dd>") +
                    escapeHtml(value) + QStringLiteral("</dd>");
        body += QStringLiteral("</dl><table class=\"results\"><thead><tr>") + figureHeads +
                QStringLiteral("</tr></thead><tbody>");
        for (int row = 0; row < 4; ++row) {
            body += QStringLiteral("<tr><th scope=\"row\">") + escapeHtml(categories[row]) +
                    QStringLiteral("</th>");
            for (const QString& figure : pigeon.results[row])
                body += numberCell(figure);
            body += QStringLiteral("</tr>");
        }
        body += QStringLiteral("</tbody></table></section>");
    }
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your pigeons")), &fancier, QStringLiteral("/pigeons"), body);
}

QByteArray subscriptionsPage(const PortalTexts& t, const FancierView& fancier,
                             const QList<SubscriptionView>& subscriptions) {
    QString body;
    if (subscriptions.isEmpty()) {
        body += QStringLiteral("<p>") + escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "You have no subscriptions."))) +
                QStringLiteral("</p>");
    } else {
        body += QStringLiteral("<div class=\"wide\"><table><thead><tr>") + head(t(QT_TRANSLATE_NOOP("Portal", "Date"))) +
                head(t(QT_TRANSLATE_NOOP("Portal", "Pigeons bought"))) + head(t(QT_TRANSLATE_NOOP("Portal", "Entered"))) +
                head(t(QT_TRANSLATE_NOOP("Portal", "Reserve"))) + head(t(QT_TRANSLATE_NOOP("Portal", "Reserve entered"))) +
                head(t(QT_TRANSLATE_NOOP("Portal", "Price per pigeon"))) + head(t(QT_TRANSLATE_NOOP("Portal", "Amount"))) +
                head(t(QT_TRANSLATE_NOOP("Portal", "Receipt"))) + QStringLiteral("</tr></thead><tbody>");
        // A receipt is named by its place in this fancier's own list, never by a record number.
        int number = 0;
        for (const SubscriptionView& s : subscriptions) {
            ++number;
            body += QStringLiteral("<tr>") + cell(date(t, s.date)) +
                    numberCell(QString::number(s.bought)) + numberCell(QString::number(s.entered)) +
                    numberCell(QString::number(s.reserve)) +
                    numberCell(QString::number(s.reserveEntered)) + numberCell(money(t, s.price)) +
                    numberCell(money(t, s.amount)) +
                    QStringLiteral("<td><a href=\"/receipt/%1.pdf\">%2</a></td></tr>")
                        .arg(number)
                        .arg(escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "PDF"))));
        }
        body += QStringLiteral("</tbody></table></div>");
    }
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your subscriptions")), &fancier, QStringLiteral("/subscriptions"),
                  body);
}

QByteArray accountPage(const PortalTexts& t, const FancierView& fancier, const LedgerView& ledger) {
    QString body;
    if (ledger.lines.isEmpty())
        body += QStringLiteral("<p>") + escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Your account has no entries."))) +
                QStringLiteral("</p>");
    else {
        body += QStringLiteral("<div class=\"wide\"><table><thead><tr>") + head(t(QT_TRANSLATE_NOOP("Portal", "Date"))) +
                head(t(QT_TRANSLATE_NOOP("Portal", "Code"))) + head(t(QT_TRANSLATE_NOOP("Portal", "Description"))) + head(t(QT_TRANSLATE_NOOP("Portal", "Debit"))) +
                head(t(QT_TRANSLATE_NOOP("Portal", "Credit"))) + QStringLiteral("</tr></thead><tbody>");
        for (const LedgerLine& line : ledger.lines)
            body += QStringLiteral("<tr>") + cell(date(t, line.date)) + cell(line.code) +
                    cell(line.description) + numberCell(money(t, line.debit)) +
                    numberCell(money(t, line.credit)) + QStringLiteral("</tr>");
        body += QStringLiteral("</tbody></table></div>");
    }
    body += QStringLiteral("<dl class=\"totals\"><dt>") + escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Total debit"))) +
            QStringLiteral("</dt><dd>") + escapeHtml(ledger.totalDebit) +
            QStringLiteral(" &euro;</dd><dt>") + escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Total credit"))) +
            QStringLiteral("</dt><dd>") + escapeHtml(ledger.totalCredit) +
            QStringLiteral(" &euro;</dd><dt>") + escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Account total"))) +
            QStringLiteral("</dt><dd>") + escapeHtml(ledger.balance) +
            QStringLiteral(" &euro;</dd></dl>");
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your account")), &fancier, QStringLiteral("/account"), body);
}

QByteArray notFoundPage(const PortalTexts& t) {
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Page not found")), nullptr, QString(),
                  QStringLiteral("<p><a href=\"/\">") + escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "To the first page"))) +
                      QStringLiteral("</a></p>"));
}

QByteArray styleSheet() {
    return QByteArrayLiteral(
        "body{font-family:sans-serif;margin:0;color:#222;background:#f6f6f4;line-height:1.4}\n"
        "header{background:#1d4e89;color:#fff;padding:.5em 1em}\n"
        "header .who{margin:0;font-weight:bold}\n"
        "nav{display:flex;flex-wrap:wrap;gap:.4em 1em;align-items:center}\n"
        "nav a{color:#fff}nav a.here{font-weight:bold;text-decoration:none}\n"
        "nav form{margin:0 0 0 auto}\n"
        "main{padding:.5em 1em;max-width:60em}\n"
        "h1{font-size:1.3em}h2{font-size:1.1em;margin:.2em 0}\n"
        "table{border-collapse:collapse;margin:.3em 0}\n"
        "th,td{padding:.2em .5em;border-bottom:1px solid #ccc;text-align:left}\n"
        "td.n{text-align:right;font-variant-numeric:tabular-nums}\n"
        ".wide{overflow-x:auto}\n"
        ".pigeon{background:#fff;border:1px solid #ddd;border-radius:4px;padding:.5em;"
        "margin:.6em 0}\n"
        "dl{display:grid;grid-template-columns:max-content auto;gap:0 1em;margin:.3em 0}\n"
        "dd{margin:0}\n"
        ".message{background:#fde8e8;border:1px solid #c33;padding:.5em}\n"
        "form label{display:block;margin:.5em 0 .2em}\n"
        "input{font-size:1.2em;padding:.3em;width:14em;max-width:90%}\n"
        "button{font-size:1em;padding:.3em .8em;margin:.3em 0}\n");
}

} // namespace kdt::portal
