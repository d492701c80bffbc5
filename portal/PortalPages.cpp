/*
 * Builds the portal's pages as complete HTML documents from views that were filled beforehand,
 * without reading any data itself. Most builders put together a body, escaping the texts as they
 * join them in, and hand it to one shared frame that adds the head, the title and, for a fancier,
 * the menu and the sign-out form. Table cells carry their column's heading as an attribute, which
 * the style sheet at the end shows on narrow screens. Markup and style sheet therefore depend on
 * each other through class and attribute names.
 */
#include "portal/PortalPages.h"

#include <QtGlobal>

namespace kdt::portal {

namespace {

QString money(const PortalTexts& t, double amount) {
    return t.amount(amount);
}

QString date(const PortalTexts& t, const QDate& day) {
    return t.date(day);
}

// A cell of a table that a narrow screen shows as stacked rows: each cell then carries its
// column's heading (the style sheet writes it before the value).
QString labelled(const QString& label, const QString& text, bool number = false) {
    // One arg call takes all three texts and does not search them for placeholders, so a stored
    // text holding %1 stays as it is. `number` only adds the class that aligns the cell to the
    // right.
    return QStringLiteral("<td%1 data-label=\"%2\">%3</td>")
        .arg(number ? QStringLiteral(" class=\"n\"") : QString(), escapeHtml(label),
             escapeHtml(text));
}
QString head(const QString& text) {
    return QStringLiteral("<th>") + escapeHtml(text) + QStringLiteral("</th>");
}

// The frame of every page: language, title, style sheet; with a fancier, the menu and sign-out.
QByteArray framed(const PortalTexts& t, const QString& title, const FancierView* fancier,
                  const QString& current, const QString& body) {
    // Title and language are escaped here, but `body` is joined in as finished HTML: the caller
    // must have escaped the texts in it. Without a language the page declares itself English.
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, "
                       "initial-scale=1\"><title>%2</title>"
                       "<link rel=\"stylesheet\" href=\"/style.css\"></head><body>")
            .arg(escapeHtml(t.language().isEmpty() ? QStringLiteral("en") : t.language()),
                 escapeHtml(title));
    // Null on the sign-in and not-found pages, which then have no name, menu or sign-out form.
    if (fancier) {
        html += QStringLiteral("<header><p class=\"who\">") + escapeHtml(fancier->name) +
                QStringLiteral("</p><nav>");
        const QList<QPair<QString, QString>> links{
            {QStringLiteral("/pigeons"), t(QT_TRANSLATE_NOOP("Portal", "Pigeons"))},
            {QStringLiteral("/subscriptions"), t(QT_TRANSLATE_NOOP("Portal", "Subscriptions"))},
            {QStringLiteral("/account"), t(QT_TRANSLATE_NOOP("Portal", "Account"))},
            {QStringLiteral("/races"), t(QT_TRANSLATE_NOOP("Portal", "Races"))}};
        // Paths are compared whole, so `current` must be written exactly like one of the paths
        // above; an empty one marks no link.
        for (const auto& [path, label] : links)
            html += QStringLiteral("<a href=\"%1\"%2>%3</a>")
                        .arg(path, path == current ? QStringLiteral(" class=\"here\"") : QString(),
                             escapeHtml(label));
        // Signing out is a POST that sends the view's token back in the field `form`. The token
        // belongs to the session, not to the client's stored row, so it has to be set in the view
        // before the page is drawn.
        html += QStringLiteral("<form method=\"post\" action=\"/signout\"><input type=\"hidden\" "
                               "name=\"form\" value=\"") +
                escapeHtml(fancier->formToken) + QStringLiteral("\"><button type=\"submit\">") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Sign out"))) +
                QStringLiteral("</button></form></nav></header>");
    }
    html += QStringLiteral("<main><h1>") + escapeHtml(title) + QStringLiteral("</h1>") + body +
            QStringLiteral("</main></body></html>\n");
    return html.toUtf8();
}

} // namespace

