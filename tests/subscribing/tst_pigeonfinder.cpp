// The quick pigeon finder's lookup: every pigeon whose band number ends with the typed digits,
// found through the reversed band number's index and equal, entry for entry, to reading the whole
// table and comparing the end of each band number in the program.
#include "core/RingSearchKey.h"
#include "core/Schema.h"
#include "subscribing/PigeonFinderModel.h"
#include "tests/subscribing/BandFixture.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <memory>

using namespace kdt;
using test::BandFixture;
using test::kNull;

namespace {

// Owner 1; Landcode, Jaar, RingCode (Null where kNull).
struct Band {
    QVariant landcode;
    QVariant jaar;
    QVariant ringCode;
};

QList<Band> bands() {
    return {{"BE", "04", "1234567"},
            {"BE", "04", "0000067"},
            {"NL", "05", "67"},
            {"BE", "04", "7"},
            {"DE", "03", "A67"},
            {"DE", "03", "67A"},
            {"BE", "04", "1-67"},
            {"BE", "04", "12/67"},
            {kNull, kNull, "0067"},
            {"BE", "04", ""},
            {"BE", "04", kNull},
            {"NL", "05", "9999999"},
            {"BE", "04", "  67"},
            {"BE", "04", "67 "},
            {"BE", "04",
             QString::fromUtf8("\xc3\x84"
                               "B67")},
            {"GB", "02", "12345678901234567867"},
            {"BE", "04", "0000067"},
            {"", "", "167"},
            {"be", "04", "267"},
            {"NL", "05", "69"},
            {"NL", "05", "699"},
            {"NL", "05", "9"},
            {"NL", "05", "96"},
            {"BE", "04", "67-"}};
}

void addBands(BandFixture& f) {
    const qint32 owner = f.addClient("PEETERS", "Jan");
    for (const Band& band : bands())
        f.addPigeon(owner, band.landcode, band.jaar, band.ringCode);
}

// The finder as first written: every pigeon read in the list's order, the end of each band
// number compared in the program, a Null band number never matching.
QList<FoundPigeon> wholeTableFiltered(Database& db, const QString& filter) {
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.exec("SELECT IDDuif, Landcode, Jaar, RingCode FROM Duiven ORDER BY "
               "COALESCE(Landcode, ''), COALESCE(Jaar, ''), RingCode, IDDuif");
    QList<FoundPigeon> found;
    while (query.next()) {
        if (query.value(3).isNull() || query.value(3).toString().right(filter.size()) != filter)
            continue;
        found.append({query.value(0).toInt(), query.value(1).toString() +
                                                  query.value(2).toString() + ' ' +
                                                  query.value(3).toString()});
    }
    return found;
}

QStringList texts(const QList<FoundPigeon>& found) {
    QStringList list;
    for (const FoundPigeon& pigeon : found)
        list << pigeon.text;
    return list;
}

// The engine's plan for the finder's query with these digits.
QString planOf(Database& db, const QString& digits) {
    BandStore store(db);
    QSqlQuery finder = store.pigeonsEndingWithQuery(digits);
    QString sql = finder.lastQuery();
    const QVariantList values = finder.boundValues();
    for (const QVariant& value : values)
        sql.replace(sql.indexOf('?'), 1, "'" + value.toString() + "'");
    QString plan;
    if (db.engine() == Engine::SQLite) {
        QSqlQuery explain = db.run("EXPLAIN QUERY PLAN " + sql);
        while (explain.next())
            plan += explain.value(3).toString() + "\n";
    } else {
        // The tables here are small: forbid reading them whole, to see what the index serves.
        db.run("SET enable_seqscan = off");
        QSqlQuery explain = db.run("EXPLAIN " + sql);
        while (explain.next())
            plan += explain.value(0).toString() + "\n";
        db.run("SET enable_seqscan = on");
    }
    return plan;
}

void addFilterRows() {
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("filter");
    const QStringList filters{"",
                              "6",
                              "67",
                              "067",
                              "0067",
                              "00067",
                              "7",
                              "9",
                              "99",
                              "69",
                              "1234567",
                              "12345678901234567867",
                              "912345678901234567867",
                              "A",
                              "7A",
                              "-67",
                              "/67",
                              "67 ",
                              " 67",
                              "B67",
                              QString::fromUtf8("\xc3\x84"
                                                "B67"),
                              "0"};
    for (const QString& engine : test::engines())
        for (const QString& filter : filters)
            QTest::newRow(qPrintable(engine + ": \"" + filter + "\"")) << engine << filter;
}

// A database of its own on the PostgreSQL server whose default collation is a language's (ICU
// en-US: punctuation weighs little, ":" does not follow "9"), dropped when the object goes.
class LocaleDatabase {
public:
    LocaleDatabase() {
        DatabaseTarget target;
        if (!DatabaseTarget::parse(qEnvironmentVariable("KDT_TEST_PG"), &target, &error_) ||
            !admin_.openRaw(target, &error_))
            return;
        name_ = QStringLiteral("kdt_test_locale_%1").arg(QCoreApplication::applicationPid());
        try {
            admin_.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
            admin_.run(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                      "LOCALE_PROVIDER icu ICU_LOCALE 'en-US' LOCALE 'C.UTF-8'")
                           .arg(name_));
            target.databaseName = name_;
            if (!db_.openRaw(target, &error_))
                return;
            installSchema(db_);
        } catch (const DbError& e) {
            error_ = e.message();
            return;
        }
        ok_ = true;
    }
    ~LocaleDatabase() {
        db_.close();
        if (!name_.isEmpty())
            admin_.run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    }
    bool ok() const { return ok_; }
    QString error() const { return error_; }
    Database& db() { return db_; }

private:
    Database admin_;
    Database db_;
    QString name_;
    QString error_;
    bool ok_ = false;
};

} // namespace

