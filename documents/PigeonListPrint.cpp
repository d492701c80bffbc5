#include "documents/PigeonListPrint.h"

#include "documents/ColumnText.h"
#include "documents/FixedRowText.h"

namespace kdt {

namespace {

const QString kFont = QStringLiteral("Tahoma");
// A band number is printed no smaller than this to fit its column.
constexpr float kSmallestBandSize = 5;

// Looks a text up under kPigeonListContext only, so a source string must be marked with
// QT_TRANSLATE_NOOP in that same context for Qt's translation tools to collect it.
QString text(const TextsIn& texts, const char* source) {
    return texts.text(kPigeonListContext, source);
}

// "SP = Speed", 18 blanks, "SF = Small Fond", ... 19 blanks before the last.
QString legend(const TextsIn& texts) {
    QString legend;
    for (const CategoryColumn& column : kCategoryColumns) {
        if (!legend.isEmpty())
            legend += QString(column.bit == 128 ? 19 : 18, QLatin1Char(' '));
        legend += text(texts, column.heading) + QStringLiteral(" = ") + text(texts, column.name);
    }
    return legend;
}

void plain(PrintJob& job, double x, double y, const QString& text, float size, int alignment = 0) {
    PrintTextAt(job, x, y, text, false, false, false, size, kFont, alignment);
}

void bold(PrintJob& job, double x, double y, const QString& text, float size, int alignment = 0) {
    PrintTextAt(job, x, y, text, false, true, false, size, kFont, alignment);
}

// A plain text at x, shortened so that it ends kColumnGap before `end`.
void inColumn(PrintJob& job, double x, double end, double y, const QString& text, float size) {
    plain(job, x, y, FitToColumn(job, text, end - kColumnGap - x, kFont, size), size);
}

// A band and its name that do not fit in the band column together.
void printBandAndName(PrintJob& job, double y, const PigeonListLine& line, double bandRoom) {
    // The band is never cut: one too wide for its column is printed smaller, without the name.
    float bandSize = 9;
    while (bandSize > kSmallestBandSize && PrintedWidth(job, line.band, kFont, bandSize) > bandRoom)
        bandSize -= 0.25f;
    if (bandSize < 9)
        plain(job, kBandX, y, line.band, bandSize);
    else
        plain(job, kBandX, y,
              line.name.isEmpty() ? line.band
                                  : FitAfterLead(job, line.band, line.name, bandRoom, kFont, 9),
              9);
}

} // namespace

QString CategoryMark(bool set) {
    return set ? QString(QChar(0x221A)) : QStringLiteral("-");
}

void PrintPigeonListFrame(PrintJob& job, int page, const PigeonListOwner& owner, const QDate& date,
                          const TextsIn& texts) {
    const double W = job.width();
    const double H = job.height();
    if (texts.code().isEmpty()) {
        plain(job, 15, H - 10, QStringLiteral("Blad/Page/Page : ") + QString::number(page), 8);
        bold(job, 15, 15, QStringLiteral("ONTVANGSTBEWIJS INSCHRIJVING DUIVEN"), 12);
        bold(job, 15, 22, QStringLiteral("RECEIPT PIGEON SUBSCRIPTION"), 12);
        bold(job, 15, 29, QStringLiteral("RECU D'INSCRIPTION DES PIGEONS"), 12);
    } else {
        plain(job, 15, H - 10,
              text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Page : ")) +
                  texts.locale().toString(page),
              8);
        bold(job, 15, 15,
             text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "RECEIPT PIGEON SUBSCRIPTION")), 12);
    }

    // The client's lines stay inside the box, the name clear of the date beside it.
    job.rectangle(15, 47, W - 10, 70);
    const QString day = texts.date(date);
    bold(job, W - 12, 49, day, 11, AlignRightAt);
    const double nameEnd = W - 12 - PrintedWidth(job, day, kFont, 11, true) - kColumnGap;
    bold(job, 17, 49,
         FitToColumn(job, owner.name + QLatin1Char(' '), nameEnd - 17, kFont, 11, true), 11);
    inColumn(job, 17, W - 10, 54, owner.address, 11);
    inColumn(job, 17, W - 10, 59, owner.postcode + QLatin1Char(' ') + owner.town, 11);
    inColumn(job, 17, W - 10, 64, owner.country, 11);

    inColumn(job, kBandX, kSexX, 72,
             text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Badge Number")), 10);
    inColumn(job, kSexX, kColourX, 72, text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Sex")),
             10);
    inColumn(job, kColourX, kBirthX, 72, text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Color")),
             10);
    inColumn(job, kBirthX, kBirthEnd, 72,
             text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Birth")), 10);
    for (const CategoryColumn& column : kCategoryColumns)
        plain(job, column.x, 72, text(texts, column.heading), 10, AlignCentredAt);
    job.line(15, 77, W - 10, 77);

    job.rectangle(15, H - 15, W - 10, H - 11);
    plain(job, W / 2, H - 14.5, legend(texts), 8, AlignCentredAt);
}

void PrintPigeonListLine(PrintJob& job, double y, const PigeonListLine& line) {
    const double bandRoom = kSexX - kColumnGap - kBandX;
    // A band and name that fit together are printed as they are (most lines): the band is
    // measured alone only when they do not.
    const QString whole = line.band + QLatin1Char(' ') + line.name;
    if (!line.name.isEmpty() && PrintedWidth(job, whole, kFont, 9) <= bandRoom)
        plain(job, kBandX, y, whole, 9);
    else
        printBandAndName(job, y, line, bandRoom);
    inColumn(job, kSexX, kColourX, y, line.sex, 9);
    inColumn(job, kColourX, kBirthX, y, line.colour, 9);
    inColumn(job, kBirthX, kBirthEnd, y, line.birth, 9);
    for (const CategoryColumn& column : kCategoryColumns)
        PrintTextAt(job, column.x, y, CategoryMark(line.categories & column.bit), false, true,
                    false, 11, kMarkFont, AlignCentredAt);
}

void PrintPigeonList(PrintJob& job, const PigeonListOwner& owner,
                     const QList<PigeonListLine>& lines, const QDate& date,
                     const QString& language) {
    const TextsIn texts(language);
    PageLines pageLines(job, kFirstLineY, kLineStep, job.height() - kLinesEndAboveBottom,
                        [&](int page) { PrintPigeonListFrame(job, page, owner, date, texts); });
    pageLines.begin();
    // Sex and colour as the client reads them; the built-in page keeps the stored names.
    for (PigeonListLine line : lines) {
        line.sex = fixedRowText(FixedTable::Sex, line.sex, texts);
        line.colour = fixedRowText(FixedTable::Colour, line.colour, texts);
        PrintPigeonListLine(job, pageLines.next(), line);
    }
}

} // namespace kdt