QByteArray pageFrame(const PortalTexts& t, const QString& title, const FancierView* fancier,
                     const QString& current, const QString& body) {
    // The body passes through unescaped here too.
    return framed(t, title, fancier, current, body);
}

// Goes through the text once, so the ampersands of the entities it writes are not escaped again.
// Calling it twice on one text would show the entities to the reader: escape once, at the point
// where the text is joined into HTML. Both kinds of quote are covered because results also go into
// attributes.
QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray signInPage(const PortalTexts& t, const QString& message, const QByteArray& formToken) {
    QString body;
    if (!message.isEmpty())
        body += QStringLiteral("<p class=\"message\" role=\"alert\">") + escapeHtml(message) +
                QStringLiteral("</p>");
    // The form token travels in a hidden field and returns together with the code. Latin-1 maps
    // each byte to one character, so the decoding cannot fail. The input's attributes ask the
    // browser not to offer earlier entries, to type capitals and to leave the spelling alone.
    body +=
        QStringLiteral("<form method=\"post\" action=\"/signin\"><input type=\"hidden\" "
                       "name=\"form\" value=\"") +
        escapeHtml(QString::fromLatin1(formToken)) + QStringLiteral("\"><label for=\"code\">") +
        escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Your access code"))) +
        QStringLiteral("</label><input id=\"code\" name=\"code\" autocomplete=\"off\" "
                       "autocapitalize=\"characters\" spellcheck=\"false\" maxlength=\"64\" "
                       "required><button type=\"submit\">") +
        escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Sign in"))) +
        QStringLiteral("</button></form><p class=\"hint\">") +
        escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "The code is on the slip the desk gave you."))) +
        QStringLiteral("</p>");
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your pigeons at the race centre")), nullptr,
                  QString(), body);
}

// Sends the browser on to the pigeons page by a refresh after 0 seconds; the link serves a browser
// that does not follow it. The page does without the shared frame, and %2 puts the same text in
// the title and the link.
QByteArray landingPage(const PortalTexts& t) {
    const QString open = t(QT_TRANSLATE_NOOP("Portal", "Open your pages"));
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\">"
                       "<meta http-equiv=\"refresh\" content=\"0; url=/pigeons\">"
                       "<title>%2</title><link rel=\"stylesheet\" href=\"/style.css\">"
                       "</head><body><main><p><a href=\"/pigeons\">%2</a></p></main>"
                       "</body></html>\n")
            .arg(escapeHtml(t.language().isEmpty() ? QStringLiteral("en") : t.language()),
                 escapeHtml(open));
    return html.toUtf8();
}

