/*
 * Answers /races and /pigeons/<id> with HTML put together as strings. racePageResponse reads the
 * races from a RaceResultsStore and hands them to racesPage or pigeonRacesPage, which share the
 * chart, its table and the result cells, and wrap their body in pageFrame. Lists of races are
 * taken as newest first: the sections and rows of results keep that order, while the chart and its
 * table walk the list backwards. The helpers that compose a title or a figure return plain text,
 * which is escaped where it goes into the markup.
 */
#include "portal/RacePages.h"

#include "portal/PortalPages.h"

#include <QRegularExpression>
#include <cmath>

namespace kdt::portal {

namespace {

const QRegularExpression& pigeonPath() {
    // One to nine digits without a leading zero: the largest id, 999999999, still fits a qint32,
    // so the toInt() in racePageResponse cannot overflow. /pigeons/0 and /pigeons/007 do not
    // match.
    static const QRegularExpression path(QStringLiteral("^/pigeons/([1-9][0-9]{0,8})$"));
    return path;
}

QString categoryName(const PortalTexts& t, int category) {
    switch (category) {
    case 1:
        // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in t
        // at run time.
        return t(QT_TRANSLATE_NOOP("Portal", "Speed"));
    case 2:
        return t(QT_TRANSLATE_NOOP("Portal", "Light Fond"));
    case 3:
        return t(QT_TRANSLATE_NOOP("Portal", "Fond"));
    case 4:
        return t(QT_TRANSLATE_NOOP("Portal", "Large Fond"));
    default:
        // A category outside 1 to 4 shows its number rather than an empty name.
        return QString::number(category);
    }
}

QString decimal(const PortalTexts& t, double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // QString::number writes a decimal point whatever the locale, so Dutch and French get their
    // comma here.
    if (t.language() == QLatin1String("nl") || t.language() == QLatin1String("fr"))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString points(const PortalTexts& t, double value) {
    // A value that two decimals would show as whole is written without them: 12.004 gives 12,
    // while 12.5 gives 12.50, or 12,50 in Dutch.
    return decimal(t, value, std::abs(value - std::round(value)) < 0.005 ? 0 : 2);
}

// The caller says which stored value means no place, since the two kinds of place use different
// ones (see resultCells).
QString place(int value, int none) {
    return value == none ? QStringLiteral("-") : QString::number(value);
}

// A cell of a table that a narrow screen shows as stacked rows: it carries its column's heading,
// which the style sheet writes before the value there.
QString td(const QString& label, const QString& text, bool number = false) {
    // The three texts go into one arg() call, which replaces all markers at once: a %1 inside a
    // label or text is left as it is.
    return QStringLiteral("<td%1 data-label=\"%2\">%3</td>")
        .arg(number ? QStringLiteral(" class=\"n\"") : QString(), escapeHtml(label),
             escapeHtml(text));
}
QString th(const QString& text) {
    return QStringLiteral("<th scope=\"col\">") + escapeHtml(text) + QStringLiteral("</th>");
}

// Plain text, so whoever puts it into markup escapes it; td() does so itself.
QString raceTitle(const PortalTexts& t, const RaceWithResults& race) {
    return t.date(race.date) + QStringLiteral(" – ") + race.site + QStringLiteral(" (") +
           categoryName(t, race.category) + QLatin1Char(')');
}

// The headings must keep the order of the cells in resultCells, which repeats the same texts as
// labels for the stacked rows.
QString resultHeads(const PortalTexts& t) {
    return th(t(QT_TRANSLATE_NOOP("Portal", "Place"))) +
           th(t(QT_TRANSLATE_NOOP("Portal", "KDT place"))) +
           th(t(QT_TRANSLATE_NOOP("Portal", "Points"))) +
           th(t(QT_TRANSLATE_NOOP("Portal", "Speed (m/min)")));
}

QString resultCells(const PortalTexts& t, const PigeonRaceResult& result) {
    // No place is stored as 0 here and no KDT place as 999999; both show a dash, as does a speed
    // that is not given.
    return td(t(QT_TRANSLATE_NOOP("Portal", "Place")), place(result.place, 0), true) +
           td(t(QT_TRANSLATE_NOOP("Portal", "KDT place")), place(result.kdtPlace, 999999), true) +
           td(t(QT_TRANSLATE_NOOP("Portal", "Points")), points(t, result.points), true) +
           td(t(QT_TRANSLATE_NOOP("Portal", "Speed (m/min)")),
              result.speed ? decimal(t, *result.speed, 1) : QStringLiteral("-"), true);
}

// The chart with the same figures as a table beside it, for screen readers and print.
QString chartWithTable(const PortalTexts& t, const QString& title,
                       const QList<RaceWithResults>& races) {
    // Keeps an empty list away from pointsChart, which divides the width by the number of races.
    if (races.isEmpty())
        return {};
    // The chart goes in unescaped because it is markup already; pointsChart escapes the texts
    // inside it.
    QString html =
        QStringLiteral("<div class=\"chart\">") + pointsChart(t, title, races) +
        QStringLiteral("</div><table class=\"chart-data\"><caption>") + escapeHtml(title) +
        QStringLiteral("</caption><thead><tr>") + th(t(QT_TRANSLATE_NOOP("Portal", "Race"))) +
        th(t(QT_TRANSLATE_NOOP("Portal", "Points"))) + QStringLiteral("</tr></thead><tbody>");
    // From the last race to the first, so the rows follow the bars from left to right. The index
    // is signed, which lets the loop end below zero.
    for (qsizetype i = races.size() - 1; i >= 0; --i)
        html += QStringLiteral("<tr>") +
                td(t(QT_TRANSLATE_NOOP("Portal", "Race")), raceTitle(t, races[i])) +
                td(t(QT_TRANSLATE_NOOP("Portal", "Points")), points(t, races[i].points()), true) +
                QStringLiteral("</tr>");
    return html + QStringLiteral("</tbody></table>");
}

Response html(int status, const QByteArray& body) {
    Response response;
    response.status = status;
    response.setHeader("Content-Type", "text/html; charset=utf-8");
    response.body = body;
    return response;
}

} // namespace

QByteArray raceStyleSheet() {
    // Limiting the width limits the height too, as the drawing keeps its shape of 320 by 180: at
    // 30em wide it is about 17em high.
    return QByteArrayLiteral(
        ".chart{max-width:30em;margin:.5em 0}\n"
        ".chart svg{display:block;width:100%;height:auto}\n"
        ".chart-data caption{text-align:left;font-weight:bold}\n"
        ".race{margin:.8em 0}\n"
        "@media print{.chart{max-width:15cm;break-inside:avoid}nav form{display:none}}\n");
}

// To be asked before racePageResponse, which takes every path other than /races for a pigeon's:
// one that does not match would be looked up as pigeon 0.
bool isRacePath(const QString& path) {
    return path == QLatin1String("/races") || pigeonPath().match(path).hasMatch();
}

Response racePageResponse(const Database& database, const QString& path, qint32 clientId,
                          const PortalTexts& t, const FancierView& fancier) {
    const RaceResultsStore store(database);
    if (path == QLatin1String("/races"))
        return html(200, racesPage(t, fancier, store.seasonRaces(clientId)));
    const qint32 pigeon = pigeonPath().match(path).captured(1).toInt();
    // Both reads take the client along with the pigeon, and a missing value from either gives the
    // 404 page. An empty list of races is not missing: it gives a normal page that says there are
    // no results.
    const std::optional<QString> band = store.pigeonBand(clientId, pigeon);
    const std::optional<QList<RaceWithResults>> races = store.pigeonRaces(clientId, pigeon);
    if (!band || !races)
        return html(404, notFoundPage(t));
    return html(200, pigeonRacesPage(t, fancier, *band, *races));
}

// Needs at least one race. Bars are scaled to the highest points in the list, so charts of
// different lists do not share a scale.
QString pointsChart(const PortalTexts& t, const QString& title,
                    const QList<RaceWithResults>& races) {
    // Drawn in a box of 320 by 180 that the page scales to its width: at 360 pixels the
    // texts keep about their size.
    double highest = 0;
    for (const RaceWithResults& race : races)
        highest = std::max(highest, race.points());
    // With no points above zero the scale becomes 1, which avoids a division by zero below and
    // leaves flat bars.
    if (highest <= 0)
        highest = 1;
    // Room at the left for the highest value's label (about 6.5 units a character).
    const double width = 320, height = 180, right = 6, top = 10, bottom = 22;
    // A highest value of 250 has three characters, so the axis stands at 29.5 and leaves 284.5
    // units for the bars; ten races then get 28.45 each.
    const double left = 10 + 6.5 * double(points(t, highest).size());
    const double plotWidth = width - left - right;
    const double plotHeight = height - top - bottom;
    const double slot = plotWidth / double(races.size());
    // The title is filled in last, so a percent sign in it cannot be taken for a marker of a later
    // arg().
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" "
                                 "width=\"100%\" role=\"img\" aria-label=\"%3\" "
                                 "font-family=\"sans-serif\" font-size=\"11\"><title>%3</title>")
                      .arg(width)
                      .arg(height)
                      .arg(escapeHtml(title));
    // Axes and the highest value.
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#444\"/>"
                          "<line x1=\"%1\" y1=\"%3\" x2=\"%4\" y2=\"%3\" stroke=\"#444\"/>")
               .arg(left)
               .arg(top)
               .arg(top + plotHeight)
               .arg(width - right);
    svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\" fill=\"#222\">%3</text>"
                          "<text x=\"%1\" y=\"%4\" text-anchor=\"end\" fill=\"#222\">0</text>")
               .arg(left - 4)
               .arg(top + 8)
               .arg(escapeHtml(points(t, highest)))
               .arg(top + plotHeight);
    const qsizetype n = races.size();
    // Keeps the dates from running into each other, with six at most: 6 races label each bar, 7
    // label every second, and 20 every fourth, which makes five dates.
    const int labelEvery = int(std::ceil(double(n) / 6.0));
    for (qsizetype i = 0; i < n; ++i) {
        const RaceWithResults& race = races[n - 1 - i]; // oldest first
        const double value = race.points();
        const double barHeight = plotHeight * value / highest;
        // The bar fills the middle 70% of its slot, with 15% left free on either side.
        const double x = left + slot * double(i) + slot * 0.15;
        // SVG counts y downwards, so a bar starts at the base line less its height. The plot is
        // 148 high with its base at 158: 125 points against a highest of 250 give a bar 74 high
        // from y 84.
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#1f5f8b\">"
                              "<title>%5: %6</title></rect>")
                   .arg(x, 0, 'f', 1)
                   .arg(top + plotHeight - barHeight, 0, 'f', 1)
                   .arg(slot * 0.7, 0, 'f', 1)
                   .arg(barHeight, 0, 'f', 1)
                   .arg(escapeHtml(raceTitle(t, race)), escapeHtml(points(t, value)));
        // Counting starts at the oldest race, so that one has its date in any case. The text is
        // centred under the bar, half of its 70% width from x.
        if (i % labelEvery == 0)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" "
                                  "fill=\"#222\">%3</text>")
                       .arg(x + slot * 0.35, 0, 'f', 1)
                       .arg(height - 8)
                       .arg(race.date.toString(QStringLiteral("dd/MM")));
    }
    return svg + QStringLiteral("</svg>");
}

