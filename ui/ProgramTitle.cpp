/*
 * Keeps the message title in one function-local static, created with its default at first use,
 * which the setter overwrites and the getter copies.
 */
#include "ui/ProgramTitle.h"

namespace kdt {

namespace {
QString& programTitle() {
    static QString title = QStringLiteral("KDT Subscriptions");
    return title;
}
} // namespace

void setProgramMessageTitle(const QString& title) {
    programTitle() = title;
}

QString programMessageTitle() {
    return programTitle();
}

} // namespace kdt
