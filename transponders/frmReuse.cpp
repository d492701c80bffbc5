#include "transponders/frmReuse.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "transponders/TransponderStore.h"
#include "ui/AntennaExchange.h"
#include "ui/FieldRules.h"
#include "ui/SerialPort.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui_frmReuse.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kdt {

namespace {
const QString Title = QStringLiteral("KDT Subscriptions");
const QString NoChange = QStringLiteral("NO CHANGE OF THE STATUS");
} // namespace

frmReuse::frmReuse(QWidget* parent)
    : QDialog(parent), CommAntenna(new SerialPort(this)), ui_(std::make_unique<Ui::frmReuse>()) {
    build();
    InstallFieldRules(this);
    ApplyCaptions(this);
    fillStatusList();
}

frmReuse::~frmReuse() {
    CommAntenna->setPortOpen(false);
}

void frmReuse::build() {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    setFixedSize(size());
    lblReuse[0] = ui_->lblReuse_0;
    lblReuse[1] = ui_->lblReuse_1;
    lblReuse[2] = ui_->lblReuse_2;
    lstStatus = ui_->lstStatus;
    txtBadge = ui_->txtBadge;
    panScan = ui_->panScan;

    connect(txtBadge, &QLineEdit::textChanged, CommAntenna, &SerialPort::wake);
    lstStatus->installEventFilter(this);
    txtBadge->installEventFilter(this);
}

void frmReuse::fillStatusList() {
    lstStatus->addItem(NoChange, -1);
    for (const TransponderStore::Status& status : TransponderStore(Database::current()).statuses())
        lstStatus->addItem(status.name.toUpper(), status.id);
    lstStatus->setCurrentIndex(0);
}

void frmReuse::showConfigurationError() {
    ShowMessage(
        ResText(QStringLiteral("There is a problem with the Dralen Configuration !"), 2011) +
            QStringLiteral("\r\r") +
            ResText(QStringLiteral("Please check the settings from the main menu ..."), 2012),
        MsgExclamation, Title);
    panScan->setText(ResText(QStringLiteral("Configuration Error ..."), 2023));
}

void frmReuse::openPort() {
    closing_ = false;
    if (Antenna::openFromSettings(*CommAntenna) != SerialPort::NoError)
        showConfigurationError();
}

int frmReuse::exec() {
    openPort();
    return QDialog::exec();
}

void frmReuse::open() {
    openPort();
    QDialog::open();
}

void frmReuse::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

void frmReuse::done(int result) {
    closing_ = true; // ends a wait in progress at its next check
    CommAntenna->setPortOpen(false);
    CommAntenna->wake();
    QDialog::done(result);
}

bool frmReuse::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        scheduleScan();
    return QDialog::event(e);
}

bool frmReuse::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmReuse::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// One scan per activation; a scan asked for twice (a closed message box reactivates the dialog)
// runs once.
void frmReuse::scheduleScan() {
    if (scanning_ || scanScheduled_ || closing_ || !isVisible())
        return;
    scanScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        scanScheduled_ = false;
        if (!scanning_ && !closing_ && isVisible())
            ScanTransponder();
    });
}

void frmReuse::ScanTransponder() {
    txtBadge->clear();
    ScreenExchange.DialogResult = 0;
    SerialPort& port = *CommAntenna;
    if (!port.portOpen())
        return;
    scanning_ = true;
    panScan->setText(QStringLiteral("Scanning for transponder ..."));
    Antenna::discardInput(port);
    port.output(Antenna::scanRequest());
    port.waitUntil([this, &port] {
        return closing_ || port.inBufferCount() >= Antenna::ScanReplyLength ||
               txtBadge->text().size() >= 8 || port.lineLost();
    });
    scanning_ = false;
    if (closing_)
        return;
    if (port.lineLost() && port.inBufferCount() < Antenna::ScanReplyLength) {
        // The antenna went away: idle as with a port that did not open, until Escape.
        showConfigurationError();
        return;
    }
    const QByteArray received = Antenna::takeInput(port);
    if (received.size() < Antenna::ScanReplyLength) {
        const QString typed = txtBadge->text().toUpper();
        if (Antenna::isTypedCode(typed))
            take(typed);
        else
            scheduleScan();
        return;
    }
    // Bytes beyond the twelfth are dropped.
    const QByteArray reply = received.left(Antenna::ScanReplyLength);
    if (Antenna::checkByteMatches(reply)) {
        take(Antenna::codeText(reply.mid(3, 8)));
        return;
    }
    ShowMessage(ResText(QStringLiteral("Invalid transponder or no transponder found !"), 2024),
                MsgExclamation, Title);
    scheduleScan(); // the dialog is active again once the message has gone
}

void frmReuse::take(const QString& code) {
    ScreenExchange.PassValue2 = code;
    ScreenExchange.PassValue3 = lstStatus->currentData().toInt();
    ScreenExchange.StatusText = lstStatus->currentText();
    QApplication::beep();
    ScreenExchange.DialogResult = 0;
    accept();
}

} // namespace kdt
