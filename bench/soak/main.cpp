// kdt-soak: several desks work on one database at random for a while; then every save they were
// told of is checked against what the database holds.
//   kdt-soak DATABASE [--processes N] [--seconds T] [--clients N] [--pause MS]
//            [--figures FILE] [--against FILE]
// DATABASE is a new SQLite file or an empty PostgreSQL database (postgresql://user@host:port/db).
// Besides the check it reports the saves per second, each kind of save's median and 99th
// percentile time, each desk process's memory and, on PostgreSQL, the server's connections and
// the lock waits seen while the desks worked. --figures keeps each kind's times in a file;
// --against sets this run's 99th percentiles beside those of such a file (a run with fewer desks).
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
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>

using namespace kdt;
using namespace kdt::soak;

namespace {

// One stream shared by the report functions, so their text keeps its order. It is buffered; main
// flushes it at the end.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// The desk process writes this file and the parent reads it, so both take the name from here:
// "desk1.log" gives "desk1.log.times".
QString timesPath(const QString& journalPath) {
    return journalPath + QStringLiteral(".times");
}

// "VmHWM" (the peak) and "VmRSS" of this process, in kB.
QString memoryLine() {
    // Where /proc cannot be read, the line carries no values and readDeskFigures takes both as 0.
    QFile status(QStringLiteral("/proc/self/status"));
    QStringList values;
    if (status.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:") || line.startsWith("VmRSS:"))
                values << QString::fromLatin1(line.mid(6).trimmed().split(' ').first());
    // The kernel lists VmHWM before VmRSS, and readDeskFigures relies on that order: field 1 is
    // the peak, field 2 the resident size.
    return QStringLiteral("memory\t") + values.join(QLatin1Char('\t'));
}

// One desk: random work until the time is up. Each save's time goes to the journal's ".times"
// file ("kind<TAB>ms"), and at the end the process's memory.
int runDesk(const QString& setting, int desk, qint64 seconds, int pauseMs,
            const QString& journalPath) {
    Database db;
    QString error;
    if (!db.open(setting, &error)) {
        std::fprintf(stderr, "desk %d: %s\n", desk, qPrintable(error));
        return 1;
    }
    Journal journal(journalPath);
    // The desk's number keeps the seeds of desks started in the same millisecond apart; the clock
    // makes every run different. The Desk holds references, so db and journal must outlive it.
    Desk work{db, QRandomGenerator(quint32(desk * 7919 + QDateTime::currentMSecsSinceEpoch())),
              journal, desk};
    const QList<DeskAction>& actions = deskActions();
    int total = 0;
    for (const DeskAction& action : actions)
        total += action.weight;
    QStringList times;
    QElapsedTimer clock;
    clock.start();
    double longestMs = 0;
    QString longestAction;
    // The time is looked at only between actions: one begun just before the end still runs to its
    // finish.
    while (clock.elapsed() < seconds * 1000) {
        // A pick by weight: with weights 3, 1 and 2 the total is 6 and the pick 0 to 5. A pick of
        // 4 passes the first (4 - 3 = 1) and the second (1 - 1 = 0), and falls in the third. Both
        // bounds of between() are included, hence total - 1.
        int pick = work.between(0, total - 1);
        const DeskAction* chosen = &actions.first();
        for (const DeskAction& action : actions) {
            if (pick < action.weight) {
                chosen = &action;
                break;
            }
            pick -= action.weight;
        }
        // Compared after the action, to tell whether it wrote anything to the journal.
        const int linesBefore = journal.lines();
        QElapsedTimer saveClock;
        saveClock.start();
        // A database failure is journaled and the desk works on, as a user would after the
        // message. Only DbError is caught; simplified() folds line breaks, since the journal holds
        // one record a line.
        try {
            chosen->run(work);
        } catch (const DbError& e) {
            journal.write(
                QStringLiteral("error %1: %2").arg(chosen->name, e.message().simplified()));
        }
        const double ms = saveClock.nsecsElapsed() / 1e6;
        // The longest action counts whatever came of it, also one that failed, was refused or
        // found nothing to do.
        if (ms > longestMs) {
            longestMs = ms;
            longestAction = chosen->name;
        }
        // Only an action that wrote to the journal and did not end in an error or refusal is timed
        // as a save. It is kept under the action's name, once, however many lines it wrote.
        if (journal.lines() > linesBefore && journal.lastKind() != QLatin1String("error") &&
            journal.lastKind() != QLatin1String("refused"))
            times << QStringLiteral("%1\t%2").arg(chosen->name).arg(ms, 0, 'f', 3);
        // The pause comes after the clock was read, so it is in no save's time.
        if (pauseMs > 0)
            QThread::msleep(pauseMs);
    }
    journal.write(QStringLiteral("longest %1 %2").arg(longestMs, 0, 'f', 1).arg(longestAction));
    // The times are held in memory and written once the work is over, so that writing them does
    // not slow the saves measured. A desk that dies before this leaves no figures.
    QFile file(timesPath(journalPath));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(
            (times.join(QLatin1Char('\n')) + QLatin1Char('\n') + memoryLine() + QLatin1Char('\n'))
                .toUtf8());
    return 0;
}

// Makes the database the desks will share: opened without a schema, given one, then seeded. It
// returns false with a message when the target cannot be used; a DbError from the later steps goes
// to main.
bool prepare(const QString& setting, int clients, const QString& seedJournal) {
    DatabaseTarget target;
    QString error;
    Database db;
    // The order matters: the file is looked for before openRaw, because opening a SQLite database
    // can create it. When the file exists no error text has been set, and that is how the message
    // below tells this case from the others.
    if (!DatabaseTarget::parse(setting, &target, &error) ||
        (target.engine == Engine::SQLite && QFileInfo::exists(target.path)) ||
        !db.openRaw(target, &error)) {
        std::fprintf(stderr, "kdt-soak: %s\n",
                     qPrintable(error.isEmpty() ? setting + " exists already" : error));
        return false;
    }
    // A PostgreSQL database exists before the run, so it is its public schema that must hold no
    // tables.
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

// Takes the value at index size * fraction of the sorted list, without interpolating. Of 10
// values, 0.5 gives index 5 (the sixth), 0.99 gives 9.9, cut to 9, and 1.0 gives 10, held to 9:
// the largest. An empty list gives 0. The list is a copy, so sorting leaves the caller's order
// alone.
double percentile(QList<double> values, double fraction) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(qsizetype(values.size() * fraction), values.size() - 1));
}

// What the desks' ".times" files say: each kind's save times, and each desk's memory.
struct DeskFigures {
    // By action name; the map's order is also the order of the lines in the reports.
    QMap<QString, QList<double>> times;
    // Filled together with residentKb, one value for each memory line read.
    QList<int> peakKb;
    QList<int> residentKb;
};

DeskFigures readDeskFigures(const QStringList& journalPaths) {
    DeskFigures figures;
    for (const QString& path : journalPaths) {
        QFile file(timesPath(path));
        // A desk that left no file is passed over, so the figures cover the desks that finished.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            // Skips the empty pieces, such as the one after the last line break.
            if (f.size() < 2)
                continue;
            // The memory line shares the file with the times, so no action may be called "memory"
            // or have a tab in its name.
            if (f.first() == QLatin1String("memory")) {
                figures.peakKb << f.value(1).toInt();
                figures.residentKb << f.value(2).toInt();
            } else {
                figures.times[f.first()] << f.value(1).toDouble();
            }
        }
    }
    return figures;
}

