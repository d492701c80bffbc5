/*
 * Paints the program's pictures at run time in whatever size the caller asks for. Each public
 * function starts from a transparent pixmap, opens an antialiasing painter on it and places its
 * shapes mostly as fractions of that size, so that the proportions hold when the size changes. The
 * message icons and the program icon share one helper that centres a symbol in an area. The logo
 * sets its own text, because that text must also fit a given width.
 */
#include "ui/MessageIcons.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kdt {

namespace {

QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    // A new QPixmap has undefined content, so without this fill the area outside the drawn shape
    // could show stray pixels.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawSymbol(QPainter& p, const QRectF& area, const QString& symbol, const QColor& colour) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // A pixel size ties the symbol to the picture and not to the screen's resolution. In a 32
    // pixel icon the disc's area is 30 high, which gives int(18.6) = 18 pixels.
    font.setPixelSize(int(area.height() * 0.62));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, symbol);
}

void drawDisc(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark) {
    // The light spot lies above and to the left of the centre, which makes the disc look round.
    // For a disc 30 wide it is shifted by 5 pixels each way, and the dark colour is reached 21
    // pixels from it.
    QRadialGradient fill(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() * 0.7);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setBrush(fill);
    // The outline grows with the disc but stays at least one pixel wide: 30 / 24 gives 1.25, and
    // discs narrower than 24 get 1.
    p.setPen(QPen(dark.darker(130), qMax(1.0, r.width() / 24)));
    p.drawEllipse(r);
}

} // namespace

QPixmap messageIconPixmap(MessageIcon icon, int size) {
    QPixmap pixmap = blank(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is centred on the disc's edge, so half of it falls outside. The one pixel inset
    // keeps that half within the pixmap.
    const QRectF r(1, 1, size - 2, size - 2);
    switch (icon) {
    case MessageIcon::Information:
        drawDisc(p, r, QColor(120, 170, 255), QColor(20, 70, 190));
        drawSymbol(p, r, QStringLiteral("i"), Qt::white);
        break;
    case MessageIcon::Question:
        drawDisc(p, r, QColor(120, 170, 255), QColor(20, 70, 190));
        drawSymbol(p, r, QStringLiteral("?"), Qt::white);
        break;
    case MessageIcon::Critical:
        drawDisc(p, r, QColor(255, 120, 110), QColor(190, 20, 20));
        // The cross is drawn as two lines and not as a letter, so it does not depend on a font. At
        // size 32 they run between 10.24 and 21.76 with a pen about 3.6 wide.
        p.setPen(QPen(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(size * 0.32, size * 0.32), QPointF(size * 0.68, size * 0.68));
        p.drawLine(QPointF(size * 0.68, size * 0.32), QPointF(size * 0.32, size * 0.68));
        break;
    case MessageIcon::Exclamation: {
        QPainterPath triangle;
        // The corners keep a small distance from the border, so that the outline, 1.33 wide at
        // size 32, has room on the outside.
        triangle.moveTo(size / 2.0, 1.5);
        triangle.lineTo(size - 1.5, size - 2.5);
        triangle.lineTo(1.5, size - 2.5);
        triangle.closeSubpath();
        QLinearGradient fill(0, 0, 0, size);
        fill.setColorAt(0, QColor(255, 235, 120));
        fill.setColorAt(1, QColor(235, 175, 0));
        p.setBrush(fill);
        p.setPen(QPen(QColor(150, 100, 0), qMax(1.0, size / 24.0), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(triangle);
        // The area runs from 22% to 96% of the height, which puts the mark's centre at 59%.
        // Centred on the whole picture it would sit too high, where the triangle is narrow.
        drawSymbol(p, QRectF(0, size * 0.22, size, size * 0.74), QStringLiteral("!"), Qt::black);
        break;
    }
    }
    return pixmap;
}

QPixmap programIconPixmap(int size) {
    QPixmap pixmap = blank(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(90, 150, 230));
    fill.setColorAt(1, QColor(20, 60, 150));
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    // With no pen there is no outline to leave room for, so the square fills the pixmap to its
    // edges.
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    drawSymbol(p, QRectF(0, 0, size, size), QStringLiteral("K"), QColor(255, 220, 0));
    return pixmap;
}

QPixmap productLogoPixmap(int width, int height) {
    QPixmap pixmap = blank(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(1, QColor(150, 200, 250));
    p.fillRect(pixmap.rect(), sky);
    // A bird in flight: two wings and a body.
    const double cx = width * 0.30, cy = height * 0.50, s = qMin(width, height) * 0.35;
    // The path starts at the left wing tip and the last curve returns to it, so the outline is
    // closed. In a 300 by 100 picture cx is 90, cy 50 and s 35, and the wings span 55 to 125.
    QPainterPath bird;
    bird.moveTo(cx - s, cy - s * 0.35);
    bird.quadTo(cx - s * 0.4, cy - s * 0.55, cx, cy);
    bird.quadTo(cx + s * 0.4, cy - s * 0.55, cx + s, cy - s * 0.35);
    bird.quadTo(cx + s * 0.45, cy - s * 0.05, cx + s * 0.1, cy + s * 0.25);
    bird.quadTo(cx, cy + s * 0.4, cx - s * 0.1, cy + s * 0.25);
    bird.quadTo(cx - s * 0.45, cy - s * 0.05, cx - s, cy - s * 0.35);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(20, 40, 90), 1.5));
    p.drawPath(bird);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // As high as a third of the picture, narrower where the picture is not wide enough for it.
    const QString name = QStringLiteral("KDT");
    const QRectF room(width * 0.52, 0, width * 0.46, height);
    font.setPixelSize(qMax(1, int(height * 0.34)));
    // The width can only be measured once the font has a size, so the wanted height is tried first
    // and then scaled down in proportion. If the name took 180 pixels at size 34 and the room were
    // 138, the size would become int(26.07) = 26. The lower bound of 1 is there because Qt does
    // not accept a pixel size of zero.
    const int advance = QFontMetrics(font).horizontalAdvance(name);
    if (advance > room.width())
        font.setPixelSize(qMax(1, int(font.pixelSize() * room.width() / advance)));
    p.setFont(font);
    p.setPen(QColor(255, 220, 0));
    p.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, name);
    return pixmap;
}

QPixmap contactPicturePixmap(int size) {
    QPixmap pixmap = blank(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // An envelope.
    const QRectF r(size * 0.08, size * 0.22, size * 0.84, size * 0.56);
    p.setBrush(QColor(250, 250, 235));
    p.setPen(QPen(QColor(60, 60, 90), qMax(1.0, size / 28.0)));
    p.drawRect(r);
    // The flap's two lines meet slightly below the middle. At size 100 the envelope spans 8,22 to
    // 92,78 and they meet at 50,54.
    p.drawLine(r.topLeft(), QPointF(r.center().x(), r.center().y() + size * 0.04));
    p.drawLine(r.topRight(), QPointF(r.center().x(), r.center().y() + size * 0.04));
    return pixmap;
}

} // namespace kdt
