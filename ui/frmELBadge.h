#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmELBadge;
}

namespace kdt {

class SerialPort;

// The antenna dialog: asks the registration antenna for a transponder code, checks the reply,
// refuses a code already taken, and hands the code back in ScreenExchange.PassValue2 with
// DialogResult 0 (-1 when cancelled). A code typed into the code box is taken as if read, with
// the same checks.
class frmELBadge : public QDialog {
    Q_OBJECT
public:
    // Whether the opener's list already holds the code (the pigeon entry grid).
    using ListLookup = std::function<bool(const QString& code)>;

    explicit frmELBadge(QWidget* parent = nullptr);
    ~frmELBadge() override;

    void setTransponderInList(ListLookup lookup) { inList_ = std::move(lookup); }

    // Opens the port from the port settings first; when that fails, shows the configuration
    // message and returns Rejected without showing the dialog.
    int exec() override;
    void open() override;
    void reject() override;
    void done(int result) override;

    // Whether a pigeon in the database carries the code.
    bool DubbelELCode(const QString& code) const;
    bool TransponderInList(const QString& code) const;

    // A reading is under way (request sent, waiting or checking).
    bool isReading() const { return reading_; }

    QLabel* lblELBadge[2] = {};
    QLineEdit* txtBadge = nullptr;
    QPushButton* cmdCancel = nullptr;
    SerialPort* CommAntenna = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool openPort();
    void scheduleRead();
    void ReadTransponder();
    // The checks of a code read or typed; true when it was taken and the dialog closed.
    bool takeCode(const QString& code);
    void refuse(const QString& message);

    std::unique_ptr<Ui::frmELBadge> ui_;
    ListLookup inList_;
    bool reading_ = false;
    bool readScheduled_ = false;
    bool cancelled_ = false;
};

} // namespace kdt
