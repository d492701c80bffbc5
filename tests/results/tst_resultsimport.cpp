/*
 * Stores small result files in a temporary database and checks both the report that comes back and
 * the rows that were written. A test puts the pigeons in first, because a line can only be stored
 * for a pigeon found by its band or transponder. The file then goes to ResultsImport, and
 * storedResults and count read the tables afterwards. The tests run once for each database engine
 * and start from a new database each time, so no rows pass from one run to the next. They cover
 * good files, files refused whole, a race replaced by a second import, a dry run, and a band
 * carried by two pigeons.
 */
#include "core/Database.h"
#include "results/store/ResultsImport.h"
#include "results/store/ResultsReportText.h"
#include "tests/support/TestEnvironment.h"

#include <QTest>

using namespace kdt;

// QTest carries the values of a data table by their metatype, and refusedFiles_data has a column
// of this type. The macro specialises a Qt template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(QList<int>)

namespace {

const QByteArray kHeader = "Race date;Release site;Category;Band;Transponder;Place;KDT place;"
                           "KDT points;Arrival time;Speed (m/min);Distance (m)\n";

// Three pigeons of one fancier: two Belgian bands, one Dutch, the first with a transponder.
void addPigeons(Database& db) {
    // The owner has key 1, which the pigeon rows below carry as IDEigenaar.
    db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam) "
                          "VALUES (1, 0, 'K1', 'PEETERS')"));
    // Key, country, year in two digits, ring and transponder. Pigeon 2 has no transponder, so a
    // file can name it by its band only.
    const QList<QVariantList> pigeons{{1, "BE", "26", "1001000", "3A001EEF"},
                                      {2, "NL", "26", "1002000", ""},
                                      {3, "BE", "25", "0457711", "3A00B99A"}};
    // Seven columns take six bound values, since the owner is written as 1 in the statement.
    // Ringcompleet is put together from the parts: "BE", "26" and "1001000" give BE26-1001000.
    for (const QVariantList& p : pigeons)
        db.run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, RingCode, "
                              "Ringcompleet, ELCode) VALUES (?, 1, ?, ?, ?, ?, ?)"),
               {p[0], p[1], p[2], p[3], p[1].toString() + p[2].toString() + "-" + p[3].toString(),
                p[4]});
}

int count(Database& db, const QString& sql, const QVariantList& values = {}) {
    return db.scalar(sql, values).toInt();
}

