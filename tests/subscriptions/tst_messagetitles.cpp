// The titles of the message boxes, screen by screen, in both programs: each row drives a real
// screen or dialog to its message (the box answered through the armed message seam) and compares
// the box's title with the title the clerks know it by. Each program runs under its own title,
// so a message that takes the program's title where its screen has another one shows up here.
#include "accounts/frmSubscript.h"
#include "core/ProgramState.h"
#include "pigeons/frmEditHok.h"
#include "serial/PortSettings.h"
#include "subscribing/frmELBadgeIn.h"
#include "tests/subscribing/BandFixture.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/DeskWindow.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/Simulator.h"
#include "transponders/frmELBadge.h"
#include "transponders/frmReuse.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"
#include "ui/frmDralen.h"

#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

// The path also stands in the expected "cannot be opened" texts of the rows below, so both must
// change together.
const QString kNoPort = QStringLiteral("/nonexistent/tty");

// Closes the next modal dialog once it is up (a dialog that stays open after its message).
void closeNextDialog() {
    // Only arms the handler and returns, so it must be called before exec(), which blocks.
    whenModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

// Subscribing's antenna dialog, on a port that opens, is given the code of a stored pigeon.
void subscribingAntennaRefusesAStoredCode(BandFixture& fixture) {
    // The stored pigeon carries the same code that is typed into the dialog below; the match is
    // what brings up the message.
    const qint32 owner = fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
    fixture.addPigeon(owner, "BE", "04", "1234567", "5A5A0001");
    // Declared before the dialog and so destroyed after it: the port stays open for the dialog's
    // whole life.
    Simulator antenna;
    QString error;
    // A failed check returns from this function only. The test that called it looks at
    // currentTestFailed() to stop as well.
    QVERIFY2(antenna.start({"antenna", "--silent"}, &error), qPrintable(error));
    setComDevice(1, antenna.path());
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmELBadgeIn*>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->txtBadge, QStringLiteral("5A5A0001"));
        // Leaves 200 ms for the typed code to be handled and its message raised before the dialog
        // is closed. The timer is tied to the dialog and lapses if that goes first.
        QTimer::singleShot(200, dialog, [dialog] { dialog->reject(); });
    });
    frmELBadgeIn dialog;
    dialog.exec();
}

// No handler is armed, so this relies on exec() returning by itself once the message about the
// port has been answered.
void subscribingAntennaWithoutPort(BandFixture&) {
    setComDevice(1, kNoPort);
    frmELBadgeIn dialog;
    dialog.exec();
}

void pigeonEntryAntennaWithoutPort(BandFixture& fixture) {
    setComDevice(1, kNoPort);
    frmELBadge dialog(fixture.db(), nullptr);
    dialog.exec();
}

void reuseAntennaWithoutPort(BandFixture&) {
    setComDevice(1, kNoPort);
    // Unlike the other two antenna dialogs, this one stays open after its message and would keep
    // exec() from returning.
    closeNextDialog();
    frmReuse dialog;
    dialog.exec();
}

// The dialog is shown without exec(), so the F10 key returns here once the queued answer has dealt
// with the message, and leaving the function destroys the dialog.
void portSettingsWithoutSettings(BandFixture&) {
    frmDralen dialog;
    QVERIFY(showActive(&dialog));
    retype(dialog.txtDralen[0], QString());
    QTest::keyClick(dialog.txtDralen[0], Qt::Key_F10);
}

void housingWithoutName(BandFixture& fixture) {
    ScreenExchange.PassValue1 = 0;
    frmEditHok dialog(fixture.db());
    QVERIFY(showActive(&dialog));
    retype(dialog.txtHok[0], QString());
    QTest::keyClick(dialog.txtHok[0], Qt::Key_F10);
}

// An empty pigeon count must be refused with the "at least 1 pigeon" message. The client is stored
// before the screen is built on the same database.
void subscriptionOfNoPigeons(BandFixture& fixture) {
    fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
    frmSubscript screen(fixture.db());
    screen.resize(1000, 700);
    QVERIFY(showActive(&screen));
    retype(screen.txtDuif[0], QString());
    QTest::keyClick(screen.txtDuif[0], Qt::Key_F10);
}

