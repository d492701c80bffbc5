#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class frmReuse;
}

namespace kdt {

class SerialPort;

// The transponder reuse dialog: the new status of the pigeon that carries the transponder, and
// the transponder's code read with the reuse request (or typed). Hands back PassValue2 (the
// code), PassValue3 (the status value, -1 for no change), StatusText and DialogResult (0 read,
// -1 cancelled).
class frmReuse : public QDialog {
    Q_OBJECT
public:
    explicit frmReuse(QWidget* parent = nullptr);
    ~frmReuse() override;

    // Opens the port first; when that fails the configuration message is shown and the dialog
    // stays open without scanning until Escape.
    int exec() override;
    void open() override;
    void reject() override;
    void done(int result) override;

    bool isScanning() const { return scanning_; }

    QLabel* lblReuse[3] = {};
    QComboBox* lstStatus = nullptr;
    QLineEdit* txtBadge = nullptr;
    QLabel* panScan = nullptr;
    SerialPort* CommAntenna = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void fillStatusList();
    void openPort();
    void showConfigurationError();
    void scheduleScan();
    void ScanTransponder();
    void take(const QString& code);

    std::unique_ptr<Ui::frmReuse> ui_;
    bool scanning_ = false;
    bool scanScheduled_ = false;
    bool closing_ = false;
};

} // namespace kdt
