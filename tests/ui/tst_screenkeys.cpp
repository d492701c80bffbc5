/*
 * Sends key events to small screens and checks two things about the screen's key helper: whether
 * the bound action ran, and whether the control with the focus still got the event. The stroke
 * test is driven by a table in which short strings spell out sequences of presses and releases,
 * and a counting filter on the text field records what the helper let through. A second test
 * switches a binding's condition between strokes. The last one uses a real active window, because
 * it follows where the keyboard focus goes after an action.
 */
#include "tests/support/TestSupport.h"
#include "ui/ScreenKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace kdt;

namespace {
// Counts the key events that reach a control past the screen's keys.
class KeyCounter : public QObject {
public:
    int seen = 0;

protected:
    // Returns false so that the event goes on to the control; the filter counts without changing
    // the outcome.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++seen;
        return false;
    }
};

// sendEvent delivers at once and bypasses the window system, so the counters can be read straight
// after the call and the receiver needs neither focus nor a visible window.
void send(QWidget* receiver, QEvent::Type type, Qt::KeyboardModifiers modifiers,
          bool autoRepeat = false) {
    QKeyEvent event(type, Qt::Key_F5, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(receiver, &event);
}
} // namespace

// The rules of the key helper every screen and dialog uses.
class TestScreenKeys : public QObject {
    Q_OBJECT

private slots:
    // Strokes: P press, R release, p and r repeated by a held key, O a press that went to another
    // window.
    void strokes_data() {
        QTest::addColumn<bool>("onRelease");
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("button"); // enabled, disabled, hidden, hidden-works
        QTest::addColumn<int>("clicks");
        // Counts presses and releases separately: a full stroke that the helper leaves alone adds
        // 2.
        QTest::addColumn<int>("controlSees");
        const int none = Qt::NoModifier;
        // With OnRelease the press is swallowed as well, although the action runs at the release,
        // so the field sees nothing of the stroke.
        QTest::newRow("release: a stroke") << true << "PR" << none << "enabled" << 1 << 0;
        QTest::newRow("release: release alone") << true << "R" << none << "enabled" << 0 << 1;
        // The press went to a field outside the screen, so the release that arrives here has no
        // press to belong to. It runs nothing and passes on to the field.
        QTest::newRow("release: press elsewhere") << true << "OR" << none << "enabled" << 0 << 1;
        // Six events of one held key: the repeated presses and releases are swallowed and only the
        // final, real release clicks.
        QTest::newRow("release: held key") << true << "PprprR" << none << "enabled" << 1 << 0;
        QTest::newRow("release: two strokes") << true << "PRPR" << none << "enabled" << 2 << 0;
        // With OnPress the press alone is swallowed; the release that follows reaches the field,
        // hence 1.
        QTest::newRow("press: a stroke") << false << "PR" << none << "enabled" << 1 << 1;
        // The repeats of a held key do not click again, yet they are kept from the field too.
        QTest::newRow("press: held key") << false << "Ppp" << none << "enabled" << 1 << 0;
        QTest::newRow("press: release alone") << false << "R" << none << "enabled" << 0 << 1;
        // A binding is for the bare key. With a modifier down, both events of the stroke belong to
        // the control.
        QTest::newRow("Shift") << true << "PR" << int(Qt::ShiftModifier) << "enabled" << 0 << 2;
        QTest::newRow("Ctrl") << false << "P" << int(Qt::ControlModifier) << "enabled" << 0 << 1;
        QTest::newRow("Alt") << false << "P" << int(Qt::AltModifier) << "enabled" << 0 << 1;
        // A key whose button cannot be clicked is not swallowed, so the field gets both events.
        QTest::newRow("disabled button") << true << "PR" << none << "disabled" << 0 << 2;
        QTest::newRow("hidden button") << false << "P" << none << "hidden" << 0 << 1;
        QTest::newRow("hidden button whose key works")
            << true << "PR" << none << "hidden-works" << 1 << 0;
    }
    void strokes() {
        QFETCH(bool, onRelease);
        QFETCH(QString, strokes);
        QFETCH(int, modifiers);
        QFETCH(QString, button);
        QFETCH(int, clicks);
        QFETCH(int, controlSees);
        QWidget screen;
        auto* field = new QLineEdit(&screen);
        auto* action = new QPushButton(QStringLiteral("Act [F5]"), &screen);
        action->move(0, 40);
        int clicked = 0;
        connect(action, &QPushButton::clicked, [&clicked] { ++clicked; });
        auto* keys = new ScreenKeys(&screen);
        keys->bind(Qt::Key_F5, action, onRelease ? ScreenKeys::OnRelease : ScreenKeys::OnPress);
        action->setEnabled(button != QLatin1String("disabled"));
        // The screen itself is never shown, so isVisible() is false for the button in every row.
        // What separates the rows is whether the button was hidden explicitly.
        action->setVisible(!button.startsWith(QLatin1String("hidden")));
        keys->setHiddenButtonsWork(button == QLatin1String("hidden-works"));
        KeyCounter counter;
        // The filter sits on the field alone, so a press sent to `elsewhere` is not counted.
        field->installEventFilter(&counter);
        QLineEdit elsewhere;

        const auto mods = Qt::KeyboardModifiers(modifiers);
        for (const QChar stroke : strokes) {
            switch (stroke.unicode()) {
            case 'P':
                send(field, QEvent::KeyPress, mods);
                break;
            case 'R':
                send(field, QEvent::KeyRelease, mods);
                break;
            case 'p':
                send(field, QEvent::KeyPress, mods, true);
                break;
            case 'r':
                send(field, QEvent::KeyRelease, mods, true);
                break;
            case 'O':
                send(&elsewhere, QEvent::KeyPress, mods);
                break;
            }
        }
        QCOMPARE(clicked, clicks);
        QCOMPARE(counter.seen, controlSees);
    }

