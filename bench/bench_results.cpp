// bench_results [POSTGRESQL-SERVER]
//   Importing a season of race results (100,000 lines of a results file: 200 races of 500 pigeons
//   each, among 20,000 stored pigeons) against bare inserts of the same rows (races, sites and
//   results, record numbers known beforehand) in one transaction: both sides, and the ratio, three
//   runs each with their median, on a temporary SQLite file and, when a server is named
//   (postgresql://postgres@127.0.0.1:5432/postgres), on a database made on it for the run.
//   The reference is the least the rows can cost: the same rows with the same values, one result
//   a statement prepared once and bound again for every row, in one transaction, nothing read.
#include "bench/BenchSandbox.h"
#include "core/Schema.h"
#include "results/store/ResultsImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>

using namespace kdt;

namespace {

constexpr int kPigeons = 20000;
constexpr int kRaces = 200;
// Must stay at or below 540 with the step of 37 in seasonRows, or a pigeon comes up twice in one
// race: 499 * 37 = 18463 is still under the 20000 stored pigeons.
constexpr int kPerRace = 500;

// race counts from 0 and gets 1 added when it becomes a record number; pigeon is already the
// stored IDDuif, from 1.
struct Row {
    int race;
    int pigeon;
    int place;
    double points;
};

// Steps through the pigeons by 37 within a race and by 97 between races, wrapping at kPigeons.
// Race 1, i = 2 gives (97 + 74) % 20000 + 1 = pigeon 172, at place 3 with 498 / 7 points.
QList<Row> seasonRows() {
    QList<Row> rows;
    rows.reserve(kRaces * kPerRace);
    for (int race = 0; race < kRaces; ++race)
        for (int i = 0; i < kPerRace; ++i)
            rows.append(
                {race, 1 + (race * 97 + i * 37) % kPigeons, i + 1, double(kPerRace - i) / 7});
    return rows;
}

// One race a day, so no two races share a date; race 199 falls on 2026-10-17.
QDate raceDate(int race) {
    return QDate(2026, 4, 1).addDays(race);
}
QString siteName(int race) {
    return QStringLiteral("SITE %1").arg(race % 8 + 1);
}
// Two neighbouring sites share a category from 1 to 4: race 5 gives 5 / 2 + 1 = 3. It depends on
// race % 8 alone, as siteName does, so a site keeps one category all season and bareSeconds can
// pass a site index here.
int category(int race) {
    return race % 8 / 2 + 1;
}

// The band is built from the same parts addPigeons stores: BE, 26 and 1000000 plus the pigeon's
// number, so pigeon 172 is BE26-1000172. Change both together.
QByteArray seasonFile(const QList<Row>& rows) {
    QByteArray file = "Date;Release site;Category;Band;Place;KDT place;KDT points;Speed\n";
    for (const Row& row : rows)
        file += raceDate(row.race).toString(Qt::ISODate).toLatin1() + ';' +
                siteName(row.race).toLatin1() + ';' + QByteArray::number(category(row.race)) +
                ";BE26-" + QByteArray::number(1000000 + row.pigeon) + ';' +
                QByteArray::number(row.place) + ';' + QByteArray::number(row.place) + ';' +
                QByteArray::number(row.points, 'f', 2) + ";1234.5\n";
    return file;
}

void addPigeons(Database& db) {
    Transaction transaction(db);
    db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, Naam) VALUES (1, 0, 'BENCH')"));
    for (int id = 1; id <= kPigeons; ++id)
        db.runPrepared(QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                                      "RingCode, ELCode) VALUES (?, 1, 'BE', '26', ?, '')"),
                       {id, QString::number(1000000 + id)});
    transaction.commit();
}

