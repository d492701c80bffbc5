/*
 * Prepares settings and databases for tests and operates modal dialogs without a user.
 * prepareEnvironment() leads the process into a temporary folder and has to come before the
 * application object; the engine rows feed TempDatabase, which removes its server database again.
 * whenModal() is called before the code that opens a dialog: its timer ticks inside the dialog's
 * own event loop, and cancelPendingModals() drops the waits that remain.
 */
#include "tests/support/TestSupport.h"

#include "core/Schema.h"

#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <atomic>

namespace kdt::test {

namespace {
QTemporaryDir& sandbox() {
    static QTemporaryDir dir;
    return dir;
}
// Atomic, so each TempDatabase of this process gets its own number even from several threads.
std::atomic<int> g_databaseCounter{0};
} // namespace

void prepareEnvironment() {
    QDir(sandbox().path()).mkpath(QStringLiteral("runtime"));
    // The runtime folder is for its owner alone, as XDG_RUNTIME_DIR demands.
    QFile::setPermissions(sandbox().filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", sandbox().filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", settingsFolder().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder());
}

QString settingsFolder() {
    return sandbox().filePath(QStringLiteral("settings"));
}

void clearSettings() {
    QDir(settingsFolder()).removeRecursively();
    // Also empties the copy of the settings that Qt may keep in memory after the file is gone.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KDT"),
              QStringLiteral("KDT"))
        .clear();
}

QStringList engines() {
    QStringList list{QStringLiteral("sqlite")};
    if (qEnvironmentVariable("KDT_TEST_PG") != QLatin1String("none"))
        list << QStringLiteral("postgresql");
    return list;
}

void addEngineRows() {
    QTest::addColumn<QString>("engine");
    for (const QString& engine : engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

TempDatabase::TempDatabase(const QString& engine, bool fixedRows)
    : database_(std::make_unique<Database>()), engine_(engine) {
    // Every engine name other than "sqlite" takes the PostgreSQL path.
    if (engine == QLatin1String("sqlite")) {
        setting_ = folder_.filePath(QStringLiteral("KDT.MDB"));
        DatabaseTarget target;
        target.path = setting_;
        if (!database_->openRaw(target, &error_))
            return;
    } else if (!createPostgres()) {
        return;
    }
    try {
        installSchema(*database_, fixedRows);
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
    pgName_ = QStringLiteral("kdt_test_%1_%2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(g_databaseCounter.fetch_add(1));
    try {
        server.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(pgName_));
        // template0 accepts an encoding different from that of the server's default template.
        server.run(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(pgName_));
    } catch (const DbError& e) {
        error_ = e.message();
        return false;
    }
    // The administrative target is reused with only the database name changed, so host and user
    // stay those of KDT_TEST_PG.
    target.databaseName = pgName_;
    setting_ = target.describe();
    return database_->openRaw(target, &error_);
}

TempDatabase::~TempDatabase() {
    // Closed first, so that this object's own connection is gone before the drop.
    database_->close();
    if (pgName_.isEmpty())
        return;
    Database server;
    DatabaseTarget target;
    QString error;
    if (DatabaseTarget::parse(qEnvironmentVariable("KDT_TEST_PG"), &target, &error) &&
        server.openRaw(target, &error)) {
        // A failed drop is swallowed, since an exception must not leave a destructor; the database
        // then stays on the server.
        try {
            server.run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName_));
        } catch (const DbError&) {
        }
    }
}

namespace {
// The waits not yet acted on, so that a test function can drop them when it ends.
QList<QPointer<QTimer>>& pendingWaits() {
    // QPointer turns null when its timer is deleted, so waits that have finished may stay in the
    // list until it is cleared.
    static QList<QPointer<QTimer>> waits;
    return waits;
}
} // namespace

void cancelPendingModals() {
    for (const QPointer<QTimer>& timer : pendingWaits())
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    pendingWaits().clear();
}

void whenModal(std::function<void(QWidget*)> action, int timeoutMs) {
    // A dialog already open does not count, so a wait started from inside one reacts to the next
    // dialog above it.
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    pendingWaits().append(timer);
    // Shared counters, because the ticks go on after this function has returned.
    auto elapsed = std::make_shared<int>(0);
    auto seenAt = std::make_shared<int>(-1);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, before, action, elapsed, seenAt, timeoutMs] {
        // Time is counted in ticks of 10 ms, not read from a clock, so a blocked event loop
        // stretches the limits.
        QWidget* modal = QApplication::activeModalWidget();
        *elapsed += 10;
        const bool appeared = modal && modal != before && modal->isVisible();
        if (appeared && *seenAt < 0)
            *seenAt = *elapsed;
        // Act once the dialog is the active window (its focus and keys then behave as for a
        // user); a busy machine may be slow to activate it, so give up waiting after a second.
        if (appeared && (QApplication::activeWindow() == modal || *elapsed - *seenAt > 1000)) {
            // Stopped before the action runs: the action may start an event loop of its own, where
            // further ticks would call it again. Deletion is deferred because this code runs
            // inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (*elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            qWarning("whenModal: no modal dialog appeared");
        }
    });
    timer->start();
}

} // namespace kdt::test
