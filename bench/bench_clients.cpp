// Benchmarks of the client records and the client chooser on a database with 20,000 clients:
//   - keystrokes in the chooser against one live search query (how it searched before it
//     searched the list it shows);
//   - opening the client screen and the chooser, each against a bare grid of its query;
//   - the next client number with 10,000 numbers taken under its prefix, against counting up
//     with one query per candidate.
// Usage: bench_clients [DATABASE]
//   DATABASE: a file path or postgresql://user@host:port/dbname of a registration desk database
//   (for example made by "kdt-db bench"), or of an empty PostgreSQL database, which gets the
//   tables. A database without clients gets 20,000 generated clients. Without DATABASE a
//   temporary SQLite file is used.
#include "bench/BareGrid.h"
#include "clients/store/ClientStore.h"
#include "clients/frmKiesKlant.h"
#include "clients/frmKlanten.h"
#include "core/ProgramState.h"
#include "core/Schema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <cstdio>

using namespace kdt;

namespace {
constexpr int kClients = 20000;
constexpr int kTakenNumbers = 10000;
double median(QVector<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void report(const char* what, double ours, const char* referenceName, double reference) {
    std::printf("%-44s %10.3f ms   %-28s %10.3f ms   ratio %.2f\n", what, ours, referenceName,
                reference, reference > 0 ? ours / reference : 0.0);
}

QString randomName(QRandomGenerator& random, int syllables) {
    static const QStringList parts{"MA",  "RE",  "DU",  "PON", "VAN", "DER", "BER",
                                   "GHE", "LI",  "NS",  "KO",  "ST",  "ER",  "AA",
                                   "TS",  "WIL", "LEM", "JAN", "SEN", "MO"};
    QString name;
    for (int i = 0; i < syllables; ++i)
        name += parts.at(random.bounded(int(parts.size())));
    return name;
}

void generateClients(Database& db) {
    QRandomGenerator random(4711);
    Transaction transaction(db);
    QSqlQuery insert = db.prepare(QStringLiteral(
        "INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam, Voornaam, Adres, Gemeente, "
        "Tussenpersoon) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"));
    for (int id = 1; id <= kClients; ++id) {
        const bool contact = random.bounded(10) == 0;
        const QString naam = randomName(random, 2 + random.bounded(2));
        const QString voornaam = randomName(random, 2).toLower();
        insert.addBindValue(id);
        insert.addBindValue(contact ? 1 : 0);
        insert.addBindValue(
            contact
                ? QVariant(QMetaType::fromType<QString>())
                : QVariant(QStringLiteral("%1%2").arg(naam.left(1), voornaam.left(1).toUpper()) +
                           QString::number(id).rightJustified(6, QLatin1Char('0'))));
        insert.addBindValue(naam);
        insert.addBindValue(voornaam);
        insert.addBindValue(QStringLiteral("Kerkstraat %1").arg(id));
        insert.addBindValue(QStringLiteral("Brugge"));
        db.exec(insert);
    }
    transaction.commit();
}

bool openDatabase(const QString& setting, Database& db) {
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(setting, &target, &error) || !db.openRaw(target, &error)) {
        std::fprintf(stderr, "bench_clients: %s\n", qPrintable(error));
        return false;
    }
    if (db.schemaVersion() <= 0)
        installSchema(db);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt() == 0) {
        std::printf("Generating %d clients ...\n", kClients);
        generateClients(db);
    }
    return true;
}

// The live search the chooser made before it held a stretch of the list: the row of the first
// name at or after the text, counted on the index.
void liveSearch(Database& db, const QString& filter) {
    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE Kontakt = ? "
                             "AND UPPER(COALESCE(Naam, '')) < UPPER(?)"),
              {0, filter});
}

