#pragma once

#include "accounts/store/AccountStore.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmAddRekening;
}

namespace kdt {

// One account entry, new (PassValue1 = 0) or existing (PassValue1 = its IDrekening), for the
// client in CurrentClient. Ends with DialogResult 0 when saved, -1 when cancelled.
class frmAddRekening : public QDialog {
    Q_OBJECT
public:
    explicit frmAddRekening(Database& database, QWidget* parent = nullptr);
    ~frmAddRekening() override;

    // Date, Description, Credit, Debet (by their documented indexes).
    std::array<QLineEdit*, 4> txtAccount{};
    QComboBox* lstCode = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAdd = nullptr;

    // The IDrekening the dialog saved, 0 while nothing is saved.
    qint32 savedEntryId() const { return savedId_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void reject() override;

private:
    void buildControls();
    void showEntry();
    void showFields(const std::optional<AccountEntry>& entry);
    void save();
    void bindKeys();

    std::unique_ptr<Ui::frmAddRekening> ui_;
    AccountStore store_;
    qint32 entryId_ = 0;
    std::optional<AccountEntry> asRead_; // the entry as it was read, which a save must find
    qint32 clientId_ = 0;                // CurrentClient as the dialog opened
    qint32 savedId_ = 0;
};

} // namespace kdt
