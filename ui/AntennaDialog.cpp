#include "ui/AntennaDialog.h"

#include "ui/ScreenAction.h"

#include "core/ProgramState.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace kdt {

namespace {
const QString CR = QStringLiteral("\r");
// A code is checked against the database when it arrives; the dialog stays open when that fails.
ActionText checkFailed() {
    return {AntennaDialog::tr("The transponder code was not checked"),
            AntennaDialog::tr("The code was not taken."),
            AntennaDialog::tr("Read or type it again when the connection is back.")};
}
// The pigeon that holds a code, in the refusal: "Pigeon BE08-1234567, owner PEETERS Jan".
QString holderLine(const TransponderHolder& holder) {
    return holder.owner.isEmpty()
               ? AntennaDialog::tr("Pigeon %1").arg(holder.band)
               : AntennaDialog::tr("Pigeon %1, owner %2").arg(holder.band, holder.owner);
}
} // namespace

AntennaDialog::AntennaDialog(Setup setup, QWidget* parent)
    : QDialog(parent), CommAntenna(new SerialPort(this)), setup_(std::move(setup)),
      noAnswer_(new QTimer(this)) {
    noAnswer_->setSingleShot(true);
    connect(noAnswer_, &QTimer::timeout, this, &AntennaDialog::showNoAnswer);
}

AntennaDialog::~AntennaDialog() {
    CommAntenna->setPortOpen(false);
}

void AntennaDialog::attachCodeBox(QLineEdit* codeBox) {
    codeBox_ = codeBox;
    connect(codeBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        CommAntenna->wake(); // a typed code ends a wait as a reply does
        if (!reading_ && text.size() >= Antenna::CodeLength) {
            // Typed while no reading runs (after a dropped reply, or with the port unusable).
            ScreenActionLater(
                0, this,
                [this] {
                    if (!reading_ && !closing_ && isVisible() &&
                        codeBox_->text().size() >= Antenna::CodeLength)
                        takeTyped();
                },
                checkFailed());
        }
    });
    lblPort = new QLabel(this);
    lblPort->setObjectName(QStringLiteral("lblPort"));
    lblNoAnswer = new QLabel(this);
    lblNoAnswer->setObjectName(QStringLiteral("lblNoAnswer"));
    lblNoAnswer->setStyleSheet(QStringLiteral("color: rgb(255, 255, 128); font-weight: bold;"));
    for (QLabel* label : {lblPort, lblNoAnswer}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    lblNoAnswer->hide();
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        const int below = box->indexOf(codeBox_) + 1;
        box->insertWidget(below, lblNoAnswer);
        box->insertWidget(below, lblPort);
    }
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// The dialogs are fixed in size: they grow in height for the port lines.
void AntennaDialog::fitHeight() {
    if (!layout())
        return;
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        setFixedSize(width(), needed);
}

void AntennaDialog::showNoAnswer() {
    if (!reading_ || closing_)
        return;
    lblNoAnswer->setText(
        tr("The antenna does not answer on %1.\nCheck that it is plugged in and switched on. The "
           "dialog goes on waiting for a transponder or a typed code.")
            .arg(portName_));
    lblNoAnswer->show();
    fitHeight();
}

bool AntennaDialog::openPort() {
    closing_ = false;
    const PortSettings stored = PortSettings::forOpeners();
    portName_ = comPortName(stored.portNumber());
    noAnswer_->setInterval(stored.timeOutSeconds() * 1000);
    lblPort->setText(tr("Port: %1").arg(portName_));
    fitHeight();
    const int error = Antenna::openFromSettings(*CommAntenna);
    if (error == SerialPort::NoError)
        return true;
    if (setup_.closeWhenPortUnusable)
        ScreenExchange.DialogResult = -1;
    const bool deviceFault = error == SerialPort::DeviceMissing ||
                             error == SerialPort::DeviceBusy || error == SerialPort::OpenFailed;
    showPortMessage(deviceFault ? PortFault::CannotOpen : PortFault::Configuration,
                    CommAntenna->errorText());
    return false;
}

// A device that is missing or went away is told as such; only settings that cannot be used are
// a matter of the configuration.
void AntennaDialog::showPortMessage(PortFault fault, const QString& cause) {
    QString message;
    QString status;
    switch (fault) {
    case PortFault::Configuration:
        message = ResText(tr("There is a problem with the Dralen Configuration !"), 2011) + CR +
                  CR + ResText(tr("Please check the settings from the main menu ..."), 2012);
        status = ResText(tr("Configuration Error ..."), 2023);
        break;
    case PortFault::CannotOpen:
        message = tr("The device on %1 cannot be opened.").arg(portName_) + CR + cause + CR + CR +
                  tr("Check that the antenna is plugged in, or choose its port in the port "
                     "settings.");
        status = tr("The device on %1 cannot be opened.").arg(portName_);
        break;
    case PortFault::Unplugged:
        message = tr("The device on %1 was unplugged.").arg(portName_) + CR + CR +
                  tr("Plug it in again, then open this dialog again.");
        status = tr("The device on %1 was unplugged.").arg(portName_);
        break;
    }
    ShowMessage(message, MsgExclamation, setup_.configurationTitle);
    portUnusable(status);
}