// Each word is typed into a freshly opened chooser, at once and after a pause as long as a
// user's; its first letter is the most a keystroke does (the list is read at the name). Each
// first letter is set against one live search made at the same moment, in a chooser opened as
// freshly and as long ago (the caches as cold), and against the same search in a loop (warm).
void benchChooserKeystroke(Database& db) {
    ActiveDatabase = 0;
    QRandomGenerator random(17);
    QStringList filters;
    QVector<double> atOnce, afterPause, later;
    QVector<double> liveAtOnce, liveAfterPause, seekAtOnce, seekAfterPause;
    QVector<double> idleKeyAtOnce, idleKeyAfterPause;
    int rowsRead = ClientChoiceModel::kRowsFrom;
    const auto timed = [](const std::function<void()>& work) {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed() / 1e6;
    };
    for (int i = 0; i < 60; ++i) {
        const bool pause = i % 2 == 1;
        const QString word = randomName(random, 2).left(3);
        const auto openChooser = [&](frmKiesKlant& chooser) {
            chooser.show();
            QApplication::processEvents();
            if (pause)
                QTest::qWait(400);
        };
        {
            frmKiesKlant chooser(db);
            openChooser(chooser);
            for (int n = 1; n <= word.size(); ++n) {
                const double ms = timed(
                    [&] { QTest::keyClick(chooser.grdKlanten, word.at(n - 1).toLatin1()); });
                (n > 1 ? later : pause ? afterPause : atOnce).append(ms);
                filters << word.left(n);
            }
            rowsRead = static_cast<ClientChoiceModel*>(chooser.grdKlanten->model())->rowsFrom();
        }
        {
            frmKiesKlant chooser(db);
            openChooser(chooser);
            (pause ? liveAfterPause : liveAtOnce)
                .append(timed([&] { liveSearch(db, word.left(1)); }));
        }
        {
            // The floor: a key that does nothing (Shift), delivered to a chooser just opened.
            frmKiesKlant chooser(db);
            openChooser(chooser);
            (pause ? idleKeyAfterPause : idleKeyAtOnce)
                .append(timed([&] { QTest::keyClick(chooser.grdKlanten, Qt::Key_Shift); }));
        }
        {
            frmKiesKlant chooser(db);
            ChooserSearch search(db);
            search.around(0, QString(), 0, rowsRead); // prepared, as the chooser's is when it opens
            openChooser(chooser);
            (pause ? seekAfterPause : seekAtOnce)
                .append(timed([&] { search.around(0, word.left(1), 0, rowsRead); }));
        }
    }
    QVector<double> warm;
    for (const QString& filter : filters)
        warm.append(timed([&] { liveSearch(db, filter); }));
    QVector<double> seeks;
    ChooserSearch search(db);
    for (const QString& filter : filters)
        seeks.append(timed([&] { search.around(0, filter, 0, rowsRead); }));
    std::printf("A search reads %d rows (the rows the grid shows and one more).\n", rowsRead);
    const auto slowest = [](const QVector<double>& times) {
        return *std::max_element(times.begin(), times.end());
    };
    std::printf("At the same moment (a chooser just opened):\n");
    report("first keystroke at once (median)", median(atOnce), "live search at once",
           median(liveAtOnce));
    report("first keystroke at once (slowest)", slowest(atOnce), "live search at once",
           median(liveAtOnce));
    report("first keystroke after 0.4 s (median)", median(afterPause), "live search after 0.4 s",
           median(liveAfterPause));
    report("first keystroke after 0.4 s (slowest)", slowest(afterPause),
           "live search after 0.4 s", median(liveAfterPause));
    report("the seek alone at once (median)", median(seekAtOnce), "live search at once",
           median(liveAtOnce));
    report("the seek alone after 0.4 s (median)", median(seekAfterPause),
           "live search after 0.4 s", median(liveAfterPause));
    report("a key that does nothing, at once (median)", median(idleKeyAtOnce),
           "live search at once", median(liveAtOnce));
    report("a key that does nothing, after 0.4 s", median(idleKeyAfterPause),
           "live search after 0.4 s", median(liveAfterPause));
    std::printf("Against the live search in a loop (warm):\n");
    report("first keystroke at once (median)", median(atOnce), "one live search query",
           median(warm));
    report("first keystroke after 0.4 s (median)", median(afterPause), "one live search query",
           median(warm));
    report("further keystrokes (median)", median(later), "one live search query", median(warm));
    report("the chooser's seek alone (median)", median(seeks), "one live search query",
           median(warm));
}

void benchScreenOpening(Database& db) {
    ActiveDatabase = 0;
    const double screen = bench::medianMs([&] {
        frmKlanten clients(db);
        clients.resize(1024, 700);
        clients.show();
        QApplication::processEvents();
    });
    const double bare =
        bench::medianMs([&] { bench::openBareGrid(db, ClientStore::clientIdQuery(0)); });
    report("client screen opening (median)", screen, "bare grid of its list", bare);
}

void benchChooserOpening(Database& db) {
    ActiveDatabase = 0;
    const double screen = bench::medianMs([&] {
        frmKiesKlant chooser(db);
        chooser.show();
        QApplication::processEvents();
    });
    const double bare =
        bench::medianMs([&] { bench::openBareGrid(db, ClientStore::chooserQuery(0)); });
    report("chooser opening (median)", screen, "bare grid of its query", bare);
}

void benchNextNumber(Database& db) {
    Transaction transaction(db); // the taken numbers are rolled back at the end
    QSqlQuery insert = db.prepare(QStringLiteral(
        "INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam) VALUES (?, 0, ?, 'BENCH')"));
    const int first = db.scalar(QStringLiteral("SELECT MAX(IDklant) FROM Klanten")).toInt() + 1;
    for (int n = 1; n <= kTakenNumbers; ++n) {
        insert.addBindValue(first + n);
        insert.addBindValue(QStringLiteral("QZ") +
                            QString::number(n).rightJustified(6, QLatin1Char('0')));
        db.exec(insert);
    }
    ClientStore store(db);
    QVector<double> ours;
    QString number;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer timer;
        timer.start();
        number = store.nextClientNumber(QStringLiteral("QZ"));
        ours.append(timer.nsecsElapsed() / 1e6);
    }
    QElapsedTimer timer;
    timer.start();
    QString counted;
    for (int n = 1;; ++n) {
        const QString candidate =
            QStringLiteral("QZ") + QString::number(n).rightJustified(6, QLatin1Char('0'));
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE klantnummer = ?"),
                      {candidate})
                .toInt() == 0) {
            counted = candidate;
            break;
        }
    }
    const double reference = timer.nsecsElapsed() / 1e6;
    if (counted != number)
        std::printf("MISMATCH: %s against %s\n", qPrintable(number), qPrintable(counted));
    report("next client number, 10,000 taken", median(ours), "counting up, 1 query each",
           reference);
    std::printf("  both give %s\n", qPrintable(number));
}
} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString setting =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("bench.kdt"));
    Database db;
    try {
        if (!openDatabase(setting, db))
            return 1;
        Database::setCurrent(&db);
        std::printf("Database %s: %d rows in Klanten\n", qPrintable(db.target().describe()),
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Klanten")).toInt());
        benchChooserKeystroke(db);
        benchScreenOpening(db);
        benchChooserOpening(db);
        benchNextNumber(db);
    } catch (const DbError& e) {
        std::fprintf(stderr, "bench_clients: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
