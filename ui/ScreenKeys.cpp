#include "ui/ScreenKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kdt {

ScreenKeys::ScreenKeys(QWidget* screen, Handler onPress, Handler onRelease)
    : QObject(screen), screen_(screen), onPress_(std::move(onPress)),
      onRelease_(std::move(onRelease)) {
    qApp->installEventFilter(this);
}

ScreenKeys::~ScreenKeys() {
    qApp->removeEventFilter(this);
}

bool ScreenKeys::isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool ScreenKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return false;
    const Handler& handler = press ? onPress_ : onRelease_;
    if (!handler || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver != screen_ && !screen_->isAncestorOf(receiver))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    return handler(key, receiver);
}

} // namespace kdt
