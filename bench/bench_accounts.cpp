// The opening of the client account ledger (a client with 1,000 entries), of the subscription
// screen (20,000 clients) and of the subscription list (every client with each subscription),
// each against a bare grid of the same query (Qt's lazy fetching).
//
//   bench_accounts [TARGET]
//
// TARGET is a benchmark database made by "kdt-db bench" (file or postgresql:// URL). When it holds
// no clients the rows are generated into it; without a TARGET into a temporary SQLite database:
// 20,000 clients, one of them with 1,000 account entries, 40,000 subscriptions with their entries.
#include "accounts/SubscriptionListModel.h"
#include "accounts/frmAccount.h"
#include "accounts/frmInschrijving.h"
#include "accounts/frmSubscript.h"
#include "accounts/store/AccountStore.h"
#include "accounts/store/SubscriptionStore.h"
#include "bench/BareGrid.h"
#include "clients/store/ClientStore.h"
#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/Schema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

using namespace kdt;

namespace {

// One stream for all output, so that lines keep their order. It is buffered; report flushes it,
// and the rest goes out at the latest when the program ends.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

constexpr int kClients = 20000;
constexpr int kLedgerEntries = 1000;
constexpr int kSubscriptions = 40000;

// Writes 20,000 clients, 40,000 subscriptions and 41,000 ledger entries in one transaction; with a
// commit for each of these 101,000 rows the disk would set the pace. The rows are numbered from 1
// here, not by the database, so the function is meant for tables without rows. Values are bound by
// position and must follow the order of the columns in each INSERT.
void generate(Database& db) {
    Transaction transaction(db);
    QSqlQuery client =
        db.prepare(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam, "
                                  "Voornaam, Land) VALUES (?, ?, ?, ?, ?, ?)"));
    for (int id = 1; id <= kClients; ++id) {
        client.addBindValue(id);
        client.addBindValue(0);
        client.addBindValue(QString::number(100000 + id));
        // 7919 shares no factor with 20,000, so every client gets a different name, and the names
        // do not follow the ids: 1 gives NAME07919, 2 gives NAME15838 and 3 gives NAME03757.
        // Sorting by name is therefore real work. The largest product, 158,380,000, still fits an
        // int.
        client.addBindValue(
            QStringLiteral("NAME%1").arg((id * 7919) % kClients, 5, 10, QLatin1Char('0')));
        client.addBindValue(QStringLiteral("First %1").arg(id));
        client.addBindValue(QStringLiteral("BE"));
        db.exec(client);
    }
    QSqlQuery subscription = db.prepare(QStringLiteral(
        "INSERT INTO Inschrijving (IDInschrijving, IDklant, Datum, Duiven, Reserve, Prijs, Btw) "
        "VALUES (?, ?, ?, ?, 0, 25, 21)"));
    QSqlQuery entry =
        db.prepare(QStringLiteral("INSERT INTO RekeningCourant (IDrekening, IDklant, Datum, Code, "
                                  "Omschrijving, Debet, Credit, "
                                  "Info, Verwerkt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Shared by both loops through the lambda below, so entry ids run on from 40,000 to 41,000
    // without repeating.
    int entryId = 0;
    const QVariant today = db.dateValue(QDate::currentDate());
    auto addEntry = [&](int clientId, const QString& code, int pigeons, const QVariant& info) {
        entry.addBindValue(++entryId);
        entry.addBindValue(clientId);
        entry.addBindValue(today);
        entry.addBindValue(code);
        entry.addBindValue(SubscriptionStore::entryDescription(pigeons));
        // 25 is also the Prijs of every subscription above, so three pigeons give a debit of 75.
        entry.addBindValue(pigeons * 25.0);
        entry.addBindValue(10.0);
        entry.addBindValue(info);
        entry.addBindValue(false);
        db.exec(entry);
    };
    const QVariant now = db.dateTimeValue(QDateTime::currentDateTime());
    for (int id = 1; id <= kSubscriptions; ++id) {
        // Spreads the subscriptions over clients 2 to 20,000: id 1 goes to client 3, id 19,998 to
        // client 20,000 and id 19,999 to client 2. Each of them gets two, and clients 3 and 4 get
        // a third.
        const int clientId = 2 + (id % (kClients - 1)); // client 1 is the busy one, below
        subscription.addBindValue(id);
        subscription.addBindValue(clientId);
        subscription.addBindValue(now);
        subscription.addBindValue(1 + id % 20);
        db.exec(subscription);
        // Uses the same number of pigeons as the subscription, 1 to 20, and stores the
        // subscription's id in Info.
        addEntry(clientId, QStringLiteral("C001"), 1 + id % 20, id);
    }
    // These entries belong to no subscription, so their Info stays null. The two codes alternate
    // and the pigeons run from 0 to 19.
    for (int i = 0; i < kLedgerEntries; ++i)
        addEntry(1, i % 2 ? QStringLiteral("C002") : QStringLiteral("C005"), i % 20, QVariant());
    transaction.commit();
}

// Both times are medians in milliseconds. A bare time of zero prints ratio 0 instead of dividing
// by it.
void report(const QString& what, double screen, double bare) {
    out() << what << "\n"
          << QStringLiteral(
                 "  screen: %1 ms   bare grid of the same query (reference): %2 ms   ratio: %3 "
                 "(goal at most 1.5)\n")
                 .arg(screen, 0, 'f', 2)
                 .arg(bare, 0, 'f', 2)
                 .arg(bare > 0 ? screen / bare : 0, 0, 'f', 2);
    out().flush();
}

} // namespace

int main(int argc, char* argv[]) {
    // Must be set before the QApplication is made, because its constructor loads the platform
    // plugin. A platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Database db;
    QTemporaryDir folder;
    QString error;
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool haveData = false;
    if (!target.isEmpty()) {
        if (!db.open(target, &error)) {
            out() << "bench_accounts: " << error << "\n";
            return 1;
        }
        // Only the clients are counted: a database with at least one is measured as it stands, and
        // nothing is written to it here.
        haveData = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt() > 0;
        if (!haveData) {
            out() << "The benchmark database holds no clients; generating the rows into it.\n";
            QElapsedTimer timer;
            timer.start();
            generate(db);
            out() << "Generated in " << timer.elapsed() << " ms\n";
            haveData = true;
        }
    }
    // Reached only without a TARGET, since a given one either holds clients or has just been
    // filled.
    if (!haveData) {
        db.close();
        DatabaseTarget temp;
        temp.path = folder.filePath(QStringLiteral("bench.sqlite"));
        if (!db.openRaw(temp, &error)) {
            out() << "bench_accounts: " << error << "\n";
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        // The new file has no tables yet, so the schema must come before the rows.
        installSchema(db);
        generate(db);
        out() << "Generated " << kClients << " clients, " << kSubscriptions
              << " subscriptions, a client with " << kLedgerEntries << " entries into " << temp.path
              << " in " << timer.elapsed() << " ms\n";
    }
    // Keeps a pointer to the local db, which lives until main returns and so outlasts every screen
    // below.
    Database::setCurrent(&db);

    // The client with the most entries, and the lowest id when several tie. In generated rows that
    // is client 1 with 1,000.
    const qint32 busy = db.scalar(QStringLiteral("SELECT IDklant FROM RekeningCourant GROUP BY "
                                                 "IDklant ORDER BY COUNT(*) DESC, IDklant"))
                            .toInt();
    const int entries =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM RekeningCourant WHERE IDklant = ?"), {busy})
            .toInt();
    const int clients =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE Kontakt = 0")).toInt();
    out() << "Engine: " << (db.engine() == Engine::SQLite ? "SQLite" : "PostgreSQL")
          << "; ledger of client " << busy << " with " << entries << " entries; " << clients
          << " clients listed\n";

    // The screen's constructor is given only the database; the client reaches it through this
    // global, which must be set before the screen is made.
    CurrentClient.id = busy;
    // medianMs runs this ten times and times the last nine. Each run builds a new screen and
    // destroys it again, as openBareGrid does with its view, so both sides include the clean-up.
    // The size is the same too, and processEvents handles the pending show and paint events inside
    // the measured time.
    const double ledgerScreen = bench::medianMs([&] {
        frmAccount screen(db);
        screen.resize(1024, 700);
        screen.show();
        QCoreApplication::processEvents();
    });
    const double ledgerBare =
        bench::medianMs([&] { bench::openBareGrid(db, AccountStore::ledgerQuery(busy)); });
    report(QStringLiteral("Ledger opening (%1 entries)").arg(entries), ledgerScreen, ledgerBare);
    // What building and showing the screen costs by itself: a client without entries.
    CurrentClient.id = -1;
    // Taking this time from the ledger's leaves roughly what its rows cost.
    const double emptyScreen = bench::medianMs([&] {
        frmAccount screen(db);
        screen.resize(1024, 700);
        screen.show();
        QCoreApplication::processEvents();
    });
    out() << QStringLiteral("  of which building the screen (a client without entries): %1 ms\n")
                 .arg(emptyScreen, 0, 'f', 2);

    ActiveDatabase = 0;
    const double subscriptionScreen = bench::medianMs([&] {
        frmSubscript screen(db);
        screen.resize(1024, 700);
        screen.show();
        QCoreApplication::processEvents();
    });
    // The 0 matches ActiveDatabase above, so that screen and bare grid list the same clients.
    const double subscriptionBare =
        bench::medianMs([&] { bench::openBareGrid(db, ClientStore::clientListQuery(0)); });
    report(QStringLiteral("Subscription screen opening (%1 clients)").arg(clients),
           subscriptionScreen, subscriptionBare);

    // The LEFT JOIN also counts a client without subscriptions as one row: generated data gives
    // 40,000 plus one for client 1, so 40,001.
    const int listed = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten LEFT JOIN "
                                                "Inschrijving ON Inschrijving.IDklant = "
                                                "Klanten.IDklant"))
                           .toInt();
    const double listScreen = bench::medianMs([&] {
        frmInschrijving screen(db);
        screen.resize(1024, 700);
        screen.show();
        QCoreApplication::processEvents();
    });
    const double listBare =
        bench::medianMs([&] { bench::openBareGrid(db, SubscriptionListStore::listQuery()); });
    report(QStringLiteral("Subscription list opening (%1 rows)").arg(listed), listScreen, listBare);
    // The goal is only printed: a ratio above 1.5 does not change the exit code.
    return 0;
}
