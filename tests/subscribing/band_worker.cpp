// A desk that saves band-number grids, started several times at once by tst_bandstore: usage
// kdt_band_worker DATABASE-SETTING SAVES DESK CLIENT. Each save holds three rows whose band
// numbers are DESK * 100000 + save * 10 + row. Exits 1 with the engine's message on failure.
#include "core/Database.h"
#include "subscribing/store/BandStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    kdt::Database db;
    QString error;
    if (!db.open(args[1], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int saves = args[2].toInt();
    const int desk = args[3].toInt();
    kdt::BandStore store(db);
    try {
        for (int save = 0; save < saves; ++save) {
            QList<kdt::RingRow> rows;
            for (int row = 0; row < 3; ++row) {
                const QString band = QString::number(desk * 100000 + save * 10 + row);
                rows.append({QStringLiteral("BE"), QStringLiteral("26"), band,
                             QStringLiteral("BE-26-") + band});
            }
            store.saveRingNumbers(args[4].toInt(), rows);
        }
    } catch (const kdt::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
