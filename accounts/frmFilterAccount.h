#pragma once

#include <QDialog>

class QPushButton;

namespace kdt {

// All accounts (0) or open accounts (1), handed back in PassValue2 with DialogResult 0; Escape
// or Cancel gives DialogResult -1.
class frmFilterAccount : public QDialog {
    Q_OBJECT
public:
    explicit frmFilterAccount(QWidget* parent = nullptr);

    QPushButton* cmdAll = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void reject() override;

private:
    void choose(int choice);
};

} // namespace kdt