QByteArray racesPage(const PortalTexts& t, const FancierView& fancier,
                     const QList<RaceWithResults>& races) {
    QString body;
    if (races.isEmpty()) {
        body += QStringLiteral("<p>") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "No races are stored yet."))) +
                QStringLiteral("</p>");
        return pageFrame(t, t(QT_TRANSLATE_NOOP("Portal", "Races of the season")), &fancier,
                         QStringLiteral("/races"), body);
    }
    body += chartWithTable(t, t(QT_TRANSLATE_NOOP("Portal", "Your points per race")), races);
    // The sections keep the order of the list, unlike the chart above them.
    for (const RaceWithResults& race : races) {
        body += QStringLiteral("<section class=\"race\"><h2>") + escapeHtml(raceTitle(t, race)) +
                QStringLiteral("</h2>");
        // A race without results of this fancier still gets its section, with a sentence in place
        // of the table. The section is closed here because continue skips the closing tag at the
        // end of the loop.
        if (race.results.isEmpty()) {
            body +=
                QStringLiteral("<p>") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "None of your pigeons flew this race."))) +
                QStringLiteral("</p></section>");
            continue;
        }
        body += QStringLiteral("<table class=\"stack\"><thead><tr>") +
                th(t(QT_TRANSLATE_NOOP("Portal", "Pigeon"))) + resultHeads(t) +
                QStringLiteral("</tr></thead><tbody>");
        // This cell is written out because td() would escape the link. The address has the form
        // pigeonPath() matches, so it leads to pigeonRacesPage. The band is appended after the
        // arg() calls, so a percent sign in it stays as it is.
        for (const PigeonRaceResult& result : race.results)
            body += QStringLiteral("<tr><td data-label=\"%1\"><a href=\"/pigeons/%2\">")
                        .arg(escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "Pigeon"))))
                        .arg(result.pigeonId) +
                    escapeHtml(result.band) + QStringLiteral("</a></td>") + resultCells(t, result) +
                    QStringLiteral("</tr>");
        body += QStringLiteral("</tbody></table></section>");
    }
    return pageFrame(t, t(QT_TRANSLATE_NOOP("Portal", "Races of the season")), &fancier,
                     QStringLiteral("/races"), body);
}

