/*
 * Keeps one changeable title for the program, and looks a title up in the "Titles" translations
 * only when it is shown.
 */
#include "ui/MessageTitles.h"

namespace kdt {

namespace {
QString& programTitle() {
    static QString title = Titles::kDesk;
    return title;
}
} // namespace

void setProgramMessageTitle(const QString& title) {
    programTitle() = title;
}

QString shownTitle(const QString& title) {
    return QCoreApplication::translate("Titles", title.toUtf8().constData());
}

QString programMessageTitle() {
    return programTitle();
}

} // namespace kdt
