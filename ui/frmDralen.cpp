#include "ui/frmDralen.h"

#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/PortSettings.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>

namespace kdt {

frmDralen::frmDralen(QWidget* parent) : QDialog(parent) {
    build();
    InstallFieldRules(this);
    ApplyCaptions(this);
    load();
}

void frmDralen::build() {
    setObjectName(QStringLiteral("frmDralen"));
    setWindowTitle(QStringLiteral(" DRALEN SETTINGS"));
    setProperty("tag", QStringLiteral("/TL0025 /FT "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* grid = new QGridLayout;
    const char* captions[] = {"Port Number ", "Settings ", "Timeout ", " Retry ", "Device "};
    for (int i = 0; i < 5; ++i) {
        lblDralen[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        lblDralen[i]->setObjectName(QStringLiteral("lblDralen_%1").arg(i));
        if (i < 4)
            lblDralen[i]->setProperty("tag", QStringLiteral("/TL%1 /FT ").arg(26 + i, 4, 10, QLatin1Char('0')));
        grid->addWidget(lblDralen[i], i, 0);
    }
    lstPoort = new QComboBox(this);
    lstPoort->setObjectName(QStringLiteral("lstPoort"));
    for (int i = 1; i <= ComPortCount; ++i)
        lstPoort->addItem(QStringLiteral("COM%1:").arg(i));
    grid->addWidget(lstPoort, 0, 1);

    const char* tags[] = {nullptr, "/N ", "/N "};
    const int lengths[] = {20, 4, 1};
    for (int i = 0; i < 3; ++i) {
        txtDralen[i] = new QLineEdit(this);
        txtDralen[i]->setObjectName(QStringLiteral("txtDralen_%1").arg(i));
        txtDralen[i]->setMaxLength(lengths[i]);
        if (tags[i])
            txtDralen[i]->setProperty("tag", QString::fromLatin1(tags[i]));
        grid->addWidget(txtDralen[i], i + 1, 1);
    }
    cboDevice = new QComboBox(this);
    cboDevice->setObjectName(QStringLiteral("cboDevice"));
    cboDevice->setEditable(true);
    cboDevice->setInsertPolicy(QComboBox::NoInsert);
    cboDevice->addItems(systemSerialDevices());
    cboDevice->setToolTip(QStringLiteral("The serial device the chosen COM entry stands for"));
    grid->addWidget(cboDevice, 4, 1);

    cmdCancel = new QPushButton(QStringLiteral("Cancel [ESC]"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdUpdate = new QPushButton(QStringLiteral("Update [F10]"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdUpdate->setProperty("tag", QStringLiteral("/TL0030 /FT "));
    for (QPushButton* button : {cmdCancel, cmdUpdate})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdUpdate);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdCancel, &QPushButton::clicked, this, &frmDralen::reject);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmDralen::Update);
    connect(lstPoort, &QComboBox::currentIndexChanged, this, &frmDralen::showDevice);
    connect(cboDevice, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const int index = lstPoort->currentIndex();
        if (index >= 0 && index < ComPortCount)
            devices_[index] = text.trimmed();
    });
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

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
    const QString title = QStringLiteral("KDT Subscriptions");
    if (txtDralen[0]->text().trimmed().isEmpty()) {
        ShowMessage(ResText(QStringLiteral("The settings must be entered !"), 2021), MsgExclamation, title);
        txtDralen[0]->setFocus();
        return;
    }
    const float timeOut = NumberFromText(txtDralen[1]->text());
    if (timeOut == 0.0f) {
        ShowMessage(ResText(QStringLiteral("The timeout must be greater than zero !"), 2022), MsgExclamation, title);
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
    ScreenExchange.DialogResult = 0;
    accept();
}

// The dialog sees the keys first: Enter moves on, F10 updates, Escape cancels.
bool frmDralen::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(watched, e);
}

void frmDralen::keyPressEvent(QKeyEvent* e) {
    if (!handleKey(this, e))
        QDialog::keyPressEvent(e);
}

bool frmDralen::handleKey(QObject* watched, QKeyEvent* key) {
    const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == cboDevice->lineEdit() || watched == cboDevice)
            cboDevice->hidePopup();
        focusNextChild();
        return true;
    case Qt::Key_F10:
        if (plain && cmdUpdate->isEnabled())
            Update();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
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