// The server's side while the desks work (PostgreSQL): connections to the soaked database and
// in all, and statements waiting for a lock; the highest seen.
struct ServerFigures {
    int maxConnections = 0; // the server's setting
    int connections = 0;
    int allConnections = 0;
    int lockWaits = 0;
    int samples = 0;
};

// Keeps the highest of each count on its own, so the three may come from different samples. The
// watcher's own connection is counted, and pg_locks covers the whole server, not just this
// database. Waits that begin and end between two samples are not seen.
void sampleServer(Database& db, ServerFigures& figures) {
    // A failed sample is dropped and not counted; the soak itself does not depend on it.
    try {
        QSqlQuery row = db.run(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()), "
            "(SELECT COUNT(*) FROM pg_stat_activity WHERE backend_type = 'client backend'), "
            "(SELECT COUNT(*) FROM pg_locks WHERE NOT granted)"));
        if (!row.next())
            return;
        figures.connections = std::max(figures.connections, row.value(0).toInt());
        figures.allConnections = std::max(figures.allConnections, row.value(1).toInt());
        figures.lockWaits = std::max(figures.lockWaits, row.value(2).toInt());
        ++figures.samples;
    } catch (const DbError&) {
    }
}

// Each kind's count, median and 99th percentile in ms, one kind a line, tab-separated.
void writeFigures(const DeskFigures& desks, const QString& path, int processes) {
    QFile file(path);
    // Failing to write the file is only told; it does not change the exit code.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "kdt-soak: cannot write %s\n", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    // This line has two fields and the kinds' lines four; compareFigures tells them apart by that.
    stream << "processes\t" << processes << "\n";
    for (auto it = desks.times.cbegin(); it != desks.times.cend(); ++it)
        stream << it.key() << "\t" << it->size() << "\t" << percentile(*it, 0.5) << "\t"
               << percentile(*it, 0.99) << "\n";
}

