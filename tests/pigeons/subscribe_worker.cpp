// Subscribes pigeon lists against one subscription, as one workstation would: usage
// kdt_subscribe_worker DATABASE-SETTING WORKER-ID ROUNDS PIGEONS SUBSCRIPTION CLIENT HOUSING.
// Every pigeon gets a transponder code of its own. Exits 1 with the engine's message on failure.
#include "core/Database.h"
#include "pigeons/store/PigeonStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Seven arguments and the program name make 8. A wrong count exits 2, which keeps it apart
    // from a database failure.
    if (args.size() != 8)
        return 2;
    kdt::Database db;
    QString error;
    if (!db.open(args[1], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // toInt() gives 0 for a text that is no number; with 0 rounds the worker subscribes nothing
    // and exits 0.
    const int worker = args[2].toInt();
    const int rounds = args[3].toInt();
    const int pigeons = args[4].toInt();
    const kdt::PigeonEntryTarget target{args[5].toInt(), args[6].toInt(), args[7].toInt()};
    kdt::PigeonStore store(db);
    try {
        for (int round = 0; round < rounds; ++round) {
            QList<kdt::ListedPigeon> list;
            for (int i = 0; i < pigeons; ++i) {
                kdt::ListedPigeon listed;
                listed.pigeon.countryCode = QStringLiteral("BE");
                listed.pigeon.year = QStringLiteral("26");
                // Worker 3, round 12, pigeon 5 gives badge 301205. The widths keep badges apart up
                // to 1000 rounds of 100 pigeons.
                listed.pigeon.badge = QStringLiteral("%1%2%3")
                                          .arg(worker)
                                          .arg(round, 3, 10, QLatin1Char('0'))
                                          .arg(i, 2, 10, QLatin1Char('0'));
                // The same pigeon gets 0x03000c05, written 03000c05: worker, round and pigeon each
                // have their own bits, as long as the round stays below 65536 and the pigeon below
                // 256.
                listed.pigeon.transponderCode = QStringLiteral("%1").arg(
                    (worker << 24) | (round << 8) | i, 8, 16, QLatin1Char('0'));
                listed.pigeon.raceCategories = 128;
                listed.pigeon.sexId = 3;
                listed.pigeon.colourId = 1;
                list << listed;
            }
            // Each round is one subscribe call with its own list; the first DbError ends all
            // remaining rounds.
            store.subscribe(list, target);
        }
    } catch (const kdt::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
