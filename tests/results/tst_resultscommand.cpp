/*
 * Runs the kdt-db program as a process of its own and judges it by exit code, printed text and the
 * rows it leaves. A test makes a temporary database, adds the pigeons over its own connection,
 * writes a CSV file and hands the program the database's setting and the file's path. It then
 * counts the stored results over that same connection, so it sees what the program really
 * committed. The pigeons must be there before an import, since a line whose band is unknown
 * refuses the whole file.
 */
#include "core/Database.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

using namespace kdt;

namespace {
struct Run {
    int exitCode;
    QString output;
    QString errors;
};

// The environment given replaces the inherited one entirely, so a caller that needs one more
// variable starts from the system's and inserts it.
Run kdtDb(const QStringList& arguments,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // KDT_TOOLS_DIR wins over the directory of the test program. The arguments go as a list and
    // through no shell, so paths need no quoting here.
    process.start(qEnvironmentVariable("KDT_TOOLS_DIR", QCoreApplication::applicationDirPath()) +
                      "/kdt-db",
                  arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QByteArray kHeader = "Date;Site;Category;Band;Place;KDT place;KDT points\n";

// The ids are fixed, so this can run once per database. A file's band is made of three columns:
// BE, 26 and 1001000 are written BE26-1001000.
void addPigeons(Database& db) {
    db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam) "
                          "VALUES (1, 0, 'K1', 'PEETERS')"));
    db.run(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, RingCode, "
                          "ELCode) VALUES (1, 1, 'BE', '26', '1001000', ''), "
                          "(2, 1, 'BE', '26', '1001037', '3A003DDE')"));
}

// Each call in one directory overwrites the same results.csv and returns the same path. The file
// is closed on return, so its bytes are written out before the program is started on it.
QString writeFile(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("results.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

int results(Database& db) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM WedstrijdDetail")).toInt();
}

// Changes only the user name; the rest of the URL stays as the setting has it.
QString asRole(const QString& setting, const QString& role) {
    QUrl url(setting);
    url.setUserName(role);
    return url.toString();
}
} // namespace

