#include "core/ConfigFile.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "subscriptions/Startup.h"
#include "subscriptions/frmMenu.h"
#include "subscriptions/mdiBack.h"
#include "tests/support/TestSupport.h"
#include "ui/DeskApplication.h"
#include "ui/ShowMessage.h"
#include "ui/frmDatabase.h"
#include "ui/frmDralen.h"
#include "ui/frmTaal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <unistd.h>

using namespace kdt;

namespace {
// The first start's database question, answered with Enter: this computer. Armed while the
// language question is still up, it waits until that one has gone.
void takeTheProposedDatabase() {
    test::whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmDatabase*>(modal);
        if (qobject_cast<frmTaal*>(modal)) {
            takeTheProposedDatabase();
            return;
        }
        QVERIFY(dialog);
        QVERIFY(dialog->optLocal->isChecked());
        test::strikeKey(Qt::Key_Return);
    });
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void init() {
        test::clearSettings();
        MessageSeam::reset();
        QLocale::setDefault(QLocale::c());
    }
    void cleanup() {
        test::clearSettings();
        InstallProgramLanguage();
    }

    // The program's start as main() makes it: the workstation's language, then the start-up.
    static std::unique_ptr<mdiBack> start(QString* failure, const QString& folder) {
        InstallProgramLanguage();
        return startSubscriptions(failure, folder);
    }

    void withoutSettingsOpensTheProgramFolder() {
        QTemporaryDir folder;
        {
            test::TempDatabase seed(QStringLiteral("sqlite"));
            KDT_VERIFY_DB(seed);
            seed.db().close();
            QVERIFY(QFile::copy(seed.setting(), folder.filePath("KDT.MDB")));
        }
        QString failure;
        std::unique_ptr<mdiBack> window = startSubscriptions(&failure, folder.path());
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Subscriptions powered by Dralen / Quenlor"));
        QCOMPARE(DatabasePath, folder.filePath("KDT.MDB"));
        QVERIFY(QFile::exists(folder.filePath("KDT.CNF")));
        QCOMPARE(QFileInfo(folder.filePath("KDT.CNF")).size(), 0);
        QCOMPARE(ProgramConfig.DefaultPrice, 0.0f);
        QCOMPARE(ProgramConfig.DefaultVatId, 0);
        QCOMPARE(DocumentPrinter, QStringLiteral("(No Printer)"));
        QCOMPARE(LanguageSetting, 0);
        QCOMPARE(LanguageOffset, qint16(0));
        QVERIFY(ScreenArea.width > 0 && ScreenArea.height > 0);
        QCOMPARE(Database::current().scalar("SELECT COUNT(*) FROM Geslacht").toInt(), 3);
    }

    // The print system's library comes with the first print, not with every start: the
    // start-up leaves it, and the twenty libraries it brings, unloaded.
    void startupLeavesThePrintSystemLibraryUnloaded() {
        test::TempDatabase temp(QStringLiteral("sqlite"));
        KDT_VERIFY_DB(temp);
        Settings::setValue("Database", "Database", temp.setting());
        QTemporaryDir root;
        Settings::setValue("Systeem", "Root", root.path());
        QString failure;
        std::unique_ptr<mdiBack> window = startSubscriptions(&failure, root.path());
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY(loaded.contains("libQt6Widgets.so"));
        QVERIFY2(!loaded.contains("libcups.so"), "libcups is loaded at start-up");
    }

    void settingsNameDatabaseRootAndPrinter_data() { test::addEngineRows(); }
    void settingsNameDatabaseRootAndPrinter() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        QTemporaryDir root;
        ConfigRecord record;
        record.DefaultPrice = 27.5f;
        record.DefaultVatId = 3;
        QString error;
        QVERIFY(writeConfigFile(root.path(), record, &error));
        Settings::setValue("Database", "Database", temp.setting());
        Settings::setValue("Systeem", "Root", root.path());
        Settings::setValue("Systeem", "Taal", "1");
        Settings::setValue("Printers", "Document", "Bonprinter");
        QString failure;
        std::unique_ptr<mdiBack> window =
            startSubscriptions(&failure, QStringLiteral("/nonexistent"));
        QVERIFY2(window, qPrintable(failure));
        QCOMPARE(ProgramConfig.DefaultPrice, 27.5f);
        QCOMPARE(ProgramConfig.DefaultVatId, 3);
        QCOMPARE(DocumentPrinter, QStringLiteral("Bonprinter"));
        QCOMPARE(LanguageSetting, 1);
        QCOMPARE(LanguageOffset, qint16(1000));
    }

    void decimalSeparatorFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("decimal comma") << QLocale(QLocale::Dutch, QLocale::Belgium) << QChar(',');
        QTest::newRow("decimal point")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QChar('.');
    }
    void decimalSeparatorFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QChar, separator);
        QLocale::setDefault(locale);
        QTemporaryDir folder;
        Settings::setValue("Database", "Database", folder.filePath("KDT.MDB"));
        QString failure;
        startSubscriptions(&failure, folder.path()); // goes on to fail on the missing database
        QCOMPARE(DecimalSeparator, separator);
    }

    // Each failure names the file and the cause.
    void failuresEndStartupWithAMessage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing database") << "missing"
                                          << "KDT.MDB"
                                          << "does not exist";
        QTest::newRow("missing root") << "root"
                                      << "no-such-root"
                                      << "does not exist";
        QTest::newRow("foreign file") << "foreign"
                                      << "KDT.MDB"
                                      << "not a database of the registration desk";
        QTest::newRow("empty sqlite file") << "otherdb"
                                           << "KDT.MDB"
                                           << "not a database of the registration desk";
        QTest::newRow("postgres address with password") << "password"
                                                        << "secret-free"
                                                        << "password";
    }
    void failuresEndStartupWithAMessage() {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        const QString database = folder.filePath("KDT.MDB");
        if (kind == "missing") {
            // A program folder with KDT.CNF is the folder of the database too.
            writeFile(folder.filePath(kConfigFileName), QByteArray());
        } else if (kind == "root") {
            Settings::setValue("Systeem", "Root", folder.filePath("no-such-root"));
        } else if (kind == "foreign") {
            QByteArray bytes(4096, '\0');
            bytes.replace(0, 20, QByteArray("\x00\x01\x00\x00Some Old DB Format", 20));
            writeFile(database, bytes);
        } else if (kind == "otherdb") {
            Database other;
            DatabaseTarget target;
            target.path = database;
            QString error;
            QVERIFY(other.openRaw(target, &error));
            other.run("CREATE TABLE Something (x INTEGER)");
        } else if (kind == "password") {
            Settings::setValue("Database", "Database",
                               "postgresql://kdt:secret-free@127.0.0.1:1/kdt");
        }
        QString failure;
        QVERIFY(!startSubscriptions(&failure, folder.path()));
        QVERIFY2(failure.contains(named), qPrintable(failure));
        QVERIFY2(failure.contains(cause), qPrintable(failure));
    }

    // Installed programs find nothing beside them: the first start makes the delivered empty
    // database and KDT.CNF in the user's folder and says where they are, once.
    void firstStartCreatesTheUsersDatabase() {
        test::FreshHome home;
        QTemporaryDir programFolder;
        MessageSeam::queueAnswers({MsgOk});
        // The language question first; Escape keeps the built-in texts and writes nothing.
        test::whenModal([](QWidget* modal) {
            QVERIFY(qobject_cast<frmTaal*>(modal));
            takeTheProposedDatabase();
            test::strikeKey(Qt::Key_Escape);
        });
        QString failure;
        std::unique_ptr<mdiBack> window = start(&failure, programFolder.path());
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->menu()->isVisible());

        const QString database = QDir(home.deskFolder()).filePath("KDT.MDB");
        const QString config = QDir(home.deskFolder()).filePath(kConfigFileName);
        QCOMPARE(DatabasePath, database);
        QCOMPARE(QFileInfo(config).size(), qint64(ConfigRecord::kSize));
        QCOMPARE(Database::current().scalar("SELECT COUNT(*) FROM Geslacht").toInt(), 3);
        QCOMPARE(Database::current().scalar("SELECT COUNT(*) FROM Klanten").toInt(), 0);
        QCOMPARE(QDir(programFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        // The open database's write-ahead log lies beside it while the program runs.
        QCOMPARE(QDir(home.deskFolder()).entryList(QDir::Files, QDir::Name),
                 QStringList({"KDT.CNF", "KDT.MDB", "KDT.MDB-shm", "KDT.MDB-wal"}));

        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].style, int(MsgInformation));
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        // Where the files are, and where the choice is made again; no settings file to edit.
        for (const QString& named : {database, config, QStringLiteral("port settings")})
            QVERIFY2(asked[0].message.contains(named), qPrintable(asked[0].message));
        QVERIFY(!asked[0].message.contains(Settings::filePath()));
        QVERIFY(!Settings::contains("Database", "Database"));

        QVERIFY(!Settings::contains("Systeem", "Taal"));
        QCOMPARE(WorkstationLanguage(), QString());
        QCOMPARE(window->menu()->cmdExit->text(), QStringLiteral("Exit Program [F12]"));

        // The next start opens them without a word.
        window.reset();
        MessageSeam::reset();
        window = startSubscriptions(&failure, programFolder.path());
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(window->menu()->isVisible());
        QCOMPARE(DatabasePath, database);
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // A new workstation asks its language before anything else, with the keyboard; the choice is
    // written and in force at once, so the welcome and the menu speak it. A language already set
    // is not asked.
    void firstStartAsksTheLanguage_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("exitCaption");
        QTest::newRow("built-in texts") << 0 << "0"
                                        << ""
                                        << "Exit Program [F12]";
        QTest::newRow("English") << 1 << "1"
                                 << "en"
                                 << "Exit Program [F12]";
        QTest::newRow("Dutch") << 2 << "2"
                               << "nl"
                               << "Programma afsluiten [F12]";
        QTest::newRow("French") << 3 << "3"
                                << "fr"
                                << "Quitter le programme [F12]";
        QTest::newRow("beyond the last stays on French") << 5 << "3"
                                                         << "fr"
                                                         << "Quitter le programme [F12]";
    }
    void firstStartAsksTheLanguage() {
        QFETCH(int, downs);
        QFETCH(QString, setting);
        QFETCH(QString, code);
        QFETCH(QString, exitCaption);
        test::FreshHome home;
        QTemporaryDir programFolder;
        MessageSeam::queueAnswers({MsgOk});
        QStringList offered;
        QString title;
        QString question;
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmTaal*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            question = dialog->findChild<QLabel*>(QStringLiteral("lblTaal"))->text();
            for (int row = 0; row < dialog->lstTaal->count(); ++row)
                offered << dialog->lstTaal->item(row)->text();
            takeTheProposedDatabase();
            for (int i = 0; i < downs; ++i)
                test::strikeKey(Qt::Key_Down);
            test::strikeKey(Qt::Key_Return);
        });
        QString failure;
        std::unique_ptr<mdiBack> window = start(&failure, programFolder.path());
        QVERIFY2(window, qPrintable(failure));
        // Asked in each language's own words, the two Englishes told apart.
        QCOMPARE(title, QStringLiteral("Language / Taal / Langue"));
        QCOMPARE(question, QStringLiteral("Choose the language of this workstation.\n"
                                          "Kies de taal van deze werkpost.\n"
                                          "Choisissez la langue de ce poste de travail."));
        QCOMPARE(offered, QStringList({"English (proofread)", "English (the string table as filed)",
                                       "Nederlands", QStringLiteral("Français")}));
        QCOMPARE(Settings::value("Systeem", "Taal"), setting);
        QCOMPARE(WorkstationLanguage(), code);
        QCOMPARE(LanguageSetting, setting.toInt());
        QCOMPARE(window->menu()->cmdExit->text(), exitCaption);
        QCOMPARE(MessageSeam::asked().size(), 1); // the welcome, after the choice

        // The next start asks nothing.
        window.reset();
        MessageSeam::reset();
        window = start(&failure, programFolder.path());
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(window->menu()->cmdExit->text(), exitCaption);
    }

    // The clerk switches the language on the port settings screen (F11 of the menu): the choice
    // is stored and takes effect at the next start; this run keeps its language.
    void languageSwitchedInThePortSettings_data() { test::addEngineRows(); }
    void languageSwitchedInThePortSettings() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        QTemporaryDir folder;
        Settings::setValue("Database", "Database", temp.setting());
        Settings::setValue("Systeem", "Root", folder.path());
        Settings::setValue("Systeem", "Taal", "2");
        QString failure;
        std::unique_ptr<mdiBack> window = start(&failure, folder.path());
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        frmMenu* menu = window->menu();
        QCOMPARE(menu->cmdExit->text(), QStringLiteral("Programma afsluiten [F12]"));

        QString shownLanguage;
        QString note;
        test::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmDralen*>(modal);
            QVERIFY(dialog);
            shownLanguage = dialog->lstTaal->currentText();
            // Enter goes from field to field down to the language.
            for (int i = 0; i < 8 && QApplication::focusWidget() != dialog->lstTaal; ++i)
                test::strikeKey(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), dialog->lstTaal);
            test::strikeKey(Qt::Key_Down); // Français
            note = dialog->findChild<QLabel*>("lblTaalNote")->text();
            test::strikeKey(Qt::Key_F10);
        });
        QTest::keyPress(menu, Qt::Key_F11);
        QTest::keyRelease(menu, Qt::Key_F11);
        QCOMPARE(shownLanguage, QStringLiteral("Nederlands"));
        QVERIFY2(note.contains(QStringLiteral("volgende start")), qPrintable(note));
        QCOMPARE(Settings::value("Systeem", "Taal"), QStringLiteral("3"));
        QCOMPARE(Settings::value("Dralen", "Settings"), QStringLiteral("9600,N,8,1"));
        // This run stays Dutch: the screens and the documents of clients without a language.
        QCOMPARE(menu->cmdExit->text(), QStringLiteral("Programma afsluiten [F12]"));
        QCOMPARE(WorkstationLanguage(), QStringLiteral("nl"));
        QCOMPARE(LanguageForTaal(QString()), QStringLiteral("nl"));

        window.reset();
        window = start(&failure, folder.path());
        QVERIFY2(window, qPrintable(failure));
        QCOMPARE(window->menu()->cmdExit->text(), QStringLiteral("Quitter le programme [F12]"));
        QCOMPARE(WorkstationLanguage(), QStringLiteral("fr"));
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // Where anything is set or found, nothing is created: a missing database stays an error.
    // A user's folder that cannot be made ends the start-up with its name.
    void nothingIsCreatedBesideWhatIsSetOrFound_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("cause");
        QTest::newRow("database set, file missing") << "database"
                                                    << "elsewhere/KDT.MDB"
                                                    << "does not exist";
        QTest::newRow("root set, database not") << "root"
                                                << "/KDT/KDT.MDB"
                                                << "does not exist";
        QTest::newRow("user's folder holds KDT.CNF only") << "userconfig"
                                                          << "/KDT/KDT.MDB"
                                                          << "does not exist";
        QTest::newRow("program folder holds KDT.CNF only") << "programconfig"
                                                           << "program/KDT.MDB"
                                                           << "does not exist";
        QTest::newRow("a file in the way of the user's folder") << "blocked"
                                                                << "share/KDT"
                                                                << "cannot be created";
    }
    void nothingIsCreatedBesideWhatIsSetOrFound() {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        QFETCH(QString, cause);
        test::FreshHome home;
        const QString programFolder = home.path() + "/program";
        QVERIFY(QDir().mkpath(programFolder));
        if (kind == "database") {
            Settings::setValue("Database", "Database", home.path() + "/elsewhere/KDT.MDB");
        } else if (kind == "root") {
            Settings::setValue("Systeem", "Root", programFolder);
        } else if (kind == "userconfig") {
            QVERIFY(QDir().mkpath(home.deskFolder()));
            writeFile(QDir(home.deskFolder()).filePath(kConfigFileName), QByteArray());
        } else if (kind == "blocked") {
            QVERIFY(QDir().mkpath(QFileInfo(home.deskFolder()).path()));
            writeFile(home.deskFolder(), "not a folder");
        } else {
            writeFile(QDir(programFolder).filePath(kConfigFileName), QByteArray());
        }
        QString failure;
        QVERIFY(!startSubscriptions(&failure, programFolder));
        QVERIFY2(failure.contains(named) && failure.contains(cause), qPrintable(failure));
        QVERIFY(MessageSeam::asked().isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(home.deskFolder()).filePath("KDT.MDB")));
    }

    // The first start offers the centre's server: its fields are checked, the server is tried
    // before it is kept, and the program then works on it with no password in the settings and no
    // local database.
    void firstStartOnTheServer() {
        test::TempDatabase temp(QStringLiteral("postgresql"));
        if (!temp.ok() && qEnvironmentVariable("KDT_TEST_PG") == QLatin1String("none"))
            QSKIP("PostgreSQL left out (KDT_TEST_PG=none)");
        KDT_VERIFY_DB(temp);
        const QUrl server(temp.setting());
        test::FreshHome home;
        QTemporaryDir programFolder;
        MessageSeam::queueAnswers({MsgOk, MsgOk, MsgOk});
        QStringList refusals;
        bool stayedOpen = false;
        test::whenModal([&](QWidget* modal) {
            QVERIFY(qobject_cast<frmTaal*>(modal));
            test::whenModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<frmDatabase*>(modal);
                QVERIFY(dialog);
                QVERIFY(!dialog->txtHost->isEnabled());
                test::strikeKey(Qt::Key_Down); // the server
                QVERIFY(dialog->optServer->isChecked());
                QVERIFY(dialog->txtHost->isEnabled());
                auto retype = [](QLineEdit* field, const QString& text) {
                    field->setFocus();
                    field->selectAll();
                    QTest::keyClicks(field, text.isEmpty() ? QString() : text);
                    if (text.isEmpty())
                        QTest::keyClick(field, Qt::Key_Backspace);
                };
                retype(dialog->txtHost, QString());
                test::strikeKey(Qt::Key_Return); // no server named
                refusals << QString::number(QApplication::focusWidget() == dialog->txtHost);
                retype(dialog->txtHost, server.host());
                retype(dialog->txtPort, QStringLiteral("1"));
                retype(dialog->txtDatabase, server.path().mid(1));
                retype(dialog->txtUser, server.userName());
                test::strikeKey(Qt::Key_Return); // nothing answers on port 1
                stayedOpen = dialog->isVisible();
                retype(dialog->txtPort, QString::number(server.port()));
                test::strikeKey(Qt::Key_Return);
            });
            test::strikeKey(Qt::Key_Return);
        });
        QString failure;
        std::unique_ptr<mdiBack> window = start(&failure, programFolder.path());
        QVERIFY2(window, qPrintable(failure));
        QCOMPARE(refusals, QStringList{"1"});
        QVERIFY(stayedOpen);
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].message, QStringLiteral("The server must be entered."));
        QVERIFY2(asked[1].message.startsWith(QStringLiteral("The database postgresql://%1@%2:1/")
                                                 .arg(server.userName(), server.host())),
                 qPrintable(asked[1].message));
        QVERIFY(asked[1].message.endsWith(QLatin1String("Nothing was changed.")));
        QVERIFY2(asked[2].message.startsWith(QLatin1String("Welcome. This workstation works on "
                                                           "the database postgresql://")),
                 qPrintable(asked[2].message));
        const QString stored = Settings::value("Database", "Database");
        QCOMPARE(QUrl(stored).host(), server.host());
        QCOMPARE(QUrl(stored).port(), server.port());
        QCOMPARE(QUrl(stored).password(), QString());
        QCOMPARE(DatabasePath, stored);
        QVERIFY(Database::current().scalar("SELECT COUNT(*) FROM Geslacht").toInt() > 0);
        QCOMPARE(QDir(home.deskFolder()).entryList(QDir::Files), QStringList{"KDT.CNF"});
    }

    // A workstation set to the shared database keeps only KDT.CNF in the user's folder.
    void sharedDatabaseNeedsNoLocalDatabase_data() { test::addEngineRows(); }
    void sharedDatabaseNeedsNoLocalDatabase() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        test::FreshHome home;
        QTemporaryDir programFolder;
        Settings::setValue("Database", "Database", temp.setting());
        QString failure;
        std::unique_ptr<mdiBack> window = startSubscriptions(&failure, programFolder.path());
        QVERIFY2(window, qPrintable(failure));
        QVERIFY(window->menu()->isVisible());
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(QDir(home.deskFolder()).entryList(QDir::Files), QStringList{"KDT.CNF"});
    }

    // --version and --help answer without a window or a database, even without any display.
    void versionAndHelpNeedNoDisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        const QString version = QLatin1Char(' ') + deskVersion();
        for (const QString program : {"Subscriptions", "Subscribing", "Loftsync"}) {
            QTest::addRow("%s --version", qPrintable(program))
                << program << QStringList{"--version"} << program + version;
            QTest::addRow("%s -h", qPrintable(program))
                << program << QStringList{"-h"}
                << "Usage: " + program + " [-h | --help | -v | --version]";
        }
        QTest::newRow("after Qt's own options")
            << "Subscriptions" << QStringList{"-platform", "xcb", "-v"}
            << "Subscriptions" + version;
    }
    void versionAndHelpNeedNoDisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        test::FreshHome home;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("KDT_TOOLS_DIR") + "/" + program, arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).section('\n', 0, 0),
                 firstLine);
        QVERIFY(!QFileInfo::exists(home.deskFolder()));
    }

    void runShowsTheFailureAndReturnsNonZero() {
        QTemporaryDir folder;
        Settings::setValue("Database", "Database", folder.filePath("missing.mdb"));
        MessageSeam::queueAnswers({MsgOk});
        QCOMPARE(runSubscriptions(*qApp), 1);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("KDT Subscriptions"));
        QVERIFY(MessageSeam::asked()[0].message.contains("missing.mdb"));
    }

    // The programs only read KDT.CNF: a file nobody may write (as root: immutable) still starts
    // the program with its values, and is left as it was.
    void readOnlyConfigFileStillStartsTheProgram() {
        test::TempDatabase temp("sqlite");
        KDT_VERIFY_DB(temp);
        QTemporaryDir root;
        ConfigRecord record;
        record.DefaultPrice = 31.25f;
        QString error;
        QVERIFY(writeConfigFile(root.path(), record, &error));
        const QString path = root.filePath(QLatin1String(kConfigFileName));
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        struct Immutable {
            QString path;
            bool set = false;
            ~Immutable() {
                if (set)
                    QProcess::execute("chattr", {"-i", path});
            }
        } immutable{path};
        if (::geteuid() == 0)
            immutable.set = QProcess::execute("chattr", {"+i", path}) == 0;
        QFile probe(path);
        QVERIFY2(!probe.open(QIODevice::ReadWrite), "the test could not make KDT.CNF read-only");
        Settings::setValue("Database", "Database", temp.setting());
        Settings::setValue("Systeem", "Root", root.path());
        QString failure;
        std::unique_ptr<mdiBack> window = startSubscriptions(&failure, root.path());
        QVERIFY2(window, qPrintable(failure));
        QCOMPARE(ProgramConfig.DefaultPrice, 31.25f);
    }

    void configRecordReadsZerosBeyondAShortFile() {
        ConfigRecord record;
        record.texts[0] = "KDT One Loft Race";
        record.texts[8] = "BE0123456789";
        record.DefaultPrice = 25.75f;
        record.DefaultVatId = 2;
        const QByteArray bytes = record.toBytes();
        QCOMPARE(bytes.size(), ConfigRecord::kSize);
        const ConfigRecord whole = ConfigRecord::fromBytes(bytes);
        QCOMPARE(whole.texts[0], QStringLiteral("KDT One Loft Race"));
        QCOMPARE(whole.texts[8], QStringLiteral("BE0123456789"));
        QCOMPARE(whole.DefaultPrice, 25.75f);
        QCOMPARE(whole.DefaultVatId, 2);
        const ConfigRecord shortRecord =
            ConfigRecord::fromBytes(bytes.left(ConfigRecord::kPriceOffset + 4));
        QCOMPARE(shortRecord.DefaultPrice, 25.75f);
        QCOMPARE(shortRecord.DefaultVatId, 0);
    }
};

KDT_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
