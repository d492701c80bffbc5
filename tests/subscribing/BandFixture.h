/*
 * Sets up the data a band-entry test starts from. The constructor makes a temporary database for
 * the named engine, and the rows are then written straight into its tables, bypassing BandStore,
 * so a test can put in values that the store itself would write differently. The helpers all work
 * on that one database, which lives as long as the fixture; a BandStore built on db() must
 * therefore not outlive it.
 */
#pragma once

// Shared fixture of the band-entry data tests: a fresh database on one engine, clients and
// pigeons written as plain rows, and counts.

#include "core/Database.h"
#include "core/RecordIdentity.h"
#include "subscribing/store/BandStore.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>

namespace kdt::test {

class BandFixture {
public:
    explicit BandFixture(const QString& engine) : temp_(engine) {}
    TempDatabase& temp() { return temp_; }
    Database& db() { return temp_.db(); }

    qint32 addClient(const QString& naam, const QString& voornaam,
                     const QString& gemeente = QStringLiteral("Brugge"),
                     const QString& land = QStringLiteral("Belgium")) {
        return test::addClient(db(), naam, voornaam,
                               {{QStringLiteral("Adres"), QStringLiteral("Molenweg 7")},
                                {QStringLiteral("Postcode"), QStringLiteral("8000")},
                                {QStringLiteral("Gemeente"), gemeente},
                                {QStringLiteral("Land"), land}});
    }

    // A pigeon as another program stores it; a Null QVariant leaves the field Null.
    qint32 addPigeon(const QVariant& owner, const QVariant& landcode, const QVariant& jaar,
                     const QVariant& ringCode, const QString& elCode = QString()) {
        // Ringcompleet gets no hyphen between country and year: "BE", "04", "125" gives
        // "BE04-125", while the entry grid saves "BE-04-125". An omitted elCode is stored as empty
        // text, not as Null.
        return insertNumbered(
            db(), Numbered::Duiven,
            {{QStringLiteral("IDEigenaar"), owner},
             {QStringLiteral("Landcode"), landcode},
             {QStringLiteral("Jaar"), jaar},
             {QStringLiteral("RingCode"), ringCode},
             {QStringLiteral("Ringcompleet"),
              landcode.toString() + jaar.toString() + QLatin1Char('-') + ringCode.toString()},
             {QStringLiteral("ELCode"), elCode.isNull() ? QStringLiteral("") : elCode}});
    }

    int count(const QString& sql, const QVariantList& values = {}) {
        return db().scalar(sql, values).toInt();
    }

private:
    TempDatabase temp_;
};

// A Null that still carries the text type, for fields such as an absent owner.
inline const QVariant kNull = QVariant(QMetaType::fromType<QString>());

} // namespace kdt::test