class TestPigeonFinder : public QObject {
    Q_OBJECT

    // The pigeons of bands() on each engine, made once: the lookups only read them.
    std::map<QString, std::unique_ptr<BandFixture>> filled_;
    BandFixture& filled(const QString& engine) {
        std::unique_ptr<BandFixture>& fixture = filled_[engine];
        if (!fixture) {
            fixture = std::make_unique<BandFixture>(engine);
            if (fixture->temp().ok())
                addBands(*fixture);
        }
        return *fixture;
    }

private slots:
    void cleanupTestCase() { filled_.clear(); }

    void sameEntriesAsTheWholeTableFiltered_data() { addFilterRows(); }
    void sameEntriesAsTheWholeTableFiltered() {
        QFETCH(QString, engine);
        QFETCH(QString, filter);
        BandFixture& f = filled(engine);
        KDT_VERIFY_DB(f.temp());
        const QList<FoundPigeon> expected = wholeTableFiltered(f.db(), filter);
        QCOMPARE(texts(BandStore(f.db()).pigeonsEndingWith(filter)), texts(expected));
        QCOMPARE(BandStore(f.db()).pigeonsEndingWith(filter), expected);
    }

    void sixtySevenListsItsPigeonsInOrder_data() { test::addEngineRows(); }
    void sixtySevenListsItsPigeonsInOrder() {
        QFETCH(QString, engine);
        BandFixture& f = filled(engine);
        KDT_VERIFY_DB(f.temp());
        const QList<FoundPigeon> found = BandStore(f.db()).pigeonsEndingWith("67");
        QCOMPARE(texts(found),
                 QStringList({" 0067", " 167", "BE04   67", "BE04 0000067", "BE04 0000067",
                              "BE04 1-67", "BE04 12/67", "BE04 1234567",
                              QString::fromUtf8("BE04 \xc3\x84"
                                                "B67"),
                              "DE03 A67", "GB02 12345678901234567867", "NL05 67", "be04 267"}));
        // Equal band numbers in the order they were stored; each entry carries its pigeon.
        QCOMPARE(found[3].idDuif, 2);
        QCOMPARE(found[4].idDuif, 17);
        QCOMPARE(found[0].idDuif, 9);
    }

    // An empty filter lists every pigeon with a band number, the empty one too; a Null band
    // number is never listed.
    void emptyFilterListsEveryBandNumber_data() { test::addEngineRows(); }
    void emptyFilterListsEveryBandNumber() {
        QFETCH(QString, engine);
        BandFixture& f = filled(engine);
        KDT_VERIFY_DB(f.temp());
        const QList<FoundPigeon> found = BandStore(f.db()).pigeonsEndingWith("");
        QCOMPARE(found.size(), int(bands().size()) - 1);
        QCOMPARE(found.size(), f.count("SELECT COUNT(RingCode) FROM Duiven"));
        QVERIFY(std::none_of(found.begin(), found.end(),
                             [](const FoundPigeon& p) { return p.idDuif == 11; }));
        QVERIFY(std::any_of(found.begin(), found.end(),
                            [](const FoundPigeon& p) { return p.idDuif == 10; }));
    }

