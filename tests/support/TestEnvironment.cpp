/*
 * Builds what a test runs in: environment variables leading into one temporary folder, a settings
 * file, a temporary home and a database for each engine. prepareEnvironment() has to run before
 * the application object exists, because Qt picks its platform plugin from QT_QPA_PLATFORM at that
 * point. TempDatabase opens an SQLite file or creates a database on the PostgreSQL server, then
 * installs the schema; ok_ turns true only after the last step.
 */
#include "tests/support/TestEnvironment.h"

#include "core/Schema.h"
#include "core/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <atomic>

namespace kdt::test {

namespace {
// Made on first use and kept until the process ends, so every path built from it stays in the same
// folder.
QTemporaryDir& sandbox() {
    static QTemporaryDir dir;
    return dir;
}
std::atomic<int> g_databaseCounter{0};
} // namespace

void prepareEnvironment() {
    QDir(sandbox().path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(sandbox().filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", sandbox().filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", settingsFolder().toLocal8Bit());
    // The programs' own data folder (where a first start creates the database) stays in here too.
    qputenv("XDG_DATA_HOME", sandbox().filePath(QStringLiteral("data")).toLocal8Bit());
    // Only a default: a platform set by the caller stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Affects only QSettings objects made afterwards, so it belongs before the first one.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder());
}

QString settingsFolder() {
    return sandbox().filePath(QStringLiteral("settings"));
}

void writeSettingsFile(const QByteArray& text) {
    const QString path = Settings::filePath();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
    // Flushed before the time is set, because a write left until the file closes would replace
    // that time.
    file.flush();
    // A file rewritten within the same second at the same size must still be read afresh.
    static int generation = 0;
    // The offset grows with each call: two writes in the same second get times one second apart,
    // +1 and +2.
    file.setFileTime(QDateTime::currentDateTime().addSecs(++generation),
                     QFileDevice::FileModificationTime);
}

void clearSettings() {
    QDir(settingsFolder()).removeRecursively();
    // Deleting the folder does not reach values Qt may still hold in memory for this file; clear()
    // drops those.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KDT"),
              QStringLiteral("KDT"))
        .clear();
}

// The initialisers save the old values before the body overwrites them.
FreshHome::FreshHome() : oldHome_(qgetenv("HOME")), oldDataHome_(qgetenv("XDG_DATA_HOME")) {
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral(".local/share")).toLocal8Bit());
}

FreshHome::~FreshHome() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_DATA_HOME", oldDataHome_);
}

QString FreshHome::deskFolder() const {
    return home_.filePath(QStringLiteral(".local/share/KDT"));
}

QStringList engines() {
    QStringList list{QStringLiteral("sqlite")};
    // An unset variable still lists PostgreSQL: its rows then fail with the hint from
    // createPostgres() instead of being left out silently.
    if (qEnvironmentVariable("KDT_TEST_PG") != QLatin1String("none"))
        list << QStringLiteral("postgresql");
    return list;
}

void addEngineRows() {
    QTest::addColumn<QString>("engine");
    for (const QString& engine : engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

TempDatabase::TempDatabase(const QString& engine, bool fixedRows, int version)
    : database_(std::make_unique<Database>()), engine_(engine) {
    if (engine == QLatin1String("sqlite")) {
        setting_ = folder_.filePath(QStringLiteral("KDT.MDB"));
        DatabaseTarget target;
        target.path = setting_;
        if (!database_->openRaw(target, &error_))
            return;
    } else if (!createPostgres()) {
        return;
    }
    // The exception ends here, so the object is still constructed and the test can report error().
    try {
        installSchema(*database_, fixedRows, version);
    } catch (const DbError& e) {
        error_ = e.message();
        return;
    }
    ok_ = true;
}

bool TempDatabase::createPostgres() {
    const QString admin = qEnvironmentVariable("KDT_TEST_PG");
    if (admin.isEmpty()) {
        error_ = QStringLiteral("KDT_TEST_PG is not set: run the tests through scripts/test, which "
                                "starts a PostgreSQL server, or set KDT_TEST_PG=none to leave "
                                "PostgreSQL out.");
        return false;
    }
    Database server;
    DatabaseTarget target;
    if (!DatabaseTarget::parse(admin, &target, &error_) || !server.openRaw(target, &error_))
        return false;
    // Process id and counter keep names apart between and within processes: process 4711 gets
    // kdt_test_4711_0, then kdt_test_4711_1. The name is stored before the database exists, so the
    // destructor also cleans up after a later step fails.
    pgName_ = QStringLiteral("kdt_test_%1_%2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(g_databaseCounter.fetch_add(1));
    try {
        // Removes what an earlier process with the same id may have left behind.
        server.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(pgName_));
        server.run(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(pgName_));
    } catch (const DbError& e) {
        error_ = e.message();
        return false;
    }
    target.databaseName = pgName_;
    setting_ = target.describe();
    return database_->openRaw(target, &error_);
}

TempDatabase::~TempDatabase() {
    database_->close();
    if (pgName_.isEmpty())
        return;
    // A database cannot be dropped from a connection to itself, so this goes through the
    // administrative address again. FORCE ends sessions that are still open in it.
    Database server;
    DatabaseTarget target;
    QString error;
    if (DatabaseTarget::parse(qEnvironmentVariable("KDT_TEST_PG"), &target, &error) &&
        server.openRaw(target, &error)) {
        try {
            server.run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName_));
        } catch (const DbError&) {
        }
    }
}

} // namespace kdt::test
