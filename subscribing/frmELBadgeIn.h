#pragma once

#include "ui/AntennaDialog.h"

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class frmELBadgeIn;
}

namespace kdt {

// The antenna dialog of ring linking: reads a transponder code on the registration antenna,
// refuses a code any pigeon carries already, and leaves the result in ScannedCode (the code
// taken, or empty when the reading ended without one).
class frmELBadgeIn : public AntennaDialog {
    Q_OBJECT
public:
    explicit frmELBadgeIn(QWidget* parent = nullptr);
    ~frmELBadgeIn() override;

    // Whether a pigeon in the database carries the code.
    static bool DubbelELCode(const QString& code);

    QString ScannedCode;
    QLineEdit* txtBadge = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

protected:
    void codeTaken(const QString& code) override;
    void readingStarts() override;

private:
    std::unique_ptr<Ui::frmELBadgeIn> ui_;
};

// Opens the dialog with ScannedCode as the caller set it; returns ScannedCode afterwards.
QString ScanTransponder(QWidget* parent, const QString& scannedCode);

} // namespace kdt
