/*
 * Exercises HousingStore without any dialog, and HousingListModel, which lists the same
 * facilities. The database tests run per engine and start either from an empty table or from the
 * fixture's single facility, so ids can be foretold from the order of saving: 1, then 2, and so
 * on. Saving with id 0 adds a facility, and save returns the id it was stored under. That id may
 * differ from the one passed in, so later steps work with the returned value.
 */
#include "pigeons/PigeonModels.h"
#include "pigeons/store/HousingStore.h"
#include "tests/pigeons/PigeonsFixture.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>

using namespace kdt;

// The housing facilities: the list, saving (also a facility deleted meanwhile) and deleting.
class TestHousingStore : public QObject {
    Q_OBJECT
private slots:
    void listOrderedByFacilityNumber_data() { test::addEngineRows(); }
    void listOrderedByFacilityNumber() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        HousingStore store(temp.db());
        // The ids follow this order: C3 is 1, the first A1 is 2, B2 is 3 and the second A1 is 4. A
        // number may occur twice; the two A1 rows are then expected in id order, 2 before 4.
        for (const char* number : {"C3", "A1", "B2", "A1"})
            store.save({0, number, QStringLiteral("EAST"), QStringLiteral("1")});
        QStringList numbers;
        QList<qint32> ids;
        for (const Housing& housing : store.list()) {
            numbers << housing.number;
            ids << housing.id;
        }
        QCOMPARE(numbers, (QStringList{"A1", "A1", "B2", "C3"}));
        QCOMPARE(ids, (QList<qint32>{2, 4, 3, 1}));

        HousingListModel model;
        // Attached before the first refresh, so the tester follows the model through both
        // refreshes and reports broken model rules as test failures.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.refresh(temp.db());
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(2, HousingListModel::HokNummer)).toString(), "B2");
        // rowOf turns a facility id into its row: id 3 is B2 in row 2, and id 4 is the second A1
        // in row 1.
        QCOMPARE(model.rowOf(3), 2);
        QCOMPARE(model.rowOf(4), 1);
        QCOMPARE(model.rowOf(99), 0); // not listed: the first row
        temp.db().run(QStringLiteral("DELETE FROM Hok"));
        model.refresh(temp.db());
        // With no rows there is no first row to fall back on, so the result is -1 and a caller
        // must allow for it.
        QCOMPARE(model.rowOf(1), -1);
    }

    void savesNewAndChangedFacilities_data() { test::addEngineRows(); }
    void savesNewAndChangedFacilities() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        HousingStore store(temp.db());
        const qint32 a1 = store.save({0, "A1", "EAST", "1"});
        const qint32 b2 = store.save({0, "B2", "WEST", "2"});
        QCOMPARE(a1, 1);
        QCOMPARE(b2, 2);
        // Changed in place; blanks are written as an empty text, not left out.
        QCOMPARE(store.save({a1, "A1", "   ", " "}, store.housing(a1)), a1);
        const std::optional<Housing> changed = store.housing(a1);
        QVERIFY(changed);
        QCOMPARE(changed->number, QStringLiteral("A1"));
        // QString compares a null string equal to an empty one, so this line cannot tell them
        // apart. The query below can: in SQL a NULL does not match = '', so its count of 1 proves
        // that empty text was written.
        QCOMPARE(changed->afdeling, QStringLiteral(""));
        QCOMPARE(temp.db()
                     .scalar("SELECT COUNT(*) FROM Hok WHERE Afdeling = '' AND "
                             "Verdieping = ''")
                     .toInt(),
                 1);
        QCOMPARE(temp.db().scalar("SELECT COUNT(*) FROM Hok").toInt(), 2);
        // A number of blanks only counts as missing and is refused with an exception; the count
        // after it shows that no row was left behind.
        QVERIFY_THROWS_EXCEPTION(DbError, store.save({0, "  ", "EAST", "1"}));
        QCOMPARE(temp.db().scalar("SELECT COUNT(*) FROM Hok").toInt(), 2);
    }

    // Edited at one workstation while another deleted it: saved again under a new number.
    void facilityDeletedMeanwhileSavedAgain_data() { test::addEngineRows(); }
    void facilityDeletedMeanwhileSavedAgain() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        HousingStore store(temp.db());
        const qint32 a1 = store.save({0, "A1", "EAST", "1"});
        store.save({0, "B2", "WEST", "2"});
        QCOMPARE(store.remove(a1), HousingRemoval::Removed);
        // Id 1 no longer exists, so the facility is added again. The new id is 3, because B2 holds
        // 2 and the freed 1 is not given out again.
        const qint32 saved = store.save({a1, "A1", "NORTH", "3"});
        QCOMPARE(saved, 3);
        const std::optional<Housing> again = store.housing(saved);
        QVERIFY(again);
        QCOMPARE(again->afdeling, QStringLiteral("NORTH"));
        // The old id must stay unknown, so that anything still holding it finds nothing rather
        // than another facility.
        QVERIFY(!store.housing(a1));
        QCOMPARE(store.list().size(), 2);
    }

    void deleteRefusedWhilePigeonsLiveThere_data() { test::addEngineRows(); }
    void deleteRefusedWhilePigeonsLiveThere() {
        QFETCH(QString, engine);
        test::PigeonsFixture f(engine);
        KDT_VERIFY_FIXTURE(f);
        HousingStore store(f.db());
        const qint32 empty = f.addHousing("B2", "WEST");
        PigeonStore(f.db()).storePigeon(test::listedPigeon("BE", "26", "1"), f.target());
        // remove reports its outcome as a value: PigeonsHoused leaves the facility in place,
        // Removed deletes it, and AlreadyGone answers a second attempt on the same id.
        QCOMPARE(store.remove(f.housing), HousingRemoval::PigeonsHoused);
        QVERIFY(store.housing(f.housing));
        QCOMPARE(store.remove(empty), HousingRemoval::Removed);
        QCOMPARE(store.remove(empty), HousingRemoval::AlreadyGone);
        QCOMPARE(store.list().size(), 1);
    }

    // Both parts are trimmed and then joined with two blanks. The separator stays even when a part
    // is missing: "A1" without a department gives "A1" and two blanks, and two null strings give
    // just the two blanks.
    void label_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("afdeling");
        QTest::addColumn<QString>("label");
        QTest::newRow("number and department") << "A1"
                                               << "EAST"
                                               << "A1  EAST";
        QTest::newRow("blanks around") << " A1 "
                                       << " EAST  "
                                       << "A1  EAST";
        QTest::newRow("no department") << "A1"
                                       << ""
                                       << "A1  ";
        QTest::newRow("nothing") << QString() << QString() << "  ";
    }
    void label() {
        QFETCH(QString, number);
        QFETCH(QString, afdeling);
        QFETCH(QString, label);
        QCOMPARE(HousingStore::label(number, afdeling), label);
    }
};

KDT_TEST_MAIN(TestHousingStore)
#include "tst_housingstore.moc"