// The 99th percentile of each kind against the one in the file of an earlier run: both, and
// how many times this run's is the other's.
void compareFigures(const DeskFigures& desks, const QString& path, int processes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "kdt-soak: cannot read %s\n", qPrintable(path));
        return;
    }
    int baseProcesses = 0;
    QMap<QString, double> baseP99;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() == 2 && f.first() == QLatin1String("processes"))
            baseProcesses = f.value(1).toInt();
        else if (f.size() >= 4)
            baseP99.insert(f.first(), f.value(3).toDouble());
    }
    out() << "p99 in ms at " << processes << " desks against " << baseProcesses << " (" << path
          << "; ratio):\n";
    // Goes by the kinds of this run; a kind found only in the file is not shown.
    for (auto it = desks.times.cbegin(); it != desks.times.cend(); ++it) {
        const double here = percentile(*it, 0.99);
        const auto base = baseP99.constFind(it.key());
        out() << "  " << it.key().leftJustified(18) << " "
              << QString::number(here, 'f', 2).rightJustified(9) << " ";
        // Without an earlier value above 0 there is no ratio to give. Otherwise 30 ms here against
        // 12 ms there shows 2.50 x.
        if (base == baseP99.cend() || *base <= 0)
            out() << "        -         -\n";
        else
            out() << QString::number(*base, 'f', 2).rightJustified(9) << " "
                  << QString::number(here / *base, 'f', 2).rightJustified(8) << " x\n";
    }
}

void reportFigures(const DeskFigures& desks, const ServerFigures& server, bool postgres,
                   qint64 seconds) {
    // Counts timed actions, which can differ from the journal lines main counts as saves, since
    // one action may write several.
    int saves = 0;
    for (const QList<double>& times : desks.times)
        saves += int(times.size());
    // Divides by the time asked for, not the time the desks really took.
    out() << "saves per second: " << QString::number(saves / double(seconds), 'f', 1) << " ("
          << saves << " timed saves in " << seconds << " s)\n"
          << "save times in ms (count, median, p99, slowest):\n";
    for (auto it = desks.times.cbegin(); it != desks.times.cend(); ++it)
        out() << "  " << it.key().leftJustified(18) << " "
              << QString::number(it->size()).rightJustified(7) << " "
              << QString::number(percentile(*it, 0.5), 'f', 2).rightJustified(9) << " "
              << QString::number(percentile(*it, 0.99), 'f', 2).rightJustified(9) << " "
              << QString::number(percentile(*it, 1.0), 'f', 2).rightJustified(9) << "\n";
    QStringList peaks;
    for (const int kb : desks.peakKb)
        peaks << QString::number(kb / 1024.0, 'f', 1);
    // As doubles, so that percentile() can give the median and the largest.
    QList<double> resident;
    for (const int kb : desks.residentKb)
        resident << kb / 1024.0;
    out() << "desk memory, MB: peak of each desk: " << peaks.join(QLatin1Char(' ')) << "\n"
          << "  resident at the end: median " << QString::number(percentile(resident, 0.5), 'f', 1)
          << ", largest " << QString::number(percentile(resident, 1.0), 'f', 1) << "\n";
    if (postgres)
        out() << "server: max_connections " << server.maxConnections
              << "; most connections seen to this database " << server.connections
              << ", client connections in all " << server.allConnections
              << "; most statements waiting for a lock at once " << server.lockWaits << " ("
              << server.samples << " samples)\n";
}

} // namespace

