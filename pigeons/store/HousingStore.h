#pragma once

#include "core/GridQuery.h"

#include "core/Database.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

namespace kdt {

// One housing facility (a Hok row).
struct Housing {
    qint32 id = 0;      // IDHok; 0 for a facility not yet stored
    QString number;     // HokNummer
    QString afdeling;   // department
    QString verdieping; // floor

    bool operator==(const Housing&) const = default;
};

// A save of a facility that another workstation changed since it was read: nothing was written;
// `now` is the facility as it is now.
class HousingChanged : public DbError {
public:
    explicit HousingChanged(Housing now);
    Housing now;
};
inline QString HousingChangedText() {
    return QCoreApplication::translate(
        "HousingStore", "The housing facility was changed at another workstation meanwhile: "
                        "nothing was saved. It is shown again as it is now.");
}

enum class HousingRemoval {
    Removed,
    AlreadyGone,   // another workstation deleted it first
    PigeonsHoused, // refused: pigeons still live there
};

// The SQL of the housing facilities.
class HousingStore {
public:
    explicit HousingStore(Database& database) : db_(database) {}

    // The list's statement, no bound values: HokNummer, Afdeling, Verdieping, IDHok ordered by
    // facility number.
    static QString listStatement();
    // The same list as the grid reads it, a page at a time.
    static GridQuery listQuery();
    QList<Housing> list() const;
    std::optional<Housing> housing(qint32 id) const;

    // Stores the facility: changes the row with its id in place, or, for id 0 or a facility
    // deleted meanwhile, adds it under the next number. A field holding only blanks is written
    // empty. Returns the IDHok it was saved under. A blank facility number throws DbError.
    // An existing row is changed only while it is as `asRead` (the facility as the editor read
    // it), compared under the row's lock; otherwise HousingChanged is thrown. A row that was not
    // there when the editor read it (`asRead` empty) and holds the number now is another
    // facility: the edited one is added under a new number.
    qint32 save(const Housing& housing, const std::optional<Housing>& asRead = {});

    // Deletes the facility unless pigeons are housed in it.
    HousingRemoval remove(qint32 id);

    // The text a chosen facility is handed on with: number, two blanks, department, each
    // without surrounding blanks.
    static QString label(const QString& number, const QString& afdeling);

private:
    std::optional<Housing> readHousing(qint32 id, bool lockRow) const;
    int housedPigeons(qint32 id) const;
    Database& db_;
};

} // namespace kdt
