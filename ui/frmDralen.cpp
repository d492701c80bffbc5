/*
 * Edits the serial port, its line settings, timeout and retry count, the device path behind each
 * COM entry, and the workstation's language. devices_ is a working copy of all the paths:
 * cboDevice shows the one of the entry chosen in lstPoort, and each change of its text goes
 * straight back into the copy. Nothing of this is stored until Update() has passed every check, so
 * Cancel simply drops it. The database button is apart from that: it opens a dialog that stores
 * its own answer.
 */
#include "ui/frmDralen.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "ui/DeskFolder.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui/frmDatabase.h"
#include "ui/frmTaal.h"
#include "ui_frmDralen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <algorithm>

namespace kdt {

// The order matters: the controls must exist before rules and captions are applied to them, and
// ApplyCaptions() can set the text of line edits too, so the stored values are loaded last.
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
    // Filled before editTextChanged is connected: the first item added to an empty combo box
    // becomes the current one, and its path must not be taken as the device of a COM entry.
    cboDevice->addItems(systemSerialDevices());
    cmdDatabase = new QPushButton(tr("Database ..."), this);
    cmdDatabase->setAutoDefault(false);
    ui_->layoutButtons->insertWidget(0, cmdDatabase);
    ConnectAction(cmdDatabase, this, [this] {
        // The database dialog needs a file path for its local choice. A postgresql: address in
        // DatabasePath cannot serve as one, so KDT.MDB in the default desk folder is offered then;
        // otherwise it is the file in use.
        const QString local = QDir(defaultDeskFolder(QCoreApplication::applicationDirPath()))
                                  .filePath(QStringLiteral("KDT.MDB"));
        frmDatabase(DatabasePath.startsWith(QLatin1String("postgresql:"), Qt::CaseInsensitive)
                        ? local
                        : DatabasePath,
                    this)
            .exec();
    });

    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdUpdate, this, [this] { Update(); });
    connect(lstPoort, &QComboBox::currentIndexChanged, this, &frmDralen::showDevice);
    // Typed and picked paths both arrive here and are kept at once, so switching to another COM
    // entry loses nothing. The index is -1 when no entry is chosen, and ComPortCount must not
    // exceed the size of devices_.
    connect(cboDevice, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const int index = lstPoort->currentIndex();
        if (index >= 0 && index < ComPortCount)
            devices_[index] = text.trimmed();
    });
    bindKeys();
}

// Defined here because the header only declares Ui::frmDralen, and unique_ptr needs the complete
// type to delete it.
frmDralen::~frmDralen() = default;

void frmDralen::load() {
    // The paths come first, since choosing an entry below makes showDevice() read them. COM
    // numbers start at 1 and the array at 0: COM1 is devices_[0].
    for (int i = 0; i < ComPortCount; ++i)
        devices_[i] = comDevice(i + 1);
    const PortSettings stored = PortSettings::forDialog();
    // A stored position outside the list falls back to the first entry.
    const int position = stored.poort >= 0 && stored.poort < ComPortCount ? stored.poort : 0;
    lstPoort->setCurrentIndex(position);
    // Called directly as well, because setCurrentIndex() sends no signal when that entry is
    // already the current one.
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
    // If 7 is stored and no language has that number, an item "7" is added and chosen;
    // storedLanguage_ becomes 7 and Update() leaves the setting alone. Text that is not a number
    // reads as 0.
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
    // A copy is needed: setEditText() sets off the handler that writes the trimmed text into
    // devices_. Putting the copy back afterwards keeps the path exactly as it was, so merely
    // looking at an entry does not count as a change.
    const QString path = devices_[index];
    cboDevice->setEditText(path);
    devices_[index] = path;
}

void frmDralen::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

namespace {
// A sign or a decimal point makes the text fail, so "-3" and "2.5" are refused, as is an empty
// text; spaces around the digits are allowed.
bool isWholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() &&
           std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
}
} // namespace