    // A band number changed or cleared by any program is found by its new end at once.
    // The finder's list reads a page at a time and, read to its end, holds the lookup's entries
    // in the lookup's order.
    void listReadsPageByPage_data() { test::addEngineRows(); }
    void listReadsPageByPage() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        addBands(f);
        const qint32 owner = f.addClient("WOUTERS", "Eva");
        for (int i = 0; i < SqlGridModel::kPageSize + 40; ++i)
            f.addPigeon(owner, i % 2 ? "NL" : "BE", "05", QString::number(1000 + i) + "67");
        PigeonFinderModel list;
        QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list.rowCount(), 0);
        list.refresh(f.db(), "67");
        QCOMPARE(list.rowCount(), SqlGridModel::kPageSize);
        list.fetchAll();
        const QList<FoundPigeon> expected = BandStore(f.db()).pigeonsEndingWith("67");
        QList<FoundPigeon> listed;
        QSet<QString> owners;
        for (int row = 0; row < list.rowCount(); ++row) {
            // The band number, and the owner on the line below it.
            const QStringList lines = list.index(row, 0).data().toString().split('\n');
            QCOMPARE(lines.size(), 2);
            listed.append({list.pigeonId(row), lines.first()});
            owners.insert(lines.last());
        }
        QCOMPARE(listed, expected);
        QCOMPARE(owners, (QSet<QString>{"PEETERS Jan", "WOUTERS Eva"}));
        QCOMPARE(expected, wholeTableFiltered(f.db(), "67"));
        list.refresh(f.db(), "1234567890");
        QCOMPARE(list.rowCount(), 0);
    }

    void keyFollowsEveryWriteOfTheBandNumber_data() { test::addEngineRows(); }
    void keyFollowsEveryWriteOfTheBandNumber() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        addBands(f);
        f.db().run("UPDATE Duiven SET RingCode = '5550' WHERE IDDuif = 1");
        f.db().run("UPDATE Duiven SET RingCode = NULL WHERE IDDuif = 3");
        f.db().run("UPDATE Duiven SET RingCode = '80067' WHERE IDDuif = 11");
        BandStore store(f.db());
        QCOMPARE(texts(store.pigeonsEndingWith("5550")), QStringList({"BE04 5550"}));
        QCOMPARE(texts(store.pigeonsEndingWith("1234567")), QStringList());
        QCOMPARE(texts(store.pigeonsEndingWith("0067")),
                 QStringList({" 0067", "BE04 0000067", "BE04 0000067", "BE04 80067"}));
        QCOMPARE(texts(store.pigeonsEndingWith("")), texts(wholeTableFiltered(f.db(), "")));
        QSqlQuery keys = f.db().run("SELECT RingCode, RingCodeOmgekeerd FROM Duiven");
        while (keys.next()) {
            QCOMPARE(keys.value(1).isNull(), keys.value(0).isNull());
            QString reversed = keys.value(0).toString();
            std::reverse(reversed.begin(), reversed.end());
            QCOMPARE(keys.value(1).toString(), reversed);
        }
    }

    // The engine serves the lookup from the index: a range on it, not a pass over the table.
    void lookupIsARangeOfTheIndex_data() { test::addEngineRows(); }
    void lookupIsARangeOfTheIndex() {
        QFETCH(QString, engine);
        BandFixture& f = filled(engine);
        KDT_VERIFY_DB(f.temp());
        for (const QString digits : {"67", "9", "1234567"}) {
            const QString plan = planOf(f.db(), digits);
            QVERIFY2(plan.contains("duiven_ringomgekeerd", Qt::CaseInsensitive), qPrintable(plan));
            QVERIFY2(!plan.contains(QRegularExpression("SCAN Duiven\\b|Seq Scan")),
                     qPrintable(plan));
        }
    }

    // A database made before the reversed band number gets it, filled for every stored pigeon,
    // with its index.
    void olderDatabaseGetsTheKey_data() { test::addEngineRows(); }
    void olderDatabaseGetsTheKey() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        f.db().run("DROP INDEX Duiven_RingOmgekeerd");
        f.db().run("ALTER TABLE Duiven DROP COLUMN RingCodeOmgekeerd");
        addBands(f);
        addRingSearchKey(f.db());
        for (const QString digits : {"", "67", "9", "7A"})
            QCOMPARE(BandStore(f.db()).pigeonsEndingWith(digits),
                     wholeTableFiltered(f.db(), digits));
        QVERIFY(planOf(f.db(), "67").contains("duiven_ringomgekeerd", Qt::CaseInsensitive));
        f.addPigeon(1, "BE", "04", "4567");
        QCOMPARE(texts(BandStore(f.db()).pigeonsEndingWith("4567")),
                 QStringList({"BE04 1234567", "BE04 4567"}));
    }

    // On a server whose text order is a language's, the lookup still compares characters
    // exactly: the same entries as the whole table filtered.
    void exactOnAServerWithALanguageCollation() {
        if (!test::engines().contains("postgresql"))
            QSKIP("PostgreSQL is left out of this run (KDT_TEST_PG=none)");
        LocaleDatabase locale;
        QVERIFY2(locale.ok(), qPrintable(locale.error()));
        locale.db().run("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (1, 0, 'PEETERS')");
        int id = 0;
        for (const Band& band : bands())
            locale.db().run("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, RingCode) "
                            "VALUES (?, 1, ?, ?, ?)",
                            {++id, band.landcode, band.jaar, band.ringCode});
        for (const QString filter : {"", "6", "67", "9", "99", "69", "-67", "/67", " 67", "67 ",
                                     "7A", "A", "12345678901234567867"}) {
            const QList<FoundPigeon> expected = wholeTableFiltered(locale.db(), filter);
            const QList<FoundPigeon> found = BandStore(locale.db()).pigeonsEndingWith(filter);
            QVERIFY2(found == expected, qPrintable("\"" + filter + "\": " + texts(found).join('|') +
                                                   " instead of " + texts(expected).join('|')));
        }
    }
};

KDT_TEST_MAIN(TestPigeonFinder)
#include "tst_pigeonfinder.moc"
