#include "ui/DeskStyle.h"

#include <QStyleOptionButton>

namespace kdt {

DeskStyle::DeskStyle() = default;

QSize DeskStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type != CT_PushButton)
        return size;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || button->text.isEmpty())
        return size;
    // The base style leaves half its button margin on either side of the caption: the other
    // half makes it a whole margin on each side.
    const int margin = pixelMetric(PM_ButtonMargin, option, widget);
    const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
    const int wanted = contents.width() + 2 * margin + 2 * frame;
    size.setWidth(qMax(size.width(), wanted));
    return size;
}

} // namespace kdt
