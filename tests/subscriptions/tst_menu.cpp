/*
 * Drives the menu inside its main window with keys, clicks and close requests, and checks the
 * choice it signals, the screen or modal dialog that opens, the captions and the exit question.
 * Except for the operating-system and child-process tests, each test builds its own MainWindow,
 * which counts the end of the program instead of carrying it out. Questions go through
 * MessageSeam, whose answers must be queued before the action that asks; a real modal dialog needs
 * a handler armed beforehand, because the triggering call blocks until it closes. One temporary
 * SQLite database stays current for the whole run.
 */
#include "clients/frmKlanten.h"
#include "core/ProgramState.h"
#include "subscriptions/frmMenu.h"
#include "subscriptions/mdiBack.h"
#include "tests/support/DeskLanguage.h"
#include "tests/support/TestSupport.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace kdt;

namespace {
// A screen opened over the menu that would ask a question of its own when closed.
class QuestioningScreen : public QWidget {
public:
    // Stays 0 as long as no close event arrives, which tells a screen that was left alone from one
    // that was asked and refused.
    int closeAsked = 0;

protected:
    // A close event leaves two traces here, the counter and one more entry in
    // MessageSeam::asked(). The exit tests therefore expect exactly one question: a second one
    // would be this screen's.
    void closeEvent(QCloseEvent* event) override {
        ++closeAsked;
        ShowMessage(QStringLiteral("Are you sure you want to cancel the current subscription ?"),
                    36);
        // Refusing the event keeps the screen open, so a screen that vanishes in a test was
        // dropped without its consent.
        event->ignore();
    }
};

// Holds the real main window with a counting end action, so answering Yes can be tested without
// ending the test run.
struct MainWindow {
    mdiBack window;
    int ended = 0;
    MainWindow() {
        // Set before the window is shown, so that no end goes uncounted. The lambda keeps a
        // pointer to this struct, which must stay where it was built; the tests keep it as a local
        // variable.
        window.setEndAction([this] { ++ended; });
        window.showOnWorkArea();
        window.showMenu();
    }
    frmMenu* menu() { return window.menu(); }
};
} // namespace

class TestMenu : public QObject {
    Q_OBJECT
    // The screens the menu opens read the program's database.
    std::unique_ptr<test::TempDatabase> database_;

private slots:
    void initTestCase() {
        database_ = std::make_unique<test::TempDatabase>(QStringLiteral("sqlite"));
        KDT_VERIFY_DB(*database_);
        Database::setCurrent(&database_->db());
    }
    // The current database is a bare pointer into database_, so it is cleared before its owner is
    // destroyed.
    void cleanupTestCase() {
        Database::setCurrent(nullptr);
        database_.reset();
    }
    void init() { MessageSeam::reset(); }
    // Runs after a failed test too. A failing comparison returns from the test at once, so
    // restoring the language at the end of the test itself would leak a switched desk into the
    // next one.
    void cleanup() {
        MessageSeam::reset();
        test::switchDeskLanguage(0);
    }

