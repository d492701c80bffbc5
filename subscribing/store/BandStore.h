#pragma once

#include "core/Database.h"
#include "core/GridQuery.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <optional>

namespace kdt {

// One data row of the band-number grid, its four cells as typed and composed.
struct RingRow {
    QString landcode;     // "Fed."
    QString jaar;         // "Year"
    QString ringCode;     // "Bandnumber"
    QString ringcompleet; // "Full Bandnumber", for example BE-04-1234567
};

// The fancier's name and address from the client's record.
struct Fancier {
    QString naam;
    QString voornaam;
    QString adres;
    QString postcode;
    QString gemeente;
    QString land;
    QString taal; // the language of the documents printed for the fancier
};

// One entry of the quick pigeon finder: the pigeon and the list's text, country, year, a space
// and band number (BE04 1234567; Null parts as empty text).
struct FoundPigeon {
    qint32 idDuif = 0;
    QString text;
    bool operator==(const FoundPigeon&) const = default;
};

// A stored pigeon as the ring-linking panel shows it. Texts that are Null or blank come as empty
// text; a Null number as 0.
struct ScanPigeon {
    qint32 idDuif = 0;
    qint32 idEigenaar = 0;
    QString ringcompleet;
    QString elCode;
    qint32 idKleur = 0;
    qint32 idGeslacht = 0;
};

// The owner's lines of the ring-linking panel.
struct ScanFancier {
    QString fancier; // first name, a space, last name
    QString country; // town, a space, country
    QString number;  // the client number, "" when the owner has none
};

// Pigeons that carry a transponder code (a single space counts): all, and the fancier's.
struct TransponderCounts {
    int all = 0;
    int fancier = 0;
    QString text() const { return QStringLiteral("%1 / %2").arg(all).arg(fancier); }
};

// An entry of the colour or sex list: shown by name, valued by id.
struct Choice {
    qint32 id = 0;
    QString name;
};

// The SQL of the band-entry program: new pigeons from the band-number grid, the duplicate check,
// the fancier's address, the quick pigeon finder and the linking of electronic rings.
class BandStore {
public:
    explicit BandStore(Database& database) : db_(database) {}

    // Stores every row whose band number is not blank as a new pigeon of the client (sex 3,
    // entered and changed today) with its ownership row, numbered as the main program numbers;
    // a blank cell is written as a single space, no change message. One transaction: all rows or
    // none; a failure throws DbError with the engine's message. Returns the new IDDuif in row
    // order.
    QList<qint32> saveRingNumbers(qint32 idKlant, const QList<RingRow>& rows);
    // The full band numbers saveRingNumbers writes for these rows, in row order: only the rows it
    // stores, each as it is stored.
    static QStringList storedFullNumbers(const QList<RingRow>& rows);

    // Whether the client already owns a pigeon with this full band number (exact text).
    bool ringInDatabase(qint32 idKlant, const QString& ringcompleet) const;

    // The client's name and address; none when the client does not exist.
    std::optional<Fancier> fancier(qint32 idKlant) const;

    // What the quick pigeon finder lists for `digits`: every pigeon whose band number ends with
    // them (all with a band number when empty), as the columns entry text, IDDuif and owner
    // (client number, last and first name; "" for a pigeon without owner), by
    // country, year and band number (Null as empty text; equal ones by IDDuif), found through
    // the reversed band number's index.
    static GridQuery finderQuery(const QString& digits);
    // The same list read whole.
    QList<FoundPigeon> pigeonsEndingWith(const QString& digits) const;
    // The executed statement that reads it whole (columns: text, IDDuif, then the order keys).
    QSqlQuery pigeonsEndingWithQuery(const QString& digits) const;

    Database& database() const { return db_; }

    // The pigeon with this IDDuif; none when it does not exist.
    std::optional<ScanPigeon> scanPigeon(qint32 idDuif) const;
    // The owner's lines; none when the owner is 0 or less or does not exist.
    std::optional<ScanFancier> scanFancier(qint32 idKlant) const;
    TransponderCounts transponderCounts(qint32 idKlant) const;
    // The colour and sex lists, by name.
    QList<Choice> colours() const;
    QList<Choice> sexes() const;

    enum class SaveResult {
        Saved,
        NoPigeon,  // the pigeon no longer exists: nothing written
        CodeTaken, // another pigeon carries the code: nothing written
    };
    // Writes colour, sex (0 for none) and transponder code (trimmed; a single space when blank)
    // to the pigeon, unless another pigeon carries the code (also one another desk stores at the
    // same moment: the unique index refuses the second).
    SaveResult saveRingCombination(qint32 idDuif, qint32 idKleur, qint32 idGeslacht,
                                   const QString& elRing);

private:
    bool codeHeldElsewhere(const QString& code, qint32 idDuif) const;

    Database& db_;
};

} // namespace kdt
