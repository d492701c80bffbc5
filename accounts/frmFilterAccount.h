#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace Ui {
class frmFilterAccount;
}

namespace kdt {

// All accounts (0) or open accounts (1), handed back in PassValue2 with DialogResult 0; Escape
// or Cancel gives DialogResult -1.
class frmFilterAccount : public QDialog {
    Q_OBJECT
public:
    explicit frmFilterAccount(QWidget* parent = nullptr);
    ~frmFilterAccount() override;

    QPushButton* cmdAll = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void reject() override;

private:
    void choose(int choice);

    std::unique_ptr<Ui::frmFilterAccount> ui_;
};

} // namespace kdt
