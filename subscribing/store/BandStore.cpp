/*
 * Stores and reads the pigeon records behind band entry and ring linking, all through db_. Entered
 * rows each become a Duiven record and an Eigenaar record within one transaction. The search by
 * last digits is a range over reversed band numbers: the text helpers build its bounds,
 * finderQuery describes it and pigeonsEndingWithQuery runs it. Linking a ring checks the pigeon
 * and the code before updating the record. Blank optional fields are written as a single space,
 * which the read for the scan panel turns back into empty text.
 */
#include "subscribing/store/BandStore.h"

#include "core/RecordIdentity.h"
#include "core/TransponderCode.h"

#include <QDate>
#include <algorithm>

namespace kdt {

namespace {

// A blank cell (empty or spaces only) is written as a single space.
QString cellValue(const QString& cell) {
    return cell.trimmed().isEmpty() ? QStringLiteral(" ") : cell;
}

// A row without a band number holds no pigeon.
bool storesRow(const RingRow& row) {
    // Both saveRingNumbers and storedFullNumbers use this test, so the listed numbers match the
    // stored rows in count and order.
    return !row.ringCode.trimmed().isEmpty();
}

// Null and blank fields are shown as empty text.
QString shownText(const QVariant& value) {
    const QString text = value.toString();
    return text.trimmed().isEmpty() ? QString() : text;
}

QString reversed(const QString& text) {
    // Reversing whole code points keeps a character outside the basic plane intact; reversing
    // UTF-16 units would swap its two surrogates.
    QList<uint> characters = text.toUcs4();
    std::reverse(characters.begin(), characters.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
}

// The smallest text above every text that starts with `prefix`, in character (byte) order; empty
// when there is none.
QString prefixEnd(const QString& prefix) {
    QList<uint> characters = prefix.toUcs4();
    while (!characters.isEmpty()) {
        uint& last = characters.last();
        if (last < 0x10FFFF) {
            // The values D800 to DFFF are surrogates, not characters, so the step after D7FF is
            // E000. Ordinary digits just go up by one: "321" becomes "322".
            last = last + 1 == 0xD800 ? 0xE000 : last + 1;
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                                     characters.size());
        }
        // The highest code point can't be raised, so it is dropped and the character before it is
        // raised instead.
        characters.removeLast();
    }
    // Reached for an empty prefix or one made up entirely of the highest code point.
    return QString();
}

} // namespace

QStringList BandStore::storedFullNumbers(const QList<RingRow>& rows) {
    QStringList numbers;
    for (const RingRow& row : rows)
        if (storesRow(row))
            numbers << cellValue(row.ringcompleet);
    return numbers;
}

QList<qint32> BandStore::saveRingNumbers(qint32 idKlant, const QList<RingRow>& rows) {
    // Taken once before the loop, so the whole batch carries one date even when the save runs past
    // midnight.
    const QVariant today = db_.dateValue(QDate::currentDate());
    QList<qint32> ids;
    // The commit comes after the last row; an insert that throws skips it, so a batch is never
    // committed in part.
    Transaction transaction(db_);
    for (const RingRow& row : rows) {
        if (!storesRow(row))
            continue;
        const qint32 idDuif =
            insertNumbered(db_, Numbered::Duiven,
                           {{QStringLiteral("Landcode"), cellValue(row.landcode)},
                            {QStringLiteral("Jaar"), cellValue(row.jaar)},
                            {QStringLiteral("RingCode"), row.ringCode},
                            {QStringLiteral("Ringcompleet"), cellValue(row.ringcompleet)},
                            {QStringLiteral("IDEigenaar"), idKlant},
                            {QStringLiteral("IDGeslacht"), 3},
                            {QStringLiteral("Sinds"), today},
                            {QStringLiteral("LaatsteWijziging"), today}});
        // The owner is recorded twice, as IDEigenaar in the pigeon and in this dated record. The
        // pigeon has to be inserted first because its new number is needed here.
        insertNumbered(db_, Numbered::Eigenaar,
                       {{QStringLiteral("IDDuif"), idDuif},
                        {QStringLiteral("IDklant"), idKlant},
                        {QStringLiteral("Datum"), today}});
        // Skipped rows add no number, so the result can be shorter than rows.
        ids << idDuif;
    }
    transaction.commit();
    return ids;
}

// Looks only among this fancier's pigeons: the same band number under another owner gives false.
bool BandStore::ringInDatabase(qint32 idKlant, const QString& ringcompleet) const {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE IDEigenaar = ? AND "
                                     "Ringcompleet = ?"),
                      {idKlant, ringcompleet})
               .toInt() > 0;
}

