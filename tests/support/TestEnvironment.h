#pragma once

#include "core/Database.h"
#include "core/Schema.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace kdt::test {

// Gives the test its own per-user settings and runtime folder; called by KDT_TEST_MAIN.
void prepareEnvironment();
// The folder of the test's per-user settings (emptied by clearSettings).
QString settingsFolder();
void clearSettings();
// Replaces the per-user settings file by `text`, as a person editing KDT.ini writes it.
void writeSettingsFile(const QByteArray& text);

// A user who never started a program of the desk: HOME and XDG_DATA_HOME point into a temporary
// folder while the object lives; the previous values come back afterwards.
class FreshHome {
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;
    QString path() const { return home_.path(); }
    // Where the programs keep the user's database and KDT.CNF: $XDG_DATA_HOME/KDT.
    QString deskFolder() const;

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
    QByteArray oldDataHome_;
};

// The engines the data tests run on: "sqlite" always, "postgresql" unless KDT_TEST_PG is "none".
// KDT_TEST_PG holds the address of a server on which the tests may create databases, for
// example postgresql://postgres@127.0.0.1:55432/postgres (scripts/test starts one).
QStringList engines();
// Adds the column "engine" and one row per engine to a _data() table.
void addEngineRows();

// A fresh delivered database on the engine, dropped when the object goes; `version` makes an
// older layout, as an earlier release delivered it.
class TempDatabase {
public:
    explicit TempDatabase(const QString& engine, bool fixedRows = true,
                          int version = kSchemaVersion);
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

} // namespace kdt::test

// Fails the test with the engine's message when the database could not be made.
#define KDT_VERIFY_DB(tempDatabase)                                                                \
    QVERIFY2((tempDatabase).ok(), qPrintable((tempDatabase).error()))

// The main() of a test without a screen: no window system is touched.
#define KDT_TEST_MAIN_NO_SCREEN(TestObject)                                                        \
    int main(int argc, char* argv[]) {                                                             \
        kdt::test::prepareEnvironment();                                                           \
        QCoreApplication app(argc, argv);                                                          \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