// The bytes depend on the arguments alone; no time or counter goes in. Portal keeps drawn pigeons
// pages and takes equal rows to mean an equal page, which would no longer hold if something else
// were shown here.
QByteArray pigeonsPage(const PortalTexts& t, const FancierView& fancier,
                       const QList<PigeonView>& pigeons) {
    QString body;
    // Only a starting size, to spare repeated growth: 100 pigeons reserve 140,256 characters, and
    // a longer body still fits.
    body.reserve(256 + pigeons.size() * 1400); // about what one pigeon's section takes
    if (pigeons.isEmpty())
        body += QStringLiteral("<p>") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "No pigeons are stored for you."))) +
                QStringLiteral("</p>");
    const QString categories[4] = {
        t(QT_TRANSLATE_NOOP("Portal", "Speed")), t(QT_TRANSLATE_NOOP("Portal", "Light Fond")),
        t(QT_TRANSLATE_NOOP("Portal", "Fond")), t(QT_TRANSLATE_NOOP("Portal", "Large Fond"))};
    const QString figureNames[4] = {
        t(QT_TRANSLATE_NOOP("Portal", "Points")), t(QT_TRANSLATE_NOOP("Portal", "Best KDT place")),
        t(QT_TRANSLATE_NOOP("Portal", "Best place")), t(QT_TRANSLATE_NOOP("Portal", "Races"))};
    // Built once, since the heading row is the same for each pigeon. The first heading is empty
    // because it stands above the column of category names.
    QString figureHeads = head(QString());
    for (const QString& name : figureNames)
        figureHeads += head(name);
    for (const PigeonView& pigeon : pigeons) {
        body += QStringLiteral("<section class=\"pigeon\"><h2><a href=\"/pigeons/%1\">")
                    .arg(pigeon.id) +
                escapeHtml(pigeon.band) + QStringLiteral("</a></h2><dl>");
        // A fact without a value still shows its label. The department follows the housing in
        // brackets: 12 and B give 12 (B).
        const QList<QPair<QString, QString>> facts{
            {t(QT_TRANSLATE_NOOP("Portal", "Sex")), pigeon.sex},
            {t(QT_TRANSLATE_NOOP("Portal", "Colour")), pigeon.colour},
            {t(QT_TRANSLATE_NOOP("Portal", "Housing")),
             pigeon.department.isEmpty()
                 ? pigeon.housing
                 : pigeon.housing + QStringLiteral(" (") + pigeon.department + QLatin1Char(')')},
            {t(QT_TRANSLATE_NOOP("Portal", "Status")), pigeon.status}};
        for (const auto& [label, value] : facts)
            body += QStringLiteral("<dt>") + escapeHtml(label) + QStringLiteral("</dt><dd>") +
                    escapeHtml(value) + QStringLiteral("</dd>");
        body += QStringLiteral("</dl><table class=\"results stack\"><thead><tr>") + figureHeads +
                QStringLiteral("</tr></thead><tbody>");
        // Both counters are positions in `results` as PortalData filled it, and in the two lists
        // of names above. A new order in one place alone would put figures under the wrong names
        // without any error.
        for (int row = 0; row < 4; ++row) {
            body += QStringLiteral("<tr><th scope=\"row\">") + escapeHtml(categories[row]) +
                    QStringLiteral("</th>");
            for (int figure = 0; figure < 4; ++figure)
                body += labelled(figureNames[figure], pigeon.results[row][figure], true);
            body += QStringLiteral("</tr>");
        }
        body += QStringLiteral("</tbody></table></section>");
    }
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your pigeons")), &fancier,
                  QStringLiteral("/pigeons"), body);
}

QByteArray subscriptionsPage(const PortalTexts& t, const FancierView& fancier,
                             const QList<SubscriptionView>& subscriptions) {
    QString body;
    if (subscriptions.isEmpty()) {
        body += QStringLiteral("<p>") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "You have no subscriptions."))) +
                QStringLiteral("</p>");
    } else {
        // Each name serves as the column's heading and again as the label its cells carry, so a
        // cell below must use the index of its own column.
        const QString heads[8] = {t(QT_TRANSLATE_NOOP("Portal", "Date")),
                                  t(QT_TRANSLATE_NOOP("Portal", "Pigeons bought")),
                                  t(QT_TRANSLATE_NOOP("Portal", "Entered")),
                                  t(QT_TRANSLATE_NOOP("Portal", "Reserve")),
                                  t(QT_TRANSLATE_NOOP("Portal", "Reserve entered")),
                                  t(QT_TRANSLATE_NOOP("Portal", "Price per pigeon")),
                                  t(QT_TRANSLATE_NOOP("Portal", "Amount")),
                                  t(QT_TRANSLATE_NOOP("Portal", "Receipt"))};
        body += QStringLiteral("<table class=\"stack\"><thead><tr>");
        for (const QString& heading : heads)
            body += head(heading);
        body += QStringLiteral("</tr></thead><tbody>");
        // A receipt is named by its place in this fancier's own list, never by a record number.
        int number = 0;
        // The list must be walked in the order it came, with no row left out: PortalData::receipt
        // counts the client's subscriptions the same way and takes the one at `number - 1`. The
        // third row links to receipt 3, which is index 2 there.
        for (const SubscriptionView& s : subscriptions) {
            ++number;
            // The receipt's cell is written out here because `labelled` escapes its text and would
            // show the link's markup as characters.
            body +=
                QStringLiteral("<tr>") + labelled(heads[0], date(t, s.date)) +
                labelled(heads[1], QString::number(s.bought), true) +
                labelled(heads[2], QString::number(s.entered), true) +
                labelled(heads[3], QString::number(s.reserve), true) +
                labelled(heads[4], QString::number(s.reserveEntered), true) +
                labelled(heads[5], money(t, s.price), true) +
                labelled(heads[6], money(t, s.amount), true) +
                QStringLiteral("<td data-label=\"%1\"><a href=\"/receipt/%2.pdf\">%3</a></td></tr>")
                    .arg(escapeHtml(heads[7]))
                    .arg(number)
                    .arg(escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "PDF"))));
        }
        body += QStringLiteral("</tbody></table>");
    }
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your subscriptions")), &fancier,
                  QStringLiteral("/subscriptions"), body);
}

