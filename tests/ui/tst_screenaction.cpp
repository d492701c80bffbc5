// The one place where a database failure of an action is handled: a key of the key helper, a
// button and a timer whose action fails show one message in plain words (the engine's text as
// detail), the open transaction is rolled back, the keyboard goes back where it was, and the
// next action works.
#include "core/Database.h"
#include "tests/support/TestSupport.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using namespace kdt;

namespace {

// A screen with a text box, a Save button and a key, whose action fails while `failing` is set.
struct Screen {
    QWidget widget;
    QLineEdit* box = new QLineEdit(&widget);
    QLineEdit* other = new QLineEdit(&widget);
    QPushButton* save = new QPushButton(QStringLiteral("Save [F10]"), &widget);
    int runs = 0;
    bool failing = true;

    Screen() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addWidget(save);
        save->setFocusPolicy(Qt::NoFocus);
        auto* keys = new ScreenKeys(&widget);
        keys->setHome(other);
        keys->bind(Qt::Key_F10, save, ScreenKeys::OnPress);
        keys->bind(Qt::Key_F5, ScreenKeys::OnRelease, [this] { act(); });
        ConnectAction(save, &widget, [this] { act(); });
    }
    void act() {
        if (failing) {
            // The focus moved during the action, as a dialog would take it.
            other->setFocus();
            failing = false;
            throw DbError(QStringLiteral("The database cannot be reached: server closed the "
                                         "connection unexpectedly"),
                          true);
        }
        ++runs;
    }
    bool show() {
        widget.show();
        QApplication::setActiveWindow(&widget);
        widget.windowHandle()->requestActivate();
        if (!QTest::qWaitForWindowActive(&widget))
            return false;
        box->setFocus();
        return QTest::qWaitFor([this] { return box->hasFocus(); });
    }
};

QStringList asked() {
    QStringList texts;
    for (const MessageSeam::Asked& one : MessageSeam::asked())
        texts << one.message;
    return texts;
}

} // namespace

class TestScreenAction : public QObject {
    Q_OBJECT
private slots:
    void init() { MessageSeam::reset(); }
    void cleanup() { MessageSeam::reset(); }

    // The key helper's own action (F5 on release) and a bound button's key (F10 on press).
    void keyActionFailsOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("failed");
        QTest::newRow("key action")
            << int(Qt::Key_F5) << QStringLiteral("The action was not completed");
        QTest::newRow("button's key")
            << int(Qt::Key_F10) << QStringLiteral("Save was not completed");
    }
    void keyActionFailsOnce() {
        QFETCH(int, key);
        QFETCH(QString, failed);
        Screen screen;
        QVERIFY(screen.show());
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        test::strikeKey(Qt::Key(key));
        QCOMPARE(asked().size(), 1);
        QVERIFY2(
            asked().first().startsWith(failed + QStringLiteral(": the database cannot be reached. "
                                                               "Nothing of it was saved.")),
            qPrintable(asked().first()));
        QVERIFY(asked().first().contains(QStringLiteral("server closed the connection")));
        QCOMPARE(MessageSeam::asked().first().style, int(MsgExclamation));
        QVERIFY(screen.box->hasFocus());
        QCOMPARE(screen.runs, 0);

        test::strikeKey(Qt::Key(key));
        QCOMPARE(screen.runs, 1);
        QCOMPARE(asked().size(), 1);
    }

    void buttonClickFailsOnce() {
        Screen screen;
        QVERIFY(screen.show());
        MessageSeam::queueAnswers({MsgOk});
        QTest::mouseClick(screen.save, Qt::LeftButton);
        QCOMPARE(asked().size(), 1);
        QVERIFY(asked().first().endsWith(
            QStringLiteral("Press Save again when the connection is back.\r\r(The database cannot "
                           "be reached: server closed the connection unexpectedly)")));
        QVERIFY(screen.box->hasFocus());
        QTest::mouseClick(screen.save, Qt::LeftButton);
        QCOMPARE(screen.runs, 1);
    }

    void timerActionFailsOnce() {
        Screen screen;
        QVERIFY(screen.show());
        QTimer timer;
        timer.setInterval(5);
        ConnectTimerAction(&timer, &screen.widget, [&] { screen.act(); },
                           {QStringLiteral("The list was not read"),
                            QStringLiteral("The screen shows what it had."), QString()});
        MessageSeam::queueAnswers({MsgOk});
        timer.start();
        QTRY_VERIFY(screen.runs >= 2);
        timer.stop();
        QCOMPARE(asked().size(), 1);
        QVERIFY2(asked().first().startsWith(QStringLiteral(
                     "The list was not read: the database cannot be reached. The screen shows "
                     "what it had. Try again when the connection is back.")),
                 qPrintable(asked().first()));
        QVERIFY(screen.box->hasFocus());
    }

    // A refusal that is not a lost connection says so, without the advice to wait.
    void refusalIsNamedAsSuch() {
        const QString text = ActionFailureMessage(
            DbError(QStringLiteral("UNIQUE constraint failed: Klanten.KlantNummer")),
            {QStringLiteral("The client was not saved"), QString(), QString()});
        QCOMPARE(text, QStringLiteral("The client was not saved: the database refused it. Nothing "
                                      "of it was saved.\r\r(UNIQUE constraint failed: "
                                      "Klanten.KlantNummer)"));
    }
};

KDT_TEST_MAIN(TestScreenAction)
#include "tst_screenaction.moc"