    // The choice is the index of the button in cmdMenu, not the order of the keys: F2 gives 5 and
    // F3 gives 0. Buttons 0, 2 and 4 are hidden, yet their keys must still choose.
    void functionKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("choice");     // -1: nothing
        QTest::addColumn<QString>("screen"); // the screen or modal dialog it opens over the menu
        const int none = Qt::NoModifier;
        QTest::newRow("F2 clients") << int(Qt::Key_F2) << none << 5 << "frmKlanten";
        QTest::newRow("F3 subscriptions, button hidden")
            << int(Qt::Key_F3) << none << 0 << "frmSubscript";
        QTest::newRow("F4 pigeon entry") << int(Qt::Key_F4) << none << 1 << "frmInschrijving";
        QTest::newRow("F8 account, button hidden") << int(Qt::Key_F8) << none << 2 << "frmAccount";
        QTest::newRow("F10 reuse, button hidden") << int(Qt::Key_F10) << none << 4 << "frmReuse";
        QTest::newRow("F11 port settings") << int(Qt::Key_F11) << none << 3 << "frmDralen";
        // A modifier turns a known key into no choice. The event goes straight to the menu widget,
        // so Alt+F4 tests the menu's own handling and not the window system's close.
        QTest::newRow("Shift+F2") << int(Qt::Key_F2) << int(Qt::ShiftModifier) << -1 << "";
        QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << int(Qt::ControlModifier) << -1 << "";
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << -1 << "";
        QTest::newRow("Shift+F11") << int(Qt::Key_F11) << int(Qt::ShiftModifier) << -1 << "";
        QTest::newRow("F5 has no choice") << int(Qt::Key_F5) << none << -1 << "";
        QTest::newRow("F1 has no choice") << int(Qt::Key_F1) << none << -1 << "";
    }
    // Each row is pressed and released separately to show which half chooses. For F2 the press
    // signals nothing, the release signals 5 once, no dialog appears and frmKlanten must be
    // visible in the workspace. For F11 the release blocks in frmDralen until the armed handler
    // sends Escape.
    void functionKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, choice);
        QFETCH(QString, screen);
        MainWindow main;
        QSignalSpy chosen(main.menu(), &frmMenu::menuChosen);
        QString dialog; // a modal dialog is left with Escape
        // These two choices run modally, so their names are expected in the dialog variable; the
        // other screens are looked up in the workspace after the key returns.
        const bool opensDialog =
            screen == QLatin1String("frmDralen") || screen == QLatin1String("frmReuse");
        if (opensDialog)
            test::whenModal([&dialog](QWidget* modal) {
                dialog = modal->objectName();
                QTest::keyClick(modal, Qt::Key_Escape);
            });
        else // a dialog that must not open is named and closed: the row fails, it does not wait
            QTimer::singleShot(1000, &main.window, [&dialog] {
                // The timer belongs to the window. A row that finishes within the second destroys
                // the window and the timer with it, so the captured reference is not used after
                // the row has ended.
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    dialog = modal->objectName();
                    modal->close();
                }
            });
        QTest::keyPress(main.menu(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(chosen.size(), 0); // on release, not on press
        QTest::keyRelease(main.menu(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The count is checked before the first signal is read, because at(0) on an empty spy is
        // not allowed.
        QCOMPARE(chosen.size(), choice < 0 ? 0 : 1);
        if (choice >= 0)
            QCOMPARE(chosen.at(0).at(0).toInt(), choice);
        QVERIFY(MessageSeam::asked().isEmpty());
        // Rows without a dialog expect an empty name; one that opened by mistake appears here
        // under the name the timer stored.
        QCOMPARE(dialog, opensDialog ? screen : QString());
        if (!opensDialog && !screen.isEmpty()) {
            QWidget* opened = main.window.workspace()->findChild<QWidget*>(screen);
            QVERIFY2(opened && opened->isVisible(), qPrintable(screen));
        }
    }

    // The keys go to button 1, whose own choice is 1. Getting 5 for F2 shows that the menu handles
    // the key whichever of its buttons receives it.
    void keysReachTheMenuBeforeItsButtons() {
        MainWindow main;
        QSignalSpy chosen(main.menu(), &frmMenu::menuChosen);
        QPushButton* pigeonEntry = main.menu()->cmdMenu[1];
        QTest::keyClick(pigeonEntry, Qt::Key_F2);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 5);
        // A held-down key repeats its press and release: only a real release chooses.
        QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(pigeonEntry, &repeated);
        // Still the single signal from F2; had the repeated release counted, F4 would have added a
        // second one.
        QCOMPARE(chosen.size(), 1);
    }

    // Clicking must signal the same index as the function key. The clicks are delivered to the
    // button itself, so the client screen opened by the first one does not catch the second.
    void buttonsShownHiddenAndClicked() {
        MainWindow main;
        frmMenu* menu = main.menu();
        QVERIFY(menu->cmdMenu[5]->isVisible());
        QVERIFY(menu->cmdMenu[1]->isVisible());
        QVERIFY(menu->cmdMenu[3]->isVisible());
        QVERIFY(menu->cmdExit->isVisible());
        QVERIFY(!menu->cmdMenu[0]->isVisible());
        QVERIFY(!menu->cmdMenu[2]->isVisible());
        QVERIFY(!menu->cmdMenu[4]->isVisible());
        QSignalSpy chosen(menu, &frmMenu::menuChosen);
        QTest::mouseClick(menu->cmdMenu[5], Qt::LeftButton);
        QString dialog;
        // Armed only after the first click, since button 5 opens a plain screen and button 3 a
        // modal dialog that would otherwise hold the test.
        test::whenModal([&dialog](QWidget* modal) {
            dialog = modal->objectName();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(menu->cmdMenu[3], Qt::LeftButton);
        QCOMPARE(dialog, QStringLiteral("frmDralen"));
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).at(0).toInt(), 5);
        QCOMPARE(chosen.at(1).at(0).toInt(), 3);
    }

    void captionsAndInformation() {
        MainWindow main;
        frmMenu* menu = main.menu();
        QCOMPARE(main.window.windowTitle(),
                 QStringLiteral("Subscriptions powered by Dralen / Quenlor"));
        QCOMPARE(menu->lblMenu[0]->text(), QStringLiteral("SUBSCRIPTIONS"));
        QCOMPARE(menu->lblMenu[1]->text(), QStringLiteral("4.0"));
        QCOMPARE(menu->lblMenu[2]->text(), QStringLiteral("Build : "));
        // Built from the version macros, so a new version number needs no change here.
        QCOMPARE(menu->lblInfo[0]->text(),
                 QStringLiteral("%1.%2").arg(KDT_VERSION_MAJOR).arg(KDT_VERSION_MINOR));
        // This machine names itself.
        QCOMPARE(menu->lblInfo[1]->text(), QSysInfo::prettyProductName());
        QVERIFY(menu->lblInfo[1]->text() != QStringLiteral("Unidentified"));
        QCOMPARE(menu->cmdMenu[5]->text(), QStringLiteral("Clients / Contacts [F2]"));
        QCOMPARE(menu->cmdMenu[3]->text(), QStringLiteral("\u00A9 Dralen Configuration  [F11]"));
        QCOMPARE(menu->cmdExit->text(), QStringLiteral("Exit Program [F12]"));
        // The menu covers the work area inside the window.
        QCOMPARE(menu->geometry(), main.window.workspace()->rect());
    }

    // The logo is drawn at its place's size once the menu is shown, its name whole: a name too
    // wide for its room at the picture's right would be cut at the room's edge (0.98 of the
    // width), so nothing of it may reach that edge.
    void theLogoShowsWholeAtItsSize() {
        MainWindow main;
        auto* logo = main.menu()->findChild<QLabel*>(QStringLiteral("imgLogo"));
        QVERIFY(logo);
        // The pixmap can arrive after the window is shown, so this waits for both its presence and
        // its final size before any pixel is read.
        QTRY_VERIFY(!logo->pixmap().isNull() && logo->pixmap().size() == logo->size());
        const QImage image = logo->pixmap().toImage();
        // Picks out strong yellow: a pixel of 255, 220, 0 counts, while white fails on its blue
        // value and a dark background on its red.
        const auto isName = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.red() > 200 && c.green() > 180 && c.blue() < 80;
        };
        int nameColumns = 0;
        int rightmost = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (isName(x, y)) {
                    // Counts columns and not pixels: the break leaves a column at its first hit.
                    // As x only grows, rightmost ends as the last column touched by the name.
                    ++nameColumns;
                    rightmost = x;
                    break;
                }
        // Also guards the edge check below: with no name drawn at all, rightmost would stay at -1
        // and pass it.
        QVERIFY2(nameColumns > image.width() / 5, qPrintable(QString::number(nameColumns)));
        // For a picture 500 wide the room ends at 490, and the name may reach column 487 at most.
        // A name that was cut would have pixels right up to the edge.
        const int roomEdge = int(image.width() * 0.98);
        QVERIFY2(
            rightmost < roomEdge - 2,
            qPrintable(
                QStringLiteral("name up to %1, its room ends at %2").arg(rightmost).arg(roomEdge)));
    }

    void captionsFromTheTableWithLanguageOn() {
        // Set before the window is built. The expected texts differ slightly from the built-in
        // ones, such as "Contact" for "Contacts", so a caption that did not come from the table
        // fails.
        LanguageSetting = 1;
        MainWindow main;
        QCOMPARE(main.menu()->cmdMenu[5]->text(), QStringLiteral("Clients / Contact [F2]"));
        QCOMPARE(main.menu()->cmdMenu[3]->text(),
                 QStringLiteral("\u00A9Dralen Configuration [F11]"));
        QCOMPARE(main.menu()->lblMenu[2]->text(), QStringLiteral("Build :"));
        QCOMPARE(main.menu()->lblMenu[1]->text(), QStringLiteral("4.0")); // carries no marker
    }

    // A Dutch desk: the menu, the client screen it opens and the exit question in the real box
    // speak Dutch; N (Nee) keeps the program and its screens.
    void theDeskInDutch() {
        test::switchDeskLanguage(2);
        MainWindow main;
        frmMenu* menu = main.menu();
        QCOMPARE(menu->lblMenu[0]->text(), QStringLiteral("INSCHRIJVINGEN"));
        QCOMPARE(menu->cmdMenu[5]->text(), QStringLiteral("Klanten / Contacten [F2]"));
        QCOMPARE(menu->cmdExit->text(), QStringLiteral("Programma afsluiten [F12]"));
        QCOMPARE(
            menu->findChild<QLabel*>(QStringLiteral("lblContact"))->text(),
            QStringLiteral("Quenlor Software Services\nOndersteuning voor de registratiebalie\n"
                           "Maandag tot vrijdag, 9:00 tot 17:00\nsupport@quenlor.example"));

        QTest::keyClick(menu, Qt::Key_F2);
        auto* clients = main.window.workspace()->findChild<frmKlanten*>();
        QVERIFY(clients && clients->isVisible());
        QCOMPARE(clients->lblTitel->text(), QStringLiteral("KLANTGEGEVENS"));
        QCOMPARE(clients->windowTitle(), QStringLiteral("KLANTGEGEVENS"));
        QCOMPARE(clients->findChild<QLabel*>(QStringLiteral("lblNavigator"))->text(),
                 QStringLiteral("Klanten"));

        QString question;
        QStringList buttons;
        // No answer is queued here, so the real box opens and blocks the F12 key below. The
        // handler fills question and buttons by reference, and they are complete once that key
        // call returns.
        test::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<FrmMsgBox*>(modal);
            QVERIFY(box);
            question = box->label->text();
            // The box can hold buttons that are not shown for this question, so only visible ones
            // are collected.
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isVisible())
                    buttons << b->text();
            QTest::keyClick(box->focusWidget(), Qt::Key_N);
        });
        QTest::keyClick(menu, Qt::Key_F12);
        QCOMPARE(question, QStringLiteral("Inschrijvingsmodule afsluiten ?"));
        // Sorted so that the comparison does not depend on the order in which the box holds its
        // buttons.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nee")}));
        QCOMPARE(main.ended, 0);
        QVERIFY(main.window.isVisible());
        QVERIFY(clients->isVisible());
    }

    void operatingSystem_data() {
        QTest::addColumn<QString>("productType");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("prettyName");
        QTest::addColumn<QString>("shown");
        // On Windows the shown text comes from the first two parts of the kernel version and not
        // from the product name: 5.1.2600 becomes NT5.1, and 10.0.19045 becomes NT10.0.
        QTest::newRow("windows") << "windows"
                                 << "5.1.2600"
                                 << "Windows XP"
                                 << "Windows NT5.1";
        QTest::newRow("windows 10") << "windows"
                                    << "10.0.19045"
                                    << "Windows 10 Version 22H2"
                                    << "Windows NT10.0";
        QTest::newRow("debian") << "debian"
                                << "6.1.0"
                                << "Debian GNU/Linux 12 (bookworm)"
                                << "Debian GNU/Linux 12 (bookworm)";
        // A name made only of blanks counts as no name.
        QTest::newRow("a system without a name") << "unknown"
                                                 << "6.1.0"
                                                 << " "
                                                 << "Unidentified";
    }
    void operatingSystem() {
        QFETCH(QString, productType);
        QFETCH(QString, kernel);
        QFETCH(QString, prettyName);
        QFETCH(QString, shown);
        // The system's facts are passed in as arguments, so the Windows rows can be checked on any
        // machine.
        QCOMPARE(frmMenu::operatingSystemText(productType, kernel, prettyName), shown);
    }

    // After No there must be one question only, no end, and both the window and the screen still
    // visible.
    void exitQuestionNoChangesNothing() {
        MainWindow main;
        auto* screen = new QuestioningScreen;
        main.window.openScreen(screen);
        MessageSeam::queueAnswers({MsgNo});
        QTest::keyClick(main.menu(), Qt::Key_F12);
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message, QStringLiteral("Exit Subscription Module ?"));
        QCOMPARE(asked[0].style, 36);
        // The menu's exit asks under this title; closing the window asks the same question under
        // "KDT Subscriptions", as closingTheWindowNoLeavesEverything checks.
        QCOMPARE(asked[0].title, QStringLiteral("Subscriptions"));
        QCOMPARE(main.ended, 0);
        QVERIFY(main.window.isVisible());
        QVERIFY(screen->isVisible());
    }

    void exitQuestionYesEndsWithoutFurtherQuestions() {
        MainWindow main;
        // QPointer turns null when the screen is destroyed, which makes its disappearance testable
        // without touching a dead object.
        QPointer<QuestioningScreen> screen = new QuestioningScreen;
        main.window.openScreen(screen);
        MessageSeam::queueAnswers({MsgYes});
        QTest::keyClick(main.menu(), Qt::Key_F12);
        QCOMPARE(main.ended, 1);
        QVERIFY(!main.window.isVisible());
        // Polled because the screen may be deleted only once the event loop runs again.
        QTRY_VERIFY(screen.isNull()); // dropped, without its own question
        QCOMPARE(MessageSeam::asked().size(), 1);
        // The main window does not ask again when it closes now.
        QVERIFY(main.window.close());
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(main.ended, 1);
    }

    void exitButtonAsksToo() {
        MainWindow main;
        MessageSeam::queueAnswers({MsgNo});
        QTest::mouseClick(main.menu()->cmdExit, Qt::LeftButton);
        QCOMPARE(MessageSeam::asked().size(), 1);
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("Subscriptions"));
        QCOMPARE(main.ended, 0);
    }

    void closingTheWindowNoLeavesEverything() {
        MainWindow main;
        auto* screen = new QuestioningScreen;
        main.window.openScreen(screen);
        MessageSeam::queueAnswers({MsgNo});
        // close() returns false when the window refuses, which is what No must bring about.
        QVERIFY(!main.window.close());
        const auto asked = MessageSeam::asked();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].message, QStringLiteral("Exit Subscription Module ?"));
        QCOMPARE(asked[0].style, 36);
        QCOMPARE(asked[0].title, QStringLiteral("KDT Subscriptions"));
        QVERIFY(main.window.isVisible());
        QVERIFY(screen->isVisible());
        // The window puts its question before any screen receives a close event, so No leaves the
        // screen untouched.
        QCOMPARE(screen->closeAsked, 0);
        QCOMPARE(screen->geometry(), main.window.workspace()->rect());
        QCOMPARE(main.ended, 0);
    }

    void closingTheWindowYesEnds() {
        MainWindow main;
        QPointer<QuestioningScreen> screen = new QuestioningScreen;
        main.window.openScreen(screen);
        MessageSeam::queueAnswers({MsgYes});
        main.window.close();
        QCOMPARE(main.ended, 1);
        QTRY_VERIFY(screen.isNull());
        QCOMPARE(MessageSeam::asked().size(), 1);
    }

    void menuReturnsWhenAScreenCloses() {
        MainWindow main;
        // Keyboard focus exists only in an active window; without this wait the focus checks below
        // could fail for no fault of the menu.
        QVERIFY(QTest::qWaitForWindowActive(&main.window));
        auto* screen = new QWidget;
        // A plain QWidget takes no focus by default, and the test needs the screen to hold it.
        screen->setFocusPolicy(Qt::StrongFocus);
        main.window.openScreen(screen);
        QTRY_VERIFY(screen->hasFocus());
        QCOMPARE(screen->geometry(), main.window.workspace()->rect());
        QSignalSpy chosen(main.menu(), &frmMenu::menuChosen);
        QTest::keyClick(screen, Qt::Key_F2); // the menu does not see the screen's keys
        QCOMPARE(chosen.size(), 0);
        screen->close();
        // Focus may return to the menu itself or to one of its buttons; either will do, as the
        // menu handles the keys of both.
        QTRY_VERIFY(main.menu()->hasFocus() ||
                    main.menu()->isAncestorOf(QApplication::focusWidget()));
        // Sent to whatever holds the focus, as a clerk's key would be. F4 opens a screen that is
        // not modal, so the call returns.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QCOMPARE(chosen.size(), 1);
    }

    void yesEndsTheRunningProgram_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("menu F12") << "menu";
        QTest::newRow("window closed") << "close";
    }
    // Runs the real end of the program in a child process, since MainWindow replaces the end
    // action with a counter. The mode tells the probe which way out to take.
    void yesEndsTheRunningProgram() {
        QFETCH(QString, mode);
        QProcess probe;
        // Error output joins the normal output, so readAll() can show both when the exit code is
        // wrong.
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kdt-exit-probe"),
                    {mode});
        QVERIFY2(probe.waitForFinished(60000), "the program did not end");
        // Checked before the exit code, which has a meaning only after a normal exit.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, probe.readAll().constData());
    }
};

KDT_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