    // The condition is asked again for later strokes and not fixed when the key is bound. While it
    // is false both events reach the field. Once it is true the same binding runs its action, and
    // the running total of 2 must not grow.
    void conditionLetsTheKeyPass() {
        QWidget screen;
        auto* field = new QLineEdit(&screen);
        bool allowed = false;
        int ran = 0;
        auto* keys = new ScreenKeys(&screen);
        keys->bind(
            Qt::Key_F5, ScreenKeys::OnRelease, [&ran] { ++ran; }, [&allowed] { return allowed; });
        KeyCounter counter;
        field->installEventFilter(&counter);
        send(field, QEvent::KeyPress, Qt::NoModifier);
        send(field, QEvent::KeyRelease, Qt::NoModifier);
        QCOMPARE(ran, 0);
        QCOMPARE(counter.seen, 2);
        allowed = true;
        send(field, QEvent::KeyPress, Qt::NoModifier);
        send(field, QEvent::KeyRelease, Qt::NoModifier);
        QCOMPARE(ran, 1);
        QCOMPARE(counter.seen, 2);
    }

    // Screens stacked in one window as the main window holds them: when an action leaves the
    // focus on the screen beneath, or nowhere, it goes back to the screen's home control; on a
    // screen opened over it, it stays.
    void focusAfterAnAction() {
        QWidget workspace;
        workspace.resize(400, 300);
        auto* beneath = new QWidget(&workspace);
        auto* beneathField = new QLineEdit(beneath);
        auto* screen = new QWidget(&workspace);
        // A plain QWidget does not accept focus by default in the way a text box does. The policy
        // lets the screen serve as its own home control.
        screen->setFocusPolicy(Qt::StrongFocus);
        auto* field = new QLineEdit(screen);
        auto* button = new QPushButton(QStringLiteral("Done [F5]"), screen);
        button->setFocusPolicy(Qt::NoFocus);
        button->move(0, 40);
        QPointer<QWidget> fellTo;
        connect(button, &QPushButton::clicked, [&] {
            // Disabling the control that has the focus makes Qt take the focus away from it. Where
            // it went is noted at once, before the helper puts it right after the action.
            field->setEnabled(false);
            fellTo = QApplication::focusWidget();
        });
        auto* keys = new ScreenKeys(screen);
        keys->bind(Qt::Key_F5, button, ScreenKeys::OnPress);
        keys->setHome(screen);
        QWidget* above = nullptr;
        // Stands for an action that opens another screen: the new field is a sibling of the
        // screen, lies above it and takes the focus itself.
        keys->bind(Qt::Key_F6, ScreenKeys::OnPress, [&] {
            above = new QLineEdit(&workspace);
            above->show();
            above->raise();
            above->setFocus();
        });
        Q_UNUSED(beneathField);
        workspace.show();
        QApplication::setActiveWindow(&workspace);
        // Without an active window QApplication::focusWidget() gives null, and the focus
        // comparisons below would say nothing about the helper.
        QVERIFY(QTest::qWaitForWindowActive(&workspace));
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);

        QTest::keyClick(field, Qt::Key_F5);
        // Confirms the starting point of the test: the focus really left the field and did not
        // land on a child of the screen.
        QVERIFY(fellTo != field && (fellTo.isNull() || !screen->isAncestorOf(fellTo)));
        QCOMPARE(QApplication::focusWidget(), screen);

        QTest::keyClick(screen, Qt::Key_F6);
        // The focus is again outside the screen, but on something above it, so the helper must not
        // pull it back to the home control.
        QCOMPARE(QApplication::focusWidget(), above);
    }
};

KDT_TEST_MAIN(TestScreenKeys)
#include "tst_screenkeys.moc"
