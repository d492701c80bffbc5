#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace kdt {

// Gives a screen its keys before the focused control: every key press (and, when asked, release)
// aimed at the screen or a control inside it goes first to the handler, which returns true when
// it took the key. Keys with Shift, Ctrl or Alt held are left alone. Dialogs opened by the screen
// are windows of their own, so their keys do not reach it.
class ScreenKeys : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent* event, QWidget* receiver)>;

    ScreenKeys(QWidget* screen, Handler onPress, Handler onRelease = {});
    ~ScreenKeys() override;

    // True for Enter and the keypad's Enter.
    static bool isEnter(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* screen_;
    Handler onPress_;
    Handler onRelease_;
};

} // namespace kdt
