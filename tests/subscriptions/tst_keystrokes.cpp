// Key strokes as a keyboard sends them to the main program: the press to the window with the
// keyboard focus, the release, after the press was handled, to whatever has the focus then. A
// press that closes a screen or a dialog sends its release to the menu beneath, which must not
// act on it.
#include "accounts/frmAccount.h"
#include "accounts/frmSubscript.h"
#include "clients/frmKlanten.h"
#include "core/Settings.h"
#include "subscriptions/frmMenu.h"
#include "subscriptions/mdiBack.h"
#include "tests/accounts/AccountsFixture.h"

#include <QDialog>
#include <QLineEdit>

using namespace kdt;

namespace {
struct MainWindow {
    mdiBack window;
    int ended = 0;
    MainWindow() {
        window.setEndAction([this] { ++ended; });
        window.showOnWorkArea();
        window.showMenu();
    }
    frmMenu* menu() { return window.menu(); }
    // The keys that reach the window go to the screen.
    bool holdsTheKeyboard(QWidget* screen) {
        QWidget* focus = window.focusWidget();
        return focus && (focus == screen || screen->isAncestorOf(focus));
    }
};

// Records any modal dialog that opens before it is stopped, and closes it with Escape.
class DialogWatch {
public:
    DialogWatch() {
        watch_ = test::whenModal(
            [this](QWidget* dialog) {
                opened_ = dialog->objectName();
                QTest::keyClick(dialog, Qt::Key_Escape);
            },
            3000);
    }
    ~DialogWatch() { delete watch_.data(); }
    QString opened() const { return opened_; }

private:
    QPointer<QObject> watch_;
    QString opened_;
};
} // namespace

class TestKeystrokes : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AccountsFixture> fixture_;

