// Benchmarks of the pigeon stores:
//   - changing the selected pigeon of the current-pigeons list: its results in the four
//     categories asked in one statement with the pigeon in the WHERE clause, against the four
//     category queries run bare (prepared once) with the pigeon in the WHERE clause, and for
//     reference the grouped form that keeps the pigeon with HAVING (numbers in the text);
//   - a Subscribe of 100 pigeons through PigeonStore (pigeon, owner row and change message each,
//     DuivenIn raised, one transaction) against a bare insert of the same rows in one
//     transaction.
// Usage: bench_pigeons [DATABASE]
//   DATABASE: a file path or postgresql://user@host:port/dbname of a database made by
//   "kdt-db bench" (a pigeon with 200 races in each category among 1,000,000 results). Without
//   it, kdt-db makes one in a temporary file. The stored pigeons are removed again after each
//   round, so the database is left as it was.
#include "core/Database.h"
#include "core/RecordIdentity.h"
#include "pigeons/store/CurrentPigeonsStore.h"
#include "pigeons/store/PigeonStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace kdt;

namespace {

// Pigeons stored in each round. The bare side writes three rows for each of them, so 300 inserts a
// round.
constexpr int kStoredPigeons = 100;

// Runs the action once untimed and then the given number of times, and returns the median in
// milliseconds. The runs must be at least 1, or there is no element to return. With 15 runs the
// action is carried out 16 times.
double medianMs(int runs, const std::function<void()>& action,
                const std::function<void()>& after = {}) {
    action(); // warm-up
    // An empty function tests false, so callers with nothing to undo leave the argument out. The
    // warm-up is undone as well, or the first timed run would start from different tables.
    if (after)
        after();
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        // The time is taken before the undo step, which therefore costs nothing in the result.
        times << timer.nsecsElapsed() / 1e6;
        if (after)
            after();
    }
    std::sort(times.begin(), times.end());
    // Of 101 sorted times this is the one at index 50. With an even number of runs it is the upper
    // of the two middle ones.
    return times[times.size() / 2];
}

// Prints one line with the ratio of ours to the reference, or 0.00 when the reference is not above
// zero. The goal is text added to the line; nothing is checked against it.
void report(const QString& what, double ours, const char* referenceName, double reference,
            const char* goal = "") {
    std::printf("%-46s ours %9.3f ms   %-22s %9.3f ms   ratio %.2f%s\n", qPrintable(what), ours,
                referenceName, reference, reference > 0 ? ours / reference : 0.0, goal);
    std::fflush(stdout);
}

// The joins are shared by the WHERE and the HAVING form, so these differ only in how the pigeon is
// picked. The closing space matters, since further clauses are appended directly.
const char* kResultsFrom =
    "FROM WedstrijdDetail INNER JOIN Wedstrijd ON WedstrijdDetail.IDWedstrijd = "
    "Wedstrijd.IDWedstrijd INNER JOIN Losplaats ON Wedstrijd.IDLocation = Losplaats.IDLosplaats "
    "INNER JOIN LosplaatsCodering ON Losplaats.Codering = LosplaatsCodering.IDCode ";
// Five columns, the number that readAll fetches from each row. A change here has to be made there
// too.
const char* kAggregates =
    "SELECT WedstrijdDetail.IDDuif, Min(WedstrijdDetail.KDTPLaats) AS BestePlaatsKDT, "
    "Sum(WedstrijdDetail.KDTPunten) AS TotaalPunten, Min(WedstrijdDetail.Plaats) AS BestePlaats, "
    "Count(WedstrijdDetail.IDWedstrijdDetail) AS TotaalGevlogen ";

// Fetches the values and drops them, so that the reference time includes reading the rows and not
// just running the statement.
void readAll(QSqlQuery& query) {
    while (query.next())
        for (int column = 0; column < 5; ++column)
            query.value(column);
}

