// bench_backupspeed [--runs N] [DATABASE] [POSTGRESQL-SERVER]
//   The time of `kdt-db backup` and `kdt-db restore` against the engine's own tools on the same
//   rows: on SQLite `sqlite3 DATABASE .dump` and sqlite3 reading that dump into a new file; on
//   PostgreSQL `pg_dump -Fc` and `pg_restore` of that dump into a new database. Every run of
//   each, the median, the fastest and the slowest of both sides and the ratio of the medians.
//   Goals: a backup at most 2 x the dump, a restore at most 1.2 x the engine's own load, with
//   all the checks a restore makes. DATABASE defaults to a temporary SQLite file that kdt-db
//   bench fills (200,000 pigeons, 1,000,000 results). With POSTGRESQL-SERVER
//   (postgresql://postgres@127.0.0.1:5432/postgres, a role that may create databases) the rows
//   are restored once into a new database there and the same is measured on PostgreSQL; measure
//   on a server with durable commits (fsync=on, synchronous_commit=on).
#include "bench/BenchSandbox.h"
#include "core/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kdt;

namespace {

struct Step {
    QString program;
    QStringList arguments;
    QString input = {};  // a file for the standard input, or empty
    QString output = {}; // a file for the standard output, or empty
};

// Runs the step and returns its seconds; a failure ends the benchmark.
double timed(const Step& step) {
    QProcess process;
    if (!step.input.isEmpty())
        process.setStandardInputFile(step.input);
    if (!step.output.isEmpty())
        process.setStandardOutputFile(step.output);
    else
        process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(step.program, step.arguments);
    const bool finished = process.waitForFinished(-1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "bench_backupspeed: %s %s failed: %s\n", qPrintable(step.program),
                     qPrintable(step.arguments.join(QLatin1Char(' '))),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    return seconds;
}

QString kdtDb() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kdt-db");
}

struct Spread {
    double median = 0, fastest = 0, slowest = 0;
};

Spread spreadOf(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], seconds.front(), seconds.back()};
}