QByteArray pigeonRacesPage(const PortalTexts& t, const FancierView& fancier, const QString& band,
                           const QList<RaceWithResults>& races) {
    QString body;
    if (races.isEmpty()) {
        body += QStringLiteral("<p>") +
                escapeHtml(t(QT_TRANSLATE_NOOP("Portal", "This pigeon has no race results yet."))) +
                QStringLiteral("</p>");
    } else {
        body += chartWithTable(t, t(QT_TRANSLATE_NOOP("Portal", "Points per race")), races);
        body += QStringLiteral("<table class=\"stack\"><thead><tr>") +
                th(t(QT_TRANSLATE_NOOP("Portal", "Race"))) + resultHeads(t) +
                QStringLiteral("</tr></thead><tbody>");
        // One row per race, from its first result only. first() needs a list that is not empty, so
        // each race handed in must carry a result of this pigeon.
        for (const RaceWithResults& race : races)
            body += QStringLiteral("<tr>") +
                    td(t(QT_TRANSLATE_NOOP("Portal", "Race")), raceTitle(t, race)) +
                    resultCells(t, race.results.first()) + QStringLiteral("</tr>");
        body += QStringLiteral("</tbody></table>");
    }
    return pageFrame(t, band, &fancier, QStringLiteral("/pigeons"), body);
}

} // namespace kdt::portal