class TestResultsCommand : public QObject {
    Q_OBJECT

private slots:
    void importsAndRefuses_data() { test::addEngineRows(); }
    // The command stores a good file and says what it stored; a refused file names each bad line
    // on the error output, ends with 1 and stores nothing; --dry-run stores nothing. Its output is
    // no terminal, so it carries no progress line.
    void importsAndRefuses() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        QTemporaryDir dir;
        // Both lines share date, site and category, so they are two results of one race.
        const QString file = writeFile(dir, kHeader + "2027-05-08;Noyon;1;BE26-1001000;1;1;10\n"
                                                      "2027-05-08;Noyon;1;BE26-1001037;2;2;9\n");
        // The dry run comes first, while the table is still empty: a count of 0 afterwards shows
        // that it stored nothing, and Noyon is still a new site for the real import.
        Run run = kdtDb({"results", "import", temp.setting(), file, "--dry-run"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
        QVERIFY2(run.output.contains("The file is good. Races: 1; results: 2.") &&
                     run.output.contains("nothing was stored"),
                 qPrintable(run.output));
        QCOMPARE(results(temp.db()), 0);

        run = kdtDb({"results", "import", temp.setting(), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
        QVERIFY2(
            run.output.startsWith("Races stored: 1; results stored: 2.\nNew release sites (1): "
                                  "Noyon (1)\n"),
            qPrintable(run.output));
        QVERIFY(!run.output.contains('%'));
        QCOMPARE(results(temp.db()), 2);

        run = kdtDb({"results", "import", temp.setting(),
                     writeFile(dir, kHeader + "2027-05-08;Noyon;1;BE26-1001000;1;1;10\n"
                                              "2027-05-08;Noyon;1;BE26-7;2;2;9\n"
                                              "2027-05-08;Noyon;1;BE26-1001037;x;2;9\n")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(file + ": line 3: no pigeon is stored with the band BE26-7\n" +
                                     file + ": line 4: the place \"x\" is not a number\n"),
                 qPrintable(run.errors));
        QVERIFY(run.errors.contains("nothing was stored"));
        QCOMPARE(results(temp.db()), 2);

        // A file that was never written fails with the same exit code as a refused one.
        run = kdtDb({"results", "import", temp.setting(), dir.filePath("missing.csv")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("cannot read"), qPrintable(run.errors));
    }

    // On a terminal the command shows how far it is, and clears that line before its report.
    void progressOnATerminal() {
        test::TempDatabase temp(QStringLiteral("sqlite"));
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        QTemporaryDir dir;
        QByteArray lines = kHeader;
        // The day is padded to two digits, so race 3 is on 2027-05-03. Each date makes a race of
        // its own with one result, hence 28 of both in the report.
        for (int race = 1; race <= 28; ++race)
            lines += QStringLiteral("2027-05-%1;Noyon;1;BE26-1001000;1;1;10\n")
                         .arg(race, 2, 10, QLatin1Char('0'))
                         .toLatin1();
        const QString file = writeFile(dir, lines);
        // script(1) gives the command a pseudo-terminal as its output.
        QProcess process;
        // With -e script passes on the exit code of the command, which is checked below; -q drops
        // its own start and end messages. The command is one string for a shell, so the paths
        // stand in single quotes. Giving all three values to one arg() call keeps a percent sign
        // in a path from being taken for a placeholder.
        process.start(
            QStringLiteral("script"),
            {QStringLiteral("-qec"),
             QStringLiteral("'%1/kdt-db' results import '%2' '%3'")
                 .arg(qEnvironmentVariable("KDT_TOOLS_DIR", QCoreApplication::applicationDirPath()),
                      temp.setting(), file),
             QStringLiteral("/dev/null")});
        QVERIFY(process.waitForFinished(60000));
        const QString shown = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 0);
        // Each state of the progress line begins with a carriage return and so overwrites the one
        // before. Only the first and the last are checked; those between may vary.
        QVERIFY2(shown.startsWith(QLatin1String("\r0 % done")) &&
                     shown.contains(QLatin1String("\r100 % done")),
                 qPrintable(shown));
        // The progress line is blanked, and the report starts at its beginning.
        QVERIFY2(shown.contains(QString(20, QLatin1Char(' ')) +
                                QLatin1String("\rRaces stored: 28; results stored: 28.")),
                 qPrintable(shown));
    }

    // The role of a results program imports a file, and reads and writes nothing else: no
    // client names, no other table.
    void roleWritesTheRaceTablesOnly() {
        if (!test::engines().contains(QStringLiteral("postgresql")))
            QSKIP("roles are a PostgreSQL matter (KDT_TEST_PG=none)");
        test::TempDatabase temp(QStringLiteral("postgresql"));
        KDT_VERIFY_DB(temp);
        addPigeons(temp.db());
        // A PostgreSQL role belongs to the whole server and not to one database, so the process id
        // keeps test programs running at the same time apart.
        const QString role =
            QStringLiteral("kdt_results_%1").arg(QCoreApplication::applicationPid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KDT_RESULTS_PASSWORD"), QStringLiteral("r3sults-Pw"));
        // The owner's setting creates the role; its password travels in the environment, and the
        // check below makes sure that no output repeats it.
        Run run = kdtDb({"results-role", temp.setting(), role}, environment);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
        QVERIFY(!(run.output + run.errors).contains("r3sults"));

        QTemporaryDir dir;
        const QString file = writeFile(dir, kHeader + "2027-05-08;Noyon;1;BE26-1001000;1;1;10\n");
        run = kdtDb({"results", "import", asRole(temp.setting(), role), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));
        // The second import finds the race already stored, so the role must be able to replace
        // results as well as add them. The count stays at 1.
        run = kdtDb({"results", "import", asRole(temp.setting(), role), file});
        QVERIFY2(run.exitCode == 0 && run.output.contains("now replaced"),
                 qPrintable(run.output + run.errors));
        QCOMPARE(results(temp.db()), 1);

        Database asResults;
        QString error;
        QVERIFY2(asResults.open(asRole(temp.setting(), role), &error), qPrintable(error));
        // Any DbError counts as a refusal, a misspelt name included, so the refused statements
        // must name tables and columns that exist.
        const auto may = [&](const char* sql) {
            try {
                asResults.run(QLatin1String(sql));
                return true;
            } catch (const DbError&) {
                return false;
            }
        };
        // These need the right but change no data: no result has pigeon 0, and the update sets
        // each name to itself. PostgreSQL checks rights even when no row matches.
        for (const char* allowed :
             {"SELECT IDDuif, Landcode, Jaar, RingCode, ELCode FROM Duiven",
              "SELECT * FROM LosplaatsCodering", "DELETE FROM WedstrijdDetail WHERE IDDuif = 0",
              "UPDATE Losplaats SET Naam = Naam"})
            QVERIFY2(may(allowed), allowed);
        // Rights on Duiven go by column: the five columns named above may be read, but SELECT *
        // needs all of them and fails. LosplaatsCodering may be read but not deleted from.
        for (const char* refused :
             {"SELECT Naam FROM Klanten", "SELECT * FROM Duiven", "SELECT Naam FROM Duiven",
              "SELECT IDEigenaar FROM Duiven", "UPDATE Duiven SET ELCode = ''",
              "INSERT INTO Klanten (IDklant, Naam) VALUES (9, 'X')", "SELECT * FROM Inschrijving",
              "DELETE FROM LosplaatsCodering"})
            QVERIFY2(!may(refused), refused);
        asResults.close();
        // DROP OWNED takes back the rights granted to the role in this database. It must come
        // first, since PostgreSQL refuses to drop a role that still holds any.
        temp.db().run(QStringLiteral("DROP OWNED BY %1").arg(role));
        temp.db().run(QStringLiteral("DROP ROLE %1").arg(role));
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestResultsCommand)
#include "tst_resultscommand.moc"