QByteArray accountPage(const PortalTexts& t, const FancierView& fancier, const LedgerView& ledger) {
    // The balance is a finished sentence made from the sums of the whole account, so it is the
    // same whichever page of entries is shown.
    QString body = QStringLiteral("<p class=\"balance\">") + escapeHtml(ledger.balance) +
                   QStringLiteral("</p>");
    if (ledger.lines.isEmpty())
        body += QStringLiteral("<p>") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Your account has no entries."))) +
                QStringLiteral("</p>");
    else {
        const QString heads[5] = {
            t(QT_TRANSLATE_NOOP("Portal", "Date")), t(QT_TRANSLATE_NOOP("Portal", "Code")),
            t(QT_TRANSLATE_NOOP("Portal", "Description")), t(QT_TRANSLATE_NOOP("Portal", "Debit")),
            t(QT_TRANSLATE_NOOP("Portal", "Credit"))};
        body += QStringLiteral("<table class=\"stack\"><thead><tr>");
        for (const QString& heading : heads)
            body += head(heading);
        body += QStringLiteral("</tr></thead><tbody>");
        for (const LedgerLine& line : ledger.lines)
            body += QStringLiteral("<tr>") + labelled(heads[0], date(t, line.date)) +
                    labelled(heads[1], line.code) + labelled(heads[2], line.description) +
                    labelled(heads[3], money(t, line.debit), true) +
                    labelled(heads[4], money(t, line.credit), true) + QStringLiteral("</tr>");
        body += QStringLiteral("</tbody></table>");
    }
    // Page 1 holds the newest entries, so the previous page is the newer one. On page 2 of 3 both
    // links are drawn, to 1 and to 3; a single page has no navigation.
    if (ledger.pages > 1) {
        body += QStringLiteral("<nav class=\"pages\">");
        if (ledger.page > 1)
            body += QStringLiteral("<a rel=\"prev\" href=\"/account?page=%1\">%2</a>")
                        .arg(ledger.page - 1)
                        .arg(escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Newer entries"))));
        body += QStringLiteral("<span>") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Page %1 of %2"))
                               .arg(ledger.page)
                               .arg(ledger.pages)) +
                QStringLiteral("</span>");
        if (ledger.page < ledger.pages)
            body += QStringLiteral("<a rel=\"next\" href=\"/account?page=%1\">%2</a>")
                        .arg(ledger.page + 1)
                        .arg(escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Older entries"))));
        body += QStringLiteral("</nav>");
    }
    // Totals of the whole account, not of the lines shown. The euro entity stays outside
    // `escapeHtml`, which would turn its ampersand into visible text.
    body +=
        QStringLiteral("<dl class=\"totals\"><dt>") +
        escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Total debit"))) + QStringLiteral("</dt><dd>") +
        escapeHtml(ledger.totalDebit) + QStringLiteral(" &euro;</dd><dt>") +
        escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Total credit"))) + QStringLiteral("</dt><dd>") +
        escapeHtml(ledger.totalCredit) + QStringLiteral(" &euro;</dd></dl>");
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Your account")), &fancier,
                  QStringLiteral("/account"), body);
}

