#include "subscriptions/frmMenu.h"

#include "subscriptions/MenuChoices.h"
#include "subscriptions/mdiBack.h"
#include "ui/MessageIcons.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui_frmMenu.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QSysInfo>

namespace kdt {

namespace {
const char* const kContactText = "Quenlor Software Services\n"
                                 "Support for the registration desk\n"
                                 "Monday to Friday, 9:00 to 17:00\n"
                                 "support@quenlor.example";
}

frmMenu::frmMenu(mdiBack* window, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmMenu>()), window_(window) {
    ui_->setupUi(this);
    cmdMenu = {ui_->cmdMenu_0, ui_->cmdMenu_1, ui_->cmdMenu_2,
               ui_->cmdMenu_3, ui_->cmdMenu_4, ui_->cmdMenu_5};
    cmdExit = ui_->cmdExit;
    lblMenu = {ui_->lblMenu_0, ui_->lblMenu_1, ui_->lblMenu_2, ui_->lblMenu_3};
    lblInfo = {ui_->lblInfo_0, ui_->lblInfo_1};
    // Shown through their function keys only.
    for (int hidden : {0, 2, 4})
        cmdMenu[hidden]->hide();
    for (int i = 0; i < int(cmdMenu.size()); ++i)
        connect(cmdMenu[i], &QPushButton::clicked, this, [this, i] { choose(i); });
    connect(cmdExit, &QPushButton::clicked, this, &frmMenu::exitProgram);

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    load();
}

frmMenu::~frmMenu() = default;

void frmMenu::load() {
    ApplyCaptions(this);
    lblInfo[0]->setText(QStringLiteral("%1.%2").arg(KDT_VERSION_MAJOR).arg(KDT_VERSION_MINOR));
    lblInfo[1]->setText(operatingSystemText(QSysInfo::productType(), QSysInfo::kernelVersion()));
    ui_->lblContact->setText(QString::fromUtf8(kContactText));
    ui_->picContact->setPixmap(contactPicturePixmap(48));
    ui_->imgLogo->setPixmap(productLogoPixmap(480, 240));
}

QString frmMenu::operatingSystemText(const QString& productType, const QString& kernelVersion) {
    if (productType != QLatin1String("windows"))
        return QStringLiteral("Unidentified");
    // Every Windows this program runs on belongs to the NT family; its version as the system
    // reports it: major and minor number.
    const QStringList parts = kernelVersion.split(QLatin1Char('.'));
    const QString version =
        parts.size() >= 2 ? parts[0] + QLatin1Char('.') + parts[1] : kernelVersion;
    return QStringLiteral("Windows NT") + version;
}

void frmMenu::choose(int index) {
    emit menuChosen(index);
    openMenuChoice(index, window_);
}

void frmMenu::exitProgram() {
    const int answer = ShowMessage(ResText(QStringLiteral("Exit Subscription Module ?"), 2031),
                                   MsgYesNo | MsgQuestion, QStringLiteral("Subscriptions"));
    if (answer == MsgYes && window_)
        window_->endProgram();
}

void frmMenu::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && keyReleased(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool frmMenu::keyReleased(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key) {
    case Qt::Key_F2:
        choose(5);
        return true;
    case Qt::Key_F3:
        choose(0);
        return true;
    case Qt::Key_F4:
        choose(1);
        return true;
    case Qt::Key_F8:
        choose(2);
        return true;
    case Qt::Key_F10:
        choose(4);
        return true;
    case Qt::Key_F11:
        choose(3);
        return true;
    case Qt::Key_F12:
        exitProgram();
        return true;
    default:
        return false;
    }
}

} // namespace kdt
