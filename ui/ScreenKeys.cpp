#include "ui/ScreenKeys.h"

#include "ui/ScreenAction.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace kdt {

ScreenKeys::ScreenKeys(QWidget* screen) : QObject(screen), screen_(screen) {
    qApp->installEventFilter(this);
    // A press whose release the screen has not seen is forgotten once the focus leaves the
    // screen: the release, if it comes, goes to another window or screen.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || (now != screen_ && !screen_->isAncestorOf(now)))
            pressed_.clear();
    });
}

ScreenKeys::~ScreenKeys() {
    qApp->removeEventFilter(this);
}

void ScreenKeys::bind(int key, QPushButton* button, Moment moment) {
    bindings_.append({key, moment, button, {}, {}});
    // A click by mouse, too, leaves the focus where the next key is expected.
    connect(button, &QPushButton::clicked, this, &ScreenKeys::restoreFocus);
}

void ScreenKeys::bind(int key, Moment moment, Action action, Condition when) {
    bindings_.append({key, moment, nullptr, std::move(action), std::move(when)});
}

void ScreenKeys::setOtherKeys(KeyHandler handler, bool withModifiers) {
    otherKeys_ = std::move(handler);
    otherKeysWithModifiers_ = withModifiers;
}

bool ScreenKeys::isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool ScreenKeys::isPlain(const QKeyEvent* event) {
    return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool ScreenKeys::aimsAtScreen(QObject* watched) const {
    if (!watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    return receiver == screen_ || screen_->isAncestorOf(receiver);
}

const ScreenKeys::Binding* ScreenKeys::binding(int key) const {
    for (const Binding& candidate : bindings_)
        if (candidate.key == key)
            return &candidate;
    return nullptr;
}

bool ScreenKeys::applies(const Binding& binding) const {
    if (binding.button) {
        if (!binding.button->isEnabled())
            return false;
        if (!hiddenButtonsWork_ && !binding.button->isVisibleTo(screen_))
            return false;
    } else if (!binding.action) {
        return false; // its button is gone
    }
    return !binding.when || binding.when();
}

void ScreenKeys::run(Binding binding) {
    // The button's click restores the focus through its signal; its action is guarded by its
    // connection (ConnectAction).
    if (binding.button) {
        binding.button->click();
        return;
    }
    const QPointer<ScreenKeys> alive(this);
    // A database failure of the action is told and handled here, before it reaches Qt.
    RunScreenAction(binding.action);
    if (alive)
        restoreFocus();
}

bool ScreenKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !aimsAtScreen(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress)
        return keyPressed(key, static_cast<QWidget*>(watched));
    return keyReleased(key);
}

bool ScreenKeys::keyPressed(QKeyEvent* event, QWidget* receiver) {
    const bool plain = isPlain(event);
    const Binding* bound = plain ? binding(event->key()) : nullptr;
    if (bound && applies(*bound)) {
        if (event->isAutoRepeat())
            return true;
        if (bound->moment == OnPress)
            run(*bound);
        else
            pressed_.insert(event->key()); // acts when the key comes up
        return true;
    }
    if (otherKeys_ && (plain || otherKeysWithModifiers_))
        return otherKeys_(event, receiver);
    return false;
}

bool ScreenKeys::keyReleased(QKeyEvent* event) {
    const int key = event->key();
    if (!pressed_.contains(key))
        return false; // the press went to another screen or dialog, or is not a key of ours
    if (event->isAutoRepeat())
        return true;
    pressed_.remove(key);
    const Binding* bound = isPlain(event) ? binding(key) : nullptr;
    if (!bound || !applies(*bound))
        return false;
    run(*bound);
    return true;
}

bool ScreenKeys::fellBeneath(QWidget* focus) const {
    QWidget* parent = screen_->parentWidget();
    if (!parent || screen_->isWindow())
        return false;
    QWidget* sibling = focus;
    while (sibling && sibling->parentWidget() != parent)
        sibling = sibling->parentWidget();
    if (!sibling)
        return false;
    // Screens opened later are raised over the earlier ones: later in their parent's children.
    const QObjectList& stack = parent->children();
    return stack.indexOf(sibling) < stack.indexOf(screen_);
}

void ScreenKeys::restoreFocus() {
    if (!home_ || !screen_->isVisible())
        return;
    QWidget* window = screen_->window();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        return;
    // A dialog that has just closed may leave no window of the program active (without a window
    // manager nothing gives the keyboard back): the screen's window takes it again.
    if (!QApplication::activeWindow())
        window->activateWindow();
    // The window's own focus, also while it is not active: keys that reach it go there.
    QWidget* focus = window->focusWidget();
    if (focus) {
        if (focus == screen_ || screen_->isAncestorOf(focus))
            return;
        // On a screen opened over this one the focus is where it belongs.
        if (!focus->isAncestorOf(screen_) && !fellBeneath(focus))
            return;
    }
    home_->setFocus();
}

} // namespace kdt
