/*
 * Sends a basket file to the clock over a serial port, one upload per click. UploadBasket opens
 * the port, drops leftover input and opens the file, then sends a call, the count and one message
 * per record; exchange waits for the answer to each before the next goes out. All this runs inside
 * the click handler, so uploading_ holds off closing, a second upload and the rereading of the
 * basket until it ends. Cancel only sets UploadCancelled and wakes the wait; the upload itself
 * sees the flag and ends.
 */
#include "loftsync/FrmUpload.h"

#include "loftsync/BasketFile.h"
#include "serial/ClockExchange.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"
#include "ui_FrmUpload.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace kdt {

namespace {
// The clock's first answer byte as the clerk can read it: the letter, or its number.
QString answerText(const QByteArray& answer) {
    // Tested first because front() may not be called on an empty array.
    if (answer.isEmpty())
        return FrmUpload::tr("nothing");
    // Without the cast a byte above 127 could come out negative where char is signed. Byte 65 is
    // shown as "A" in quotes, byte 13 as its number; the space, 32, also gets its number because
    // it could not be seen.
    const quint8 first = quint8(answer.front());
    return first > 32 && first < 127 ? QStringLiteral("\"%1\"").arg(QChar(first))
                                     : FrmUpload::tr("byte %1").arg(first);
}
} // namespace

