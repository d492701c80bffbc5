// One workstation doing one kind of work COUNT times, as staff would through the screens:
//   kdt_desk_worker DATABASE new COUNT TAG        new clients (their numbers are printed)
//   kdt_desk_worker DATABASE transfer COUNT FIRST contacts FIRST.. become clients (numbers printed)
//   kdt_desk_worker DATABASE edit COUNT FIRST     clients FIRST.. without a number are saved
//   kdt_desk_worker DATABASE pay COUNT ENTRY      payments of 1.00 on one account entry
// Exits 1 with the engine's message on a failure.
#include "accounts/store/AccountStore.h"
#include "clients/store/ClientStore.h"

#include <QCoreApplication>
#include <cstdio>

using namespace kdt;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    Database db;
    QString error;
    if (!db.open(args[1], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString work = args[2];
    const int count = args[3].toInt();
    const int first = args[4].toInt();
    ClientStore clients(db);
    AccountStore accounts(db);
    try {
        for (int i = 0; i < count; ++i) {
            QString number;
            if (work == QLatin1String("new")) {
                ClientRecord record;
                record.naam = QStringLiteral("Desk%1 %2").arg(args[4]).arg(i);
                record.voornaam = QStringLiteral("Anna");
                clients.save(record, true);
                number = record.klantnummer;
            } else if (work == QLatin1String("transfer")) {
                number = clients.transferToClients(first + i);
            } else if (work == QLatin1String("edit")) {
                const std::optional<ClientRecord> asRead = clients.read(first + i);
                ClientRecord record = asRead.value();
                record.opmerking = QStringLiteral("seen");
                clients.save(record, false, asRead);
                number = record.klantnummer;
            } else if (work == QLatin1String("pay")) {
                accounts.addPayment(first, 1.0f);
            } else {
                return 2;
            }
            if (!number.isEmpty())
                std::printf("%s\n", qPrintable(number));
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