// One line per measure: both sides' median (fastest to slowest), the ratio and the goal.
void report(const char* what, const char* reference, const std::vector<double>& ours,
            const std::vector<double>& theirs, double goal) {
    const Spread a = spreadOf(ours);
    const Spread b = spreadOf(theirs);
    const double ratio = a.median / b.median;
    std::printf("%-10s %7.2f s (%.2f-%.2f)   %-22s %7.2f s (%.2f-%.2f)   ratio %.2f, goal at "
                "most %.1f: %s\n",
                what, a.median, a.fastest, a.slowest, reference, b.median, b.fastest, b.slowest,
                ratio, goal, ratio <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}

void progress(const char* what, int run, double seconds) {
    std::printf("  run %d: %-34s %7.2f s\n", run + 1, what, seconds);
    std::fflush(stdout);
}

struct Server {
    DatabaseTarget target;
    QStringList connection() const {
        return {QStringLiteral("-h"),         target.host,          QStringLiteral("-p"),
                QString::number(target.port), QStringLiteral("-U"), target.user};
    }
    QString database(const QString& name) const {
        return QStringLiteral("postgresql://%1@%2:%3/%4")
            .arg(target.user, target.host)
            .arg(target.port)
            .arg(name);
    }
    void create(const QString& name) const {
        timed({QStringLiteral("dropdb"), connection() << QStringLiteral("--if-exists") << name});
        timed({QStringLiteral("createdb"), connection() << name});
    }
    void drop(const QString& name) const {
        timed({QStringLiteral("dropdb"), connection() << QStringLiteral("--if-exists") << name});
    }
};

void benchSqlite(const QString& database, const QTemporaryDir& sandbox, int runs) {
    std::printf("SQLite: %s\n", qPrintable(database));
    std::vector<double> backup, dump, restore, load;
    const QString file = sandbox.filePath(QStringLiteral("speed.kdtbak"));
    const QString dumped = sandbox.filePath(QStringLiteral("speed.sql"));
    for (int run = 0; run < runs; ++run) {
        backup.push_back(timed({kdtDb(), {QStringLiteral("backup"), database, file}}));
        progress("kdt-db backup", run, backup.back());
        dump.push_back(
            timed({QStringLiteral("sqlite3"), {database, QStringLiteral(".dump")}, {}, dumped}));
        progress("sqlite3 .dump", run, dump.back());
        const QString restored = sandbox.filePath(QStringLiteral("restored.mdb"));
        const QString loaded = sandbox.filePath(QStringLiteral("loaded.mdb"));
        restore.push_back(timed({kdtDb(), {QStringLiteral("restore"), file, restored}}));
        progress("kdt-db restore", run, restore.back());
        load.push_back(timed({QStringLiteral("sqlite3"), {loaded}, dumped}));
        progress("sqlite3 reading the dump", run, load.back());
        QFile::remove(restored);
        QFile::remove(loaded);
    }
    report("backup", "sqlite3 .dump", backup, dump, 2.0);
    report("restore", "sqlite3 < dump", restore, load, 1.2);
}

void benchPostgres(const Server& server, const QTemporaryDir& sandbox, int runs) {
    const QString file = sandbox.filePath(QStringLiteral("speed.kdtbak"));
    const QString dumped = sandbox.filePath(QStringLiteral("speed.dump"));
    const QString source = QStringLiteral("kdtspeed_source");
    server.create(source);
    std::printf("PostgreSQL: %s (filled by kdt-db restore in %.2f s)\n",
                qPrintable(server.database(source)),
                timed({kdtDb(), {QStringLiteral("restore"), file, server.database(source)}}));
    std::vector<double> backup, dump, restore, load;
    for (int run = 0; run < runs; ++run) {
        backup.push_back(
            timed({kdtDb(), {QStringLiteral("backup"), server.database(source), file}}));
        progress("kdt-db backup", run, backup.back());
        dump.push_back(timed({QStringLiteral("pg_dump"),
                              server.connection() << QStringLiteral("-Fc") << QStringLiteral("-f")
                                                  << dumped << source}));
        progress("pg_dump -Fc", run, dump.back());
        const QString restored = QStringLiteral("kdtspeed_restored");
        const QString loaded = QStringLiteral("kdtspeed_loaded");
        server.create(restored);
        restore.push_back(
            timed({kdtDb(), {QStringLiteral("restore"), file, server.database(restored)}}));
        progress("kdt-db restore", run, restore.back());
        server.create(loaded);
        load.push_back(timed({QStringLiteral("pg_restore"),
                              server.connection() << QStringLiteral("-d") << loaded << dumped}));
        progress("pg_restore", run, load.back());
        server.drop(restored);
        server.drop(loaded);
    }
    server.drop(source);
    report("backup", "pg_dump -Fc", backup, dump, 2.0);
    report("restore", "pg_restore", restore, load, 1.2);
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir sandbox;
    bench::enterSandbox(sandbox);
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int runs = 3;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--runs"));
        at >= 0 && at + 1 < arguments.size()) {
        runs = std::max(1, arguments.at(at + 1).toInt());
        arguments.remove(at, 2);
    }
    QString database = arguments.value(0);
    if (database.isEmpty()) {
        database = sandbox.filePath(QStringLiteral("bench.mdb"));
        std::printf("Making the benchmark database %s with kdt-db ...\n", qPrintable(database));
        std::fflush(stdout);
        timed({kdtDb(), {QStringLiteral("bench"), database}});
    }
    benchSqlite(database, sandbox, runs);
    if (arguments.size() > 1) {
        Server server;
        QString error;
        if (!DatabaseTarget::parse(arguments.at(1), &server.target, &error) ||
            server.target.engine != Engine::PostgreSQL) {
            std::fprintf(stderr, "bench_backupspeed: %s is no PostgreSQL server: %s\n",
                         qPrintable(arguments.at(1)), qPrintable(error));
            return 1;
        }
        benchPostgres(server, sandbox, runs);
    }
    return 0;
}
