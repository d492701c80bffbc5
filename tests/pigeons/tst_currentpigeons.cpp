/*
 * Checks, on a real database of the engine under test, which pigeons a client's list holds, in
 * what order and with what cell texts, and how race results add up per category. A test makes its
 * own PigeonsFixture, adds pigeons, races and results through the static helpers, and reads them
 * back through CurrentPigeonsModel or CurrentPigeonsStore. A result reaches its category through
 * its race and the race's release site, so addRaces has to run before results are asked for. The
 * last test holds the store's figures against a separately written grouped query.
 */
#include "pigeons/PigeonModels.h"
#include "pigeons/store/CurrentPigeonsStore.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>

using namespace kdt;

// The current-pigeons list of a client and the race results of one pigeon.
class TestCurrentPigeons : public QObject {
    Q_OBJECT

    // Release sites 1 to 4 of the categories 1 to 4, and two races at each: race k flies from
    // site (k - 1) % 4 + 1.
    static void addRaces(Database& db) {
        for (int site = 1; site <= 4; ++site)
            db.run(QStringLiteral(
                       "INSERT INTO Losplaats (IDLosplaats, Naam, Codering) VALUES (?, ?, ?)"),
                   {site, QStringLiteral("SITE %1").arg(site), site});
        // Races 1 and 5 get site 1, 2 and 6 site 2, 3 and 7 site 3, 4 and 8 site 4. Site and
        // category numbers are the same here.
        for (int race = 1; race <= 8; ++race)
            db.run(QStringLiteral("INSERT INTO Wedstrijd (IDWedstrijd, IDLocation) VALUES (?, ?)"),
                   {race, (race - 1) % 4 + 1});
    }
    // Two defaults are markers: housing 1 stands for the fixture's housing row, whatever its id,
    // and owner 0 for the fixture's client. Any other housing value, Null included, is stored as
    // given. The ELCode follows from the id: pigeon 3 gets C0000003.
    static qint32 addPigeon(test::PigeonsFixture& f, qint32 id, const QVariant& country,
                            const QString& ring, int sex = 1, int colour = 1,
                            const QVariant& housing = 1, int status = 1, qint32 owner = 0) {
        f.db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                                  "RingCode, ELCode, IDGeslacht, IDKleur, IDHok, IDstatus, "
                                  "InzetWedstrijd) VALUES (?, ?, ?, '26', ?, ?, ?, ?, ?, ?, 4)"),
                   {id, owner ? owner : f.client, country, ring,
                    QStringLiteral("C%1").arg(id, 7, 10, QLatin1Char('0')), sex, colour,
                    housing.toInt() == 1 ? QVariant(f.housing) : housing, status});
        return id;
    }
    // Place, KDT place and points are variants so that a test can store Null in them.
    static void addResult(Database& db, qint32 pigeon, int race, const QVariant& place,
                          const QVariant& kdtPlace, const QVariant& points) {
        // The next free id: the highest one plus 1, or 1 while the table is empty, where MAX gives
        // Null and COALESCE turns it into 0.
        const qint32 id =
            db.scalar(QStringLiteral("SELECT COALESCE(MAX(IDWedstrijdDetail), 0) + 1 FROM "
                                     "WedstrijdDetail"))
                .toInt();
        db.run(QStringLiteral("INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, "
                              "IDDuif, Plaats, KDTPLaats, KDTPunten) VALUES (?, ?, ?, ?, ?, ?)"),
               {id, race, pigeon, place, kdtPlace, points});
    }

