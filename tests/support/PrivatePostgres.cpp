/*
 * Runs a PostgreSQL cluster in a temporary folder through the server's own programs. The
 * constructor finds them, prepares the folder, creates the cluster and starts it; the destructor
 * stops it. The initdb and pg_ctl commands go through run(), which changes to the user postgres
 * when the process is root and keeps a failed command with its output in error_. Data, log and
 * socket share the one folder, so its path is all that target() needs to reach the server.
 */
#include "tests/support/PrivatePostgres.h"

#include <QDir>
#include <QProcess>
#include <unistd.h>

namespace kdt::test {

namespace {
QString serverBin() {
    QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Versions compare as numbers: as text, "9" would sort after "16" and be taken as the newest.
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return versions.isEmpty() ? QString()
                              : QStringLiteral("/usr/lib/postgresql/%1/bin").arg(versions.last());
}
} // namespace

PrivatePostgres::PrivatePostgres() : bin_(serverBin()) {
    if (bin_.isEmpty() || !folder_.isValid()) {
        error_ = QStringLiteral("no PostgreSQL server programs in /usr/lib/postgresql");
        return;
    }
    // The server refuses to run as root: as root it runs as the user postgres.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther |
                                              QFile::ReadGroup | QFile::ExeGroup);
    if (::geteuid() == 0 && QProcess::execute(QStringLiteral("chown"),
                                              {QStringLiteral("postgres:"), folder_.path()}) != 0) {
        error_ = QStringLiteral("cannot hand the server's folder to the user postgres");
        return;
    }
    // The && keeps start() from running on a cluster that initdb could not create.
    ok_ = run(QStringLiteral("%1/initdb -D %2/data -U postgres -A trust --no-sync -E UTF8 "
                             "--locale=C.UTF-8")
                  .arg(bin_, folder_.path())) &&
          start();
}

PrivatePostgres::~PrivatePostgres() {
    // The body runs before folder_ is destroyed, so the server has ended before its files are
    // removed. Immediate mode skips the closing checkpoint, which data about to be deleted does
    // not need.
    run(QStringLiteral("%1/pg_ctl -D %2/data -m immediate -w stop").arg(bin_, folder_.path()));
}

bool PrivatePostgres::run(const QString& command) {
    QProcess process;
    if (::geteuid() == 0)
        process.start(QStringLiteral("su"),
                      {QStringLiteral("postgres"), QStringLiteral("-s"), QStringLiteral("/bin/sh"),
                       QStringLiteral("-c"), command});
    else
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        error_ = command + QStringLiteral(": ") +
                 QString::fromLocal8Bit(process.readAllStandardError() +
                                        process.readAllStandardOutput());
        return false;
    }
    return true;
}

bool PrivatePostgres::start() {
    // -w returns once the server accepts connections, so a test can connect straight after.
    return run(QStringLiteral("%1/pg_ctl -D %2/data -l %2/log -w -o \"-c listen_addresses='' "
                              "-k %2 -c fsync=off\" start")
                   .arg(bin_, folder_.path()));
}

bool PrivatePostgres::stop() {
    // Fast mode disconnects the clients and shuts down in order, so start() can go on with the
    // same data.
    return run(QStringLiteral("%1/pg_ctl -D %2/data -m fast -w stop").arg(bin_, folder_.path()));
}

DatabaseTarget PrivatePostgres::target() const {
    DatabaseTarget target;
    target.engine = Engine::PostgreSQL;
    target.host = folder_.path(); // a folder: libpq talks to the server's socket in it
    // Only names the socket file, .s.PGSQL.5432; no TCP port is taken.
    target.port = 5432;
    target.user = QStringLiteral("postgres");
    target.databaseName = QStringLiteral("postgres");
    return target;
}

} // namespace kdt::test
