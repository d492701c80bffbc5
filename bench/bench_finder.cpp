// A keystroke in the quick pigeon finder on the benchmark database (200,000 pigeons): the finder's
// list reads its first page of the pigeons whose band number ends with the typed digits, found
// through the reversed band number's index, against the first way of doing it: every pigeon read
// in the list's order and the end of its band number compared in the program. The list read to
// its end must give the same entries; the benchmark checks it for every filter.
//
//   bench_finder [DATABASE]
//
// DATABASE: a file path or postgresql://user@host:port/dbname of a database made by
// "kdt-db bench", or of an empty PostgreSQL database, which gets the tables. A database without
// pigeons gets the benchmark's clients and pigeons. Without DATABASE a temporary SQLite file is
// used.
#include "bench/BenchSandbox.h"
#include "core/Database.h"
#include "core/Schema.h"
#include "subscribing/PigeonFinderModel.h"
#include "subscribing/store/BandStore.h"
#include "tools/kdt-db/DemoData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace kdt;

namespace {

constexpr int kRounds = 7;

double median(QVector<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The finder as first written: the whole table, filtered in the program.
QList<FoundPigeon> wholeTableFiltered(Database& db, const QString& filter) {
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT IDDuif, Landcode, Jaar, RingCode FROM Duiven ORDER BY "
                              "COALESCE(Landcode, ''), COALESCE(Jaar, ''), RingCode, IDDuif"));
    QList<FoundPigeon> found;
    while (query.next()) {
        const QVariant ringCode = query.value(3);
        if (ringCode.isNull() || ringCode.toString().right(filter.size()) != filter)
            continue;
        found.append({query.value(0).toInt(), query.value(1).toString() +
                                                  query.value(2).toString() + QLatin1Char(' ') +
                                                  ringCode.toString()});
    }
    return found;
}

struct Timing {
    double wall = 0; // ms
    double cpu = 0;  // ms of this process: all of the work on SQLite, the client's on PostgreSQL
};

template <typename F> Timing measured(F&& work) {
    QElapsedTimer timer;
    const double cpuBefore = bench::cpuSeconds();
    timer.start();
    work();
    return {timer.nsecsElapsed() / 1e6, (bench::cpuSeconds() - cpuBefore) * 1e3};
}

bool openDatabase(const QString& setting, Database& db) {
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(setting, &target, &error) || !db.openRaw(target, &error)) {
        std::fprintf(stderr, "bench_finder: %s\n", qPrintable(error));
        return false;
    }
    if (db.schemaVersion() <= 0)
        installSchema(db);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven")).toInt() == 0) {
        std::printf("Generating the benchmark's clients and pigeons ...\n");
        std::fflush(stdout);
        BenchSizes sizes;
        sizes.subscriptions = 0;
        sizes.entries = 0;
        sizes.results = 0;
        fillBenchData(db, sizes);
    }
    if (db.engine() == Engine::SQLite)
        db.run(QStringLiteral("ANALYZE"));
    else
        db.run(QStringLiteral("ANALYZE Duiven"));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir sandbox;
    bench::enterSandbox(sandbox);
    QCoreApplication app(argc, argv);
    const QString setting =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : sandbox.filePath(QStringLiteral("bench.mdb"));
    Database db;
    if (!openDatabase(setting, db))
        return 1;
    const int pigeons = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven")).toInt();
    std::printf("Database %s: %d pigeons, %d rounds per filter\n", qPrintable(setting), pigeons,
                kRounds);
    const bool inProcess = db.engine() == Engine::SQLite;
    std::printf("Times are medians of wall-clock time%s.\n\n",
                inProcess ? "; on SQLite the engine runs in the process, so its CPU time is shown "
                            "too (steadier on a busy machine)"
                          : "");
    std::printf("%-8s %8s %11s %13s %7s", "filter", "entries", "finder ms", "whole tbl ms",
                "ratio");
    if (inProcess)
        std::printf(" %12s %14s %9s", "finder cpu", "whole tbl cpu", "cpu ratio");
    std::printf("\n");

    PigeonFinderModel list;
    // A user typing the end of a band number digit by digit, starting again twice.
    const QStringList typed{"6", "67", "674", "6743", "67431", "1", "13", "135", "0", "00"};
    QVector<double> typedRatios;
    QVector<double> typedCpuRatios;
    bool allEqual = true;
    auto measure = [&](const QString& filter) {
        QVector<double> ours[2];
        QVector<double> reference[2];
        QList<FoundPigeon> expected;
        QList<FoundPigeon> found;
        for (int round = 0; round < kRounds; ++round) {
            const Timing o = measured([&] { list.refresh(db, filter); });
            const Timing r = measured([&] { expected = wholeTableFiltered(db, filter); });
            ours[0] << o.wall;
            ours[1] << o.cpu;
            reference[0] << r.wall;
            reference[1] << r.cpu;
        }
        list.fetchAll();
        for (int row = 0; row < list.rowCount(); ++row)
            found.append({list.pigeonId(row), list.data(list.index(row, 0)).toString()});
        const bool equal = found == expected;
        allEqual = allEqual && equal;
        const double o = median(ours[0]);
        const double r = median(reference[0]);
        std::printf("%-8s %8lld %11.3f %13.3f %7.3f",
                    qPrintable(filter.isEmpty() ? QStringLiteral("(empty)") : filter),
                    static_cast<long long>(found.size()), o, r, o / r);
        const double oc = median(ours[1]);
        const double rc = median(reference[1]);
        if (inProcess)
            std::printf(" %12.3f %14.3f %9.3f", oc, rc, oc / rc);
        std::printf("%s\n", equal ? "" : "   ENTRIES DIFFER");
        if (!filter.isEmpty()) {
            typedRatios << o / r;
            typedCpuRatios << oc / rc;
        }
    };
    for (const QString& filter : typed)
        measure(filter);
    measure(QString());

    std::printf("\nkeystroke with digits, ratio finder / whole table (goal at most 0.1): "
                "median %.3f, worst %.3f (wall clock)",
                median(typedRatios), *std::max_element(typedRatios.begin(), typedRatios.end()));
    if (inProcess)
        std::printf("; median %.3f, worst %.3f (CPU)", median(typedCpuRatios),
                    *std::max_element(typedCpuRatios.begin(), typedCpuRatios.end()));
    std::printf("\nentries: %s\n", allEqual ? "the same for every filter" : "DIFFERENT");
    return allEqual ? 0 : 1;
}