// The results stored, one text per row: race date, site, category, pigeon, place, KDT place,
// points, arrival, speed, distance.
QStringList storedResults(Database& db) {
    // The rows come by date, site name and pigeon key, not in file order, and expected lists must
    // follow that order. The inner joins start from the results, so a race or site without results
    // does not show here; tests that care about those count the tables as well.
    QSqlQuery q = db.run(QStringLiteral(
        "SELECT Wedstrijd.Datum, Losplaats.Naam, Losplaats.Codering, WedstrijdDetail.IDDuif, "
        "Plaats, KDTPLaats, KDTPunten, Aankomst, Snelheid, Afstand FROM WedstrijdDetail "
        "INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = Wedstrijd.IDWedstrijd "
        "INNER JOIN Losplaats ON Wedstrijd.IDLocation = Losplaats.IDLosplaats "
        "ORDER BY Wedstrijd.Datum, Losplaats.Naam, WedstrijdDetail.IDDuif"));
    QStringList rows;
    while (q.next()) {
        QStringList row{Database::toDate(q.value(0)).toString(Qt::ISODate), q.value(1).toString()};
        // A null is shown as "-", which keeps an empty speed apart from a stored 0. Ten
        // significant digits without trailing zeros let 1412.338 and 98312 read as they are
        // written in the expected rows.
        for (int i = 2; i < 10; ++i)
            row << (q.value(i).isNull() ? QStringLiteral("-")
                                        : QString::number(q.value(i).toDouble(), 'g', 10));
        row[7] = q.value(7).isNull() ? QStringLiteral("-") : q.value(7).toString();
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// QTest runs a slot once for each row that the slot of the same name ending in _data has added.
class TestResultsImport : public QObject {
    Q_OBJECT

private slots:
    void goodFiles_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("file");
        // One text for each result line, in the form and order of storedResults.
        QTest::addColumn<QStringList>("stored");
        // In the first case the decimal comma of 48,5 gives 48.5, 11:44 gains its seconds, a
        // transponder in small letters finds its pigeon, and empty arrival, speed and distance
        // become nulls while a place of 0 stays 0. In the second, the band comes from three
        // columns, with the year as 2026 or 26, and 60,25 needs quotes because the comma also
        // parts the fields; 08/05/2027 is 8 May. In the third, the quoted Remark with its doubled
        // quotes must not shift the other fields.
        const QList<std::tuple<const char*, QByteArray, QStringList>> cases{
            {"semicolons, BOM, CRLF, both composed bands, a transponder",
             "\xEF\xBB\xBF" + QByteArray(kHeader).replace("\n", "\r\n") +
                 "2027-05-08;QUIEVRAIN;Speed;BE26-1001000;;12;3;48,5;11:42:07;1412,338;98312\r\n"
                 "2027-05-08;QUIEVRAIN;Speed;nl-26-1002000;;57;14;31;11:44;;\r\n"
                 "2027-05-08;QUIEVRAIN;Speed;;3a00b99a;0;999999;0;;;\r\n",
             {"2027-05-08|QUIEVRAIN|1|1|12|3|48.5|11:42:07|1412.338|98312",
              "2027-05-08|QUIEVRAIN|1|2|57|14|31|11:44:00|-|-",
              "2027-05-08|QUIEVRAIN|1|3|0|999999|0|-|-|-"}},
            {"commas, quoted fields, day-first date, French and Dutch category names",
             "Datum,Losplaats,Catégorie,Land,Jaar,Ring,Plaats,KDT plaats,KDT punten\n"
             "08/05/2027,\"Orleans, centre\",Petit fond,BE,2026,1001000,4,1,\"60,25\"\n"
             "09.05.2027,Pau,Grote fond,NL,26,1002000,9,2,7\n",
             {"2027-05-08|Orleans, centre|2|1|4|1|60.25|-|-|-", "2027-05-09|Pau|4|2|9|2|7|-|-|-"}},
            {"category by number, columns in another order, unknown columns passed over",
             "Points;Place;KDT Place;Transponder;Site;Category;Date;Remark\n"
             "12.5;3;2;3A001EEF;Noyon;3;2027-06-01;\"a \"\"good\"\" bird\"\n",
             {"2027-06-01|Noyon|3|1|3|2|12.5|-|-|-"}},
        };
        // The engine is part of the row name, so a failure tells which database it happened on.
        for (const QString& engine : test::engines())
            for (const auto& [name, file, stored] : cases)
                QTest::newRow(qPrintable(engine + ": " + name)) << engine << file << stored;
    }
    // A good file is stored as written, its races and a new release site with it; the
    // release site is found again without regard to case.
    void goodFiles() {
        QFETCH(QString, engine);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, stored);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        // The site is stored in small letters so that QUIEVRAIN in the first case can match it
        // only if case is ignored. The other cases leave it without results, so it does not appear
        // in their rows.
        temp.db().run(QStringLiteral("INSERT INTO Losplaats (IDLosplaats, Naam, Codering) "
                                     "VALUES (1, 'quievrain', 1)"));
        const ResultsReport report = ResultsImport(temp.db()).store(file);
        QVERIFY2(report.accepted(), qPrintable(reportRefusals(report).join('\n')));
        // Accepted and stored are separate answers: a dry run of a good file is accepted but not
        // stored.
        QVERIFY(report.stored);
        // The header is not counted: the first case has four lines of text and reports 3.
        QCOMPARE(report.lines, stored.size());
        // The bars in the replacement below limit it to a whole field. Cases without this site
        // pass through unchanged.
        QStringList expected = stored;
        // The known site keeps its stored spelling.
        expected.replaceInStrings("|QUIEVRAIN|", "|quievrain|");
        QCOMPARE(storedResults(temp.db()), expected);
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM Losplaats WHERE Naam = 'QUIEVRAIN'"), 0);
    }

    void refusedFiles_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("lines");
        // Part of the reason given for the first refusal; later refusals are checked by their line
        // number only.
        QTest::addColumn<QString>("reason");
        const QByteArray good = "2027-05-08;Noyon;1;BE26-1001000;;1;1;10;;;\n";
        const QList<std::tuple<const char*, QByteArray, QList<int>, QString>> cases{
            {"an unknown pigeon",
             kHeader + good + "2027-05-08;Noyon;1;BE26-9999999;;2;2;9;;;\n",
             {3},
             "no pigeon is stored with the band BE26-9999999"},
            {"an unknown transponder",
             kHeader + good + "2027-05-08;Noyon;1;;3A00FFFF;2;2;9;;;\n",
             {3},
             "no pigeon is stored with the transponder 3A00FFFF"},
            {"a pigeon twice in one race, by band and by transponder",
             kHeader + good + "2027-05-08;NOYON;Speed;;3A001EEF;2;2;9;;;\n",
             {3},
             "the pigeon 3A001EEF is in this race already (line 2)"},
            {"a place that is not a number",
             kHeader + good + "2027-05-09;Noyon;1;NL26-1002000;;3rd;2;9;;;\n",
             {3},
             "the place \"3rd\" is not a number"},
            {"points that are not a number",
             kHeader + "2027-05-08;Noyon;1;BE26-1001000;;1;1;ten;;;\n",
             {2},
             "the KDT points \"ten\" is not a number"},
            {"empty points",
             kHeader + "2027-05-08;Noyon;1;BE26-1001000;;1;1;;;;\n",
             {2},
             "the KDT points is empty"},
            {"a date that is not a date",
             kHeader + good + "2027-02-30;Noyon;1;NL26-1002000;;1;1;1;;;\n",
             {3},
             "the race date \"2027-02-30\" is not a date"},
            {"an unknown category",
             kHeader + good + "2027-05-08;Noyon;Sprint;NL26-1002000;;1;1;1;;;\n",
             {3},
             "the category \"Sprint\" is not known"},
            {"category 5",
             kHeader + "2027-05-08;Noyon;5;NL26-1002000;;1;1;1;;;\n",
             {2},
             "the category \"5\" is not known"},
            {"a speed that is not a number",
             kHeader + "2027-05-08;Noyon;1;NL26-1002000;;1;1;1;;fast;\n",
             {2},
             "the speed \"fast\" is not a number"},
            {"every fault of the file listed",
             kHeader + "x;Noyon;1;BE26-1001000;;1;1;1;;;\n" + good +
                 "2027-05-08;Noyon;1;BE26-1;;1;1;1;;;\n",
             {2, 4},
             "is not a date"},
            {"not text",
             kHeader + good + QByteArray("\x00\x01\x02\xff\xfe", 5) + "\n",
             {3},
             "the file is not text"},
            {"not UTF-8",
             kHeader + "2027-05-08;Li\xe8ge;1;BE26-1001000;;1;1;10;;;\n",
             {2},
             "the file is not text"},
            {"a header without points",
             "Date;Site;Category;Band;Place;KDT place\n" + good,
             {1},
             "no column is headed KDT points"},
            {"a quote left open",
             kHeader + "2027-05-08;\"Noyon;1;BE26-1001000;;1;1;10;;;\n",
             {2},
             "a quoted field is not closed"},
            {"no results", kHeader, {0}, "the file holds no results"},
        };
        for (const QString& engine : test::engines())
            for (const auto& [name, file, lines, reason] : cases)
                QTest::newRow(qPrintable(engine + ": " + name))
                    << engine << file << lines << reason;
    }
    // A file with any bad line is refused whole: each bad line with its number and reason, and
    // nothing stored, not even its good lines or a new release site.
    void refusedFiles() {
        QFETCH(QString, engine);
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, lines);
        QFETCH(QString, reason);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        const ResultsReport report = ResultsImport(temp.db()).store(file);
        QVERIFY(!report.accepted());
        QVERIFY(!report.stored);
        QList<int> refused;
        for (const ResultsRefusal& refusal : report.refusals)
            refused << refusal.line;
        // This has to come before the reason is read: every case expects at least one line, so
        // once the lists are equal, first() has an entry to return. The order counts too, so
        // faults must be reported from the top of the file down.
        QCOMPARE(refused, lines);
        QVERIFY2(report.refusals.first().reason.contains(reason),
                 qPrintable(report.refusals.first().reason));
        // This test adds no site of its own, so all three tables must be empty, Losplaats
        // included.
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM WedstrijdDetail"), 0);
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM Wedstrijd"), 0);
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM Losplaats"), 0);
    }

    void reimportReplacesTheRace_data() { test::addEngineRows(); }
    // A corrected file replaces a race whole (a pigeon left out loses its result) and says so;
    // another race of the same site on another date, and the same date at another site, stay.
    void reimportReplacesTheRace() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        // One importer serves both files, so the second store has to take account of what the
        // first one wrote.
        ResultsImport import(temp.db());
        // Four lines make three races, since the first two share date, site and category.
        const QByteArray first = kHeader + "2027-05-08;Noyon;1;BE26-1001000;;1;1;10;;;\n"
                                           "2027-05-08;Noyon;1;NL26-1002000;;2;2;9;;;\n"
                                           "2027-05-15;Noyon;1;NL26-1002000;;5;5;5;;;\n"
                                           "2027-05-08;Pau;4;NL26-1002000;;7;7;7;;;\n";
        ResultsReport report = import.store(first);
        QVERIFY(report.stored);
        QCOMPARE(report.races.size(), 3);
        // A new site is listed once, with its category, although Noyon stands on three lines.
        QCOMPARE(report.newSites, QStringList({"Noyon (1)", "Pau (4)"}));
        QVERIFY(report.replaced.isEmpty());
        // Both lines mean the stored Noyon race despite their spelling. Pigeon 2 is left out,
        // pigeon 3 is new, and pigeon 1 goes from place 1 with 10 points to place 2 with 11.
        const QByteArray corrected = kHeader + "2027-05-08;NOYON;Speed;BE25-0457711;;1;1;12;;;\n"
                                               "2027-05-08;noyon;1;BE26-1001000;;2;2;11;;;\n";
        report = import.store(corrected);
        QVERIFY(report.stored);
        QCOMPARE(report.replaced.size(), 1);
        // The report shows the site as the corrected file's first line spells it, while the
        // database keeps Noyon, as the rows below show.
        QCOMPARE(report.replaced.first().shown(), QStringLiteral("2027-05-08 NOYON (1)"));
        QVERIFY(report.newSites.isEmpty());
        QVERIFY(reportSummary(report).join('\n').contains("now replaced"));
        QCOMPARE(
            storedResults(temp.db()),
            QStringList({"2027-05-08|Noyon|1|1|2|2|11|-|-|-", "2027-05-08|Noyon|1|3|1|1|12|-|-|-",
                         "2027-05-08|Pau|4|2|7|7|7|-|-|-", "2027-05-15|Noyon|1|2|5|5|5|-|-|-"}));
        // Still three: an old race row left behind without results would make four, and
        // storedResults could not show it.
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM Wedstrijd"), 3);
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM Losplaats"), 2);
    }

    void dryRunStoresNothing_data() { test::addEngineRows(); }
    // A dry run reports what a store would do (new site, race replaced) and writes nothing.
    void dryRunStoresNothing() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        ResultsImport import(temp.db());
        QVERIFY(import.store(kHeader + "2027-05-08;Noyon;1;BE26-1001000;;1;1;10;;;\n").stored);
        const QStringList before = storedResults(temp.db());
        // The first line gives the stored pigeon other places and points, so a write would show
        // against the rows taken before.
        const ResultsReport report =
            import.check(kHeader + "2027-05-08;Noyon;1;BE26-1001000;;3;3;3;;;\n"
                                   "2027-05-09;Brive;3;BE26-1001000;;1;1;1;;;\n");
        QVERIFY(report.accepted());
        QVERIFY(!report.stored);
        QCOMPARE(report.replaced.size(), 1);
        QCOMPARE(report.newSites, QStringList{"Brive (3)"});
        QCOMPARE(storedResults(temp.db()), before);
        // Brive would have no results to show it in storedResults, so the sites are counted
        // separately.
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM Losplaats"), 1);
    }

    void twoPigeonsWithOneBand_data() { test::addEngineRows(); }
    // A band two stored pigeons share names neither: the line is refused, not given to one.
    void twoPigeonsWithOneBand() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        // Pigeon 4 has the country, year and ring of pigeon 2. Ringcompleet is not given, so the
        // clash has to be found from the separate parts of the band.
        temp.db().run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                                     "RingCode, ELCode) VALUES (4, 1, 'NL', '26', '1002000', '')"));
        const ResultsReport report = ResultsImport(temp.db()).store(
            kHeader + "2027-05-08;Noyon;1;NL26-1002000;;1;1;10;;;\n");
        // Two matching pigeons still make one refusal, for the one line.
        QCOMPARE(report.refusals.size(), 1);
        QVERIFY(report.refusals.first().reason.contains("two stored pigeons carry NL26-1002000"));
        QCOMPARE(count(temp.db(), "SELECT COUNT(*) FROM WedstrijdDetail"), 0);
    }
};

// The class is declared in a source file, so its moc output is included below, after the class it
// refers to; without it the members that Q_OBJECT declares would have no definition.
KDT_TEST_MAIN_NO_SCREEN(TestResultsImport)
#include "tst_resultsimport.moc"
