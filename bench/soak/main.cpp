// kdt-soak: several desks work on one database at random for a while; then every save they were
// told of is checked against what the database holds.
//   kdt-soak DATABASE [--processes N] [--seconds T] [--clients N] [--pause MS]
// DATABASE is a new SQLite file or an empty PostgreSQL database (postgresql://user@host:port/db).
#include "bench/soak/DeskWork.h"
#include "bench/soak/Invariants.h"
#include "core/Schema.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cstdio>

using namespace kdt;
using namespace kdt::soak;

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// One desk: random work until the time is up.
int runDesk(const QString& setting, int desk, qint64 seconds, int pauseMs,
            const QString& journalPath) {
    Database db;
    QString error;
    if (!db.open(setting, &error)) {
        std::fprintf(stderr, "desk %d: %s\n", desk, qPrintable(error));
        return 1;
    }
    Journal journal(journalPath);
    Desk work{db, QRandomGenerator(quint32(desk * 7919 + QDateTime::currentMSecsSinceEpoch())),
              journal, desk};
    const QList<DeskAction>& actions = deskActions();
    int total = 0;
    for (const DeskAction& action : actions)
        total += action.weight;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer actionClock;
    double longestMs = 0;
    QString longestAction;
    while (clock.elapsed() < seconds * 1000) {
        int pick = work.between(0, total - 1);
        const DeskAction* chosen = &actions.first();
        for (const DeskAction& action : actions) {
            if (pick < action.weight) {
                chosen = &action;
                break;
            }
            pick -= action.weight;
        }
        actionClock.start();
        try {
            chosen->run(work);
        } catch (const DbError& e) {
            journal.write(
                QStringLiteral("error %1: %2").arg(chosen->name, e.message().simplified()));
        }
        const double ms = actionClock.nsecsElapsed() / 1e6;
        if (ms > longestMs) {
            longestMs = ms;
            longestAction = chosen->name;
        }
        if (pauseMs > 0)
            QThread::msleep(pauseMs);
    }
    journal.write(QStringLiteral("longest %1 %2").arg(longestMs, 0, 'f', 1).arg(longestAction));
    return 0;
}

bool prepare(const QString& setting, int clients, const QString& seedJournal) {
    DatabaseTarget target;
    QString error;
    Database db;
    if (!DatabaseTarget::parse(setting, &target, &error) ||
        (target.engine == Engine::SQLite && QFileInfo::exists(target.path)) ||
        !db.openRaw(target, &error)) {
        std::fprintf(stderr, "kdt-soak: %s\n",
                     qPrintable(error.isEmpty() ? setting + " exists already" : error));
        return false;
    }
    if (target.engine == Engine::PostgreSQL &&
        db.scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'")
                .toInt() > 0) {
        std::fprintf(stderr, "kdt-soak: %s is not empty\n", qPrintable(setting));
        return false;
    }
    installSchema(db);
    Journal journal(seedJournal);
    seed(db, clients, journal);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Several desks work on one database at random (new clients, contact transfers, client "
        "edits, subscriptions, payments, account edits and deletes) for a while; then every save "
        "they were told of is checked against the database.");
    parser.addHelpOption();
    parser.addPositionalArgument("DATABASE",
                                 "a new SQLite file or an empty postgresql:// database");
    parser.addOption({"processes", "desks working at once (default 8)", "N", "8"});
    parser.addOption({"seconds", "how long they work (default 60)", "T", "60"});
    parser.addOption({"clients", "clients and contacts to start with (default 200)", "N", "200"});
    parser.addOption({"pause", "each desk's pause after each save, in ms (default 0)", "MS", "0"});
    parser.addOption(
        {"desk", "run as desk N alone, writing its journal (no seeding, no check)", "N"});
    parser.addOption({"journal", "with --desk: the desk's journal", "FILE"});
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString setting = parser.positionalArguments().first();
    const qint64 seconds = parser.value("seconds").toLongLong();
    if (parser.isSet("desk"))
        return runDesk(setting, parser.value("desk").toInt(), seconds,
                       parser.value("pause").toInt(), parser.value("journal"));

    const int processes = parser.value("processes").toInt();
    QTemporaryDir journals;
    const QString seedJournal = journals.filePath("seed.log");
    try {
        if (!prepare(setting, parser.value("clients").toInt(), seedJournal))
            return 1;
    } catch (const DbError& e) {
        std::fprintf(stderr, "kdt-soak: %s\n", qPrintable(e.message()));
        return 1;
    }
    QStringList paths{seedJournal};
    QList<QProcess*> desks;
    for (int d = 1; d <= processes; ++d) {
        paths << journals.filePath(QStringLiteral("desk%1.log").arg(d));
        auto* desk = new QProcess(&app);
        desk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        desk->start(QCoreApplication::applicationFilePath(),
                    {setting, "--desk", QString::number(d), "--seconds", QString::number(seconds),
                     "--pause", parser.value("pause"), "--journal", paths.last()});
        desks << desk;
    }
    int failedDesks = 0;
    for (QProcess* desk : desks)
        if (!desk->waitForFinished(int(seconds * 1000 + 600000)) || desk->exitCode() != 0)
            ++failedDesks;

    Database db;
    QString error;
    if (!db.open(setting, &error)) {
        std::fprintf(stderr, "kdt-soak: %s\n", qPrintable(error));
        return 1;
    }
    const SoakReport report = checkSoak(db, paths);
    // The seed's rows are checked with the rest but are no desk's saves.
    const SoakReport seeded = checkSoak(db, {seedJournal});
    int saves = 0;
    QStringList kinds;
    for (auto it = report.saves.cbegin(); it != report.saves.cend(); ++it) {
        const int desks = it.value() - seeded.saves.value(it.key());
        saves += desks;
        kinds << QStringLiteral("%1 %2").arg(it.key()).arg(desks);
    }
    out() << "kdt-soak on " << db.target().describe();
    if (db.engine() == Engine::SQLite)
        out() << " (journal mode " << db.scalar("PRAGMA journal_mode").toString() << ")";
    out() << "\n"
          << "processes: " << processes << " (failed: " << failedDesks << ")\n"
          << "minutes: " << QString::number(seconds / 60.0, 'f', 2) << "\n"
          << "saves: " << saves << " (" << kinds.join(", ") << ")\n"
          << "refused as removed or changed at another desk: " << report.refused << "\n"
          << "errors shown to the desks: " << report.errors.size() << "\n"
          << "longest action of a desk (its waits included): "
          << QString::number(report.longestMs, 'f', 1) << " ms (" << report.longestAction << ")\n";
    for (const QString& e : report.errors.mid(0, 10))
        out() << "  " << e << "\n";
    out() << "invariants checked: " << report.checks << "\n"
          << "violations: " << report.violations.size() << "\n";
    for (const QString& v : report.violations.mid(0, 50))
        out() << "  " << v << "\n";
    out().flush();
    return report.violations.isEmpty() && report.errors.isEmpty() && failedDesks == 0 ? 0 : 1;
}
