#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kdt {

class PrintJob;

// The band list: the full band numbers stored for one fancier at the desk, handed to the fancier
// as a receipt. Every page is headed by the title (x 10, y 10, 18 point bold), the fancier's name
// with the date and time right-aligned at x 190 on y 25, the address (y 30), zip and town (y 35)
// and the country (y 40); the band numbers follow from y 45, 5 mm apart, a new page beginning
// when the next one would lie less than 25 mm above the bottom. Arial, 12 point, millimetres
// from the printable area's top left; a heading text ends before the date or at x 190.

// The texts of the list are translated in this context.
inline constexpr char kBandListContext[] = "BandListPrint";

// The fancier of the list as the heading prints it.
struct BandListFancier {
    QString name; // last name, a space, first name
    QString address;
    QString postcode;
    QString town;
    QString country;
};

// All pages of one copy, on a job whose current page is fresh, in the language of the code
// (LanguageForTaal; "" the built-in list with the system's date and time). A list without band
// numbers is page 1 with its heading.
void PrintBandList(PrintJob& job, const BandListFancier& fancier, const QStringList& fullNumbers,
                   const QDateTime& printedAt, const QString& language = {});

} // namespace kdt
