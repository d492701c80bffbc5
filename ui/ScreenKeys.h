#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace kdt {

// The key helper of every screen and dialog: the screen sees its keys before the focused control.
// A function key bound to a button or an action is taken when it goes down or when it comes up,
// as the screen says, and only
//  - without Shift, Ctrl or Alt held;
//  - while its button is enabled, and shown unless the screen lets hidden buttons' keys work;
//  - on a release, only when this screen received the key's press (the press may have closed a
//    screen or dialog above it, which sends the release here);
//  - once per stroke: the presses and releases the keyboard repeats while the key is held do
//    nothing.
// After every action of a bound key or button the focus is put on the screen's home control when
// it has fallen out of the screen onto a screen beneath it, or nowhere.
// Dialogs the screen opens are windows of their own: their keys do not reach it.
class ScreenKeys : public QObject {
public:
    enum Moment { OnPress, OnRelease };
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;
    using KeyHandler = std::function<bool(QKeyEvent* event, QWidget* receiver)>;

    explicit ScreenKeys(QWidget* screen);
    ~ScreenKeys() override;

    // The key clicks the button.
    void bind(int key, QPushButton* button, Moment moment);
    // The key runs the action while the condition (when given) holds; otherwise the key goes on
    // to the focused control.
    void bind(int key, Moment moment, Action action, Condition when = {});
    // Every other key press aimed at the screen goes first to the handler, which returns true when
    // it took the key. Presses with Shift, Ctrl or Alt held reach it only `withModifiers`.
    void setOtherKeys(KeyHandler handler, bool withModifiers = false);
    // The keys of hidden buttons work too.
    void setHiddenButtonsWork(bool work) { hiddenButtonsWork_ = work; }
    // Where the focus goes when an action leaves it outside the screen.
    void setHome(QWidget* home) { home_ = home; }

    // Puts the focus on the home control when it is nowhere in the screen, or on a screen beneath
    // it in the same window, while the screen is shown and no dialog is open.
    void restoreFocus();

    // True for Enter and the keypad's Enter.
    static bool isEnter(const QKeyEvent* event);
    // True when no Shift, Ctrl or Alt is held.
    static bool isPlain(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        int key = 0;
        Moment moment = OnPress;
        QPointer<QPushButton> button;
        Action action;
        Condition when;
    };

    bool aimsAtScreen(QObject* watched) const;
    const Binding* binding(int key) const;
    bool applies(const Binding& binding) const;
    void run(Binding binding);
    bool keyPressed(QKeyEvent* event, QWidget* receiver);
    bool keyReleased(QKeyEvent* event);
    bool fellBeneath(QWidget* focus) const;

    QWidget* screen_;
    QList<Binding> bindings_;
    KeyHandler otherKeys_;
    bool otherKeysWithModifiers_ = false;
    bool hiddenButtonsWork_ = false;
    QPointer<QWidget> home_;
    // The bound keys whose press this screen received and whose release it waits for.
    QSet<int> pressed_;
};

} // namespace kdt