void benchSelection(Database& db, qint32 pigeon, const QString& label) {
    // Made outside the timed action, so the figure covers results() and not setting up the store.
    CurrentPigeonsStore store(db);
    const double ours = medianMs(101, [&] { store.results(pigeon); });

    // One prepared statement for each category, made before the timing starts, so a timed run only
    // binds, executes and reads. The category is a parameter, which makes the four texts equal.
    QList<QSqlQuery> categories;
    for (int r = 1; r <= 4; ++r)
        categories << db.prepare(QLatin1String(kAggregates) + QLatin1String(kResultsFrom) +
                                 QStringLiteral("WHERE LosplaatsCodering.IDCode = ? AND "
                                                "WedstrijdDetail.IDDuif = ? "
                                                "GROUP BY WedstrijdDetail.IDDuif"));
    const double bare = medianMs(101, [&] {
        for (int r = 1; r <= 4; ++r) {
            // Categories count from 1 and the list from 0, so category 4 uses the entry at index
            // 3.
            QSqlQuery& query = categories[r - 1];
            // Positions follow the question marks in the text: 0 is the category code, 1 the
            // pigeon.
            query.bindValue(0, r);
            query.bindValue(1, pigeon);
            db.exec(query);
            readAll(query);
        }
    });
    report(label, ours, "4 queries, WHERE", bare, " (goal at most 1.0)");

    // HAVING picks the pigeon after grouping, so the engine may have to add up every pigeon of the
    // category first. Three runs keep this slow form short. Its statements are built anew in each
    // run, so parsing is part of the time.
    const double having = medianMs(3, [&] {
        for (int r = 1; r <= 4; ++r) {
            QSqlQuery query(db.connection());
            query.exec(QLatin1String(kAggregates) + QLatin1String(kResultsFrom) +
                       QStringLiteral(" WHERE LosplaatsCodering.IDCode = %1").arg(r) +
                       QStringLiteral(" GROUP BY WedstrijdDetail.IDDuif") +
                       QStringLiteral(" HAVING WedstrijdDetail.IDDuif=%1").arg(pigeon));
            readAll(query);
        }
    });
    report(label, ours, "4 queries, HAVING", having);
}

// Where the stored rows go, and how to take them out again.
struct StoreScene {
    // Held by reference, so the database must outlive the scene.
    Database& db;
    PigeonEntryTarget target;
    // The highest numbers in use before anything is stored. Rows above them count as the
    // benchmark's own, which is how removeStored finds them.
    qint32 maxDuif = 0;
    qint32 maxEigenaar = 0;
    qint32 maxMessage = 0;
    int duivenIn = 0;

    explicit StoreScene(Database& database) : db(database) {
        target.clientId = db.scalar(QStringLiteral("SELECT MIN(IDklant) FROM Klanten")).toInt();
        target.housingId = db.scalar(QStringLiteral("SELECT MIN(IDHok) FROM Hok")).toInt();
        target.subscriptionId =
            db.scalar(QStringLiteral("SELECT MIN(IDInschrijving) FROM Inschrijving")).toInt();
        // MIN over an empty table is NULL and reads as 0, so 0 means that there is no subscription
        // yet. One is then made for the client, because both sides raise DuivenIn on an existing
        // row.
        if (target.subscriptionId == 0)
            target.subscriptionId = insertNumbered(db, Numbered::Inschrijving,
                                                   {{QStringLiteral("IDklant"), target.clientId}});
        // These marks have to be read before the first store; read later, they would shield stored
        // pigeons from removal.
        maxDuif = highest("IDDuif", "Duiven");
        maxEigenaar = highest("IDEigenaar", "Eigenaar");
        maxMessage = highest("IDmessage", "InternetMessage");
        // The starting count of the subscription, kept so that it can be put back after each
        // round.
        duivenIn = db.scalar(QStringLiteral("SELECT DuivenIn FROM Inschrijving WHERE "
                                            "IDInschrijving = ?"),
                             {target.subscriptionId})
                       .toInt();
    }
    // COALESCE turns the NULL of an empty table into 0, so numbering starts at 1. Table and column
    // names cannot be bound as parameters, so they are put into the text; the callers here pass
    // fixed names.
    qint32 highest(const char* id, const char* table) {
        return db
            .scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                        .arg(QLatin1String(id), QLatin1String(table)))
            .toInt();
    }
    // Takes a round out again by number: with a highest pigeon of 5000, pigeons 5001 to 5100 go.
    // This relies on nothing else adding rows to these tables while the benchmark runs, as such
    // rows would be deleted too.
    void removeStored() {
        Transaction transaction(db);
        // Messages and owner rows carry a pigeon's number, so they go before the pigeons and no
        // row is left pointing at a deleted one.
        db.run(QStringLiteral("DELETE FROM InternetMessage WHERE IDmessage > ?"), {maxMessage});
        db.run(QStringLiteral("DELETE FROM Eigenaar WHERE IDEigenaar > ?"), {maxEigenaar});
        db.run(QStringLiteral("DELETE FROM Duiven WHERE IDDuif > ?"), {maxDuif});
        // The remembered count is written back rather than 100 subtracted, so the result does not
        // depend on how many pigeons the round added.
        db.run(QStringLiteral("UPDATE Inschrijving SET DuivenIn = ? WHERE IDInschrijving = ?"),
               {duivenIn, target.subscriptionId});
        transaction.commit();
    }
};

