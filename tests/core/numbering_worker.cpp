// Adds N clients, each with its change message, as one workstation would: usage
// kdt_numbering_worker DATABASE-SETTING N WORKER-ID. Exits 1 with the engine's message on failure.
#include "core/Database.h"
#include "core/RecordIdentity.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    kdt::Database db;
    QString error;
    if (!db.open(args[1], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const int count = args[2].toInt();
    try {
        for (int i = 0; i < count; ++i) {
            kdt::Transaction transaction(db);
            const qint32 id = kdt::insertNumbered(
                db, kdt::Numbered::Klanten,
                {{QStringLiteral("Kontakt"), 0},
                 {QStringLiteral("Naam"), QStringLiteral("W%1-%2").arg(args[3]).arg(i)}});
            kdt::LogChange(db, id, QStringLiteral("KLANTEN"), false, false, QStringLiteral("A"));
            transaction.commit();
            kdt::insertNumbered(db, kdt::Numbered::Hok, {{QStringLiteral("HokNummer"), args[3]}});
        }
    } catch (const kdt::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