FrmUpload::FrmUpload(QWidget* parent)
    : QWidget(parent), MSComm1(new SerialPort(this)), ui_(std::make_unique<Ui::FrmUpload>()) {
    ui_->setupUi(this);
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    Label1 = ui_->Label1;
    Command1 = ui_->Command1;
    Command2 = ui_->Command2;
    Command3 = ui_->Command3;
    // Creates lblBasket, so it has to run before showBasket writes to it.
    placeBasketLine();
    Command2->setEnabled(false); // Cancel only while an upload runs
    showBasket();

    // UploadBasket returns only when the upload has ended, so Exit stays disabled for the whole
    // run. The basket line is read again here because changeEvent skips that while uploading.
    connect(Command1, &QPushButton::clicked, this, [this] {
        Command3->setEnabled(false);
        UploadBasket();
        Command3->setEnabled(true);
        showBasket();
        Command1->setFocus(); // Space starts the next upload
    });
    // The flag is set before the wake, so that the waiting condition in exchange already finds it
    // true when it is tested again.
    connect(Command2, &QPushButton::clicked, this, [this] {
        UploadCancelled = true;
        MSComm1->wake();
    });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

FrmUpload::~FrmUpload() {
    // MSComm1 is a child of the window and is deleted only after this body, so it can still be
    // used here.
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

// The basket line goes below the status text, in the form's layout when it has one; otherwise the
// buttons move down and the window grows to make room.
void FrmUpload::placeBasketLine() {
    lblBasket = new QLabel(this);
    lblBasket->setObjectName(QStringLiteral("lblBasket"));
    // Three lines, each cut to the width rather than wrapped: the buttons stay where they are.
    lblBasket->setText(QStringLiteral("1\n2\n3"));
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // The line takes the row below the status; the rows beneath move down one.
        struct Placed {
            QLayoutItem* item;
            int row, column, rows, columns;
        };
        QList<Placed> below;
        // Runs from the last item to the first: takeAt shifts the items after the taken one, and
        // these have been dealt with already. The position is read before the item is taken, as
        // the grid forgets it then.
        for (int i = grid->count() - 1; i >= 0; --i) {
            Placed placed{nullptr, 0, 0, 0, 0};
            grid->getItemPosition(i, &placed.row, &placed.column, &placed.rows, &placed.columns);
            if (placed.row >= 1) {
                placed.item = grid->takeAt(i);
                below.append(placed);
            }
        }
        // An item of row 2 goes to row 3 and keeps its column and spans. Taking an item made this
        // code its owner; addItem gives it back to the grid.
        for (const Placed& placed : below)
            grid->addItem(placed.item, placed.row + 1, placed.column, placed.rows, placed.columns);
        grid->addWidget(lblBasket, 1, 0, 1, 2);
        // The height hint is that of the three placeholder lines set above, so the window grows by
        // the full label even though the real text is not there yet.
        resize(width(), height() + lblBasket->sizeHint().height() + grid->verticalSpacing());
        return;
    }
    if (layout()) {
        // findChildren returns only the nested layouts, so the top one is added separately. The
        // label goes directly after Label1 in the box that holds it.
        QList<QBoxLayout*> boxes = layout()->findChildren<QBoxLayout*>();
        if (auto* top = qobject_cast<QBoxLayout*>(layout()))
            boxes.prepend(top);
        for (QBoxLayout* box : boxes)
            if (const int at = box->indexOf(Label1); at >= 0) {
                box->insertWidget(at + 1, lblBasket);
                return;
            }
    }
    // No layout takes care of the positions here. With a label 48 pixels high, the buttons move
    // down 52 and the window grows by 52, which keeps the margin below them.
    const int lines = lblBasket->sizeHint().height();
    lblBasket->setGeometry(Label1->x(), Label1->geometry().bottom() + 4, Label1->width(), lines);
    for (QPushButton* button : {Command1, Command2, Command3})
        button->move(button->x(), button->y() + lines + 4);
    setFixedSize(width(), height() + lines + 4);
}

// What the next Upload sends: the basket file, its pigeons and the port. Read again whenever the
// window becomes active, as the file is made by another program while this one waits.
void FrmUpload::showBasket() {
    // Uses a BasketFile of its own and closes it again, so nothing keeps the file open between
    // uploads. When the file states 5000 pigeons and 4800 are sent, the line gives both numbers; a
    // file that does not open gives its error text in their place.
    const QString path = basketPath();
    BasketFile basket;
    QString pigeons;
    if (basket.open(path) != BasketFile::Ok)
        pigeons = basket.errorText();
    else if (basket.statedCount() > basket.sendCount())
        pigeons = tr("Pigeons to send: %1 (the file counts %2)")
                      .arg(basket.sendCount())
                      .arg(basket.statedCount());
    else
        pigeons = tr("Pigeons to send: %1").arg(basket.sendCount());
    basket.close();
    const PortSettings stored = PortSettings::forOpeners();
    const QString file = tr("Basket file: %1").arg(QDir::toNativeSeparators(path));
    // Each line is cut on its own to the label's width; the tooltip keeps the full texts.
    const QFontMetrics metrics = lblBasket->fontMetrics();
    const int width = lblBasket->width();
    const QString port =
        tr("Port: %1 at %2").arg(comPortName(stored.portNumber()), stored.settings);
    lblBasket->setText(metrics.elidedText(file, Qt::ElideMiddle, width) + QLatin1Char('\n') +
                       metrics.elidedText(pigeons, Qt::ElideRight, width) + QLatin1Char('\n') +
                       metrics.elidedText(port, Qt::ElideMiddle, width));
    lblBasket->setToolTip(file + QLatin1Char('\n') + pigeons + QLatin1Char('\n') + port);
}

void FrmUpload::changeEvent(QEvent* e) {
    // This event also comes when the window loses activation, hence the second test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !uploading_)
        showBasket();
    QWidget::changeEvent(e);
}

void FrmUpload::closePort() {
    if (MSComm1->portOpen())
        MSComm1->setPortOpen(false);
}

bool FrmUpload::openPort() {
    // Clears what an earlier upload left, so that the error tested after opening belongs to this
    // attempt.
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
    const int error = MSComm1->error();
    closePort();
    // These three concern the device, and the message names its port. Any other failure is put
    // down to the settings.
    if (error == SerialPort::DeviceMissing || error == SerialPort::DeviceBusy ||
        error == SerialPort::OpenFailed)
        stopWithMessage(
            tr("The device on %1 cannot be opened.").arg(comPortName(stored.portNumber())) +
            QLatin1Char('\r') + MSComm1->errorText());
    else
        stopWithMessage(tr("Something is wrong with the settings"));
    return false;
}

void FrmUpload::stopWithMessage(const QString& text) {
    // Closed before the message is shown, so the port is not held while the clerk reads it.
    closePort();
    ShowMessage(text, MsgExclamation, Titles::kClock);
}

FrmUpload::Answer FrmUpload::exchange(const QByteArray& message, bool lastRecord) {
    SerialPort& port = *MSComm1;
    port.output(message);
    waiting_ = true;
    // Ends on a cancel, on two waiting bytes or on a lost line. A cancel wins even when the answer
    // has come in as well, and a line lost after two bytes arrived still counts as answered.
    port.waitUntil([&] { return UploadCancelled || port.inBufferCount() >= 2 || port.lineLost(); });
    waiting_ = false;
    if (UploadCancelled)
        return Answer::Cancelled;
    if (port.lineLost() && port.inBufferCount() < 2)
        return Answer::Lost; // the clock has gone: no answer can come
    port.setInputLen(1);
    if (lastRecord) { // the rest of this answer stays in the port; the next upload drops it
        lastAnswer_ = port.input();
        return Clock::accepted(lastAnswer_) ? Answer::Accepted : Answer::Refused;
    }
    lastAnswer_.clear();
    // Takes one byte at a time until the port is empty. Bytes left behind would count towards the
    // two bytes awaited for the next message and be taken for its answer.
    while (port.inBufferCount() != 0)
        lastAnswer_ += port.input();
    return Clock::accepted(lastAnswer_) ? Answer::Accepted : Answer::Refused;
}

void FrmUpload::UploadBasket() {
    if (uploading_) // a second upload never starts while one runs
        return;
    uploading_ = true;
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    UploadCancelled = false;
    BasketFile basket; // closed whenever the upload ends
    // The steps run in a lambda so that each early return still reaches the lines after it, which
    // close the file, reset the buttons and clear uploading_.
    [&] {
        if (!openPort())
            return;
        SerialPort& port = *MSComm1;
        port.setInputLen(1);
        // Leftover bytes would satisfy the wait of the first exchange before the clock has
        // answered.
        while (port.inBufferCount() != 0)
            port.input();
        port.setInBufferCount(0);

        if (basket.open(basketPath()) != BasketFile::Ok) {
            stopWithMessage(basket.errorText());
            return;
        }
        const int count = basket.sendCount();

        // Goes out without a wait of its own; the answer is awaited after the call code that
        // follows.
        port.output(Clock::CallStart);
        switch (exchange(Clock::CallCode)) {
        case Answer::Cancelled:
            closePort();
            return;
        case Answer::Refused:
        case Answer::Lost:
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
        case Answer::Lost:
            stopWithMessage(tr("No communication #2"));
            return;
        case Answer::Accepted:
            break;
        }
        // With a count of 0 the call and the count are still sent, and no record follows.
        for (int i = 1; i <= count; ++i) {
            const QByteArray code = basket.nextCode();
            // The file ended before the count it states. With a count of 10 and 7 whole records,
            // this happens at i = 8, and the message says that the upload stopped before pigeon 8.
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
            // Applies to the last record too: only a refusal of that one is passed over.
            case Answer::Lost:
                stopWithMessage(tr("The device on %1 was unplugged at record %2 of %3.")
                                    .arg(comPortName(MSComm1->commPort()))
                                    .arg(i)
                                    .arg(count));
                return;
            case Answer::Refused:
                if (last)
                    return; // the answer to the last record is not examined
                stopWithMessage(tr("The clock refused record %1 of %2, the pigeon with code %3 "
                                   "(the clock answered %4).\r\rThe records before it were "
                                   "accepted.")
                                    .arg(i)
                                    .arg(count)
                                    .arg(QString::fromLatin1(code), answerText(lastAnswer_)));
                return;
            case Answer::Accepted:
                break;
            }
            if (last)
                return;
            // Lets the progress text repaint and a click on Cancel come in between two records.
            QCoreApplication::processEvents();
            if (UploadCancelled)
                return;
        }
    }();
    basket.close();
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    uploading_ = false;
}

int runLoftsync(QApplication& app) {
    FrmUpload window;
    window.show();
    return app.exec();
}

} // namespace kdt
