/*
 * Makes a temporary database on one engine and fills it with a client, a housing row and a
 * subscription, whose ids stay in public fields for the tests. A test checks ok() first, through
 * KDT_VERIFY_FIXTURE, because a database that could not be made leaves those ids at 0. The add
 * methods put further rows into the same database, and the counting methods read back what the
 * code under test has stored. listedPigeon works in memory only and needs no database.
 */
#pragma once

// Shared fixture of the pigeon data tests: a fresh database on one engine with a client, a
// housing facility and a subscription, and pigeons as the entry list holds them.

#include "core/Database.h"
#include "core/RecordIdentity.h"
#include "pigeons/store/PigeonStore.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>

namespace kdt::test {

class PigeonsFixture {
public:
    explicit PigeonsFixture(const QString& engine, int version = kSchemaVersion)
        : temp_(engine, true, version) {
        // Nothing is inserted without a database; the ids keep their 0 and error() has the reason.
        if (!temp_.ok())
            return;
        // The client comes first because the subscription row stores its id. EntryScreenFixture
        // repeats the names and the 12 and 2 by hand, so a change here has to be made there too.
        client = addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
        housing = addHousing(QStringLiteral("A1"), QStringLiteral("EAST"));
        subscription = addSubscription(client, 12, 2);
    }
    bool ok() const { return temp_.ok(); }
    QString error() const { return temp_.error(); }
    TempDatabase& temp() { return temp_; }
    Database& db() { return temp_.db(); }
    // The order is subscription, client, housing. The three share one type, so the compiler would
    // accept a swapped pair.
    PigeonEntryTarget target() const { return {subscription, client, housing}; }

    qint32 addClient(const QString& naam, const QString& voornaam, int kontakt = 0) {
        // The test:: is needed: inside the class the bare name finds this method and not the free
        // function.
        return test::addClient(db(), naam, voornaam,
                               {{QStringLiteral("Kontakt"), kontakt},
                                {QStringLiteral("Adres"), QStringLiteral("Kerkstraat 12")},
                                {QStringLiteral("Postcode"), QStringLiteral("2000")},
                                {QStringLiteral("Gemeente"), QStringLiteral("Antwerpen")},
                                {QStringLiteral("Land"), QStringLiteral("Belgium")}});
    }
    qint32 addHousing(const QString& number, const QString& afdeling) {
        return insertNumbered(db(), Numbered::Hok,
                              {{QStringLiteral("HokNummer"), number},
                               {QStringLiteral("Afdeling"), afdeling},
                               {QStringLiteral("Verdieping"), QStringLiteral("1")}});
    }
    qint32 addSubscription(qint32 clientId, int pigeons, int duivenIn) {
        return insertNumbered(db(), Numbered::Inschrijving,
                              {{QStringLiteral("IDklant"), clientId},
                               {QStringLiteral("Duiven"), pigeons},
                               {QStringLiteral("DuivenIn"), duivenIn},
                               {QStringLiteral("Prijs"), 25.0}});
    }

    // A Null result converts to 0, so it can't be told from a count of zero.
    int count(const QString& sql, const QVariantList& values = {}) {
        return db().scalar(sql, values).toInt();
    }
    // Starts at 2, from the constructor, and is read from the database again at each call.
    int duivenIn() {
        return count(QStringLiteral("SELECT DuivenIn FROM Inschrijving WHERE IDInschrijving = ?"),
                     {subscription});
    }
    // Rows of the tables a Subscribe writes, together.
    int writtenRows() {
        // One sum for three tables: enough to see that nothing was written, but not which table
        // gained a row.
        return count(QStringLiteral("SELECT COUNT(*) FROM Duiven")) +
               count(QStringLiteral("SELECT COUNT(*) FROM Eigenaar")) +
               count(QStringLiteral("SELECT COUNT(*) FROM InternetMessage"));
    }

private:
    TempDatabase temp_;

public:
    qint32 client = 0;
    qint32 housing = 0;
    qint32 subscription = 0;
};

// A pigeon as the new-pigeon dialog hands it on.
inline ListedPigeon listedPigeon(const QString& country, const QString& year, const QString& badge,
                                 const QString& code = QString(),
                                 const QString& dateOfBirth = QString()) {
    ListedPigeon listed;
    // A reference, so the assignments below land in the returned object; what is not set here
    // keeps its default.
    NewPigeonSlot& p = listed.pigeon;
    p.raceCategories = 128;
    p.transponderCode = code;
    p.year = year;
    p.countryCode = country;
    p.badge = badge;
    p.name = QStringLiteral("BLUEY");
    p.colour = QStringLiteral("Blue Bar");
    p.sex = QStringLiteral("Hen");
    p.dateOfBirth = dateOfBirth;
    // Colour and sex go in twice, as text above and as id here; change both together.
    p.colourId = 2;
    p.sexId = 2;
    return listed;
}

} // namespace kdt::test

// A macro and not a function, because QVERIFY2 returns from the function it stands in: it has to
// end the test itself.
#define KDT_VERIFY_FIXTURE(fixture) QVERIFY2((fixture).ok(), qPrintable((fixture).error()))
