#include "documents/PigeonListPrint.h"

#include "documents/FixedRowText.h"

namespace kdt {

namespace {

const QString kFont = QStringLiteral("Tahoma");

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

} // namespace

QString CategoryMark(bool set) {
    return set ? QString(QChar(0x221A)) : QStringLiteral("-");
}

void PrintPigeonListFrame(PrintJob& job, int page, const PigeonListOwner& owner,
                          const QDate& date, const TextsIn& texts) {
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

    job.rectangle(15, 47, W - 10, 70);
    bold(job, W - 12, 49, texts.date(date), 11, AlignRightAt);
    bold(job, 17, 49, owner.name + QLatin1Char(' '), 11);
    plain(job, 17, 54, owner.address, 11);
    plain(job, 17, 59, owner.postcode + QLatin1Char(' ') + owner.town, 11);
    plain(job, 17, 64, owner.country, 11);

    plain(job, 15, 72, text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Badge Number")), 10);
    plain(job, 50, 72, text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Sex")), 10);
    plain(job, 80, 72, text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Color")), 10);
    plain(job, 120, 72, text(texts, QT_TRANSLATE_NOOP("PigeonListPrint", "Birth")), 10);
    for (const CategoryColumn& column : kCategoryColumns)
        plain(job, column.x, 72, text(texts, column.heading), 10, AlignCentredAt);
    job.line(15, 77, W - 10, 77);

    job.rectangle(15, H - 15, W - 10, H - 11);
    plain(job, W / 2, H - 14.5, legend(texts), 8, AlignCentredAt);
}

void PrintPigeonListLine(PrintJob& job, double y, const PigeonListLine& line) {
    plain(job, 15, y, line.band, 9);
    plain(job, 50, y, line.sex, 9);
    plain(job, 80, y, line.colour, 9);
    plain(job, 120, y, line.birth, 9);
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
