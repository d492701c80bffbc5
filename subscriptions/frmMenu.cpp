#include "subscriptions/frmMenu.h"

#include "results/frmResultsImport.h"
#include "subscriptions/MenuChoices.h"
#include "subscriptions/mdiBack.h"
#include "ui/MessageIcons.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui_frmMenu.h"

#include <QEvent>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>

namespace kdt {

namespace {
const char* const kContactText =
    QT_TRANSLATE_NOOP("kdt::frmMenu", "Quenlor Software Services\n"
                                      "Support for the registration desk\n"
                                      "Monday to Friday, 9:00 to 17:00\n"
                                      "support@quenlor.example");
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
        ConnectAction(cmdMenu[i], this, [this, i] { choose(i); });
    ConnectAction(cmdExit, this, [this] { exitProgram(); });
    cmdResults = ui_->cmdResults;
    ConnectAction(cmdResults, this, [this] { ImportRaceResults(this, Database::current()); });

    bindKeys();
    load();
}

frmMenu::~frmMenu() = default;

void frmMenu::load() {
    ApplyCaptions(this);
    lblInfo[0]->setText(QStringLiteral("%1.%2").arg(KDT_VERSION_MAJOR).arg(KDT_VERSION_MINOR));
    lblInfo[1]->setText(operatingSystemText(QSysInfo::productType(), QSysInfo::kernelVersion(),
                                            QSysInfo::prettyProductName()));
    ui_->lblContact->setText(tr(kContactText));
    // The pictures come once the menu is on the display: its keys do not wait for them. The
    // logo, the larger, is drawn after the first frame has shown its empty place.
    QTimer::singleShot(0, this, [this] { ui_->picContact->setPixmap(contactPicturePixmap(48)); });
    ui_->imgLogo->installEventFilter(this);
}

// The logo is drawn at the size its place has, not drawn once and scaled at every paint.
void frmMenu::paintLogo() {
    const QSize size = ui_->imgLogo->size().expandedTo(QSize(1, 1));
    ui_->imgLogo->setPixmap(productLogoPixmap(size.width(), size.height()));
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->imgLogo) {
        if (event->type() == QEvent::Paint && !logoDue_) {
            logoDue_ = true;
            QTimer::singleShot(0, this, [this] { paintLogo(); });
        } else if (event->type() == QEvent::Resize && logoDue_) {
            paintLogo();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString frmMenu::operatingSystemText(const QString& productType, const QString& kernelVersion,
                                     const QString& prettyName) {
    // Other systems are named as they name themselves ("Debian GNU/Linux 12 (bookworm)").
    if (productType != QLatin1String("windows"))
        return prettyName.trimmed().isEmpty() ? QStringLiteral("Unidentified")
                                              : prettyName.trimmed();
    // Every Windows this program runs on belongs to the NT family; its version as the system
    // reports it: major and minor number.
    const QStringList parts = kernelVersion.split(QLatin1Char('.'));
    const QString version =
        parts.size() >= 2 ? parts[0] + QLatin1Char('.') + parts[1] : kernelVersion;
    return QStringLiteral("Windows NT") + version;
}

void frmMenu::choose(int index) {
    emit menuChosen(index);
    openMenuChoice(MenuChoice(index), window_);
}

void frmMenu::exitProgram() {
    const int answer = ShowMessage(ResText(tr("Exit Subscription Module ?"), 2031),
                                   MsgYesNo | MsgQuestion, Titles::kShort);
    if (answer == MsgYes && window_)
        window_->endProgram();
}

// The menu takes its keys on release; the hidden choices work through their keys.
void frmMenu::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHiddenButtonsWork(true);
    keys->setHome(this);
    const std::pair<int, QPushButton*> choices[] = {
        {Qt::Key_F2, cmdMenu[5]}, {Qt::Key_F3, cmdMenu[0]},  {Qt::Key_F4, cmdMenu[1]},
        {Qt::Key_F8, cmdMenu[2]}, {Qt::Key_F10, cmdMenu[4]}, {Qt::Key_F11, cmdMenu[3]},
        {Qt::Key_F12, cmdExit},   {Qt::Key_F7, cmdResults}};
    for (const auto& [key, button] : choices)
        keys->bind(key, button, ScreenKeys::OnRelease);
}

} // namespace kdt
