#include "ui/FieldRules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kdt {

// Temporary pass-through implementations until the input rules arrive.
bool FieldRules(const QString&, const QString&, QChar& typed, int) { return !typed.isNull(); }

QString ZeroIfEmpty(const QString& text, const QString&) { return text; }

float NumberFromText(const QVariant& value) { return value.isNull() ? 0.0f : value.toString().toFloat(); }

QString TextOrDefault(const QVariant& value, const QString& defaultText) {
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return defaultText;
    return value.toString();
}

QString DigitsOnly(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

void SendKeyStroke(QChar character) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    const int key = character == QLatin1Char('\t') ? int(Qt::Key_Tab) : int(character.unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void InstallFieldRules(QWidget*) {}

} // namespace kdt