// Builds the same list on every call, with values that follow from the index alone, so both sides
// store equal data.
QList<ListedPigeon> pigeonList() {
    QList<ListedPigeon> list;
    for (int i = 0; i < kStoredPigeons; ++i) {
        ListedPigeon listed;
        NewPigeonSlot& p = listed.pigeon;
        // Pigeons 0, 3, 6 and so on get 128, the others 5, which is bits 4 and 1 together.
        p.raceCategories = i % 3 ? 5 : 128;
        // Padded to seven digits, so pigeon 42 gets F0000042. Code and badge differ for each
        // pigeon in the list.
        p.transponderCode = QStringLiteral("F%1").arg(i, 7, 10, QLatin1Char('0'));
        p.year = QStringLiteral("26");
        p.countryCode = QStringLiteral("BE");
        p.badge = QStringLiteral("%1").arg(7000000 + i);
        // Three in four have a null name and every second one a null birth date, so the missing
        // values are part of the measure too.
        p.name = i % 4 ? QString() : QStringLiteral("BLUE %1").arg(i);
        p.dateOfBirth = i % 2 ? QString() : QStringLiteral("14/03/2026");
        p.colourId = 1 + i % 10;
        p.sexId = 1 + i % 3;
        list << listed;
    }
    return list;
}