// The program plays two parts. Started by a user, it seeds the database, starts itself once per
// desk with --desk, waits, then checks and reports. Started with --desk it only works and writes
// its journal.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Several desks work on one database at random (new clients, contact transfers, client "
        "edits, subscriptions, payments, account edits and deletes, pigeon entry's Subscribe, "
        "Subscribing's band saves) for a while; then every save "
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
    parser.addOption({"figures", "keep each kind's count, median and p99 in FILE", "FILE"});
    parser.addOption(
        {"against", "set each kind's p99 beside the one of FILE (written by --figures)", "FILE"});
    parser.process(app);
    // showHelp ends the process with exit code 2, so the one argument is there from here on.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString setting = parser.positionalArguments().first();
    const qint64 seconds = parser.value("seconds").toLongLong();
    // Must come before prepare(), which would refuse the database the parent has already filled.
    if (parser.isSet("desk"))
        return runDesk(setting, parser.value("desk").toInt(), seconds,
                       parser.value("pause").toInt(), parser.value("journal"));

    const int processes = parser.value("processes").toInt();
    // The directory and the journals in it are removed when main returns, so all reading of them
    // has to happen before.
    QTemporaryDir journals;
    const QString seedJournal = journals.filePath("seed.log");
    try {
        // Finished before any desk starts; prepare's own connection and journal are closed by
        // then.
        if (!prepare(setting, parser.value("clients").toInt(), seedJournal))
            return 1;
    } catch (const DbError& e) {
        std::fprintf(stderr, "kdt-soak: %s\n", qPrintable(e.message()));
        return 1;
    }
    // The seed's journal stays first: the check reads it with the others, and paths.mid(1) later
    // leaves it out because it has no times.
    QStringList paths{seedJournal};
    QList<QProcess*> desks;
    for (int d = 1; d <= processes; ++d) {
        paths << journals.filePath(QStringLiteral("desk%1.log").arg(d));
        auto* desk = new QProcess(&app);
        // What a desk prints on stderr, such as a failure to open the database, appears on this
        // process's own stderr.
        desk->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Real processes rather than threads: each desk has its own connection and its own memory
        // to report.
        desk->start(QCoreApplication::applicationFilePath(),
                    {setting, "--desk", QString::number(d), "--seconds", QString::number(seconds),
                     "--pause", parser.value("pause"), "--journal", paths.last()});
        desks << desk;
    }
    // While the desks work, the server is looked at once a second.
    ServerFigures server;
    const bool postgres = setting.startsWith(QLatin1String("postgresql:"));
    Database watcher;
    QString watchError;
    // If the watcher cannot connect, the run goes on without samples and max_connections stays 0.
    if (postgres && watcher.open(setting, &watchError))
        server.maxConnections = watcher
                                    .scalar(QStringLiteral("SELECT setting FROM pg_settings "
                                                           "WHERE name = 'max_connections'"))
                                    .toInt();
    // One limit for all desks together: the working time plus ten minutes, so 660 s for a run of
    // 60 s.
    QElapsedTimer deadline;
    deadline.start();
    for (QProcess* desk : desks) {
        while (desk->state() != QProcess::NotRunning &&
               deadline.elapsed() < seconds * 1000 + 600000) {
            // No event loop runs here, so this wait is what notices the desk's end. Its limit of
            // one second also sets the pace of the samples.
            desk->waitForFinished(1000);
            if (watcher.isOpen())
                sampleServer(watcher, server);
        }
    }
    watcher.close();
    int failedDesks = 0;
    // Failed means still running past the limit, crashed, or ended with another code than 0.
    // Database errors met while working do not count here; they reach the report through the
    // journals.
    for (QProcess* desk : desks)
        if (desk->state() != QProcess::NotRunning || desk->exitStatus() != QProcess::NormalExit ||
            desk->exitCode() != 0)
            ++failedDesks;

    Database db;
    QString error;
    if (!db.open(setting, &error)) {
        std::fprintf(stderr, "kdt-soak: %s\n", qPrintable(error));
        return 1;
    }
    // Only right once the desks have stopped: their journals are then complete and the rows no
    // longer change.
    const SoakReport report = checkSoak(db, paths);
    // The seed's rows are checked with the rest but are no desk's saves.
    const SoakReport seeded = checkSoak(db, {seedJournal});
    int saves = 0;
    QStringList kinds;
    for (auto it = report.saves.cbegin(); it != report.saves.cend(); ++it) {
        // The desks' own share of a kind: 230 "client" lines in all, 200 of them from the seed,
        // leave 30.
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
    // Only the first ten are listed, and below only the first 50 violations; the counts give the
    // full number.
    for (const QString& e : report.errors.mid(0, 10))
        out() << "  " << e << "\n";
    out() << "invariants checked: " << report.checks << "\n"
          << "violations: " << report.violations.size() << "\n";
    for (const QString& v : report.violations.mid(0, 50))
        out() << "  " << v << "\n";
    const DeskFigures figures = readDeskFigures(paths.mid(1));
    reportFigures(figures, server, postgres, seconds);
    // Written before the comparison, so --figures and --against need different files: with the
    // same one this run would be set against itself.
    if (parser.isSet("figures"))
        writeFigures(figures, parser.value("figures"), processes);
    if (parser.isSet("against"))
        compareFigures(figures, parser.value("against"), processes);
    out().flush();
    // Refusals do not fail the run, since they are an expected outcome when desks share rows; a
    // violation, an error or a failed desk does.
    return report.violations.isEmpty() && report.errors.isEmpty() && failedDesks == 0 ? 0 : 1;
}
