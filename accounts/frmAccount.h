#pragma once

#include "accounts/LedgerModel.h"
#include "accounts/store/AccountStore.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace Ui {
class frmAccount;
}

namespace kdt {

// The client account ledger of the client in CurrentClient: the entries, their totals and the
// balance, with New, Edit, Delete, Filter, Payment, Clear Account and Export (the entries listed,
// to a CSV file).
class frmAccount : public QWidget {
    Q_OBJECT
public:
    explicit frmAccount(Database& database, QWidget* parent = nullptr);
    explicit frmAccount(QWidget* parent = nullptr);
    ~frmAccount() override;

    QTableView* grdAccount = nullptr;
    QLabel* lblTotalDebet = nullptr;
    QLabel* lblTotalCredit = nullptr;
    QLabel* lblAccountTotal = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* lblVoornaam = nullptr;
    // Which entries the list holds: all of them or only those still owed.
    QLabel* lblFilter = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdFilter = nullptr;
    QPushButton* cmdPayment = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;

    LedgerModel* model() const { return model_; }
    // 0 all accounts, 1 open accounts.
    int filterChoice() const { return filter_; }
    // Reads the ledger, the totals and the enabling again for the screen's client, with the
    // entry numbered `selectEntry` selected when it is listed, else the row `fallbackRow` (the
    // last one when fewer are left).
    void rebuild(qint32 selectEntry = 0, int fallbackRow = 0);
    // Whether a client is shown; until one is chosen the client line shows ChooseClientHint().
    bool hasClient() const { return clientId_ != 0; }
    static QString ChooseClientHint();

private:
    void buildControls();
    void showTotals();
    void showFilter();
    void updateEnabling();
    void bindKeys();
    int currentRow() const;
    qint32 currentEntryId() const;
    void afterAction();
    void reportRemovedEntry();

    void newEntry();
    void editEntry();
    void deleteEntry();
    void filterAccounts();
    void addPayment();
    void clearAccount();
    void exportLedger();
    void chooseClient();
    void openEntryDialog(qint32 entryId);
    void selectRow(qint32 entryId, int fallbackRow);

    std::unique_ptr<Ui::frmAccount> ui_;
    Database& db_;
    AccountStore store_;
    // The client whose ledger is shown: CurrentClient as the screen opened, or as the chooser
    // handed it back.
    qint32 clientId_ = 0;
    LedgerModel* model_ = nullptr;
    int filter_ = 0;
};

} // namespace kdt