std::optional<Fancier> BandStore::fancier(qint32 idKlant) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT Naam, Voornaam, Adres, Postcode, Gemeente, "
                                             "Land, Taal FROM Klanten WHERE IDklant = ?"),
                              {idKlant});
    if (!query.next())
        return std::nullopt;
    return Fancier{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                   query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                   query.value(6).toString()};
}

GridQuery BandStore::finderQuery(const QString& digits) {
    // The band numbers that end with the digits are those whose reversed form starts with the
    // digits reversed: one range of the index, in byte order on both engines.
    const QString from = reversed(digits);
    // Digits "123" give the bounds "321" and "322"; a band number ending in 99123 is reversed to
    // "32199" and falls between them.
    const QString to = prefixEnd(from);
    // The column order matters: pigeonsEndingWith reads Entry at position 0 and IDDuif at 1.
    // COALESCE keeps one null part from making the whole joined text null.
    GridQuery query;
    // The engine composes the text, so that each row reaches the program as two values.
    query.columns = QStringLiteral(
        "COALESCE(Landcode, '') || COALESCE(Jaar, '') || ' ' || RingCode AS Entry, IDDuif, "
        "TRIM(COALESCE(Klanten.klantnummer, '') || ' ' || COALESCE(Klanten.Naam, '') || ' ' || "
        "COALESCE(Klanten.Voornaam, '')) AS Owner");
    // The owner of each pigeon, found by its record number.
    query.table = QStringLiteral("Duiven LEFT JOIN Klanten ON Klanten.IDklant = Duiven.IDEigenaar");
    // Without digits the search lists every pigeon that has a reversed band number.
    if (from.isEmpty()) {
        query.condition = QStringLiteral("RingCodeOmgekeerd IS NOT NULL");
    } else if (to.isEmpty()) {
        // No text lies above the prefix range here, so the lower bound alone describes it.
        query.condition = QStringLiteral("RingCodeOmgekeerd >= ?");
        query.values << from;
    } else {
        // The upper bound is exclusive, and the values are appended in the order of the question
        // marks because they are bound by position.
        query.condition = QStringLiteral("RingCodeOmgekeerd >= ? AND RingCodeOmgekeerd < ?");
        query.values << from << to;
    }
    // Null sorts as the empty text it is shown as; pigeons with the same band number keep the
    // order in which they were stored. The texts sort as the engine sorts them (a page starts
    // after the last row read by the same comparison).
    query.order = {{QStringLiteral("COALESCE(Landcode, '')"), false},
                   {QStringLiteral("COALESCE(Jaar, '')"), false},
                   {QStringLiteral("RingCode"), false},
                   {QStringLiteral("IDDuif"), false}};
    return query;
}

QSqlQuery BandStore::pigeonsEndingWithQuery(const QString& digits) const {
    const GridQuery finder = finderQuery(digits);
    QSqlQuery query = db_.prepare(WholeGridStatement(db_, finder));
    // Must be set before the query is executed. The rows can then be walked only with next(),
    // which spares caching a long result.
    query.setForwardOnly(true);
    for (const QVariant& value : finder.values)
        query.addBindValue(value);
    db_.exec(query);
    return query;
}

QList<FoundPigeon> BandStore::pigeonsEndingWith(const QString& digits) const {
    QSqlQuery query = pigeonsEndingWithQuery(digits);
    QList<FoundPigeon> found;
    while (query.next())
        found.append({query.value(1).toInt(), query.value(0).toString()});
    return found;
}

