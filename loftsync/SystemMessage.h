#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace kdt {

// The system's own message box, as the clock upload program uses it: a warning with an OK button.
void SystemWarning(QWidget* parent, const QString& text, const QString& title);

// Test seam: while intercepting, no box is shown; each message is recorded instead.
namespace SystemMessageSeam {
struct Shown {
    QString text;
    QString title;
};
void intercept(bool on);
QList<Shown> shown();
void reset();
} // namespace SystemMessageSeam

} // namespace kdt
