/*
 * Shows a warning box or, while interception is on, records its text and title in a list shared by
 * the whole program instead. reset() empties that list but leaves interception as it was.
 */
#include "loftsync/SystemMessage.h"

#include <QMessageBox>

namespace kdt {

namespace {
bool g_intercept = false;
QList<SystemMessageSeam::Shown> g_shown;
} // namespace

void SystemWarning(QWidget* parent, const QString& text, const QString& title) {
    if (g_intercept) {
        g_shown.append({text, title});
        return;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

namespace SystemMessageSeam {
void intercept(bool on) {
    g_intercept = on;
}
QList<Shown> shown() {
    return g_shown;
}
void reset() {
    g_shown.clear();
}
} // namespace SystemMessageSeam

} // namespace kdt
