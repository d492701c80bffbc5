#include "subscriptions/mdiBack.h"

#include "core/ProgramState.h"
#include "subscriptions/frmMenu.h"
#include "ui/MessageIcons.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>

namespace kdt {

mdiBack::mdiBack(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mdiBack"));
    setWindowTitle(QStringLiteral("Subscriptions powered by Dralen / Quenlor"));
    workspace_ = new QWidget(this);
    workspace_->setObjectName(QStringLiteral("workspace"));
    workspace_->setAutoFillBackground(true);
    // The colour the window system gives a workspace that holds child windows.
    QPalette palette = workspace_->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Dark));
    workspace_->setPalette(palette);
    stack_ = new QStackedLayout(workspace_);
    stack_->setStackingMode(QStackedLayout::StackAll);
    stack_->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(workspace_);
    endAction_ = [this] {
        programEnded_ = true;
        QCoreApplication::exit(0);
    };
}

mdiBack::~mdiBack() {
    if (!programEnded_)
        return;
    // Screens are dropped at once, without their own questions.
    const QList<QWidget*> screens = workspace_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(screens);
}

void mdiBack::showOnWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const double twipsPerPixel = 1440.0 / (screen ? screen->logicalDotsPerInch() : 96.0);
    ScreenArea.left = float(area.left() * twipsPerPixel);
    ScreenArea.top = float(area.top() * twipsPerPixel);
    ScreenArea.width = float(area.width() * twipsPerPixel);
    ScreenArea.height = float(area.height() * twipsPerPixel);
    setGeometry(area);
    // The user neither moves nor resizes the main window.
    setFixedSize(area.size());
    show();
    // The icon is painted once the window is on the display: the menu does not wait for it.
    QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(programIconPixmap(64))); });
}

void mdiBack::showMenu() {
    if (!menu_) {
        menu_ = new frmMenu(this, workspace_);
        menu_->setObjectName(QStringLiteral("frmMenu"));
        stack_->insertWidget(0, menu_);
    }
    menu_->show();
    focusTopScreen();
}

void mdiBack::openScreen(QWidget* screen) {
    // The control that has the keyboard now gets it back when the new screen closes.
    const QPointer<QWidget> before = focusWidget();
    screen->setParent(workspace_);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // A screen covers the menu and the screens beneath it.
    screen->setAutoFillBackground(true);
    stack_->addWidget(screen);
    screen->show();
    screen->raise();
    screen->setFocus();
    // Queued: the screen is gone from the workspace by the time the focus moves on.
    connect(screen, &QObject::destroyed, this, [this, before] {
        QTimer::singleShot(0, this, [this, before] { focusTopScreen(before); });
    });
}

void mdiBack::focusTopScreen(QWidget* before) {
    if (ending_)
        return;
    const QObjectList children = workspace_->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (widget && widget->isVisible()) {
            // Back to the control that had the keyboard when the closed screen opened (the grid,
            // when a grid had it), when it lies on the screen now on top.
            const bool onTop = before && (before == widget || widget->isAncestorOf(before));
            if (onTop && before->isVisible() && before->isEnabled())
                before->setFocus();
            else
                widget->setFocus();
            return;
        }
    }
}

void mdiBack::endProgram() {
    if (ending_)
        return;
    ending_ = true;
    // Dropped, not closed: a screen's own close question is not asked.
    const QObjectList children = workspace_->children();
    for (QObject* child : children) {
        auto* screen = qobject_cast<QWidget*>(child);
        if (screen && screen != menu_) {
            screen->hide();
            screen->deleteLater();
        }
    }
    hide();
    if (endAction_)
        endAction_();
}

void mdiBack::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    // Any answer but Yes leaves the window and its screens as they were.
    event->ignore();
    const int answer = ShowMessage(ResText(tr("Exit Subscription Module ?"), 2031),
                                   MsgYesNo | MsgQuestion, Titles::kDesk);
    if (answer == MsgYes)
        endProgram();
}

} // namespace kdt
