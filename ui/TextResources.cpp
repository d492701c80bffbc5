#include "ui/TextResources.h"

#include <QWidget>

namespace kdt {

// Temporary: built-in texts only, until the string table arrives.
QString ResText(const QString& builtIn, qint32 number) {
    Q_UNUSED(number);
    return builtIn;
}

void ApplyCaptions(QWidget* screen) { Q_UNUSED(screen); }

int CaptionTag(const QString& tag) {
    const int at = tag.indexOf(QLatin1String("/TL"));
    if (at < 0)
        return -1;
    bool ok = false;
    const int number = tag.mid(at + 3, 4).toInt(&ok);
    return ok ? number : -1;
}

} // namespace kdt
