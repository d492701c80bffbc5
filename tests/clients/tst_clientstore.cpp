/*
 * Checks the client store's numbering, the prefix and card number helpers, the representative
 * list, the chooser's search and the use of the client order's index. The tests that need a
 * database build a TempDatabase for the engine named in their data row, fill it with plain SQL and
 * only then create the object under test, so the store meets rows it did not write itself. Where a
 * result can be worked out in a slow but obvious way, the test does so beside the fixed
 * expectation: numbers by counting up, ranks by SELECT COUNT. The index test reads the engine's
 * own query plan instead of timing anything.
 */
#include "clients/ClientModels.h"
#include "clients/store/CardNumber.h"
#include "clients/store/ClientNumber.h"
#include "clients/store/ClientStore.h"
#include "core/Schema.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSqlQuery>

using namespace kdt;

namespace {
// The number counting up from 1 with one lookup per candidate: the result the store must match.
QString countedUpNumber(Database& db, const QString& prefix) {
    // The loop has no upper bound and ends at the first candidate that no row holds. With DA000001
    // and DA000003 stored, n = 1 counts one row, n = 2 counts none and DA000002 is returned. The
    // padding to six digits only fills up: it would not shorten a seven-digit n.
    for (int n = 1;; ++n) {
        const QString candidate = prefix + QString::number(n).rightJustified(6, QLatin1Char('0'));
        // There is no condition on Kontakt, so a number held by a contact is taken too.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE klantnummer = ?"),
                      {candidate})
                .toInt() == 0)
            return candidate;
    }
}

// Can be called several times on one database, as the numbering test does for clients and then
// contacts, since the ids go on from the highest one present.
void addRows(Database& db, const QStringList& numbers, int kontakt = 0) {
    Transaction transaction(db);
    // MAX over an empty table is NULL; COALESCE makes it 0, so the first row gets id 1.
    int id = db.scalar(QStringLiteral("SELECT COALESCE(MAX(IDklant), 0) FROM Klanten")).toInt();
    QSqlQuery insert = db.prepare(QStringLiteral(
        "INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam) VALUES (?, ?, ?, ?)"));
    // The statement is prepared once and run per number; the values must be added in the order of
    // its placeholders.
    for (const QString& number : numbers) {
        insert.addBindValue(++id);
        insert.addBindValue(kontakt);
        // An empty string in the list stands for a row without a number and is stored as a NULL of
        // text type, not as "".
        insert.addBindValue(number.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                             : QVariant(number));
        // The name follows the id, so id 4 is called N4. The chooser check at the end of
        // clientOrderIsIndexed relies on this.
        insert.addBindValue(QStringLiteral("N%1").arg(id));
        db.exec(insert);
    }
    // One commit after the last insert keeps the 10000-row cases to a single transaction.
    transaction.commit();
}

// Both ends are included. sequence("DA", 1, 10000, 5000) gives 9999 numbers with DA005000 left
// out; the default skip of -1 leaves out nothing when from is 0 or more.
QStringList sequence(const QString& prefix, int from, int to, int skip = -1) {
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        if (n != skip)
            numbers << prefix + QString::number(n).rightJustified(6, QLatin1Char('0'));
    return numbers;
}
} // namespace

