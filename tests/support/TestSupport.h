#pragma once

#include "core/Database.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace kdt::test {

// Gives the test its own per-user settings and runtime folder; called by KDT_TEST_MAIN.
void prepareEnvironment();
// The folder of the test's per-user settings (emptied by clearSettings).
QString settingsFolder();
void clearSettings();

// The engines the data tests run on: "sqlite" always, "postgresql" unless KDT_TEST_PG is "none".
// KDT_TEST_PG holds the address of a server on which the tests may create databases, for
// example postgresql://postgres@127.0.0.1:55432/postgres (scripts/test starts one).
QStringList engines();
// Adds the column "engine" and one row per engine to a _data() table.
void addEngineRows();

// A fresh delivered database on the engine, dropped when the object goes.
class TempDatabase {
public:
    explicit TempDatabase(const QString& engine, bool fixedRows = true);
    ~TempDatabase();
    bool ok() const { return ok_; }
    QString error() const { return error_; }
    Database& db() { return *database_; }
    // What the "Database" setting holds to open it: a file path or a postgresql:// URL.
    QString setting() const { return setting_; }

private:
    bool createPostgres();
    std::unique_ptr<Database> database_;
    QTemporaryDir folder_;
    QString engine_;
    QString setting_;
    QString pgName_;
    QString error_;
    bool ok_ = false;
};

// Calls `action` with the next modal widget that becomes active, from a short repeating timer
// (modal dialogs block the caller's stack, so the test acts from the event loop).
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 10000);
// Drops every wait of whenModal that has not acted yet (call it where a test function ends, so a
// wait whose dialog never came cannot act on the next function's dialog).
void cancelPendingModals();

} // namespace kdt::test

// Fails the test with the engine's message when the database could not be made.
#define KDT_VERIFY_DB(tempDatabase)                                                                \
    QVERIFY2((tempDatabase).ok(), qPrintable((tempDatabase).error()))

#define KDT_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char* argv[]) {                                                             \
        kdt::test::prepareEnvironment();                                                           \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
