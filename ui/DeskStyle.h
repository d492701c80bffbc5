#pragma once

#include <QProxyStyle>

namespace kdt {

// The platform's style, with room around a button's caption: a push button asks for the
// style's button margin on either side of its caption and icon, so that no caption runs to the
// button's edges in a longer language. Everything else is drawn and measured as the platform's
// style does.
class DeskStyle : public QProxyStyle {
    Q_OBJECT
public:
    DeskStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
};

} // namespace kdt