class TestClientStore : public QObject {
    Q_OBJECT
private slots:
    // Crosses the cases with the engines, so a new case is written once and runs on each of them.
    void nextNumberMatchesCountingUp_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("clients");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        struct Case {
            const char* name;
            QStringList clients;
            QStringList contacts;
            QString prefix;
            QString expected;
        };
        // The near misses differ from DA000001 by length, a letter, case or a trailing blank, and
        // so must leave it free. In the quote case the client's number holds an acute accent and
        // only the contact's a real apostrophe, so O'000001 is taken once and O'000002 comes next.
        // For prefix D, the stored DA000001 starts with D but has no plain number after it.
        const QList<Case> cases{
            {"empty table", {}, {}, "DA", "DA000001"},
            {"1 and 3 taken", {"DA000001", "DA000003"}, {}, "DA", "DA000002"},
            {"1 to 3 taken", {"DA000001", "DA000002", "DA000003"}, {}, "DA", "DA000004"},
            {"a contact's number counts", {"DA000001"}, {"DA000002"}, "DA", "DA000003"},
            {"other prefixes and empty numbers",
             {"DB000001", "D000001", "DA", "", "DAA000001", "XDA000001"},
             {},
             "DA",
             "DA000001"},
            {"near misses do not take a number",
             {"DA00001", "DA0000010", "DA00000A", "da000001", "DA000001 "},
             {},
             "DA",
             "DA000001"},
            {"one-letter prefix", {"D000001", "DA000001"}, {}, "D", "D000002"},
            {"quote in the prefix", {"O´000001"}, {"O'000001"}, "O'", "O'000002"},
            {"10000 taken, 5000 freed", sequence("DA", 1, 10000, 5000), {}, "DA", "DA005000"},
            {"10000 taken", sequence("DA", 1, 10000), sequence("DB", 1, 50), "DA", "DA010001"},
        };
        // The engine is part of the row's name, which keeps the names of the same case on two
        // engines apart.
        for (const QString& engine : test::engines())
            for (const Case& c : cases)
                QTest::newRow(qPrintable(engine + " " + c.name))
                    << engine << c.clients << c.contacts << c.prefix << c.expected;
    }
    void nextNumberMatchesCountingUp() {
        QFETCH(QString, engine);
        QFETCH(QStringList, clients);
        QFETCH(QStringList, contacts);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        // Clients and contacts go into the same table, told apart by Kontakt, and share one range
        // of numbers.
        addRows(temp.db(), clients, 0);
        addRows(temp.db(), contacts, 1);
        ClientStore store(temp.db());
        // Asking stores nothing, so the second call must give the same number again. The first
        // comparison pins the written expectation, the second holds the store to the one-by-one
        // count.
        QCOMPARE(store.nextClientNumber(prefix), expected);
        QCOMPARE(store.nextClientNumber(prefix), countedUpNumber(temp.db(), prefix));
    }

    // The prefix is the first letter of the last name and that of the first name, in capitals and
    // with outer blanks ignored. Without a first name the last name gives up to two letters:
    // DUPONT gives DU, but D gives only D.
    void prefixFromNames_data() {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("both names") << "DUPONT"
                                    << "anna"
                                    << "DA";
        QTest::newRow("blanks around") << "  dupont "
                                       << "  anna"
                                       << "DA";
        QTest::newRow("empty first name") << "DUPONT"
                                          << ""
                                          << "DU";
        QTest::newRow("blank first name") << "DUPONT"
                                          << "   "
                                          << "DU";
        QTest::newRow("one-letter last name") << "D"
                                              << ""
                                              << "D";
    }
    void prefixFromNames() {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(QString, prefix);
        QCOMPARE(ClientNumberPrefix(last, first), prefix);
    }

    // The dashes depend on the digit count: 16 digits become 4-4-4-4 and 15 become 4-5-6, while
    // other lengths stay as typed. The mask hides the digits before the last four and leaves the
    // dashes in place.
    void cardNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("masked");
        QTest::newRow("16 digits") << "1234567890123456"
                                   << "1234-5678-9012-3456"
                                   << "****-****-****-3456";
        QTest::newRow("16 with dashes") << "1234-5678-9012-3456"
                                        << "1234-5678-9012-3456"
                                        << "****-****-****-3456";
        // The typed dashes do not count: 2 + 12 + 2 digits make 16, which are grouped afresh.
        QTest::newRow("16 badly grouped") << "12-345678901234-56"
                                          << "1234-5678-9012-3456"
                                          << "****-****-****-3456";
        QTest::newRow("15 digits") << "123456789012345"
                                   << "1234-56789-012345"
                                   << "****-*****-**2345";
        QTest::newRow("14 digits") << "12345678901234"
                                   << "12345678901234"
                                   << "**********1234";
        // With 4 + 4 + 4 + 5 = 17 digits there is no grouping to apply, so the typed dashes stay,
        // and the mask shows one digit fewer than the last group holds.
        QTest::newRow("17 digits") << "1234-5678-9012-34567"
                                   << "1234-5678-9012-34567"
                                   << "****-****-****-*4567";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // With fewer than four digits there is nothing before the last four, so the mask hides
        // nothing.
        QTest::newRow("three digits") << "123"
                                      << "123"
                                      << "123";
    }
    void cardNumbers() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, masked);
        QCOMPARE(RegroupCardNumber(typed), stored);
        // The mask is given the stored form, not the typed one, so its dashes stand where
        // regrouping put them.
        QCOMPARE(MaskCardNumber(stored), masked);
    }

    void representativeModel_data() { test::addEngineRows(); }
    void representativeModel() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        temp.db().run(QStringLiteral("INSERT INTO Vertegenwoordiger (IDVT, Naam) VALUES (?, ?)"),
                      {7, QStringLiteral("ALPHA")});
        RepresentativeModel model;
        // Attached before refresh(), so that the tester also follows the change from an empty to a
        // filled model; its findings count as failures of this test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.refresh(temp.db());
        // Two rows after one insert: the table already held a representative with id 1. ALPHA
        // comes first although its id 7 is higher, so the list does not go by id.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(0, RepresentativeModel::Naam)).toString(),
                 QStringLiteral("ALPHA"));
        QCOMPARE(model.idAt(0), 7);
        QCOMPARE(model.rowOf(1), 1);
        // An id that is not in the list gives -1, not a row.
        QCOMPARE(model.rowOf(99), -1);
    }

    // The rank a search gives its first row is the count of the names before the text, wherever
    // the text falls among the letter marks: on one, between two, before "A", after "Z", past
    // the last name, on a letter before and after its two-letter marks are counted; the contacts
    // are not counted among the clients.
    void searchRankCountsTheNamesBefore_data() { test::addEngineRows(); }
    void searchRankCountsTheNamesBefore() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        // The set holds a NULL name, a double, lower case, a sign that sorts after Z and accented
        // capitals.
        const QStringList names{QString(),
                                QStringLiteral("1 APRIL"),
                                QStringLiteral("A"),
                                QStringLiteral("AA"),
                                QStringLiteral("AAB"),
                                QStringLiteral("ab"),
                                QStringLiteral("AZZ"),
                                QStringLiteral("B"),
                                QStringLiteral("MAES"),
                                QStringLiteral("MAES"),
                                QStringLiteral("van Dam"),
                                QStringLiteral("VANDER"),
                                QStringLiteral("ZZ"),
                                QStringLiteral("ZZZ"),
                                QStringLiteral("[X"),
                                QStringLiteral("ÉCOLE"),
                                QStringLiteral("ÖZ")};
        int id = db.scalar(QStringLiteral("SELECT COALESCE(MAX(IDklant), 0) FROM Klanten")).toInt();
        // The same 17 names are stored for clients and for contacts, so a search that mixed the
        // two would come out with too high a count.
        for (int kontakt : {0, 1})
            for (const QString& name : names)
                db.run(
                    QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (?, ?, ?)"),
                    {++id, kontakt,
                     name.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(name)});
        // The comparison uses the first expression of the store's own client order, not the bare
        // Naam column, so that the count and the search mean the same by "before".
        const QString key = db.textByCharacterCode(ClientStore::clientOrder().first().expression);
        // The comparison is strict: for MAES, stored twice, neither of the two is counted, which
        // gives the rank of the first of them, counted from 0.
        const auto namesBefore = [&](const QString& text) {
            return db
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE Kontakt = 0 AND %1 < ?")
                            .arg(key),
                        {text})
                .toLongLong();
        };
        // One search object serves all the texts below, so what it keeps from earlier ones must
        // not spoil a later rank: M, V and AAB come after MAES, VAN and AA have been looked up.
        ChooserSearch search(db);
        QCOMPARE(search.countList(0),
                 db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE Kontakt = 0"))
                     .toLongLong());
        for (const QString& text :
             {QStringLiteral(""),    QStringLiteral("0"),       QStringLiteral("1 B"),
              QStringLiteral("A"),   QStringLiteral("AA"),      QStringLiteral("AAA"),
              QStringLiteral("AB"),  QStringLiteral("ABA"),     QStringLiteral("AZ"),
              QStringLiteral("B"),   QStringLiteral("MAES"),    QStringLiteral("MAESX"),
              QStringLiteral("VAN"), QStringLiteral("VAN DAM"), QStringLiteral("VANDE"),
              QStringLiteral("ZZ"),  QStringLiteral("ZZZZ"),    QStringLiteral("["),
              QStringLiteral("[Y"),  QStringLiteral("É"),       QStringLiteral("ÖZ"),
              QStringLiteral("M"),   QStringLiteral("V"),       QStringLiteral("AAB")}) {
            const ClientStore::ChooserStretch stretch = search.around(0, text, 0, 3);
            // An empty stretch means no name at or after the text. Its rank is then not looked at;
            // instead the count must cover the whole list.
            if (stretch.from.isEmpty())
                QCOMPARE(namesBefore(text), qint64(names.size())); // past the last name
            else
                QCOMPARE(stretch.rank, namesBefore(text));
        }
        // Past the last name the statement finds no row, and no rank.
        QVERIFY(search.around(0, QString(QChar(0xFFFD)), 0, 3).from.isEmpty());
    }

    // A database of layout 2 upgraded: the client lists' pages and the chooser's search are read
    // through the index of the client order, with no sort of the table.
    void clientOrderIsIndexed_data() { test::addEngineRows(); }
    void clientOrderIsIndexed() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine, true, 2);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        // The rows go in before the upgrade, so that it works on a table with data, and they are
        // named N1 to N50.
        addRows(db, sequence(QStringLiteral("DA"), 1, 50));
        const SchemaUpgrade upgrade = upgradeSchema(db);
        QCOMPARE(upgrade.toVersion, kSchemaVersion);
        const bool sqlite = db.engine() == Engine::SQLite;
        if (!sqlite) { // a few rows: make the planner show whether it can use the index at all
            // These PostgreSQL settings do not forbid a scan or a sort, they make them look very
            // costly. A plan that still shows one means that the index could not serve the
            // statement.
            db.run(QStringLiteral("SET enable_seqscan = off"));
            db.run(QStringLiteral("SET enable_sort = off"));
        }
        // The statement is explained without bound values, so each placeholder left in it becomes
        // 0. The readable text is column 3 of SQLite's query plan and column 0 of PostgreSQL's.
        const auto plan = [&](QString statement) {
            statement.replace(QStringLiteral("?"), QStringLiteral("0"));
            QSqlQuery query = db.run(
                (sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) +
                statement);
            QStringList lines;
            while (query.next())
                lines << query.value(sqlite ? 3 : 0).toString();
            return lines.join(QLatin1Char('\n'));
        };
        const QStringList statements{
            SqlGridModel::wholeStatement(db, ClientStore::clientListQuery(0)) +
                QStringLiteral(" LIMIT 256"),
            SqlGridModel::wholeStatement(db, ClientStore::clientIdQuery(0)) +
                QStringLiteral(" LIMIT 256"),
        };
        // Case is ignored because the two engines spell the index name differently in their plans:
        // Klanten_Volgorde and klanten_volgorde.
        const auto mentions = [](const QString& plan, const QString& part) {
            return plan.contains(part, Qt::CaseInsensitive);
        };
        for (const QString& statement : statements) {
            const QString shown = plan(statement);
            QVERIFY2(shown.contains(QStringLiteral("klanten_volgorde"), Qt::CaseInsensitive),
                     qPrintable(shown));
            // SQLite reports a sort as a temporary B-tree, PostgreSQL as a Sort step.
            QVERIFY2(!shown.contains(QStringLiteral("TEMP B-TREE")) &&
                         !shown.contains(QStringLiteral("Sort")),
                     qPrintable(shown));
        }
        // A later page of a list seeks on the index to the row after the last one read.
        QString laterPage =
            GridStatement(db, ClientStore::clientListQuery(0), true, GridQuery::Page);
        // Each turn fills the first placeholder still open, so the values go in from left to right
        // and their order must follow the statement. If it gained a placeholder, plan() would
        // quietly put 0 there.
        for (const char* value : {"0", "'N'", "'N'", "''", "0", "256"})
            laterPage.replace(laterPage.indexOf(QLatin1Char('?')), 1, value);
        const QString pagePlan = plan(laterPage);
        // In SQLite's wording this is an equality on Kontakt followed by a range on the name
        // expression: a jump to the place, not a walk from the start of the list. For PostgreSQL
        // only the index name is checked.
        QVERIFY2(mentions(pagePlan, sqlite ? QStringLiteral("(Kontakt=? AND <expr>>?)")
                                           : QStringLiteral("klanten_volgorde")),
                 qPrintable(pagePlan));
        QVERIFY2(!mentions(pagePlan, QStringLiteral("TEMP B-TREE")) &&
                     !mentions(pagePlan, QStringLiteral("Sort")),
                 qPrintable(pagePlan));
        // The chooser's search reads the index alone.
        QString seekStatement = ChooserSearch::seekStatement(db);
        for (const char* value : {"0", "'N'", "'N4'", "0", "'N4'", "20"})
            seekStatement.replace(seekStatement.indexOf(QLatin1Char('?')), 1, value);
        const QString seek = plan(seekStatement);
        // Both wordings mean that the columns asked for come from the index itself, without
        // reading the table's rows. Adding a column to the seek that the index lacks would fail
        // here.
        QVERIFY2(mentions(seek, sqlite ? QStringLiteral("USING COVERING INDEX Klanten_Volgorde")
                                       : QStringLiteral("Index Only Scan using klanten_volgorde")),
                 qPrintable(seek));
        ClientChoiceModel chooser(db);
        chooser.refresh(0);
        // In text order N4 comes after N39 and before N40, so it is the first row at or after the
        // text, which is typed in lower case here.
        const int row = chooser.firstRowAtOrAfter(QStringLiteral("n4"));
        QCOMPARE(chooser.data(chooser.index(row, ClientChoiceModel::Naam)).toString(),
                 QStringLiteral("N4"));
    }
};

KDT_TEST_MAIN(TestClientStore)
#include "tst_clientstore.moc"