// Why a settings text cannot be used, naming the value that is wrong; empty when it can be.
QString frmDralen::lineSettingsRefusal(const QString& text) {
    // Only the verdict is wanted here, so no place for the values read is passed; `part` receives
    // the piece of text that the message quotes.
    QString part;
    switch (LineSettings::read(text, nullptr, &part)) {
    case LineSettings::Part::None:
        return QString();
    case LineSettings::Part::Shape:
        return tr("The settings \"%1\" must be four values separated by commas: speed, parity, "
                  "data bits and stop bits, as in 9600,N,8,1.")
            .arg(text.trimmed());
    case LineSettings::Part::Speed:
        return tr("The speed \"%1\" in the settings must be a number of bits per second, as "
                  "9600.")
            .arg(part);
    case LineSettings::Part::Parity:
        return tr("The parity \"%1\" in the settings must be N, E, O, M or S.").arg(part);
    case LineSettings::Part::DataBits:
        return tr("The data bits \"%1\" in the settings must be 5, 6, 7 or 8.").arg(part);
    case LineSettings::Part::StopBits:
        return tr("The stop bits \"%1\" in the settings must be 1, 1.5 or 2.").arg(part);
    }
    return QString();
}

// Shows the refusal and puts the keyboard in the field it names.
void frmDralen::refuse(const QString& message, QLineEdit* field) {
    ShowMessage(message, MsgExclamation, Titles::kDesk);
    field->setFocus();
    field->selectAll();
}

// The fields are checked from top to bottom and the first refusal ends the method. All writing
// comes after the last check, so a refused entry leaves every setting as it was.
void frmDralen::Update() {
    const QString CR = QStringLiteral("\r");
    if (txtDralen[0]->text().trimmed().isEmpty()) {
        refuse(ResText(tr("The settings must be entered !"), 2021), txtDralen[0]);
        return;
    }
    if (const QString refusal = lineSettingsRefusal(txtDralen[0]->text()); !refusal.isEmpty()) {
        refuse(refusal, txtDralen[0]);
        return;
    }
    const QString seconds = tr("The timeout is a whole number of seconds.");
    const float timeOut = NumberFromText(txtDralen[1]->text());
    // Zero is tested apart from the digits: "0" is a whole number and would pass the next check.
    if (timeOut == 0.0f) {
        refuse(ResText(tr("The timeout must be greater than zero !"), 2022) + CR + CR + seconds,
               txtDralen[1]);
        return;
    }
    if (!isWholeNumber(txtDralen[1]->text())) {
        refuse(tr("The timeout \"%1\" cannot be used.").arg(txtDralen[1]->text().trimmed()) + CR +
                   CR + seconds,
               txtDralen[1]);
        return;
    }
    // The retry count may be left empty; what is stored then is the number NumberFromText() gives
    // for it.
    if (!txtDralen[2]->text().trimmed().isEmpty() && !isWholeNumber(txtDralen[2]->text())) {
        refuse(tr("The retry count \"%1\" must be a whole number from 0 to 9.")
                   .arg(txtDralen[2]->text().trimmed()),
               txtDralen[2]);
        return;
    }
    PortSettings settings;
    // The position in the list is stored, counted from 0, as load() expects it.
    settings.poort = lstPoort->currentIndex();
    settings.settings = txtDralen[0]->text();
    settings.timeOut = QString::number(double(timeOut));
    settings.retry = QString::number(double(NumberFromText(txtDralen[2]->text())));
    settings.save();
    // Only paths that differ from the stored ones are written. An emptied device field is skipped,
    // so the stored path remains and shows again when the dialog is next opened.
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
        // An editable combo box can receive the key itself or through its line edit, so both are
        // tested. An open list is closed before the focus moves to the next control.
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
    // The answer is the 0 or -1 left by Update() or reject(), not the return value of exec().
    return ScreenExchange.DialogResult;
}

QStringList systemSerialDevices() {
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    // The entries here are links to character devices, which QDir lists only with the System
    // filter. Their names stay with the adapter, while a name such as /dev/ttyUSB0 can change when
    // it is plugged in again. Without this directory the list is empty and nothing is added.
    for (const QString& name : byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        devices << byId.filePath(name);
    devices.sort();
    devices.removeDuplicates();
    return devices;
}

} // namespace kdt
