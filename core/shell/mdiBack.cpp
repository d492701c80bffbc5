/*
 * Builds the main window around one grey workspace widget, fits it to the primary screen while
 * recording that area in the shared ScreenArea, and hosts each opened screen as a child of the
 * workspace.
 */
#include "core/shell/mdiBack.h"

#include "core/ProgramState.h"

#include <QGuiApplication>
#include <QScreen>

namespace kdt {

mdiBack::mdiBack(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mdiBack"));
    setWindowTitle(QStringLiteral("Subscriptions powered by Dralen / Quenlor"));
    workspace_ = new QWidget(this);
    workspace_->setObjectName(QStringLiteral("workspace"));
    workspace_->setAutoFillBackground(true);
    QPalette palette = workspace_->palette();
    palette.setColor(QPalette::Window, QColor(171, 171, 171)); // application workspace grey
    workspace_->setPalette(palette);
    setCentralWidget(workspace_);
}

void mdiBack::showOnWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and the fallback width of 1024
    // pixels becomes 15360.
    const double twipsPerPixel = 1440.0 / (screen ? screen->logicalDotsPerInch() : 96.0);
    ScreenArea.left = float(area.left() * twipsPerPixel);
    ScreenArea.top = float(area.top() * twipsPerPixel);
    ScreenArea.width = float(area.width() * twipsPerPixel);
    ScreenArea.height = float(area.height() * twipsPerPixel);
    setGeometry(area);
    show();
}

void mdiBack::showMenu() {
    // The menu screen is added with the shared screen services.
}

void mdiBack::openScreen(QWidget* screen) {
    // Changing the parent hides a widget, hence the show() below; as a child it is placed in the
    // workspace's own coordinates.
    screen->setParent(workspace_);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setGeometry(workspace_->rect());
    screen->show();
    screen->raise();
    screen->setFocus();
}

} // namespace kdt
