/*
 * Reads a transponder code from a serial port or a text box and puts it in
 * ScreenExchange.PassValue2 once it passes two duplicate checks. exec() and open() open the port
 * before the dialog shows, and a Show or activation event then queues a reading through
 * scheduleRead(). ReadTransponder() sends the request, waits for a reply or typed text and hands
 * the code to takeCode(), which accepts it or refuses it and queues another reading. The flags
 * reading_, readScheduled_ and cancelled_ keep readings from overlapping and stop them once done()
 * has run.
 */
#include "ui/frmELBadge.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "ui/AntennaExchange.h"
#include "ui/FieldRules.h"
#include "ui/SerialPort.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui_frmELBadge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kdt {

namespace {
const QString CR = QStringLiteral("\r");
} // namespace

frmELBadge::frmELBadge(QWidget* parent)
    : QDialog(parent), CommAntenna(new SerialPort(this)), ui_(std::make_unique<Ui::frmELBadge>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    setFixedSize(size());
    lblELBadge[0] = ui_->lblELBadge_0;
    lblELBadge[1] = ui_->lblELBadge_1;
    txtBadge = ui_->txtBadge;
    cmdCancel = ui_->cmdCancel;

    connect(cmdCancel, &QPushButton::clicked, this, &frmELBadge::reject);
    // A typed code ends a wait as a reply does.
    connect(txtBadge, &QLineEdit::textChanged, CommAntenna, &SerialPort::wake);
    txtBadge->installEventFilter(this);
    cmdCancel->installEventFilter(this);

    InstallFieldRules(this);
    ApplyCaptions(this);
}

// CommAntenna is a child object, deleted only after this body, so the pointer is still valid here.
// Closing the port covers a dialog destroyed without passing through done().
frmELBadge::~frmELBadge() {
    CommAntenna->setPortOpen(false);
}

bool frmELBadge::openPort() {
    // done() leaves this flag set, so it must be cleared before the dialog is used again;
    // otherwise scheduleRead() would refuse every reading.
    cancelled_ = false;
    if (Antenna::openFromSettings(*CommAntenna) == SerialPort::NoError)
        return true;
    ShowMessage(
        ResText(QStringLiteral("There is a problem with the Dralen Configuration !"), 2011) + CR +
            CR + ResText(QStringLiteral("Please check the settings from the main menu ..."), 2012),
        MsgExclamation, QStringLiteral("Subscriptions"));
    ScreenExchange.DialogResult = -1;
    return false;
}

int frmELBadge::exec() {
    if (!openPort()) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

void frmELBadge::open() {
    if (!openPort()) {
        setResult(Rejected);
        // QDialog::open() is not reached on this path, so the signals are sent by hand and an
        // opener that listens for the end still hears of it.
        emit rejected();
        emit finished(Rejected);
        return;
    }
    QDialog::open();
}

void frmELBadge::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

// Both accept() and reject() come through here, so the port is released whichever way the dialog
// closes. cancelled_ is set before wake() so that the woken wait finds its end condition true.
void frmELBadge::done(int result) {
    cancelled_ = true; // ends a wait in progress at its next check
    CommAntenna->setPortOpen(false);
    CommAntenna->wake();
    QDialog::done(result);
}

bool frmELBadge::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        scheduleRead();
    return QDialog::event(e);
}

bool frmELBadge::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void frmELBadge::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// One reading per activation: a reading under way is not started again, and a reading asked for
// twice (a closed message box reactivates the dialog) runs once.
void frmELBadge::scheduleRead() {
    if (reading_ || readScheduled_ || cancelled_ || !isVisible())
        return;
    readScheduled_ = true;
    // The zero timer lets the current event finish before the reading starts to wait. The
    // conditions are tested again because the dialog may have closed in between.
    QTimer::singleShot(0, this, [this] {
        readScheduled_ = false;
        if (!reading_ && !cancelled_ && isVisible())
            ReadTransponder();
    });
}

void frmELBadge::ReadTransponder() {
    reading_ = true;
    ScreenExchange.DialogResult = 0;
    SerialPort& port = *CommAntenna;
    // Bytes left from an earlier reading would count towards ReadReplyLength, so they are dropped
    // before the request goes out.
    Antenna::discardInput(port);
    port.output(QByteArray(1, '\x1b'));
    port.output(QByteArray(1, '\x03'));
    port.waitUntil([this] { return cancelled_; }, 100);
    // Seven typed characters keep the wait going; the eighth ends it, since each text change wakes
    // the port.
    port.waitUntil([this, &port] {
        return cancelled_ || port.inBufferCount() >= Antenna::ReadReplyLength ||
               txtBadge->text().size() >= 8 || port.lineLost();
    });
    // Tested before the line state, because done() has already closed the port when this flag is
    // set.
    if (cancelled_) {
        reading_ = false;
        return;
    }
    if (port.lineLost() && port.inBufferCount() < Antenna::ReadReplyLength) {
        // The antenna went away during the wait: no reading can come any more.
        reading_ = false;
        ShowMessage(
            ResText(QStringLiteral("There is a problem with the Dralen Configuration !"), 2011) +
                CR + CR +
                ResText(QStringLiteral("Please check the settings from the main menu ..."), 2012),
            MsgExclamation, QStringLiteral("Subscriptions"));
        reject();
        return;
    }
    const QByteArray reply = Antenna::takeInput(port);
    // A complete reply goes before typed text when both are present. Bytes beyond ReadReplyLength
    // are cut off before the check, and the code comes from the first 8.
    if (reply.size() >= Antenna::ReadReplyLength) {
        reading_ = false;
        if (!Antenna::checkByteMatches(reply.left(Antenna::ReadReplyLength)))
            return; // dropped without a word; a new request goes out on the next activation
        takeCode(Antenna::codeText(reply.left(8)));
        return;
    }
    const QString typed = txtBadge->text().toUpper();
    // Cleared before scheduleRead(), which does nothing while a reading is marked as under way.
    reading_ = false;
    if (!Antenna::isTypedCode(typed)) {
        txtBadge->clear();
        scheduleRead();
        return;
    }
    takeCode(typed);
}

bool frmELBadge::takeCode(const QString& code) {
    if (DubbelELCode(code)) {
        refuse(
            ResText(QStringLiteral(
                        "There is already a pigeon with this transponder code in the database !"),
                    2015) +
            CR + CR +
            ResText(
                QStringLiteral("Use the 'reactivate transponder' to resuse the transponder ..."),
                2016));
        return false;
    }
    if (TransponderInList(code)) {
        refuse(
            ResText(QStringLiteral("The transponder is already in use by another pigeon !"), 2013) +
            CR + CR +
            ResText(QStringLiteral("Use 'Reuse Transponder' to free the transponder ..."), 2014));
        return false;
    }
    ScreenExchange.PassValue2 = code;
    QApplication::beep();
    ScreenExchange.DialogResult = 0;
    accept();
    return true;
}

void frmELBadge::refuse(const QString& message) {
    // Text left in the box would end the next wait at once and bring the same refusal again.
    txtBadge->clear();
    ShowMessage(message, MsgExclamation, QStringLiteral("KDT Subscriptions"));
    // The dialog is active again once the message has gone: read again.
    scheduleRead();
}

bool frmELBadge::DubbelELCode(const QString& code) const {
    return Antenna::codeStored(Database::current(), code);
}

bool frmELBadge::TransponderInList(const QString& code) const {
    // Without a lookup from the opener no list is searched, and the answer is false.
    return inList_ && inList_(code);
}

} // namespace kdt