void subscriptionOfNoAmount(BandFixture& fixture) {
    fixture.addClient(QStringLiteral("PEETERS"), QStringLiteral("Jan"));
    frmSubscript screen(fixture.db());
    screen.resize(1000, 700);
    QVERIFY(showActive(&screen));
    // A count of 3 gets past the check that stops subscriptionOfNoPigeons, so the refusal can only
    // concern the amount of 0 in the next line.
    retype(screen.txtDuif[0], QStringLiteral("3"));
    retype(screen.txtDuif[2], QStringLiteral("0"));
    QTest::keyClick(screen.txtDuif[2], Qt::Key_F10);
}

} // namespace

class TestMessageTitles : public GuiTestBase {
    Q_OBJECT

private slots:
    // Qt Test calls a single init slot by name, so this one must call the base class's itself. The
    // exchange slots are then emptied, because one screen leaves values there for another and they
    // would outlast the row.
    void init() {
        GuiTestBase::init();
        ScreenExchange = ScreenExchangeSlots();
    }
    // Undoes the global state a row changes: language, program title and current database. The
    // database pointer led into the row's own fixture, so it must not be carried over to the next
    // test.
    void cleanup() {
        switchDeskLanguage(0);
        setProgramMessageTitle(Titles::kDesk);
        Database::setCurrent(nullptr);
        GuiTestBase::cleanup();
    }

