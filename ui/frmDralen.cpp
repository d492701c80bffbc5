#include "ui/frmDralen.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "serial/PortSettings.h"
#include "ui/FieldRules.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/MessageTitles.h"
#include "ui/TextResources.h"
#include "ui/frmTaal.h"
#include "ui_frmDralen.h"
#include "ui/ScreenAction.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>

namespace kdt {

frmDralen::frmDralen(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmDralen>()) {
    build();
    InstallFieldRules(this);
    ApplyCaptions(this);
    load();
}

void frmDralen::build() {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    lstPoort = ui_->lstPoort;
    txtDralen[0] = ui_->txtDralen_0;
    txtDralen[1] = ui_->txtDralen_1;
    txtDralen[2] = ui_->txtDralen_2;
    lblDralen[0] = ui_->lblDralen_0;
    lblDralen[1] = ui_->lblDralen_1;
    lblDralen[2] = ui_->lblDralen_2;
    lblDralen[3] = ui_->lblDralen_3;
    lblDralen[4] = ui_->lblDralen_4;
    cboDevice = ui_->cboDevice;
    lstTaal = ui_->lstTaal;
    cmdCancel = ui_->cmdCancel;
    cmdUpdate = ui_->cmdUpdate;
    cboDevice->addItems(systemSerialDevices());

    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdUpdate, this, [this] { Update(); });
    connect(lstPoort, &QComboBox::currentIndexChanged, this, &frmDralen::showDevice);
    connect(cboDevice, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const int index = lstPoort->currentIndex();
        if (index >= 0 && index < ComPortCount)
            devices_[index] = text.trimmed();
    });
    bindKeys();
}

frmDralen::~frmDralen() = default;

void frmDralen::load() {
    for (int i = 0; i < ComPortCount; ++i)
        devices_[i] = comDevice(i + 1);
    const PortSettings stored = PortSettings::forDialog();
    const int position = stored.poort >= 0 && stored.poort < ComPortCount ? stored.poort : 0;
    lstPoort->setCurrentIndex(position);
    showDevice(position);
    txtDralen[0]->setText(stored.settings);
    txtDralen[1]->setText(stored.timeOut);
    txtDralen[2]->setText(stored.retry);
    loadLanguages();
}

// The languages to choose from; a setting that names none of them is kept as its number.
void frmDralen::loadLanguages() {
    const QString stored =
        Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("0"))
            .trimmed();
    for (const auto& [name, setting] : WorkstationLanguageChoices())
        lstTaal->addItem(name, setting);
    int position = lstTaal->findData(stored.toInt());
    if (position < 0) {
        lstTaal->addItem(stored, stored.toInt());
        position = lstTaal->count() - 1;
    }
    lstTaal->setCurrentIndex(position);
    storedLanguage_ = lstTaal->currentData().toInt();
}

void frmDralen::showDevice(int index) {
    if (index < 0 || index >= ComPortCount)
        return;
    const QString path = devices_[index];
    cboDevice->setEditText(path);
    devices_[index] = path;
}

void frmDralen::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

void frmDralen::Update() {
    const QString title = Titles::kDesk;
    if (txtDralen[0]->text().trimmed().isEmpty()) {
        ShowMessage(ResText(tr("The settings must be entered !"), 2021), MsgExclamation, title);
        txtDralen[0]->setFocus();
        return;
    }
    const float timeOut = NumberFromText(txtDralen[1]->text());
    if (timeOut == 0.0f) {
        ShowMessage(ResText(tr("The timeout must be greater than zero !"), 2022), MsgExclamation,
                    title);
        txtDralen[1]->setFocus();
        return;
    }
    PortSettings settings;
    settings.poort = lstPoort->currentIndex();
    settings.settings = txtDralen[0]->text();
    settings.timeOut = QString::number(double(timeOut));
    settings.retry = QString::number(double(NumberFromText(txtDralen[2]->text())));
    settings.save();
    for (int i = 0; i < ComPortCount; ++i)
        if (!devices_[i].isEmpty() && devices_[i] != comDevice(i + 1))
            setComDevice(i + 1, devices_[i]);
    if (lstTaal->currentData().toInt() != storedLanguage_)
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"),
                           QString::number(lstTaal->currentData().toInt()));
    ScreenExchange.DialogResult = 0;
    accept();
}

// The dialog sees the keys first, when they go down: F10 updates, Escape cancels, Enter moves on.
void frmDralen::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_F10, cmdUpdate, ScreenKeys::OnPress);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    keys->setOtherKeys([this](QKeyEvent* event, QWidget* receiver) {
        if (!ScreenKeys::isEnter(event))
            return false;
        if (receiver == cboDevice->lineEdit() || receiver == cboDevice)
            cboDevice->hidePopup();
        if (receiver == lstTaal)
            lstTaal->hidePopup();
        focusNextChild();
        return true;
    });
}

int openPortSettings(QWidget* parent) {
    frmDralen dialog(parent);
    dialog.exec();
    return ScreenExchange.DialogResult;
}

QStringList systemSerialDevices() {
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QString& name : byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        devices << byId.filePath(name);
    devices.sort();
    devices.removeDuplicates();
    return devices;
}

} // namespace kdt
