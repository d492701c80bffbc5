/*
 * Lists, saves and deletes housing facilities in the Hok table. Saving reads the row again under a
 * lock, compares it with what the editor saw, and then updates it, inserts a new one or throws
 * HousingChanged. Deleting counts the housed pigeons first and counts again if the engine refuses.
 * Both run inside a Transaction and take effect at its commit().
 */
#include "pigeons/store/HousingStore.h"

#include "core/RecordIdentity.h"

#include <QSqlQuery>

namespace kdt {

namespace {
// Text with anything besides blanks is kept as typed, surrounding blanks included.
QString blanksAsEmpty(const QString& text) {
    return text.trimmed().isEmpty() ? QStringLiteral("") : text;
}

// Expects the SELECT order used here, where IDHok comes last although Housing holds it first.
Housing housingOf(const QSqlQuery& query) {
    return {query.value(3).toInt(), query.value(0).toString(), query.value(1).toString(),
            query.value(2).toString()};
}
} // namespace

HousingChanged::HousingChanged(Housing housing)
    : DbError(HousingChangedText()), now(std::move(housing)) {}

QString HousingStore::listStatement() {
    return QStringLiteral(
        "SELECT HokNummer, Afdeling, Verdieping, IDHok FROM Hok ORDER BY HokNummer, IDHok");
}

GridQuery HousingStore::listQuery() {
    return {QStringLiteral("HokNummer, Afdeling, Verdieping, IDHok"),
            QStringLiteral("Hok"),
            QString(),
            {},
            {{QStringLiteral("COALESCE(HokNummer, '')"), true}, {QStringLiteral("IDHok"), false}}};
}

QList<Housing> HousingStore::list() const {
    QSqlQuery query = db_.run(listStatement());
    QList<Housing> rows;
    while (query.next())
        rows << housingOf(query);
    return rows;
}

std::optional<Housing> HousingStore::housing(qint32 id) const {
    return readHousing(id, false);
}

// With lockRow the caller needs an open transaction, since a row lock lasts no longer than that.
std::optional<Housing> HousingStore::readHousing(qint32 id, bool lockRow) const {
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT HokNummer, Afdeling, Verdieping, IDHok FROM Hok WHERE IDHok = ?") +
            (lockRow ? db_.lockRowsClause() : QString()),
        {id});
    if (!query.next())
        return std::nullopt;
    return housingOf(query);
}

qint32 HousingStore::save(const Housing& housing, const std::optional<Housing>& asRead) {
    if (housing.number.trimmed().isEmpty())
        throw DbError(
            QCoreApplication::translate("HousingStore", "A housing facility needs a number."));
    const QString number = blanksAsEmpty(housing.number);
    const QString afdeling = blanksAsEmpty(housing.afdeling);
    const QString verdieping = blanksAsEmpty(housing.verdieping);
    Transaction transaction(db_);
    qint32 id = housing.id;
    bool changed = false;
    if (id > 0) {
        const std::optional<Housing> now = readHousing(id, true);
        // The lock taken by the read stays until the commit, so no other workstation can alter the
        // row between this comparison and the UPDATE.
        if (now && asRead && *now != *asRead)
            throw HousingChanged(*now);
        if (now && asRead) {
            db_.run(QStringLiteral("UPDATE Hok SET HokNummer = ?, Afdeling = ?, Verdieping = ? "
                                   "WHERE IDHok = ?"),
                    {number, afdeling, verdieping, id});
            changed = true;
        }
    }
    // Reached without an update for a new facility, a vanished row, or a row found although asRead
    // is empty. The id then changes to the newly assigned one, so callers must go on with the
    // returned value.
    if (!changed)
        id = insertNumbered(db_, Numbered::Hok,
                            {{QStringLiteral("HokNummer"), number},
                             {QStringLiteral("Afdeling"), afdeling},
                             {QStringLiteral("Verdieping"), verdieping}});
    transaction.commit();
    return id;
}

int HousingStore::housedPigeons(qint32 id) const {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE IDHok = ?"), {id}).toInt();
}

HousingRemoval HousingStore::remove(qint32 id) {
    try {
        Transaction transaction(db_);
        if (housedPigeons(id) > 0)
            return HousingRemoval::PigeonsHoused;
        QSqlQuery removal = db_.run(QStringLiteral("DELETE FROM Hok WHERE IDHok = ?"), {id});
        // No affected row means the facility had already gone, which is reported as an outcome and
        // not as an error.
        const bool removed = removal.numRowsAffected() > 0;
        transaction.commit();
        return removed ? HousingRemoval::Removed : HousingRemoval::AlreadyGone;
    } catch (const DbError&) {
        // A pigeon housed there meanwhile makes the engine refuse the delete.
        int housed = 0;
        // The transaction has ended by now, so this count runs outside it. If the count fails too,
        // its error is dropped and `throw` below passes on the original one.
        try {
            housed = housedPigeons(id);
        } catch (const DbError&) {
        }
        if (housed > 0)
            return HousingRemoval::PigeonsHoused;
        throw;
    }
}

// " 12 " and "A" give "12  A"; an empty department leaves the two blanks at the end.
QString HousingStore::label(const QString& number, const QString& afdeling) {
    return number.trimmed() + QStringLiteral("  ") + afdeling.trimmed();
}

} // namespace kdt
