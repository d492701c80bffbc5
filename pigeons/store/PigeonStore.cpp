/*
 * Stores an entry list of pigeons in Duiven and Eigenaar and answers the entry screens' questions
 * about what is stored. For a list, the outer transaction begins first, the transponder codes are
 * checked, the subscription's counter is raised, and then the pigeons are written one by one, each
 * write joining that transaction. Country, badge and name go in trimmed, and look-ups by band trim
 * their input the same way, so that typed and stored values meet. A refusal leaves as a DbError
 * whose text names the pigeon where that is known.
 */
#include "pigeons/store/PigeonStore.h"

#include "core/AmountText.h"
#include "core/RecordIdentity.h"
#include "core/TransponderCode.h"
#include "pigeons/store/RingNumber.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

namespace kdt {

namespace {
// A Null that still carries the text type, for a column that must stay Null; storedText would
// write an empty text instead.
const QVariant kNullText{QMetaType::fromType<QString>()};
// Statements are kept well below the engines' limits of bound values.
constexpr int kCodesPerLookup = 500;

// A text as it is stored: trimmed, and never Null (a Null text would be written as Null).
QString storedText(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isNull() ? QStringLiteral("") : trimmed;
}
} // namespace

// Both values go into one arg() call, which fills the places in a single pass: a "%2" typed inside
// a ring number is shown as it is and not replaced by the code.
TransponderTaken::TransponderTaken(const QString& ringNumber, const QString& code)
    : DbError(QCoreApplication::translate(
                  "PigeonStore", "Pigeon %1: the transponder %2 is already given to another "
                                 "pigeon. Nothing was stored; remove the pigeon from the list or "
                                 "read another transponder.")
                  .arg(ringNumber, code)),
      ringNumber_(ringNumber), code_(code) {}

// Uses the same trimming and year rule as storePigeon, so a message names the band as Ringcompleet
// would hold it: " B ", "2007" and "1234567" give "B07-1234567".
QString PigeonStore::ringNumberOf(const NewPigeonSlot& pigeon) {
    return RingNumber{pigeon.countryCode.trimmed(), RingNumber::storedYear(pigeon.year),
                      pigeon.badge.trimmed()}
        .composed();
}

bool PigeonStore::isStored(const QString& countryCode, const QString& badge) const {
    // COALESCE is needed because a comparison with Null is never true in SQL: without it a pigeon
    // whose Landcode is Null would not be found for an empty country.
    QSqlQuery query = db_.run(QStringLiteral("SELECT IDDuif FROM Duiven WHERE RingCode = ? AND "
                                             "COALESCE(Landcode, '') = ?"),
                              {storedText(badge), storedText(countryCode)});
    return query.next();
}

int PigeonStore::storedPigeonCount() const {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven")).toInt();
}

namespace {
// The statement must select the id first and the name second; the list keeps the order the
// statement gives.
QList<PigeonStore::Choice> choices(const Database& db, const QString& sql) {
    QList<PigeonStore::Choice> list;
    QSqlQuery query = db.run(sql);
    while (query.next())
        list.append({query.value(0).toInt(), query.value(1).toString()});
    return list;
}
} // namespace

QList<PigeonStore::Choice> PigeonStore::sexes() const {
    return choices(db_,
                   QStringLiteral("SELECT IDGeslacht, Geslacht FROM Geslacht ORDER BY Geslacht"));
}

QList<PigeonStore::Choice> PigeonStore::colours() const {
    return choices(db_, QStringLiteral("SELECT IDKleur, Kleur FROM Kleur ORDER BY Kleur"));
}

// The date of birth is read before the transaction opens, so a text that is no date throws before
// this pigeon has written anything.
qint32 PigeonStore::storePigeon(const ListedPigeon& listed, const PigeonEntryTarget& target) {
    const NewPigeonSlot& pigeon = listed.pigeon;
    const QString country = storedText(pigeon.countryCode);
    const QString badge = storedText(pigeon.badge);
    const QString year = RingNumber::storedYear(pigeon.year);
    QVariant birth = db_.dateValue(QDate());
    // An empty date of birth is allowed and keeps the value made from an invalid QDate above; a
    // text that is not empty must parse.
    if (!pigeon.dateOfBirth.trimmed().isEmpty()) {
        const QDate date = dateFromText(pigeon.dateOfBirth);
        if (!date.isValid())
            throw DbError(QCoreApplication::translate(
                              "PigeonStore", "Pigeon %1: the date of birth \"%2\" is not a "
                                             "valid date. Nothing was stored.")
                              .arg(ringNumberOf(pigeon), pigeon.dateOfBirth.trimmed()));
        birth = db_.dateValue(date);
    }
    // Taken once, so that LaatsteWijziging, Sinds and the owner row's Datum agree even when
    // midnight passes between the two inserts.
    const QVariant today = db_.dateValue(QDate::currentDate());

    Transaction transaction(db_);
    // Ringcompleet is composed from the same three variables that fill Landcode, Jaar and
    // RingCode, so the parts and the whole cannot differ. A subscription id of 0 or less is
    // written as a Null integer. The new id is needed by the owner row and the change message
    // below, so this insert comes first.
    const qint32 id = insertNumbered(
        db_, Numbered::Duiven,
        {{QStringLiteral("Landcode"), country},
         {QStringLiteral("RingCode"), badge},
         {QStringLiteral("ELCode"), storedText(transponderSpelling(pigeon.transponderCode))},
         {QStringLiteral("Naam"), storedText(pigeon.name)},
         {QStringLiteral("Jaar"), year},
         {QStringLiteral("Ringcompleet"), RingNumber{country, year, badge}.composed()},
         {QStringLiteral("GeboorteDatum"), birth},
         {QStringLiteral("LaatsteWijziging"), today},
         {QStringLiteral("Sinds"), today},
         {QStringLiteral("IDGeslacht"), pigeon.sexId},
         {QStringLiteral("IDKleur"), pigeon.colourId},
         {QStringLiteral("IDstatus"), listed.statusId},
         {QStringLiteral("IDHok"), target.housingId},
         {QStringLiteral("IDEigenaar"), target.clientId},
         {QStringLiteral("IDInschrijving"), target.subscriptionId > 0
                                                ? QVariant(target.subscriptionId)
                                                : QVariant(QMetaType(QMetaType::Int))},
         {QStringLiteral("ReserveDuif"), false},
         {QStringLiteral("InzetWedstrijd"), pigeon.raceCategories}});
    // The ownership date is today; the engine keeps it as a date and it reads as DD/MM/YYYY.
    insertNumbered(db_, Numbered::Eigenaar,
                   {{QStringLiteral("IDDuif"), id},
                    {QStringLiteral("IDklant"), target.clientId},
                    {QStringLiteral("Datum"), today},
                    {QStringLiteral("Verkoop"), kNullText}});
    LogChange(db_, id, QStringLiteral("DUIVEN"), false, false, QStringLiteral("A"));
    transaction.commit();
    return id;
}

// A DuivenIn left Null counts as 0, since Null plus a number would stay Null: with three pigeons
// it becomes 3. The counter rises by the whole list at once, which holds because a pigeon that
// fails throws and takes the counter's change back with it.
SubscribeResult PigeonStore::subscribe(const QList<ListedPigeon>& pigeons,
                                       const PigeonEntryTarget& target) {
    SubscribeResult result;
    if (pigeons.isEmpty())
        return result;
    try {
        Transaction transaction(db_);
        // The unique index keeps a code to one pigeon; the check names the pigeon before
        // anything is written. Other desks go on changing and adding pigeons meanwhile.
        if (std::optional<TransponderTaken> taken = takenTransponder(pigeons))
            throw *taken;
        // The subscription's row before the pigeons: the numbering of pigeons, which every
        // desk adding pigeons waits for, is then never held while waiting for that row.
        QSqlQuery raise =
            db_.run(QStringLiteral("UPDATE Inschrijving SET DuivenIn = "
                                   "COALESCE(DuivenIn, 0) + ? WHERE IDInschrijving = ?"),
                    {qint32(pigeons.size()), target.subscriptionId});
        result.subscriptionCounted = raise.numRowsAffected() > 0;
        for (const ListedPigeon& pigeon : pigeons)
            result.pigeonIds << storePigeon(pigeon, target);
        transaction.commit();
    } catch (const TransponderTaken&) {
        // This clause must stand before the one for DbError, its base class; the exception already
        // names its pigeon and needs no second look-up.
        throw;
    } catch (const DbError&) {
        // A code another desk stored after the check shows as the unique index's refusal:
        // name the pigeon rather than the index.
        std::optional<TransponderTaken> taken;
        // The Transaction was a local of the try block, so it is gone by now and this look-up runs
        // outside it. If the look-up fails too, its error is dropped and the first one is passed
        // on below.
        try {
            taken = takenTransponder(pigeons);
        } catch (const DbError&) {
        }
        if (taken)
            throw *taken;
        // With the inner handler finished, the exception being handled is the original DbError
        // again, and that is what goes to the caller.
        throw;
    }
    return result;
}

// Looks for a code twice in the list first, then among the stored pigeons. When the first and
// third pigeon share a code, the third is the one named.
std::optional<TransponderTaken>
PigeonStore::takenTransponder(const QList<ListedPigeon>& pigeons) const {
    QSet<QString> listed;
    for (const ListedPigeon& entry : pigeons) {
        const QString code = transponderSpelling(entry.pigeon.transponderCode);
        // Pigeons without a transponder are passed over, so several of them in one list do not
        // count as duplicates.
        if (code.isEmpty())
            continue;
        if (listed.contains(code))
            return TransponderTaken(ringNumberOf(entry.pigeon), code);
        listed.insert(code);
    }
    const QStringList codes(listed.cbegin(), listed.cend());
    QSet<QString> stored;
    // 1200 codes are asked for in parts of 500, 500 and 200; with no codes at all no statement
    // runs.
    for (int from = 0; from < codes.size(); from += kCodesPerLookup) {
        const QStringList part = codes.mid(from, kCodesPerLookup);
        QStringList marks;
        QVariantList values;
        for (const QString& code : part) {
            marks << QStringLiteral("?");
            values << code;
        }
        // Just the question marks are put into the SQL text ("?,?,?" for three codes); the codes
        // themselves are bound.
        QSqlQuery query = db_.run(
            QStringLiteral("SELECT ELCode FROM Duiven WHERE ELCode IN (%1)").arg(marks.join(',')),
            values);
        while (query.next())
            stored.insert(query.value(0).toString());
    }
    // The set has no fixed order, so the list is walked again to name the first pigeon in list
    // order. An empty code was never asked for and so is not found here.
    for (const ListedPigeon& entry : pigeons) {
        const QString code = transponderSpelling(entry.pigeon.transponderCode);
        if (stored.contains(code))
            return TransponderTaken(ringNumberOf(entry.pigeon), code);
    }
    return std::nullopt;
}

} // namespace kdt