private slots:
    void init() {
        test::resetProgramState();
        test::clearSettings();
        fixture_ = std::make_unique<test::AccountsFixture>(QStringLiteral("sqlite"));
        KDT_VERIFY_DB(fixture_->temp());
        CurrentClient.id = fixture_->addClient(QStringLiteral("ADAMS"), QStringLiteral("Ann"));
        fixture_->addEntry(CurrentClient.id, QStringLiteral("C002"), QStringLiteral("Entry"), 10,
                           0);
    }
    void cleanup() {
        MessageSeam::reset();
        Database::setCurrent(nullptr);
        fixture_.reset();
    }

    // F12 goes down on the screen and closes it; its release reaches the menu, which acts on
    // releases, but not on one whose press it never received: no exit question.
    void closeKeyClosesTheScreenOnly_data() {
        QTest::addColumn<int>("openKey");
        QTest::addColumn<QString>("screenName");
        QTest::newRow("subscription screen") << int(Qt::Key_F3) << "frmSubscript";
        QTest::newRow("ledger") << int(Qt::Key_F8) << "frmAccount";
        QTest::newRow("client screen") << int(Qt::Key_F2) << "frmKlanten";
    }
    void closeKeyClosesTheScreenOnly() {
        QFETCH(int, openKey);
        QFETCH(QString, screenName);
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        test::strikeKey(Qt::Key(openKey));
        QPointer<QWidget> screen = main.window.workspace()->findChild<QWidget*>(screenName);
        QVERIFY(screen && screen->isVisible());
        QTRY_VERIFY(main.holdsTheKeyboard(screen));
        // A question, were one asked, is answered without showing a box.
        MessageSeam::queueAnswers({MsgNo});
        test::strikeKey(Qt::Key_F12);
        QTRY_VERIFY(screen.isNull());
        QCOMPARE(MessageSeam::asked().size(), 0);
        QCOMPARE(main.ended, 0);
        QVERIFY(main.window.isVisible());
        QTRY_VERIFY(main.holdsTheKeyboard(main.menu()));
        // The next stroke is the menu's again.
        test::strikeKey(Qt::Key(openKey));
        QVERIFY(main.window.workspace()->findChild<QWidget*>(screenName));
    }

    // F10 goes down in the port settings and saves; its release reaches the menu, where F10
    // would open the transponder reuse.
    void updateKeySavesThePortSettingsOnly() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        QString settingsDialog;
        test::whenModal([&settingsDialog](QWidget* dialog) {
            settingsDialog = dialog->objectName();
            test::pressKey(Qt::Key_F10);
        });
        test::strikeKey(Qt::Key_F11);
        QCOMPARE(settingsDialog, QStringLiteral("frmDralen"));
        QCOMPARE(Settings::value(QStringLiteral("Dralen"), QStringLiteral("Settings")),
                 QStringLiteral("9600,N,8,1"));
        QCOMPARE(ScreenExchange.DialogResult, qint16(0));
        // Messages of a reuse dialog, were one opened, are answered without showing a box.
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        DialogWatch watch;
        test::releaseKey(Qt::Key_F10);
        QTest::qWait(200);
        QCOMPARE(watch.opened(), QString());
        QCOMPARE(MessageSeam::asked().size(), 0);
        QVERIFY(main.window.findChildren<QDialog*>().isEmpty());
        QTRY_VERIFY(main.holdsTheKeyboard(main.menu()));

        // The menu's next key opens the client screen, which takes the keys after it.
        test::strikeKey(Qt::Key_F2);
        auto* clients = main.window.workspace()->findChild<frmKlanten*>();
        QVERIFY(clients);
        QTRY_VERIFY(main.holdsTheKeyboard(clients));
        test::strikeKey(Qt::Key_F2);
        QVERIFY(clients->isEditing());
        QCOMPARE(main.window.workspace()->findChildren<frmKlanten*>().size(), 1);
    }

    // After Update and after Cancel the client screen keeps the keyboard: F2 starts the next
    // client without a click (the menu beneath does not take it).
    void clientScreenKeepsTheKeyboard() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        test::strikeKey(Qt::Key_F2);
        auto* clients = main.window.workspace()->findChild<frmKlanten*>();
        QVERIFY(clients);
        QTRY_VERIFY(main.holdsTheKeyboard(clients));

        test::strikeKey(Qt::Key_F2);
        QVERIFY(clients->isEditing());
        QTRY_COMPARE(QApplication::focusWidget(), clients->txtKlant[0]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bert"));
        test::strikeKey(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), clients->txtKlant[1]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("BAKER"));
        test::strikeKey(Qt::Key_F10);
        QVERIFY(!clients->isEditing());
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Klanten WHERE Naam = ?"),
                                 {QStringLiteral("BAKER")}),
                 1);
        QVERIFY(main.holdsTheKeyboard(clients));

        test::strikeKey(Qt::Key_F2);
        QVERIFY(clients->isEditing());
        QTRY_COMPARE(QApplication::focusWidget(), clients->txtKlant[0]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cas"));
        test::strikeKey(Qt::Key_Escape);
        QVERIFY(!clients->isEditing());
        QVERIFY(main.holdsTheKeyboard(clients));

        test::strikeKey(Qt::Key_F2);
        QVERIFY(clients->isEditing());
        test::strikeKey(Qt::Key_Escape);
        QVERIFY(!clients->isEditing());
        QCOMPARE(fixture_->count(QStringLiteral("SELECT COUNT(*) FROM Klanten")), 2);
        QCOMPARE(main.window.workspace()->findChildren<frmKlanten*>().size(), 1);
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    // A question answered with Escape on its box: the release reaches the client screen in edit
    // mode, where Escape (on release) would cancel the edit and lose what was typed.
    void escapeOnAMessageLeavesTheEditOpen() {
        MainWindow main;
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        test::strikeKey(Qt::Key_F2);
        auto* clients = main.window.workspace()->findChild<frmKlanten*>();
        QVERIFY(clients);
        test::strikeKey(Qt::Key_F2);
        QTRY_COMPARE(QApplication::focusWidget(), clients->txtKlant[0]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bert"));
        // Update without a last name: the message box is shown and Escape goes down on it.
        test::whenModal([](QWidget*) { test::pressKey(Qt::Key_Escape); });
        test::strikeKey(Qt::Key_F10);
        test::releaseKey(Qt::Key_Escape);
        QVERIFY(clients->isEditing());
        QCOMPARE(clients->fieldText(0), QStringLiteral("Bert"));
    }
};

KDT_TEST_MAIN(TestKeystrokes)
#include "tst_keystrokes.moc"
