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

QString programMessageTitle() {
    return programTitle();
}

} // namespace kdt