QByteArray notFoundPage(const PortalTexts& t) {
    // No fancier is passed, so the page looks the same whether or not someone is signed in.
    return framed(t, t(QT_TRANSLATE_NOOP("Portal", "Page not found")), nullptr, QString(),
                  QStringLiteral("<p><a href=\"/\">") +
                      escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "To the first page"))) +
                      QStringLiteral("</a></p>"));
}

// The class names are tied to the markup written above: one renamed on one side only loses its
// look without an error. The same goes for `data-label`, which `labelled` writes and the
// narrow-screen rules read.
QByteArray styleSheet() {
    // The narrow-screen block has to stay last: a media query adds no weight to its rules, so the
    // smaller padding of `main` wins only by coming later. At a 16 pixel font its limit of 40em is
    // 640 pixels. The value column of a `dl` may shrink to 0, which lets long words wrap instead
    // of widening the page.
    return QByteArrayLiteral(
        "body{font-family:sans-serif;margin:0;color:#222;background:#f6f6f4;line-height:1.4}\n"
        "header{background:#1d4e89;color:#fff;padding:.5em 1em}\n"
        "header .who{margin:0;font-weight:bold;overflow-wrap:anywhere}\n"
        "nav{display:flex;flex-wrap:wrap;gap:.4em 1em;align-items:center}\n"
        "header nav a{color:#fff}nav a.here{font-weight:bold;text-decoration:none}\n"
        "nav form{margin:0 0 0 auto}\n"
        "main{padding:.5em 1em;max-width:60em}\n"
        "h1{font-size:1.3em}h2{font-size:1.1em;margin:.2em 0}\n"
        "table{border-collapse:collapse;margin:.3em 0}\n"
        "th,td{padding:.2em .5em;border-bottom:1px solid #ccc;text-align:left}\n"
        "td.n{text-align:right;font-variant-numeric:tabular-nums}\n"
        ".pigeon{background:#fff;border:1px solid #ddd;border-radius:4px;padding:.5em;"
        "margin:.6em 0}\n"
        "dl{display:grid;grid-template-columns:max-content minmax(0,1fr);gap:0 1em;margin:.3em 0}\n"
        "dd{margin:0;overflow-wrap:anywhere}\n"
        ".balance{font-size:1.15em;font-weight:bold}\n"
        ".pages{margin:.6em 0}\n"
        ".message{background:#fde8e8;border:1px solid #c33;padding:.5em}\n"
        "form label{display:block;margin:.5em 0 .2em}\n"
        "input{font-size:1.2em;padding:.3em;width:14em;max-width:90%}\n"
        "button{font-size:1em;padding:.3em .8em;margin:.3em 0}\n"
        // A narrow screen: a table's rows are stacked, each cell on a line of its own with its
        // column's heading before the value; the headings' row is kept for screen readers only.
        "@media (max-width:40em){\n"
        "main{padding:.5em .6em}\n"
        "table.stack,table.stack tbody,table.stack tr,table.stack td,table.stack tbody th"
        "{display:block;width:auto}\n"
        "table.stack thead{position:absolute;width:1px;height:1px;overflow:hidden;"
        "clip:rect(0 0 0 0)}\n"
        "table.stack tr{border-bottom:1px solid #ccc;padding:.3em 0}\n"
        "table.stack td,table.stack tbody th{border:0;padding:.1em .3em}\n"
        "table.stack td{display:flex;justify-content:space-between;gap:1em;text-align:right;"
        "overflow-wrap:anywhere}\n"
        "table.stack td::before{content:attr(data-label);flex:none;text-align:left;color:#555}\n"
        "}\n");
}

} // namespace kdt::portal