private slots:
    void listsTheClientsCompletePigeonsInBandOrder_data() { test::addEngineRows(); }
    void listsTheClientsCompletePigeonsInBandOrder() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        // A variant made from a type alone is Null but still carries that type when it is bound to
        // a statement.
        const QVariant noCountry{QMetaType::fromType<QString>()};
        const QVariant noHousing{QMetaType::fromType<int>()};
        // The ids run against the band order, BE 300 before BE 200, so a list left in order of
        // entry would fail.
        addPigeon(f, 1, "NL", "100");
        addPigeon(f, 2, "BE", "300");
        addPigeon(f, 3, "BE", "200");
        addPigeon(f, 4, noCountry, "500");
        // Each names a sex, colour or status row that does not exist (damaged data): not listed.
        addPigeon(f, 5, "BE", "001", 99);
        addPigeon(f, 6, "BE", "002", 1, 99);
        addPigeon(f, 8, "BE", "004", 1, 1, 1, 99);
        // Without housing, or with colour, sex and status not given (Null or 0, as Subscribing
        // and ring linking store them): listed with those cells empty.
        addPigeon(f, 7, "BE", "003", 1, 1, noHousing);
        addPigeon(f, 10, "BE", "005", 0, 0, noHousing, 0);
        // Another client's pigeon.
        addPigeon(f, 9, "BE", "250", 1, 1, 1, 1, f.addClient("MAES", "Ann"));

        CurrentPigeonsModel model;
        // Attached before the first refresh, so that it also watches the model while the rows come
        // in; a broken model rule then fails the test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.refresh(f.db(), f.client);
        QStringList rings;
        QList<int> ids;
        for (int row = 0; row < model.rowCount(); ++row) {
            rings << model.ringNumber(row);
            ids << model.value(row, CurrentPigeonsModel::IDDuif).toInt();
        }
        // Country first, then ring: the pigeon without a country leads and its number has no
        // country part, and NL comes last although its ring 100 is lower than 200 and 300.
        QCOMPARE(rings, (QStringList{"26-500", "BE26-003", "BE26-005", "BE26-200", "BE26-300",
                                     "NL26-100"}));
        // The ids show that 5, 6 and 8 were left out for their unknown rows and 9 for its owner.
        QCOMPARE(ids, (QList<int>{4, 7, 10, 3, 2, 1}));
        const auto shown = [&model](int row) {
            QStringList cells;
            for (int column = 0; column < CurrentPigeonsModel::kShownColumns; ++column)
                cells << model.data(model.index(row, column)).toString();
            return cells;
        };
        // Row 1 is pigeon 7, which lacks only housing, so just the last two cells are empty. Row 2
        // is pigeon 10: its 0 for sex, colour and status gives empty cells, where the 99 of
        // pigeons 5, 6 and 8 kept the whole row out.
        QCOMPARE(shown(1), (QStringList{"BE", "003", "C", "Blue", "C0000007", "A", "", ""}));
        QCOMPARE(shown(2), (QStringList{"BE", "005", "", "", "C0000010", "", "", ""}));
        QCOMPARE(model.value(2, CurrentPigeonsModel::Naam).toString(), "PEETERS");
        // The store's own list has to agree with the model: the same six pigeons, with pigeon 10
        // again at index 2.
        const QList<OwnedPigeon> owned = CurrentPigeonsStore(f.db()).ownedPigeons(f.client);
        QCOMPARE(owned.size(), 6);
        QCOMPARE(owned[2].id, 10);
        QCOMPARE(owned[2].ringCode, QStringLiteral("005"));
        QVERIFY(owned[2].geslacht.isEmpty() && owned[2].kleur.isEmpty() &&
                owned[2].hokNummer.isEmpty() && owned[2].status.isEmpty());

        // What the grid, the owner panel and the category boxes read.
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Badge"));
        // Row 3 is pigeon 3, the first in the list with sex, colour, status and housing all given.
        const int row = 3;
        QCOMPARE(model.data(model.index(row, CurrentPigeonsModel::GeslachtKort)).toString(), "C");
        QCOMPARE(model.data(model.index(row, CurrentPigeonsModel::Kleur)).toString(), "Blue");
        QCOMPARE(model.data(model.index(row, CurrentPigeonsModel::StatusKort)).toString(), "A");
        QCOMPARE(model.data(model.index(row, CurrentPigeonsModel::HokNummer)).toString(), "A1");
        QCOMPARE(model.data(model.index(row, CurrentPigeonsModel::Afdeling)).toString(), "EAST");
        QCOMPARE(model.value(row, CurrentPigeonsModel::ELCode).toString(), "C0000003");
        QCOMPARE(model.value(row, CurrentPigeonsModel::InzetWedstrijd).toInt(), 4);
        QCOMPARE(model.value(row, CurrentPigeonsModel::Geslacht).toString(), "Cock");
        QCOMPARE(model.value(row, CurrentPigeonsModel::Naam).toString(), "PEETERS");
        QCOMPARE(model.value(row, CurrentPigeonsModel::Gemeente).toString(), "Antwerpen");

        // A client without pigeons must clear the six rows of the previous refresh.
        model.refresh(f.db(), f.addClient("CLAES", "Dirk"));
        QCOMPARE(model.rowCount(), 0);
    }

    void resultsPerCategory_data() { test::addEngineRows(); }
    void resultsPerCategory() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        addRaces(f.db());
        const QVariant none{QMetaType::fromType<int>()};
        // Flown only in Fond races (3 and 7).
        const qint32 fond = addPigeon(f, 1, "BE", "1");
        // The two results are mixed on purpose: the best KDT place, 40, comes from race 3 and the
        // best place, 5, from race 7. The points add up to 10.5 + 20.25 = 30.75.
        addResult(f.db(), fond, 3, 12, 40, 10.5);
        addResult(f.db(), fond, 7, 5, 999999, 20.25);
        // Outside the KDT ranking and not placed.
        const qint32 unplaced = addPigeon(f, 2, "BE", "2");
        addResult(f.db(), unplaced, 1, 0, 999999, 0.0);
        // Flown, but without a figure to take the aggregates over.
        const qint32 blank = addPigeon(f, 3, "BE", "3");
        addResult(f.db(), blank, 2, none, none, QVariant(QMetaType::fromType<double>()));
        const qint32 never = addPigeon(f, 4, "BE", "4");

        CurrentPigeonsStore store(f.db());
        const PigeonResults fondResults = store.results(fond);
        // Indexes count from 0, so these are categories 1, 2 and 4. Not flown means empty figures,
        // not zeros; only the number of entries is 0.
        for (int category : {0, 1, 3}) {
            const CategoryResult& r = fondResults[category];
            QVERIFY(!r.flown);
            QVERIFY(!r.points && !r.bestKdtPlace && !r.bestPlace);
            QCOMPARE(r.entries, 0);
        }
        // Index 2 is category 3, where both results belong.
        const CategoryResult& f3 = fondResults[2];
        QVERIFY(f3.flown);
        QCOMPARE(*f3.points, 30.75);
        QCOMPARE(*f3.bestKdtPlace, 40);
        QVERIFY(f3.hasBestKdtPlace());
        QCOMPARE(*f3.bestPlace, 5);
        QVERIFY(f3.hasBestPlace());
        QCOMPARE(f3.entries, 2);

        // Race 1 counts for category 1, index 0. The stored 999999 and 0 come back unchanged; the
        // hasBest methods are what tells that they are no real places. Points of 0.0 are a figure
        // too, and not an empty one.
        const CategoryResult u = store.results(unplaced)[0];
        QVERIFY(u.flown);
        QCOMPARE(*u.bestKdtPlace, 999999);
        QVERIFY(!u.hasBestKdtPlace());
        QCOMPARE(*u.bestPlace, 0);
        QVERIFY(!u.hasBestPlace());
        QCOMPARE(*u.points, 0.0);
        QCOMPARE(u.entries, 1);

        // Race 2 counts for category 2, index 1. A minimum or sum over nothing but Null is Null,
        // so the figures are empty although the pigeon flew. Whether it flew therefore can't be
        // read from the points or places, only from the number of entries.
        const CategoryResult b = store.results(blank)[1];
        QVERIFY(b.flown);
        QVERIFY(!b.points && !b.bestKdtPlace && !b.bestPlace);
        QVERIFY(!b.hasBestKdtPlace() && !b.hasBestPlace());
        QCOMPARE(b.entries, 1);

        for (const CategoryResult& r : store.results(never))
            QVERIFY(!r.flown);

        // The database opened again, on a connection of its own: the store reads through it.
        const QString setting = f.db().target().describe();
        // The store was made before this and is used again after it, so a statement it had kept
        // from the closed connection would no longer work.
        f.db().close();
        QString error;
        QVERIFY2(f.db().open(setting, &error), qPrintable(error));
        QCOMPARE(store.results(fond)[2].entries, 2);
        QVERIFY(!store.results(never)[2].flown);
    }

    // The results asked with the pigeon in the WHERE clause are those of the query that groups
    // every pigeon of a category and keeps one (HAVING), for every pigeon and category.
    void sameResultsAsTheGroupedQuery_data() { test::addEngineRows(); }
    void sameResultsAsTheGroupedQuery() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        addRaces(f.db());
        for (int pigeon = 1; pigeon <= 6; ++pigeon) {
            addPigeon(f, pigeon, "BE", QString::number(pigeon));
            for (int race = 1; race <= 8; ++race) {
                // Leaves gaps in the results. Pigeon 4 misses races 3, 4 and 7, so it has nothing
                // in category 3 (races 3 and 7); it is the one pair of pigeon and category without
                // a result.
                if ((pigeon * race) % 5 == 1 || race % pigeon == 3)
                    continue;
                // Pigeon 1 in race 4: (37 + 44) % 60 = 21, a multiple of 7, so its KDT place is
                // 999999 and its points are 3 * 1.25 = 3.75. In race 2 the place is 59, the KDT
                // place 62 and the points are 6.25.
                const int place = (pigeon * 37 + race * 11) % 60;
                addResult(f.db(), pigeon, race, place, place % 7 == 0 ? 999999 : place + 3,
                          (place % 9) * 1.25);
            }
        }
        CurrentPigeonsStore store(f.db());
        int compared = 0;
        for (int pigeon = 1; pigeon <= 6; ++pigeon) {
            const PigeonResults ours = store.results(pigeon);
            for (int r = 1; r <= 4; ++r) {
                // The joins drop a result whose race, site or category row is missing. addRaces
                // doesn't add LosplaatsCodering rows, so the database must already hold codes 1 to
                // 4.
                QSqlQuery grouped = f.db().run(
                    QStringLiteral(
                        "SELECT WedstrijdDetail.IDDuif, Min(WedstrijdDetail.KDTPLaats) AS "
                        "BestePlaatsKDT, Sum(WedstrijdDetail.KDTPunten) AS TotaalPunten, "
                        "Min(WedstrijdDetail.Plaats) AS BestePlaats, "
                        "Count(WedstrijdDetail.IDWedstrijdDetail) AS TotaalGevlogen FROM "
                        "((WedstrijdDetail INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = "
                        "Wedstrijd.IDWedstrijd) INNER JOIN Losplaats ON Wedstrijd.IDLocation = "
                        "Losplaats.IDLosplaats) INNER JOIN LosplaatsCodering ON "
                        "Losplaats.Codering = LosplaatsCodering.IDCode") +
                    QStringLiteral(" WHERE LosplaatsCodering.IDCode = %1").arg(r) +
                    QStringLiteral(" GROUP BY WedstrijdDetail.IDDuif") +
                    QStringLiteral(" HAVING WedstrijdDetail.IDDuif=%1").arg(pigeon));
                const CategoryResult& mine = ours[r - 1];
                // Names the pair in the failure message, which would otherwise not tell which turn
                // of the loops failed.
                const QString where = QStringLiteral("pigeon %1 category %2").arg(pigeon).arg(r);
                // A pigeon that did not fly in the category forms no group, so the query has no
                // row; flown must say the same. The figures are then empty and must not be
                // dereferenced, hence the continue below.
                QVERIFY2(grouped.next() == mine.flown, qPrintable(where));
                if (!mine.flown)
                    continue;
                // Column 0 is the pigeon's id; the figures start at column 1.
                QVERIFY2(grouped.value(1).toLongLong() == *mine.bestKdtPlace, qPrintable(where));
                // An exact comparison works because the points are multiples of 1.25, which a
                // double holds without rounding, also when summed.
                QVERIFY2(grouped.value(2).toDouble() == *mine.points, qPrintable(where));
                QVERIFY2(grouped.value(3).toLongLong() == *mine.bestPlace, qPrintable(where));
                QVERIFY2(grouped.value(4).toLongLong() == mine.entries, qPrintable(where));
                ++compared;
            }
        }
        // Keeps the test from passing with hardly anything compared. The rule above leaves 23 of
        // the 24 pairs.
        QVERIFY(compared >= 12);
    }
};

KDT_TEST_MAIN(TestCurrentPigeons)
#include "tst_currentpigeons.moc"
