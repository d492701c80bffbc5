#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class frmPayement;
}

namespace kdt {

// The amount of a payment: offered the open amount in PassValue1, hands the amount back in
// PassValue2 with DialogResult 0; Escape gives DialogResult -1.
class frmPayement : public QDialog {
    Q_OBJECT
public:
    explicit frmPayement(QWidget* parent = nullptr);
    ~frmPayement() override;

    QLineEdit* txtAmount = nullptr;

public slots:
    void reject() override;

private:
    void confirm();

    std::unique_ptr<Ui::frmPayement> ui_;
    float offered_ = 0;
};

} // namespace kdt
