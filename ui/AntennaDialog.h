#pragma once

#include "core/TransponderCode.h"
#include "serial/AntennaExchange.h"
#include "ui/MessageTitles.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QTimer;

namespace kdt {

class SerialPort;

// The base of the antenna dialogs: opens the port from the port settings when the dialog opens
// and closes it when the dialog closes, sends one request each time the dialog becomes the
// active window, waits for the reply without burning CPU (Escape, Cancel or 8 characters typed
// into the code box end the wait), checks the reply and hands the code on. A code typed into the
// code box is taken as if read, with the same checks. Each dialog gives its exchange, its titles
// and what it does with a code; the checks against codes already taken are handed in.
// A refused transponder usually stays on the antenna while the clerk reads the refusal: read
// again, the same code is not refused a second time until another code comes or the clerk
// presses a key in the dialog, so one Escape still ends it.
class AntennaDialog : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        Antenna::Exchange exchange;
        // The title of the message that the port cannot be opened or was lost.
        QString configurationTitle;
        // After that message the dialog closes as cancelled, or stays open and idle until Escape.
        bool closeWhenPortUnusable = true;
        // The title of the refusal of a code taken already.
        QString refusalTitle = Titles::kDesk;
    };

    ~AntennaDialog() override;

    // Opens the port first; when that fails, shows the configuration message and either returns
    // Rejected without showing the dialog or shows it idle (Setup::closeWhenPortUnusable).
    int exec() override;
    void open() override;
    void reject() override;
    void done(int result) override;

    // A code that someone holds is refused with its message naming that pigeon, and a new
    // request follows.
    void setStoredCheck(TransponderHolderLookup check) { stored_ = std::move(check); }
    void setListedCheck(TransponderHolderLookup check) { listed_ = std::move(check); }

    // A reading is under way (request sent, waiting or checking).
    bool isReading() const { return reading_; }

    SerialPort* CommAntenna = nullptr;
    // The port the dialog reads on, by its COM name and its device.
    QLabel* lblPort = nullptr;
    // Shown when the antenna has not answered within the time-out of the port settings; the
    // dialog waits on all the same.
    QLabel* lblNoAnswer = nullptr;

protected:
    AntennaDialog(Setup setup, QWidget* parent);

    // Called once the form is built: the code box (the port lines go below it), and every control
    // hands Escape to the dialog.
    void attachCodeBox(QLineEdit* codeBox);

    // What the dialog does with a code that passed every check: hand it back and close.
    virtual void codeTaken(const QString& code) = 0;
    // A reply that failed its checks (check byte or the form of the code). By default it is
    // dropped without a word and no new request goes out until the dialog is active again.
    virtual void replyDropped() {}
    // After the message that the port cannot be used, with a short status of why.
    virtual void portUnusable(const QString& status) { Q_UNUSED(status); }
    // Each reading, before its request goes out.
    virtual void readingStarts() {}

    // A new reading as soon as the dialog is active (once, however often it is asked for).
    void readAgain();

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool openPort();
    enum class PortFault { Configuration, CannotOpen, Unplugged };
    void showPortMessage(PortFault fault, const QString& cause = QString());
    void showNoAnswer();
    void fitHeight();
    void read();
    void takeTyped();
    enum class CodeSource { Antenna, Typed };
    void codeArrived(const QString& code, CodeSource source);
    void refuse(const QString& code, CodeSource source, const QString& message);

    Setup setup_;
    QLineEdit* codeBox_ = nullptr;
    TransponderHolderLookup stored_;
    TransponderHolderLookup listed_;
    // The code the antenna brought that was refused last, until another code or a key press.
    QString refusedOnAntenna_;
    bool reading_ = false;
    bool readScheduled_ = false;
    bool closing_ = false;
    QString portName_;
    QTimer* noAnswer_ = nullptr;
};

} // namespace kdt
