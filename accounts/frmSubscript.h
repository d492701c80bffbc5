#pragma once

#include "accounts/store/SubscriptionStore.h"
#include "clients/ClientListModel.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace Ui {
class frmSubscript;
}

namespace kdt {

// The subscription purchase: a client of ActiveDatabase's list buys pigeon entries, booked as a
// subscription and a "C001" entry on the client's account.
class frmSubscript : public QWidget {
    Q_OBJECT
public:
    explicit frmSubscript(Database& database, QWidget* parent = nullptr);
    explicit frmSubscript(QWidget* parent = nullptr);
    ~frmSubscript() override;

    // How the screen opens another full-screen screen beside itself (the ledger). The menu hands
    // in the main window's placement; without one the screen is shown as a sibling.
    void setScreenOpener(std::function<void(QWidget*)> opener) { opener_ = std::move(opener); }

    // Writes the subscription and its account entry for the grid's current client from the
    // inputs, checking nothing. Both rows are written or neither; a failure is shown to the user
    // and false returned.
    bool SubscribePigeon();

    QTableView* grdKlant = nullptr;
    QComboBox* lstBtw = nullptr;
    QFrame* panInput = nullptr;
    // What the sale comes to while the count and price are typed, and what the last one booked.
    QLabel* lblTotal = nullptr;
    QLabel* lblStatus = nullptr;
    // Pigeons, Reserve Pigeons, Price Incl.VAT, Advanced Payement.
    std::array<QLineEdit*, 4> txtDuif{};
    QPushButton* cmdAccount = nullptr;
    QPushButton* cmdSubscribe = nullptr;
    QPushButton* cmdClose = nullptr;

    ClientListModel* model() const { return model_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    void loadLists();
    void resetInputs();
    void showTotal();
    void reportBooking(const SubscriptionOrder& order);
    void updateEnabling();
    void bindKeys();
    int currentRow() const;
    void openAccount();
    void subscribe();
    void closeScreen();

    std::unique_ptr<Ui::frmSubscript> ui_;
    Database& db_;
    SubscriptionStore store_;
    ClientListModel* model_ = nullptr;
    std::function<void(QWidget*)> opener_;
};

} // namespace kdt