// Empties the results first, then the races they name, then the sites those races name, so no row
// is left pointing at a deleted one. Pigeons and their owner stay for the next run.
void clearRaces(Database& db) {
    Transaction transaction(db);
    for (const char* table : {"WedstrijdDetail", "Wedstrijd", "Losplaats"})
        db.run(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    transaction.commit();
}

double importSeconds(Database& db, const QByteArray& file) {
    QElapsedTimer clock;
    clock.start();
    const ResultsReport report = ResultsImport(db).store(file);
    const double seconds = clock.nsecsElapsed() / 1e9;
    // An import that refused the file or took only part of it would give a time that compares with
    // nothing, so the run ends here.
    if (!report.stored || report.lines != kRaces * kPerRace)
        qFatal("the import did not store the season");
    return seconds;
}

// Needs the three tables empty, since it hands out record numbers from 1 itself. Races refer to
// sites by the same arithmetic: race index 9 becomes record 10 at site 2.
double bareSeconds(Database& db, const QList<Row>& rows) {
    QElapsedTimer clock;
    clock.start();
    Transaction transaction(db);
    for (int site = 0; site < 8; ++site)
        db.run(
            QStringLiteral("INSERT INTO Losplaats (IDLosplaats, Naam, Codering) VALUES (?, ?, ?)"),
            {site + 1, siteName(site), category(site)});
    for (int race = 0; race < kRaces; ++race)
        db.run(QStringLiteral(
                   "INSERT INTO Wedstrijd (IDWedstrijd, IDLocation, Datum) VALUES (?, ?, ?)"),
               {race + 1, race % 8 + 1, db.dateValue(raceDate(race))});
    int id = 0;
    for (const Row& row : rows)
        db.runPrepared(
            QStringLiteral("INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, "
                           "IDDuif, Plaats, KDTPLaats, KDTPunten, Aankomst, Snelheid, "
                           "Afstand) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {++id, row.race + 1, row.pigeon, row.place, row.place, row.points,
             QVariant(QMetaType::fromType<QString>()), 1234.5,
             QVariant(QMetaType::fromType<double>())});
    transaction.commit();
    // Read after the commit, so the cost of making the rows durable counts here too.
    return clock.nsecsElapsed() / 1e9;
}

// Expects a new database, as the owner and pigeons go in under fixed numbers.
void measure(const QString& engine, Database& db) {
    installSchema(db);
    addPigeons(db);
    const QList<Row> rows = seasonRows();
    const QByteArray file = seasonFile(rows);
    std::printf("%s: %d result lines (%.1f MB), %d stored pigeons\n", qPrintable(engine),
                int(rows.size()), file.size() / 1e6, kPigeons);
    QList<double> ratios;
    for (int run = 1; run <= 3; ++run) {
        clearRaces(db);
        const double bare = bareSeconds(db, rows);
        clearRaces(db);
        const double import = importSeconds(db, file);
        QElapsedTimer clock;
        clock.start();
        // Runs while the season just imported is still stored, and is timed apart, outside the
        // ratio.
        ResultsImport(db).check(file);
        const double check = clock.nsecsElapsed() / 1e9;
        std::printf("  run %d: import %.3f s, bare inserts %.3f s, ratio %.2f (of the import, "
                    "reading and checking the file again: %.3f s)\n",
                    run, import, bare, import / bare, check);
        std::fflush(stdout);
        ratios << import / bare;
    }
    // Sorted, the three ratios have their median at index 3 / 2 = 1 and their extremes at the
    // ends.
    std::sort(ratios.begin(), ratios.end());
    std::printf("  ratio: median %.2f, %.2f to %.2f\n", ratios[ratios.size() / 2], ratios.first(),
                ratios.last());
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir sandbox;
    bench::enterSandbox(sandbox);
    QCoreApplication app(argc, argv);
    {
        Database db;
        QString error;
        DatabaseTarget target;
        DatabaseTarget::parse(sandbox.filePath(QStringLiteral("bench.db")), &target, &error);
        if (!db.openRaw(target, &error))
            qFatal("%s", qPrintable(error));
        measure(QStringLiteral("SQLite"), db);
    }
    if (argc < 2)
        return 0;
    const QString server = QString::fromLocal8Bit(argv[1]);
    // The process number keeps two benches on one server from sharing, or dropping, the same
    // database.
    const QString name =
        QStringLiteral("kdt_bench_results_%1").arg(QCoreApplication::applicationPid());
    // Stays connected to the database named on the command line, because PostgreSQL cannot drop
    // the one a session is connected to.
    Database admin;
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(server, &target, &error) || !admin.openRaw(target, &error))
        qFatal("%s", qPrintable(error));
    admin.run(QStringLiteral("CREATE DATABASE ") + name);
    {
        // Lives only in this block, so it is gone before the drop below; PostgreSQL refuses to
        // drop a database that still has sessions.
        Database db;
        QUrl url(server);
        // Swaps only the database name and keeps user, host and port from the argument.
        url.setPath(QLatin1Char('/') + name);
        DatabaseTarget benchTarget;
        if (!DatabaseTarget::parse(url.toString(), &benchTarget, &error) ||
            !db.openRaw(benchTarget, &error))
            qFatal("%s", qPrintable(error));
        measure(QStringLiteral("PostgreSQL"), db);
    }
    admin.run(QStringLiteral("DROP DATABASE ") + name);
    return 0;
}