int AntennaDialog::exec() {
    if (!openPort() && setup_.closeWhenPortUnusable) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

void AntennaDialog::open() {
    if (!openPort() && setup_.closeWhenPortUnusable) {
        setResult(Rejected);
        emit rejected();
        emit finished(Rejected);
        return;
    }
    QDialog::open();
}

void AntennaDialog::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

void AntennaDialog::done(int result) {
    closing_ = true; // ends a wait in progress at its next check
    CommAntenna->setPortOpen(false);
    CommAntenna->wake();
    QDialog::done(result);
}

bool AntennaDialog::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        readAgain();
    return QDialog::event(e);
}

// The dialog sees Escape before any of its controls.
bool AntennaDialog::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress)
        refusedOnAntenna_.clear(); // the clerk acts: a refused code may be refused again
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void AntennaDialog::keyPressEvent(QKeyEvent* e) {
    refusedOnAntenna_.clear();
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// One reading per activation: a reading under way is not started again, and a reading asked for
// twice (a closed message box reactivates the dialog) runs once.
void AntennaDialog::readAgain() {
    if (reading_ || readScheduled_ || closing_ || !isVisible())
        return;
    readScheduled_ = true;
    ScreenActionLater(
        0, this,
        [this] {
            readScheduled_ = false;
            if (!reading_ && !closing_ && isVisible())
                read();
        },
        checkFailed());
}

void AntennaDialog::read() {
    ScreenExchange.DialogResult = 0;
    SerialPort& port = *CommAntenna;
    if (!port.portOpen())
        return;
    reading_ = true;
    readingStarts();
    noAnswer_->start();
    const QByteArray reply = Antenna::ask(port, setup_.exchange, [this] {
        return closing_ || codeBox_->text().size() >= Antenna::CodeLength;
    });
    reading_ = false;
    noAnswer_->stop();
    if (!reply.isEmpty() || port.lineLost())
        lblNoAnswer->hide();
    if (closing_)
        return;
    if (reply.size() >= setup_.exchange.replyLength) {
        if (const std::optional<QString> code = Antenna::codeOf(setup_.exchange, reply))
            codeArrived(*code, CodeSource::Antenna);
        else
            replyDropped();
        return;
    }
    if (port.lineLost()) {
        // The antenna went away during the wait: no reply can come any more.
        showPortMessage(PortFault::Unplugged);
        if (setup_.closeWhenPortUnusable)
            reject();
        return;
    }
    takeTyped();
}

void AntennaDialog::takeTyped() {
    const QString typed = codeBox_->text().toUpper();
    if (!Antenna::isTransponderCode(typed)) {
        codeBox_->clear();
        readAgain();
        return;
    }
    // Taken out of the box: a check that fails does not find it there again at the next reading.
    codeBox_->clear();
    codeArrived(typed, CodeSource::Typed);
}

void AntennaDialog::codeArrived(const QString& code, CodeSource source) {
    if (source == CodeSource::Antenna && code == refusedOnAntenna_) {
        readAgain(); // the refused tag still lies on the antenna: the clerk knows already
        return;
    }
    refusedOnAntenna_.clear();
    if (const std::optional<TransponderHolder> holder = stored_ ? stored_(code) : std::nullopt) {
        refuse(code, source,
               ResText(tr("There is already a pigeon with this transponder code in the database !"),
                       2015) +
                   CR + CR + holderLine(*holder) + CR + CR +
                   ResText(tr("Use the 'reactivate transponder' to resuse the transponder ..."),
                           2016));
        return;
    }
    if (const std::optional<TransponderHolder> holder = listed_ ? listed_(code) : std::nullopt) {
        refuse(code, source,
               ResText(tr("The transponder is already in use by another pigeon !"), 2013) + CR +
                   CR + holderLine(*holder) + CR + CR +
                   ResText(tr("Use 'Reuse Transponder' to free the transponder ..."), 2014));
        return;
    }
    codeTaken(code);
}

void AntennaDialog::refuse(const QString& code, CodeSource source, const QString& message) {
    if (source == CodeSource::Antenna)
        refusedOnAntenna_ = code;
    codeBox_->clear();
    ShowMessage(message, MsgExclamation, setup_.refusalTitle);
    readAgain(); // the dialog is active again once the message has gone
}

} // namespace kdt
