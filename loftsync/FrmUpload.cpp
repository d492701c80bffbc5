#include "loftsync/FrmUpload.h"

#include "loftsync/BasketFile.h"
#include "loftsync/SystemMessage.h"
#include "serial/ClockExchange.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "ui_FrmUpload.h"
#include "ui/MessageTitles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace kdt {

FrmUpload::FrmUpload(QWidget* parent)
    : QWidget(parent), MSComm1(new SerialPort(this)), ui_(std::make_unique<Ui::FrmUpload>()) {
    ui_->setupUi(this);
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    Label1 = ui_->Label1;
    Command1 = ui_->Command1;
    Command2 = ui_->Command2;
    Command3 = ui_->Command3;

    connect(Command1, &QPushButton::clicked, this, [this] {
        Command3->setEnabled(false);
        UploadBasket();
        Command3->setEnabled(true);
        Command1->setFocus(); // Space starts the next upload
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        UploadCancelled = true;
        MSComm1->wake();
    });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

FrmUpload::~FrmUpload() {
    closePort();
}

void FrmUpload::closeEvent(QCloseEvent* e) {
    // The upload runs inside this window's events: the window stays until it has ended.
    if (uploading_) {
        e->ignore();
        return;
    }
    closePort();
    e->accept();
}

void FrmUpload::closePort() {
    if (MSComm1->portOpen())
        MSComm1->setPortOpen(false);
}

bool FrmUpload::openPort() {
    MSComm1->clearError();
    if (MSComm1->portOpen())
        MSComm1->setPortOpen(false);
    const PortSettings stored = PortSettings::forOpeners();
    MSComm1->setCommPort(stored.portNumber());
    MSComm1->setSettings(stored.settings);
    MSComm1->setOutBufferSize(6144);
    MSComm1->setPortOpen(true);
    if (MSComm1->error() == SerialPort::NoError && MSComm1->portOpen())
        return true;
    closePort();
    SystemWarning(this, tr("Something is wrong with the settings"), Titles::kClock);
    return false;
}

void FrmUpload::stopWithMessage(const QString& text) {
    SystemWarning(this, text, Titles::kClock);
    closePort();
}

FrmUpload::Answer FrmUpload::exchange(const QByteArray& message, bool lastRecord) {
    SerialPort& port = *MSComm1;
    port.output(message);
    waiting_ = true;
    port.waitUntil([&] { return UploadCancelled || port.inBufferCount() >= 2 || port.lineLost(); });
    waiting_ = false;
    if (UploadCancelled)
        return Answer::Cancelled;
    if (port.lineLost() && port.inBufferCount() < 2)
        return Answer::Refused; // the clock has gone: no answer can come
    port.setInputLen(1);
    if (lastRecord) // the rest of this answer stays in the port; the next upload drops it
        return Clock::accepted(port.input()) ? Answer::Accepted : Answer::Refused;
    QByteArray answer;
    while (port.inBufferCount() != 0)
        answer += port.input();
    return Clock::accepted(answer) ? Answer::Accepted : Answer::Refused;
}

void FrmUpload::UploadBasket() {
    if (uploading_) // a second upload never starts while one runs
        return;
    uploading_ = true;
    Command1->setEnabled(false);
    UploadCancelled = false;
    BasketFile basket; // closed whenever the upload ends
    [&] {
        if (!openPort())
            return;
        SerialPort& port = *MSComm1;
        port.setInputLen(1);
        while (port.inBufferCount() != 0)
            port.input();
        port.setInBufferCount(0);

        if (basket.open(basketPath()) != BasketFile::Ok) {
            stopWithMessage(basket.errorText());
            return;
        }
        const int count = basket.sendCount();

        port.output(Clock::CallStart);
        switch (exchange(Clock::CallCode)) {
        case Answer::Cancelled:
            closePort();
            return;
        case Answer::Refused:
            stopWithMessage(tr("No communication #1"));
            return;
        case Answer::Accepted:
            break;
        }
        switch (exchange(Clock::countMessage(count))) {
        case Answer::Cancelled:
            closePort();
            return;
        case Answer::Refused:
            stopWithMessage(tr("No communication #2"));
            return;
        case Answer::Accepted:
            break;
        }
        for (int i = 1; i <= count; ++i) {
            const QByteArray code = basket.nextCode();
            if (code.isEmpty()) {
                stopWithMessage(
                    tr("The basket file holds %1 pigeons, not %2: the upload stopped before "
                       "pigeon %3.")
                        .arg(basket.recordsHeld())
                        .arg(count)
                        .arg(i));
                return;
            }
            Label1->setText(QStringLiteral("%1/%2").arg(i).arg(count));
            const bool last = i == count;
            switch (exchange(Clock::recordMessage(code), last)) {
            case Answer::Cancelled:
                closePort();
                return;
            case Answer::Refused:
                if (last)
                    return; // the answer to the last record is not examined
                stopWithMessage(tr("No communication #3"));
                return;
            case Answer::Accepted:
                break;
            }
            if (last)
                return;
            QCoreApplication::processEvents();
            if (UploadCancelled)
                return;
        }
    }();
    basket.close();
    Command1->setEnabled(true);
    uploading_ = false;
}

int runLoftsync(QApplication& app) {
    FrmUpload window;
    window.show();
    return app.exec();
}

} // namespace kdt
