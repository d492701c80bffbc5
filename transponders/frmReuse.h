#pragma once

#include "ui/AntennaDialog.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class frmReuse;
}

namespace kdt {

// The transponder reuse dialog: the new status of the pigeon that carries the transponder, and
// the transponder's code read with the reuse request (or typed). Hands back PassValue2 (the
// code), PassValue3 (the status value, -1 for no change), StatusText and DialogResult (0 read,
// -1 cancelled). A port that cannot be opened leaves it open without scanning until Escape.
class frmReuse : public AntennaDialog {
    Q_OBJECT
public:
    explicit frmReuse(QWidget* parent = nullptr);
    ~frmReuse() override;

    bool isScanning() const { return isReading(); }

    QLabel* lblReuse[3] = {};
    QComboBox* lstStatus = nullptr;
    QLineEdit* txtBadge = nullptr;
    QLabel* panScan = nullptr;

protected:
    void codeTaken(const QString& code) override;
    void replyDropped() override;
    void portUnusable(const QString& status) override;
    void readingStarts() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void fillStatusList();

    std::unique_ptr<Ui::frmReuse> ui_;
};

} // namespace kdt