    void eachMessageCarriesItsScreensTitle_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        // A test data column needs a type known to Qt's meta-type system. void* is one and a plain
        // function pointer type is not, so the scenario travels as void* and is cast back to
        // exactly the same signature before the call.
        QTest::addColumn<void*>("scenario");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        struct Row {
            const char* name;
            const char* program; // the program's own title
            void (*scenario)(BandFixture&);
            const char* message;
            // Where this differs from the program title above, the row shows that the screen sets
            // its own. The settings dialog, for example, must say "KDT Subscriptions" in both
            // programs.
            const char* title;
        };
        const Row rows[] = {
            {"Subscribing antenna: code stored already", "Subscriptions",
             subscribingAntennaRefusesAStoredCode,
             "There is already a pigeon with this transponder code in the database !",
             "KDT Subscriptions"},
            {"Subscribing antenna: port unusable", "Subscriptions", subscribingAntennaWithoutPort,
             "The device on COM1: (/nonexistent/tty) cannot be opened.", "Subscriptions"},
            {"Subscribing port settings: no settings", "Subscriptions", portSettingsWithoutSettings,
             "The settings must be entered !", "KDT Subscriptions"},
            {"port settings: no settings", "KDT Subscriptions", portSettingsWithoutSettings,
             "The settings must be entered !", "KDT Subscriptions"},
            {"pigeon entry antenna: port unusable", "KDT Subscriptions",
             pigeonEntryAntennaWithoutPort,
             "The device on COM1: (/nonexistent/tty) cannot be opened.", "Subscriptions"},
            {"reuse antenna: port unusable", "KDT Subscriptions", reuseAntennaWithoutPort,
             "The device on COM1: (/nonexistent/tty) cannot be opened.", "KDT Subscriptions"},
            {"housing: no name", "KDT Subscriptions", housingWithoutName,
             "U need to supply at least a name for the housing facility !", "KDT Subscriptions"},
            {"subscription: no pigeons", "KDT Subscriptions", subscriptionOfNoPigeons,
             "You need to subscribe at least 1 pigeon !", "KDT Subscriptions !"},
            {"subscription: no amount", "KDT Subscriptions", subscriptionOfNoAmount,
             "The subscription amount has to be greater than 0 !", "KDT Subscriptions"},
        };
        // Each scenario runs once per engine, and the engine's name goes into the row's name to
        // keep the rows distinct.
        for (const QString& engine : engines())
            for (const Row& row : rows)
                QTest::addRow("%s %s", qPrintable(engine), row.name)
                    << engine << QString::fromUtf8(row.program)
                    << reinterpret_cast<void*>(row.scenario) << QString::fromUtf8(row.message)
                    << QString::fromUtf8(row.title);
    }
    // Sets up the program as the row describes, queues one answer, runs the scenario and then
    // reads what was asked. Database, title and answer must be in place first, because the
    // scenario raises its message before it returns.
    void eachMessageCarriesItsScreensTitle() {
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(void*, scenario);
        QFETCH(QString, message);
        QFETCH(QString, title);
        BandFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        Database::setCurrent(&fixture.db());
        setProgramMessageTitle(program);
        MessageSeam::queueAnswers({MsgOk});
        reinterpret_cast<void (*)(BandFixture&)>(scenario)(fixture);
        // A failed check inside the scenario has left only that function; without this the test
        // would go on and report misleading follow-up failures.
        if (QTest::currentTestFailed())
            return;
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        // Compares the beginning only, so a message may carry further text after the part given in
        // the row.
        QVERIFY2(asked[0].message.startsWith(message), qPrintable(asked[0].message));
        QCOMPARE(asked[0].title, title);
        // The one queued answer must have been used up by the one message.
        QCOMPARE(MessageSeam::pendingAnswers(), 0);
    }

    // On a desk switched to a language the boxes carry the title in it; English mends the
    // misspelt variants, the built-in texts keep them as written.
    void titlesInTheDesksLanguage_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("language");
        QTest::addColumn<void*>("scenario");
        QTest::addColumn<QString>("title");
        struct Row {
            const char* name;
            // The rows fix the meaning of the numbers: 0 is the built-in text, 1 English, 2 Dutch
            // and 3 French.
            int language;
            void (*scenario)(BandFixture&);
            const char* title;
        };
        // The title with the stray exclamation mark is the variant. Dutch gives it the same text
        // as the regular title, English drops the mark, and only language 0 keeps it.
        const Row rows[] = {
            {"Dutch, the desk's title", 2, subscriptionOfNoAmount, "KDT Inschrijvingen"},
            {"Dutch, a variant", 2, subscriptionOfNoPigeons, "KDT Inschrijvingen"},
            {"Dutch, the short title", 2, pigeonEntryAntennaWithoutPort, "Inschrijvingen"},
            {"French, the desk's title", 3, portSettingsWithoutSettings, "KDT Inscriptions"},
            {"French, the short title", 3, pigeonEntryAntennaWithoutPort, "Inscriptions"},
            {"English, a variant mended", 1, subscriptionOfNoPigeons, "KDT Subscriptions"},
            {"built-in, a variant as written", 0, subscriptionOfNoPigeons, "KDT Subscriptions !"},
        };
        for (const QString& engine : engines())
            for (const Row& row : rows)
                QTest::addRow("%s %s", qPrintable(engine), row.name)
                    << engine << row.language << reinterpret_cast<void*>(row.scenario)
                    << QString::fromUtf8(row.title);
    }
    // Works like eachMessageCarriesItsScreensTitle but leaves the message text unchecked, since it
    // changes with the language and only the title matters here.
    void titlesInTheDesksLanguage() {
        QFETCH(QString, engine);
        QFETCH(int, language);
        QFETCH(void*, scenario);
        QFETCH(QString, title);
        BandFixture fixture(engine);
        KDT_VERIFY_DB(fixture.temp());
        Database::setCurrent(&fixture.db());
        // Switched before the scenario builds its screen, so that the screen and its message both
        // meet the new language.
        switchDeskLanguage(language);
        MessageSeam::queueAnswers({MsgOk});
        reinterpret_cast<void (*)(BandFixture&)>(scenario)(fixture);
        if (QTest::currentTestFailed())
            return;
        const QList<MessageSeam::Asked> asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, title);
    }

    // The main window's caption: the program's name stays, the words about it are translated.
    void mainWindowCaption_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("built-in") << 0 << "Subscriptions powered by Dralen / Quenlor";
        QTest::newRow("Dutch") << 2 << "Subscriptions, mogelijk gemaakt door Dralen / Quenlor";
        QTest::newRow("French") << 3
                                << QStringLiteral("Subscriptions, réalisé par Dralen / Quenlor");
    }
    void mainWindowCaption() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        // The language must be set before the desk is built, as the caption is read straight after
        // construction.
        switchDeskLanguage(language);
        Desk desk;
        QCOMPARE(desk.window.windowTitle(), caption);
    }
};

KDT_TEST_MAIN(TestMessageTitles)
#include "tst_messagetitles.moc"