// A null owner, colour or sex reads as 0; scanFancier answers an owner of 0 with no fancier.
std::optional<ScanPigeon> BandStore::scanPigeon(qint32 idDuif) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT IDDuif, IDEigenaar, Ringcompleet, ELCode, "
                                             "IDKleur, IDGeslacht FROM Duiven WHERE IDDuif = ?"),
                              {idDuif});
    if (!query.next())
        return std::nullopt;
    return ScanPigeon{query.value(0).toInt(),    query.value(1).toInt(), shownText(query.value(2)),
                      shownText(query.value(3)), query.value(4).toInt(), query.value(5).toInt()};
}

std::optional<ScanFancier> BandStore::scanFancier(qint32 idKlant) const {
    if (idKlant <= 0)
        return std::nullopt;
    QSqlQuery query = db_.run(QStringLiteral("SELECT Voornaam, Naam, Gemeente, Land, klantnummer "
                                             "FROM Klanten "
                                             "WHERE IDklant = ?"),
                              {idKlant});
    if (!query.next())
        return std::nullopt;
    return ScanFancier{query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString(),
                       query.value(2).toString() + QLatin1Char(' ') + query.value(3).toString(),
                       query.value(4).toString().trimmed()};
}

// The first count covers all owners, the second this fancier's pigeons. With no matching rows SUM
// yields null, which toInt reads as 0.
TransponderCounts BandStore::transponderCounts(qint32 idKlant) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN IDEigenaar = ? "
                                             "THEN 1 ELSE 0 END) FROM Duiven WHERE ELCode <> ''"),
                              {idKlant});
    if (!query.next())
        return {};
    return {query.value(0).toInt(), query.value(1).toInt()};
}

namespace {
// The statement must select the number first and the shown text second.
QList<Choice> choices(const Database& db, const char* sql) {
    QSqlQuery query = db.run(QLatin1String(sql));
    QList<Choice> list;
    while (query.next())
        list.append({query.value(0).toInt(), query.value(1).toString()});
    return list;
}
} // namespace

QList<Choice> BandStore::colours() const {
    return choices(db_, "SELECT IDKleur, Kleur from Kleur ORDER BY Kleur");
}

QList<Choice> BandStore::sexes() const {
    return choices(db_, "SELECT IDGeslacht, Geslacht FROM Geslacht ORDER BY Geslacht");
}

BandStore::SaveResult BandStore::saveRingCombination(qint32 idDuif, qint32 idKleur,
                                                     qint32 idGeslacht, const QString& elRing) {
    // Converted once up front, so the check, the update and the check after an error all compare
    // the same spelling.
    const QString code = transponderSpelling(elRing);
    try {
        // Declared inside the try block, so it is destroyed before the handler runs its own check.
        // The early returns below also leave without committing.
        Transaction transaction(db_);
        if (db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE IDDuif = ?"), {idDuif})
                .toInt() == 0)
            return SaveResult::NoPigeon;
        if (codeHeldElsewhere(code, idDuif))
            return SaveResult::CodeTaken;
        // An empty code is written as a space, which removes the link to an electronic ring.
        db_.run(QStringLiteral("UPDATE Duiven SET IDKleur = ?, IDGeslacht = ?, ELCode = ? WHERE "
                               "IDDuif = ?"),
                {idKleur, idGeslacht, code.isEmpty() ? QStringLiteral(" ") : code, idDuif});
        transaction.commit();
    } catch (const DbError&) {
        // The unique index refuses a code another desk stored after the check: that is the
        // code being taken, not a failure of the database.
        bool taken = false;
        // A failure of this second check is swallowed, so that the caller receives the first
        // error, rethrown below.
        try {
            taken = codeHeldElsewhere(code, idDuif);
        } catch (const DbError&) {
        }
        if (taken)
            return SaveResult::CodeTaken;
        throw;
    }
    return SaveResult::Saved;
}

// The pigeon's own record is left out, so saving pigeon 7 again with the code it already has is no
// conflict. An empty code is never held elsewhere and needs no query.
bool BandStore::codeHeldElsewhere(const QString& code, qint32 idDuif) const {
    return !code.isEmpty() &&
           db_.scalar(
                  QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE ELCode = ? AND IDDuif <> ?"),
                  {code, idDuif})
                   .toInt() > 0;
}

} // namespace kdt
