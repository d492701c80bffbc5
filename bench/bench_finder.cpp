// A keystroke in the quick pigeon finder on the benchmark database (200,000 pigeons): the list of
// pigeons whose band number ends with the typed digits, found through the reversed band number's
// index, against the first way of doing it: every pigeon read in the list's order and the end of
// its band number compared in the program. Both must give the same entries; the benchmark checks
// it for every filter.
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
#include "subscribing/BandStore.h"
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
        found.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                      ringCode.toString()});
    }
    return found;
}

template <typename F> double milliseconds(F&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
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
    std::printf("%-10s %9s %14s %16s %8s\n", "filter", "entries", "finder ms", "whole table ms",
                "ratio");

    BandStore store(db);
    // A user typing the end of a band number, digit by digit, then clearing it again.
    const QStringList typed{"6", "67", "674", "6743", "67431", "1", "13", "135", "0", "00"};
    QVector<double> typedOurs;
    QVector<double> typedReference;
    bool allEqual = true;
    auto measure = [&](const QString& filter, bool typedKey) {
        QVector<double> ours;
        QVector<double> reference;
        QList<FoundPigeon> found;
        QList<FoundPigeon> expected;
        for (int round = 0; round < kRounds; ++round) {
            ours << milliseconds([&] { found = store.pigeonsEndingWith(filter); });
            reference << milliseconds([&] { expected = wholeTableFiltered(db, filter); });
        }
        const bool equal = found == expected;
        allEqual = allEqual && equal;
        const double o = median(ours);
        const double r = median(reference);
        std::printf("%-10s %9lld %14.3f %16.3f %8.3f%s\n",
                    qPrintable(filter.isEmpty() ? QStringLiteral("(empty)") : filter),
                    static_cast<long long>(found.size()), o, r, r > 0 ? o / r : 0.0,
                    equal ? "" : "   ENTRIES DIFFER");
        if (typedKey) {
            typedOurs << o;
            typedReference << r;
        }
    };
    for (const QString& filter : typed)
        measure(filter, true);
    measure(QString(), false);

    const double o = median(typedOurs);
    const double r = median(typedReference);
    std::printf("\nkeystroke with 1 to 5 digits (median): finder %.3f ms, whole table %.3f ms, "
                "ratio %.3f (goal at most 0.1)\n",
                o, r, r > 0 ? o / r : 0.0);
    std::printf("worst keystroke with digits: ratio %.3f\n", [&] {
        double worst = 0;
        for (int i = 0; i < typedOurs.size(); ++i)
            worst = std::max(worst, typedOurs[i] / typedReference[i]);
        return worst;
    }());
    std::printf("entries: %s\n", allEqual ? "the same for every filter" : "DIFFERENT");
    return allEqual ? 0 : 1;
}
