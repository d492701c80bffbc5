#pragma once

#include "core/Language.h"
#include "documents/PrintJob.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kdt {

// The printed page of a client's pigeons, shared by the subscription receipt and the current
// pigeons list: every page carries the same frame (page number, the headings, the client box with
// the date and the owner, column headings, rule, legend), and the pigeons follow one line each from
// y = 79, 4.5 mm apart, a new page beginning when the next line would lie below H - 20. Positions
// in millimetres from the printable area's top left; W and H are its width and height. The page is
// printed in one language (the client's): its texts, headings and date. Without one (language "")
// it is the built-in page, headed in Dutch, English and French.

// The owner printed in the client box.
struct PigeonListOwner {
    QString name;
    QString address;
    QString postcode;
    QString town;
    QString country;
};

// One pigeon line. `band` begins the first column and is never cut (the receipt's badge, the
// list's composed ring number): one too wide for the column is printed smaller, alone; `name`,
// when given, follows it after a space and is shortened to the room the band leaves. Every other
// text is shortened to its column; an empty one leaves its column empty. `birth` is printed as it
// is; `categories` is the race category bit set (1 Speed, 2 Small Fond, 4 Fond, 8 Large Fond, 128
// KDT Choice).
struct PigeonListLine {
    QString band;
    QString sex;
    QString colour;
    QString birth;
    qint32 categories = 0;
    QString name;
};

// The texts of the page are translated in this context.
inline constexpr char kPigeonListContext[] = "PigeonListPrint";

// The race categories in the order of their columns, with the x of each column's centre, the
// column's heading and the name the legend gives it.
struct CategoryColumn {
    qint32 bit;
    double x;
    const char* heading;
    const char* name;
};
inline constexpr CategoryColumn kCategoryColumns[] = {
    {1, 152, QT_TRANSLATE_NOOP("PigeonListPrint", "SP"),
     QT_TRANSLATE_NOOP("PigeonListPrint", "Speed")},
    {2, 160, QT_TRANSLATE_NOOP("PigeonListPrint", "SF"),
     QT_TRANSLATE_NOOP("PigeonListPrint", "Small Fond")},
    {4, 168, QT_TRANSLATE_NOOP("PigeonListPrint", "F"),
     QT_TRANSLATE_NOOP("PigeonListPrint", "Fond")},
    {8, 176, QT_TRANSLATE_NOOP("PigeonListPrint", "LF"),
     QT_TRANSLATE_NOOP("PigeonListPrint", "Large Fond")},
    {128, 184, QT_TRANSLATE_NOOP("PigeonListPrint", "KDT"),
     QT_TRANSLATE_NOOP("PigeonListPrint", "KDT Choice")}};

// The left edges of the text columns: band, sex, colour, birth; the birth column ends where the
// first category column begins (its centre less half the 8 mm between category centres). A text
// keeps kColumnGap clear of the next column.
inline constexpr double kBandX = 15;
inline constexpr double kSexX = 50;
inline constexpr double kColourX = 80;
inline constexpr double kBirthX = 120;
inline constexpr double kBirthEnd = 148;
inline constexpr double kColumnGap = 1;

inline constexpr double kFirstLineY = 79;
inline constexpr double kLineStep = 4.5;
// A new page begins when the next line would lie more than this far below the top, less H.
inline constexpr double kLinesEndAboveBottom = 20;

// The tick of a category the pigeon takes part in (the radical sign), "-" for one it does not,
// and the font that has the tick.
QString CategoryMark(bool set);
inline const QString kMarkFont = QStringLiteral("DejaVu Sans");

// The frame of one page, in the language of `texts`.
void PrintPigeonListFrame(PrintJob& job, int page, const PigeonListOwner& owner, const QDate& date,
                          const TextsIn& texts);
// One pigeon line with its top at y.
void PrintPigeonListLine(PrintJob& job, double y, const PigeonListLine& line);
// All pages of one copy, on a job whose current page is fresh: page 1 with its frame even when
// there are no pigeons. `language` is a language code (LanguageForTaal).
void PrintPigeonList(PrintJob& job, const PigeonListOwner& owner,
                     const QList<PigeonListLine>& lines, const QDate& date,
                     const QString& language = {});

} // namespace kdt
