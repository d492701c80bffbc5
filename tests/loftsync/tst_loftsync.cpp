// The clock upload against a clock on a pseudo-terminal: what goes over the line, the answers
// and refusals, Cancel, the basket file's faults and the port settings.
#include "core/Settings.h"
#include "loftsync/BasketFile.h"
#include "loftsync/FrmUpload.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "tests/support/GuiTestBase.h"
#include "tests/support/PtyDevice.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestSupport.h"
#include "ui/FrmMsgBox.h"
#include "ui/ShowMessage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>
#include <QtEndian>

using namespace kdt;

namespace {

// The number goes out in upper-case hex, padded with zeros to eight digits: code(10) is "0000000A"
// and code(4800) is "000012C0". Eight characters is the width the record layout and the clock's
// eleven-byte record message both count on.
QByteArray code(int i) {
    return QByteArray::number(i, 16).toUpper().rightJustified(8, '0');
}

// A basket file whose count is `count`, holding `records` records (codes 00000001, ...).
void writeBasket(const QString& path, qint32 count, int records) {
    // The header is four bytes holding the count, least significant byte first, so a count of 3 is
    // stored as 03 00 00 00. The count and the number of records are separate arguments so that a
    // test can make them disagree.
    QByteArray data(4, '\0');
    qToLittleEndian(count, data.data());
    // Counting from 1 makes record number i carry code(i), which lets a test name the code it
    // expects at a given position.
    for (int i = 1; i <= records; ++i) {
        QByteArray record(BasketFile::RecordSize,
                          '\x7f'); // the fields around the code are passed over
        // Eight bytes are replaced by eight, so the record keeps its size and the next one starts
        // where the reader looks for it.
        record.replace(BasketFile::CodeOffset, 8, code(i));
        data += record;
    }
    QFile file(path);
    // A failed check here returns from this helper and not from the test that called it: the test
    // is marked failed but runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The clock's side, driven by the test: each completed message ("call", "count", "1", "2", ...)
// is recorded and answered with what `answerFor` returns (nothing: the clock stays silent).
struct TestClock {
    test::PtyDevice device;
    // Tests replace this function to refuse, stay silent or look at the window in the middle of an
    // upload. It runs from the event loop while the upload is under way, so whatever it captures
    // by reference must outlive that upload.
    std::function<QByteArray(const QString& step)> answerFor = [](const QString&) {
        return QByteArray("J\r");
    };
    // messages and steps grow together, so an index means the same message in both: 0 is the call,
    // 1 the count, 2 the first record. They keep growing over several uploads in one test.
    QList<QByteArray> messages;
    QStringList steps;

    TestClock() {
        // The line may deliver a message in pieces or several bytes at once, so the bytes are
        // taken one by one and take() finds where each message ends.
        device.onBytes([this](const QByteArray& chunk) {
            for (const char byte : chunk)
                take(byte);
        });
    }

private:
    // What the next message should be. A good upload goes from Call to Count to Records and back
    // to Call. The state decides how many bytes make a message, since the protocol's messages
    // differ in length.
    enum { Call, Count, Records } expect_ = Call;
    QByteArray message_;
    int count_ = 0;
    int record_ = 0;

    // Callers must set expect_ for the accepted case before calling this, because an answer that
    // does not start with J sets it back to Call here. Set afterwards, it would undo that reset
    // and the clock would misread the next upload.
    void complete(const QString& step) {
        messages << message_;
        steps << step;
        message_.clear();
        // The message is recorded before the answer is asked for, so an answerFor function, or a
        // test polling steps, already sees the step it is answering.
        const QByteArray answer = answerFor(step);
        if (!answer.startsWith('J'))
            expect_ = Call; // the program starts again with the call
        // An empty answer sends nothing, and the program is left waiting. That silence is what the
        // tests of Cancel and of the unplugged clock build on.
        if (!answer.isEmpty())
            device.send(answer);
    }
    void take(char byte) {
        message_ += byte;
        // Looking at the end of the bytes, not the whole, lets the clock find the call behind
        // stray bytes. The next line then drops those bytes from the record of messages, though
        // device.received() may still be compared whole.
        if (expect_ == Call && message_.endsWith("\x1b\x05")) {
            message_ = "\x1b\x05";
            expect_ = Count;
            complete(QStringLiteral("call"));
        } else if (expect_ == Count && message_.size() == 5) {
            // The count message is four digits and a carriage return: "0003\r" gives 3. Text that
            // is no number gives 0, which is handled like an empty basket.
            count_ = message_.left(4).toInt();
            record_ = 0;
            // With a count of 0 no record follows, so the next thing to come is a new call.
            // Waiting for records would take the next upload's bytes for a record.
            expect_ = count_ > 0 ? Records : Call;
            complete(QStringLiteral("count"));
        } else if (expect_ == Records && message_ == "\x1b\x05") {
            // A call may arrive where a record was due, when an upload stopped halfway and a new
            // one began. It is told apart by its two bytes standing alone at the start of a
            // message, where a record has the first digits of its code.
            expect_ = Count;
            complete(QStringLiteral("call"));
        } else if (expect_ == Records && message_.size() == 11) {
            // A record message is eleven bytes: eight of code, a carriage return and two of
            // checksum. The number is raised first, so the step for the first record is "1".
            ++record_;
            if (record_ == count_)
                expect_ = Call;
            complete(QString::number(record_));
        }
    }
};

// The record message the clock must receive for a code, computed here independently.
QByteArray expectedRecord(const QByteArray& code) {
    // The sum starts at 13, the value of the carriage return that follows the code. For "00000001"
    // the digits add up to 7 x 48 + 49 = 385, with 13 that is 398, and modulo 256 it is 142. Split
    // by 128 this gives the bytes 1 and 14, the \x01\x0e that uploadOfThree writes out literally.
    int sum = 13;
    for (const char c : code)
        sum += quint8(c);
    sum %= 256;
    // Splitting by 128 keeps both checksum bytes below 128: the first is 0 or 1, the second 0 to
    // 127.
    return code + '\r' + char(sum / 128) + char(sum % 128);
}

// Acts once the window waits for the clock's answer to `step` (the upload blocks the test's
// stack, so the test acts from the event loop).
void whenWaiting(FrmUpload& window, TestClock& clock, const QString& step,
                 std::function<void()> action) {
    // The window owns the timer, so a step that never comes leaves no timer behind once the window
    // is gone. The step and the action are copied into the handler, while the window and the clock
    // are held by reference and must still exist when it fires.
    auto* timer = new QTimer(&window);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=, &window, &clock] {
        // Both conditions are needed. The clock may have noted the step before the window began to
        // wait, and the window also waits at earlier steps.
        if (window.isWaiting() && !clock.steps.isEmpty() && clock.steps.last() == step) {
            // The timer stops before the action runs, since the action clicks buttons and may let
            // events through, and a second tick would run it again. It is deleted later because
            // this handler is still running on it.
            timer->stop();
            timer->deleteLater();
            action();
        }
    });
    timer->start();
}

} // namespace