// The same rows written with statements prepared once, numbers read once.
void bareInsert(StoreScene& scene, const QList<ListedPigeon>& list) {
    Database& db = scene.db;
    // Converted once for the whole round and used for the change date, the since date and the
    // owner row's date.
    const QVariant today = db.dateValue(QDate::currentDate());
    Transaction transaction(db);
    // Read once and then counted up in memory, so no number is looked up per row. After a clean-up
    // these are the scene's own marks again.
    qint32 duif = scene.highest("IDDuif", "Duiven");
    qint32 eigenaar = scene.highest("IDEigenaar", "Eigenaar");
    qint32 message = scene.highest("IDmessage", "InternetMessage");
    // The 17 question marks stand in the order of the columns; pigeonValues below must keep that
    // order, since binding goes by position.
    QSqlQuery pigeonRow = db.prepare(QStringLiteral(
        "INSERT INTO Duiven (IDDuif, Landcode, RingCode, ELCode, Naam, Jaar, Ringcompleet, "
        "GeboorteDatum, LaatsteWijziging, Sinds, IDGeslacht, IDKleur, IDstatus, IDHok, "
        "IDEigenaar, ReserveDuif, InzetWedstrijd) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery ownerRow =
        db.prepare(QStringLiteral("INSERT INTO Eigenaar (IDEigenaar, IDDuif, IDklant, Datum, "
                                  "Verkoop) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery messageRow = db.prepare(
        QStringLiteral("INSERT INTO InternetMessage (IDmessage, IDrecord, TabelNaam, TX, Ack, "
                       "Actie) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const ListedPigeon& listed : list) {
        const NewPigeonSlot& p = listed.pigeon;
        // A null text gives an invalid date, which is passed to dateValue like the others.
        const QDate birth = QDate::fromString(p.dateOfBirth, QStringLiteral("dd/MM/yyyy"));
        // The number is raised before use: after a highest of 5000 the first pigeon is 5001, and
        // the owner and message rows below reuse it. The full ring reads like BE26-7000000.
        // IDEigenaar in this table takes the client's number, not that of the Eigenaar row.
        const QVariantList pigeonValues{++duif,
                                        p.countryCode,
                                        p.badge,
                                        p.transponderCode,
                                        p.name.isNull() ? QStringLiteral("") : p.name,
                                        p.year,
                                        p.countryCode + p.year + QLatin1Char('-') + p.badge,
                                        db.dateValue(birth),
                                        today,
                                        today,
                                        p.sexId,
                                        p.colourId,
                                        listed.statusId,
                                        scene.target.housingId,
                                        scene.target.clientId,
                                        false,
                                        p.raceCategories};
        for (int i = 0; i < pigeonValues.size(); ++i)
            pigeonRow.bindValue(i, pigeonValues[i]);
        db.exec(pigeonRow);
        // The last value is a null of type text, so Verkoop is stored as NULL.
        const QVariantList ownerValues{++eigenaar, duif, scene.target.clientId, today,
                                       QVariant(QMetaType::fromType<QString>())};
        for (int i = 0; i < ownerValues.size(); ++i)
            ownerRow.bindValue(i, ownerValues[i]);
        db.exec(ownerRow);
        const QVariantList messageValues{++message, duif,  QStringLiteral("DUIVEN"),
                                         false,     false, QStringLiteral("A")};
        for (int i = 0; i < messageValues.size(); ++i)
            messageRow.bindValue(i, messageValues[i]);
        db.exec(messageRow);
    }
    // Raised once by the length of the list, 100 here, instead of once for each pigeon.
    db.run(QStringLiteral("UPDATE Inschrijving SET DuivenIn = DuivenIn + ? WHERE "
                          "IDInschrijving = ?"),
           {qint32(list.size()), scene.target.subscriptionId});
    // The commit lies inside the timed action, so the cost of making the rows permanent is
    // counted.
    transaction.commit();
}

void benchSubscribe(Database& db) {
    // Must be built before the first store, as it remembers the state that cleanUp goes back to.
    StoreScene scene(db);
    const QList<ListedPigeon> list = pigeonList();
    PigeonStore store(db);
    // Runs after the warm-up and after each timed round, so both sides begin each round with the
    // same rows in the tables.
    const auto cleanUp = [&] { scene.removeStored(); };
    const double ours = medianMs(
        15, [&] { store.subscribe(list, scene.target); }, cleanUp);
    const double bare = medianMs(
        15, [&] { bareInsert(scene, list); }, cleanUp);
    report(QStringLiteral("Subscribe of %1 pigeons").arg(kStoredPigeons), ours, "bare inserts",
           bare, " (goal at most 1.5)");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Declared before the database object and so destroyed after it; the folder and a database
    // made in it are removed last.
    QTemporaryDir folder;
    QString setting = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (setting.isEmpty()) {
        setting = folder.filePath(QStringLiteral("bench.mdb"));
        std::printf("Making the benchmark database %s with kdt-db ...\n", qPrintable(setting));
        std::fflush(stdout);
        QProcess kdtDb;
        kdtDb.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kdt-db"),
                    {QStringLiteral("bench"), setting});
        // -1 waits without limit, because filling the database can take longer than the default 30
        // s. A tool that cannot start also ends up here, as the wait then returns false.
        if (!kdtDb.waitForFinished(-1) || kdtDb.exitCode() != 0) {
            std::fprintf(stderr, "bench_pigeons: kdt-db failed: %s\n", kdtDb.readAll().constData());
            return 1;
        }
    }
    Database db;
    QString error;
    if (!db.open(setting, &error)) {
        std::fprintf(stderr, "bench_pigeons: %s\n", qPrintable(error));
        return 1;
    }
    try {
        // The first row is the pigeon with the most results; among equals the lowest number wins,
        // so the choice is the same on each run.
        const qint32 busiest =
            db.scalar(QStringLiteral("SELECT IDDuif FROM WedstrijdDetail GROUP BY IDDuif "
                                     "ORDER BY COUNT(*) DESC, IDDuif"))
                .toInt();
        // The highest pigeon number that has results. It is picked without looking at how many,
        // which is why the counts of both pigeons are printed.
        const qint32 typical =
            db.scalar(QStringLiteral("SELECT MAX(IDDuif) FROM WedstrijdDetail")).toInt();
        std::printf("Engine: %s; %d results; pigeon %d with %d results, pigeon %d with %d\n",
                    db.engine() == Engine::SQLite ? "SQLite" : "PostgreSQL",
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM WedstrijdDetail")).toInt(),
                    busiest,
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM WedstrijdDetail WHERE IDDuif "
                                             "= ?"),
                              {busiest})
                        .toInt(),
                    typical,
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM WedstrijdDetail WHERE IDDuif "
                                             "= ?"),
                              {typical})
                        .toInt());
        // The reading benchmarks come first, so they see the tables before Subscribe has written
        // and deleted rows.
        benchSelection(db, busiest, QStringLiteral("Selected pigeon %1 (busiest)").arg(busiest));
        benchSelection(db, typical, QStringLiteral("Selected pigeon %1").arg(typical));
        benchSubscribe(db);
    } catch (const DbError& e) {
        std::fprintf(stderr, "bench_pigeons: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
