/*
 * Prints a list of band numbers under a heading that is drawn anew on each page. PrintBandList
 * prepares the title and date once, then PageLines calls the heading and hands out the height of
 * the next number. Both go through line(), which cuts a text to its width before printing it.
 */
#include "documents/BandList.h"

#include "core/Language.h"
#include "documents/ElidedText.h"
#include "documents/PrintJob.h"

#include <QLocale>

namespace kdt {

namespace {

const QString kFont = QStringLiteral("Arial");
constexpr float kSize = 12;
constexpr double kLeft = 10;
constexpr double kRight = 190;
constexpr double kFirstLineY = 45;
constexpr double kLineStep = 5;
constexpr double kLinesEndAboveBottom = 25;

// The date and time of the list as its language writes them.
QString printedAtText(const TextsIn& texts, const QDateTime& printedAt) {
    // Without a language code the system's own locale writes both date and time.
    if (texts.code().isEmpty())
        return QLocale().toString(printedAt, QLocale::ShortFormat);
    return texts.date(printedAt.date()) + QLatin1Char(' ') +
           texts.locale().toString(printedAt.time(), QLocale::ShortFormat);
}

// A line of the list at the left edge, shortened so that it ends at `right`.
void line(PrintJob& job, double y, const QString& text, double right) {
    PrintTextAt(job, kLeft, y, ElidedToColumn(job, text, right - kLeft, kSize, kFont), false, false,
                false, kSize, kFont, AlignLeftAt);
}

void heading(PrintJob& job, const QString& title, const BandListFancier& fancier,
             const QString& date) {
    PrintTextAt(job, kLeft, 10, title, false, true, false, 18, kFont, AlignLeftAt);
    // The metrics answer in device units; dividing by the units of one millimetre gives
    // millimetres. A date 40 wide leaves the name 190 - 40 - 3 = 147 as its right end, so 137 of
    // width from x 10.
    const double dateWidth =
        job.useFont(kFont, kSize, false, false, false).horizontalAdvance(date) / job.toDevice(1.0);
    line(job, 25, fancier.name, kRight - dateWidth - 3);
    PrintTextAt(job, kRight, 25, date, false, false, false, kSize, kFont, AlignRightAt);
    line(job, 30, fancier.address, kRight);
    line(job, 35, fancier.postcode + QStringLiteral("  ") + fancier.town, kRight);
    line(job, 40, fancier.country, kRight);
}

} // namespace

void PrintBandList(PrintJob& job, const BandListFancier& fancier, const QStringList& fullNumbers,
                   const QDateTime& printedAt, const QString& language) {
    const TextsIn texts(language);
    const QString title =
        texts.text(kBandListContext, QT_TRANSLATE_NOOP("BandListPrint", "Subscribing Pigeons"));
    const QString date = printedAtText(texts, printedAt);
    // The callback holds references to the title, fancier and date, so these must outlive the
    // PageLines object.
    PageLines lines(job, kFirstLineY, kLineStep, job.height() - kLinesEndAboveBottom,
                    [&](int) { heading(job, title, fancier, date); });
    // Stands before the loop so that an empty list still gets its heading.
    lines.begin();
    for (const QString& number : fullNumbers)
        line(job, lines.next(), number, kRight);
}

} // namespace kdt