// Drives a real upload window with mouse and keys against a TestClock mapped to COM1. Qt Test runs
// each private slot as a test with init before and cleanup after it, once for each row when a
// _data slot of the same name exists. The upload runs its own event loop inside the click, so
// anything that must happen during it is set up beforehand, through answerFor, a timer or
// whenModal.
class TestLoftsync : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The path lies in the temporary folder that all tests share, which is why init removes the
    // file an earlier test left there.
    QString basket_;
    // Made anew for every test, so the recorded messages and the expected state start empty.
    std::unique_ptr<TestClock> clock_;

    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& shown : MessageSeam::asked())
            texts << shown.message;
        return texts;
    }
    // Presses Upload as the user does; returns once the upload has ended. A guard cancels an
    // upload that a failing test would leave waiting.
    void upload(FrmUpload& window) {
        // The timer is local and ends with this function, so it cannot cancel a later upload. It
        // has to be started before the click, because the click does not return until the upload
        // is over.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, window.Command2, &QPushButton::click);
        guard.start(60000);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QVERIFY(!window.isUploading());
    }

private slots:
    void init() {
        // Clearing comes first; the basket path set further down would otherwise be lost again.
        test::clearSettings();
        // Each upload ends with at most one box; two uploads run in a test.
        MessageSeam::reset();
        MessageSeam::queueAnswers({MsgOk, MsgOk});
        basket_ = dir_.filePath(QStringLiteral("lossing/basket.bin"));
        QDir(dir_.path()).mkpath(QStringLiteral("lossing"));
        QFile::remove(basket_);
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Basket"), basket_);
        clock_ = std::make_unique<TestClock>();
        clock_->device.mapAsComPort(1);
    }
    void cleanup() { clock_.reset(); }

    // The window opens at 4680 x 1440 twips with the controls at their designed places: the
    // status across the top, Upload and Cancel side by side, Exit below as wide as both. Made
    // larger, the controls keep that order and take the window's width; made smaller than they
    // need, the window keeps what they need.
    void windowLaysItsControlsOut_data() {
        QTest::addColumn<QSize>("size");
        // The design size in pixels, at 15 twips to the pixel: 4680 / 15 = 312 and 1440 / 15 = 96.
        QTest::newRow("as it opens") << QSize(312, 96);
        QTest::newRow("larger") << QSize(640, 240);
        QTest::newRow("too small") << QSize(60, 30);
    }
    void windowLaysItsControlsOut() {
        QFETCH(QSize, size);
        FrmUpload window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The basket line below the status moves the buttons down by its height.
        const int basket = window.lblBasket->height() + 5;
        // A height of more than the 5 pixels of spacing shows that the basket line itself takes up
        // room.
        QVERIFY(basket > 5);
        QCOMPARE(window.size(), QSize(312, 96 + basket));
        QCOMPARE(window.Command1->geometry(), QRect(8, 32 + basket, 140, 27));
        QCOMPARE(window.Command2->geometry(), QRect(160, 32 + basket, 140, 27));
        // Exit spans the pair above it: Upload starts at 8 and Cancel ends at 160 + 140 = 300,
        // which is 8 + 292.
        QCOMPARE(window.Command3->geometry(), QRect(8, 64 + basket, 292, 27));
        // The longest count the status can show is set before resizing, so the checks on room for
        // the controls are made with that text.
        window.Label1->setText(QStringLiteral("4800/4800"));
        window.resize(size);
        // The expected size takes the larger of the two in each direction, so a request for 60 x
        // 30 must end at the window's minimum. The comparison is retried because a resize may take
        // effect a little later.
        QTRY_COMPARE(window.size(), size.expandedTo(window.minimumSize()));

        const QRect status = window.Label1->geometry();
        const QRect upload = window.Command1->geometry();
        const QRect cancel = window.Command2->geometry();
        const QRect exit = window.Command3->geometry();
        QCOMPARE(cancel.top(), upload.top());
        QVERIFY(upload.right() < cancel.left());
        QVERIFY(status.bottom() < upload.top());
        QVERIFY(upload.bottom() < exit.top());
        QCOMPARE(exit.left(), upload.left());
        QCOMPARE(exit.right(), cancel.right());
        // An odd width cannot be halved evenly, so one pixel of difference is allowed.
        QVERIFY(qAbs(upload.width() - cancel.width()) <= 1);
        // QRect::right() is the last pixel inside the rectangle, hence the - 1. At the opening
        // width Exit ends at pixel 299 and the right margin is 312 - 1 - 299 = 12.
        QVERIFY2(exit.left() <= 12 && window.width() - 1 - exit.right() <= 16,
                 qPrintable(QStringLiteral("%1..%2").arg(exit.left()).arg(exit.right())));
        QVERIFY(status.left() <= exit.left() && status.right() >= exit.right());
        for (QWidget* control :
             {static_cast<QWidget*>(window.Label1), static_cast<QWidget*>(window.Command1),
              static_cast<QWidget*>(window.Command2), static_cast<QWidget*>(window.Command3)}) {
            QVERIFY2(window.rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
            QVERIFY2(control->width() >= control->minimumSizeHint().width(),
                     qPrintable(control->objectName()));
        }
    }

    void uploadOfThree() {
        writeBasket(basket_, 3, 3);
        FrmUpload window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Upload pigeons One-Loft"));
        QCOMPARE(window.Label1->text(), QString());
        QVERIFY(!window.Command2->isEnabled()); // nothing to cancel yet
        bool exitDisabledWhileUploading = false;
        bool cancelEnabledWhileUploading = false;
        // The buttons are looked at from inside the clock's answer, the moment at which the upload
        // is surely running. The values kept are those seen at the last record.
        clock_->answerFor = [&](const QString&) {
            exitDisabledWhileUploading = !window.Command3->isEnabled();
            cancelEnabledWhileUploading = window.Command2->isEnabled();
            return QByteArray("J\r");
        };
        upload(window);
        QVERIFY(exitDisabledWhileUploading);
        QVERIFY(cancelEnabledWhileUploading);
        QVERIFY(window.Command3->isEnabled());
        QVERIFY(!window.Command2->isEnabled());
        // The literal is split after \x05 because a hex escape takes in every hex digit that
        // follows it, and the zeros of the count would become part of it.
        QCOMPARE(clock_->device.received(), QByteArray("\x1b\x05"
                                                       "0003\r") +
                                                expectedRecord("00000001") +
                                                expectedRecord("00000002") +
                                                expectedRecord("00000003"));
        QCOMPARE(clock_->messages[2], QByteArray("00000001\r\x01\x0e"));
        QCOMPARE(window.Label1->text(), QStringLiteral("3/3"));
        QVERIFY(MessageSeam::asked().isEmpty());
        QVERIFY(window.MSComm1->portOpen()); // left open after a good upload
        QCOMPARE(window.MSComm1->outBufferSize(), 6144);
    }

    // Upload is pressed with Space; after the upload the focus is on Upload again, so the next
    // Space starts the next upload.
    void spaceStartsTheNextUpload() {
        writeBasket(basket_, 2, 2);
        FrmUpload window;
        // The window must be active, not just visible, for the key press to reach the button that
        // has the focus.
        QVERIFY(test::showActive(&window));
        window.Command1->setFocus();
        // This test does not go through upload(), so it needs a guard of its own. The one timer
        // covers both uploads.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, window.Command2, &QPushButton::click);
        guard.start(60000);
        test::strikeKey(Qt::Key_Space);
        QCOMPARE(clock_->steps, (QStringList{"call", "count", "1", "2"}));
        QCOMPARE(QApplication::focusWidget(), window.Command1);
        test::strikeKey(Qt::Key_Space);
        QCOMPARE(clock_->steps.size(), 8);
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void countAbove4800SendsOnly4800() {
        // The file really holds 5000 records, so stopping at 4800 comes from the limit and not
        // from running out of records.
        writeBasket(basket_, 5000, 5000);
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(clock_->messages[1], QByteArray("4800\r"));
        QCOMPARE(clock_->messages.size(), 2 + 4800);
        // The last record sent is number 4800, code 000012C0: the first 4800 records are sent and
        // the rest left out.
        QCOMPARE(clock_->messages.last(), expectedRecord(code(4800)));
        QCOMPARE(window.Label1->text(), QStringLiteral("4800/4800"));
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void countOfZero() {
        writeBasket(basket_, 0, 0);
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(clock_->device.received(), QByteArray("\x1b\x05"
                                                       "0000\r"));
        QVERIFY(MessageSeam::asked().isEmpty());
        QVERIFY(window.MSComm1->portOpen());
        // An empty file amounts to a count of 0.
        QFile::resize(basket_, 0);
        upload(window);
        // received() holds everything since the clock was made, so the seven bytes of the first
        // upload stand in front of the seven of the second.
        QCOMPARE(clock_->device.received(), QByteArray("\x1b\x05"
                                                       "0000\r\x1b\x05"
                                                       "0000\r"));
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void longAnswersAccepted() {
        writeBasket(basket_, 3, 3);
        // The clock model goes on after any answer starting with J, and the program has to do the
        // same. Here each answer has more characters than the usual two.
        clock_->answerFor = [](const QString&) { return QByteArray("JA-12\r"); };
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(clock_->messages.size(), 5);
        QCOMPARE(window.Label1->text(), QStringLiteral("3/3"));
        QVERIFY(MessageSeam::asked().isEmpty());
        // The rest of the last answer stayed in the port: the next upload drops it first.
        upload(window);
        QCOMPARE(clock_->messages.size(), 10);
        QVERIFY(MessageSeam::asked().isEmpty());
    }

    void refusal_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("messagesSent");
        QTest::addColumn<QString>("label");
        QTest::newRow("call") << "call"
                              << "No communication #1" << 1 << "";
        QTest::newRow("count") << "count"
                               << "No communication #2" << 2 << "";
        QTest::newRow("record 1")
            << "1"
            << "The clock refused record 1 of 3, the pigeon with code 00000001 (the clock "
               "answered \"N\").\r\rThe records before it were accepted."
            << 3 << "1/3";
        QTest::newRow("record 2")
            << "2"
            << "The clock refused record 2 of 3, the pigeon with code 00000002 (the clock "
               "answered \"N\").\r\rThe records before it were accepted."
            << 4 << "2/3";
        // A refusal of the last record ends like a good upload: no box, the status at 3/3 and the
        // port left open. The empty message in this row selects those expectations in the test.
        QTest::newRow("last record, unreported") << "3"
                                                 << "" << 5 << "3/3";
    }
    void refusal() {
        QFETCH(QString, step);
        QFETCH(QString, message);
        QFETCH(int, messagesSent);
        QFETCH(QString, label);
        writeBasket(basket_, 3, 3);
        // Only the step under test is answered with N; every other one is accepted, so the upload
        // gets exactly that far.
        clock_->answerFor = [&](const QString& s) { return QByteArray(s == step ? "N\r" : "J\r"); };
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(clock_->messages.size(), messagesSent);
        QCOMPARE(window.Label1->text(), label);
        QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("Dralen"));
        // A refusal that is reported closes the port, while the unreported one leaves it open.
        QCOMPARE(window.MSComm1->portOpen(), message.isEmpty());
        // A refused upload is simply started again, from the call and the first record.
        clock_->answerFor = [](const QString&) { return QByteArray("J\r"); };
        upload(window);
        // The second upload adds a call, a count and three records. With record 2 refused,
        // messagesSent is 4, so its call is message 4, its count 5 and its first record 6, the
        // index used in the next check.
        QCOMPARE(clock_->messages.size(), messagesSent + 5);
        QCOMPARE(clock_->messages.at(messagesSent + 2), expectedRecord("00000001"));
    }

    void cancelWhileWaiting_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("recordsSent");
        QTest::newRow("count's answer") << "count" << 0;
        QTest::newRow("second record's answer") << "2" << 2;
    }
    void cancelWhileWaiting() {
        QFETCH(QString, step);
        QFETCH(int, recordsSent);
        writeBasket(basket_, 3, 3);
        clock_->answerFor = [&](const QString& s) {
            return s == step ? QByteArray() : QByteArray("J\r");
        };
        FrmUpload window;
        window.show();
        // Starts as true so that the check after the upload fails if the action never ran.
        bool exitEnabledDuringWait = true;
        whenWaiting(window, *clock_, step, [&] {
            exitEnabledDuringWait = window.Command3->isEnabled();
            // A second upload never starts while one runs.
            QTest::mouseClick(window.Command1, Qt::LeftButton);
            // The direct call gets past the button, so the window's own guard against a second
            // upload is tried as well as the click.
            window.UploadBasket();
            QTest::mouseClick(window.Command2, Qt::LeftButton);
        });
        upload(window);
        QVERIFY(!exitEnabledDuringWait);
        // The call and the count make two messages. Anything beyond that and the expected records
        // would mean that one of the extra starts had sent something.
        QCOMPARE(clock_->messages.size(), 2 + recordsSent);
        QVERIFY(MessageSeam::asked().isEmpty());
        // Cancel during a wait closes the port, unlike Cancel between two records, which
        // cancelBetweenRecords checks.
        QVERIFY(!window.MSComm1->portOpen());
        QVERIFY(window.Command3->isEnabled());
        QVERIFY(window.Command1->isEnabled());
    }

    // Cancel pressed after an answer has come in is seen between records: the upload stops there
    // and leaves the port open.
    void cancelBetweenRecords() {
        writeBasket(basket_, 3, 3);
        FrmUpload window;
        window.show();
        // The serial line inside the port control is needed for its readyRead signal, which marks
        // the moment the answer arrives.
        auto* line = window.MSComm1->findChild<QSerialPort*>();
        QVERIFY(line);
        clock_->answerFor = [&](const QString& step) {
            if (step == QLatin1String("1")) {
                // The click is queued once the answer is in, so the window sees it after the wait.
                auto connection = std::make_shared<QMetaObject::Connection>();
                *connection =
                    connect(line, &QSerialPort::readyRead, &window, [&window, connection] {
                        // The handler removes itself on the first signal, so Cancel is clicked
                        // once even if the answer comes in several pieces. The connection is held
                        // through a shared pointer because the handler needs it after the code
                        // that made it has returned.
                        disconnect(*connection);
                        QMetaObject::invokeMethod(window.Command2, &QPushButton::click,
                                                  Qt::QueuedConnection);
                    });
            }
            return QByteArray("J\r");
        };
        upload(window);
        QCOMPARE(clock_->steps, (QStringList{"call", "count", "1"}));
        QCOMPARE(window.Label1->text(), QStringLiteral("1/3"));
        QVERIFY(MessageSeam::asked().isEmpty());
        QVERIFY(window.MSComm1->portOpen());
    }

    void basketFaults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing") << "folder"
                                        << "The basket folder %1/nowhere does not exist.";
        QTest::newRow("file missing") << "file"
                                      << "The basket file %1/lossing/basket.bin does not exist.";
        QTest::newRow("count cut short")
            << "count"
            << "The basket file %1/lossing/basket.bin is damaged: it is too "
               "short to hold its count.";
    }
    void basketFaults() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        if (fault == QLatin1String("folder"))
            Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Basket"),
                               dir_.filePath(QStringLiteral("nowhere/basket.bin")));
        // Two bytes are written where the count takes four.
        if (fault == QLatin1String("count")) {
            QFile file(basket_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x03\x00", 2);
        }
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(shownTexts(), QStringList{message.arg(dir_.path())});
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("Dralen"));
        // The basket's faults are found before anything goes over the line, so the clock has not
        // even received the call.
        QVERIFY(clock_->device.received().isEmpty());
        QVERIFY(!window.MSComm1->portOpen());
    }

    // A file that holds fewer records than its count: the records it holds go, then the upload
    // ends with a clear message; nothing is sent for the missing ones.
    void shortBasket() {
        // The header promises five records and two follow. The clock is still told 5, and the gap
        // shows when the third record is due.
        writeBasket(basket_, 5, 2);
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(clock_->messages.size(), 4);
        QCOMPARE(clock_->messages[1], QByteArray("0005\r"));
        QCOMPARE(clock_->messages[3], expectedRecord("00000002"));
        QCOMPARE(window.Label1->text(), QStringLiteral("2/5"));
        QCOMPARE(
            shownTexts(),
            QStringList{
                "The basket file holds 2 pigeons, not 5: the upload stopped before pigeon 3."});
        QVERIFY(!window.MSComm1->portOpen());
    }

    void unusableSettings_data() {
        QTest::addColumn<QString>("poort");
        QTest::addColumn<QString>("settings");
        // Each row spoils one setting and leaves the other usable, so the refusal can be traced to
        // that setting. Both give the same message.
        QTest::newRow("settings") << "0"
                                  << "9600-N-8-1";
        QTest::newRow("port") << "12"
                              << "9600,N,8,1";
    }
    void unusableSettings() {
        QFETCH(QString, poort);
        QFETCH(QString, settings);
        writeBasket(basket_, 3, 3);
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Poort"), poort);
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Settings"), settings);
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(shownTexts(), QStringList{"Something is wrong with the settings"});
        QCOMPARE(MessageSeam::asked()[0].title, QStringLiteral("Dralen"));
        QVERIFY(clock_->device.received().isEmpty());
        QVERIFY(window.Command3->isEnabled());
    }

    // A settings file written by hand: the line settings with or without quotes upload alike.
    void handWrittenSettingsFile_data() {
        QTest::addColumn<QByteArray>("settingsLine");
        QTest::newRow("unquoted") << QByteArray("Settings=19200,N,8,2");
        QTest::newRow("quoted") << QByteArray("Settings=\"19200,N,8,2\"");
        QTest::newRow("spaces after the commas") << QByteArray("Settings=19200, N, 8, 2");
    }
    void handWrittenSettingsFile() {
        QFETCH(QByteArray, settingsLine);
        writeBasket(basket_, 3, 3);
        test::writeSettingsFile("[Dralen]\nPoort=0\n" + settingsLine +
                                "\nCOM1=" + clock_->device.path().toLocal8Bit() +
                                "\nBasket=" + basket_.toLocal8Bit() + "\n");
        QString lineSeen;
        clock_->answerFor = [&](const QString&) {
            // The line settings are read while the clock is answering, when the program has the
            // port open and has applied them.
            lineSeen = clock_->device.lineSettings();
            return QByteArray("J\r");
        };
        FrmUpload window;
        window.show();
        upload(window);
        QVERIFY(MessageSeam::asked().isEmpty());
        QCOMPARE(clock_->messages.size(), 5);
        QCOMPARE(lineSeen, QStringLiteral("19200,N,8,2"));
    }

    void lostClockReported() {
        writeBasket(basket_, 3, 3);
        clock_->answerFor = [&](const QString& s) {
            // The clock vanishes 20 ms later, from the event loop, and not while its own bytes are
            // still being handled. The missing answer to record 2 keeps the window waiting until
            // then, which is why the message names that record.
            if (s == QLatin1String("2"))
                QTimer::singleShot(20, &clock_->device, [this] { clock_->device.vanish(); });
            return s == QLatin1String("2") ? QByteArray() : QByteArray("J\r");
        };
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(shownTexts(),
                 QStringList{QStringLiteral("The device on COM1: (%1) was unplugged at record 2 "
                                            "of 3.")
                                 .arg(clock_->device.path())});
        QVERIFY(!window.MSComm1->portOpen());
    }

    // Before Upload the window tells what it will send and where: the basket file, its pigeons
    // and the port; it reads the file again when it becomes active.
    void basketShownBeforeUpload_data() {
        QTest::addColumn<int>("count"); // -1: no file
        QTest::addColumn<QString>("pigeons");
        QTest::newRow("three") << 3 << "Pigeons to send: 3";
        // The test writes at most ten records, so the figure of 5000 must come from the count in
        // the file and not from its size.
        QTest::newRow("more than are sent")
            << 5000 << "Pigeons to send: 4800 (the file counts 5000)";
        QTest::newRow("no file") << -1 << "The basket file %1/lossing/basket.bin does not exist.";
    }
    void basketShownBeforeUpload() {
        QFETCH(int, count);
        QFETCH(QString, pigeons);
        Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Settings"),
                           QStringLiteral("19200,E,7,1"));
        // The window opens before the basket file exists. A row with pigeons can therefore pass
        // only if the window reads the file again later.
        FrmUpload window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (count >= 0) {
            writeBasket(basket_, count, std::min(count, 10));
            // Another window is made active and then this one again, which brings about the
            // activation that makes the window read the file.
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        const QStringList lines = window.lblBasket->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        const QStringList whole = window.lblBasket->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(whole.value(0), QStringLiteral("Basket file: %1").arg(basket_));
        // A long path is shortened somewhere inside, so the shown line is checked by its beginning
        // and its end, and the full path in the tool tip.
        QVERIFY2(lines[0].startsWith(QLatin1String("Basket file: ")) &&
                     lines[0].endsWith(QLatin1String("basket.bin")),
                 qPrintable(lines[0]));
        // Each line shown whole or cut to the width; the whole text in the tip.
        for (const QString& line : lines)
            QVERIFY2(window.lblBasket->fontMetrics().horizontalAdvance(line) <=
                         window.lblBasket->width(),
                     qPrintable(line));
        QCOMPARE(whole.value(1), pigeons.arg(dir_.path()));
        QCOMPARE(whole.value(2),
                 QStringLiteral("Port: COM1: (%1) at 19200,E,7,1").arg(clock_->device.path()));
        QVERIFY(window.lblBasket->isVisible());
        QVERIFY(window.lblBasket->geometry().bottom() < window.Command1->geometry().top());
        QVERIFY(window.rect().contains(window.Command3->geometry()));
    }

    // Loftsync's boxes are the programs' own box, centred on the screen, answered with Enter.
    void refusalInTheSharedBox() {
        writeBasket(basket_, 3, 3);
        clock_->answerFor = [](const QString& s) { return QByteArray(s == "1" ? "N\r" : "J\r"); };
        // With the seam off, the real box appears and blocks until it is answered, so whenModal
        // has to be set up before the upload starts.
        MessageSeam::disarm();
        FrmUpload window;
        window.show();
        QString title;
        QString text;
        QPoint offCentre;
        test::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<FrmMsgBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->label->text();
            offCentre = box->frameGeometry().center() - box->screen()->geometry().center();
            test::strikeKey(Qt::Key_Return);
        });
        upload(window);
        QCOMPARE(title, QStringLiteral("Dralen"));
        QVERIFY2(text.startsWith(QLatin1String("The clock refused record 1 of 3")),
                 qPrintable(text));
        // The horizontal and vertical distances are added, so a box that is 2 pixels off in both
        // directions just passes.
        QVERIFY2(offCentre.manhattanLength() <= 4,
                 qPrintable(QString::number(offCentre.manhattanLength())));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void exitClosesWindow() {
        FrmUpload window;
        window.show();
        QTest::mouseClick(window.Command3, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // The clock simulator records what it received and refuses where it is told to.
    void withSimulator_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepting") << QStringList{} << "";
        QTest::newRow("refusing record 2")
            << QStringList{"--refuse", "2"}
            << "The clock refused record 2 of 3, the pigeon with code 00000002 (the clock "
               "answered \"N\").\r\rThe records before it were accepted.";
        QTest::newRow("paced at 9600") << QStringList{"--pace", "9600"} << "";
    }
    void withSimulator() {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        writeBasket(basket_, 3, 3);
        const QString recorded = dir_.filePath(QStringLiteral("received.bin"));
        // The rows share one folder, and a recording left by the previous row would satisfy the
        // check that the file exists.
        QFile::remove(recorded);
        test::Simulator simulator;
        QString error;
        QVERIFY2(simulator.start(QStringList{"clock", "--record", recorded} + options, &error),
                 qPrintable(error));
        // COM1 now leads to the simulator instead of the clock that init mapped, so clock_ takes
        // no part in this test.
        setComDevice(1, simulator.path());
        FrmUpload window;
        window.show();
        upload(window);
        QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        const QByteArray all = QByteArray("\x1b\x05"
                                          "0003\r") +
                               expectedRecord("00000001") + expectedRecord("00000002") +
                               expectedRecord("00000003");
        QFile file(recorded);
        // The recording may appear a little after the upload has ended, so its existence is waited
        // for.
        QTRY_VERIFY(file.exists());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The call and count take 2 + 5 = 7 bytes and each record 11. With record 2 refused the
        // recording ends after 7 + 22 = 29 bytes, so the refused record is in it but the third is
        // not.
        QCOMPARE(file.readAll(), message.isEmpty() ? all : all.left(7 + 22));
    }
};

KDT_TEST_MAIN(TestLoftsync)
#include "tst_loftsync.moc"
