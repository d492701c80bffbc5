#pragma once

#include "clients/ClientModels.h"
#include "core/Database.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace Ui {
class frmKiesKlant;
}

namespace kdt {

// The client chooser: type the first letters of a last name, choose with Select [F10] or Enter.
// Sets DialogResult (0 chosen, -1 cancelled) and, when chosen, CurrentClient.
class frmKiesKlant : public QDialog {
    Q_OBJECT
public:
    explicit frmKiesKlant(Database& database = Database::current(), QWidget* parent = nullptr);
    ~frmKiesKlant() override;

    static constexpr int kFilterLength = 10;

    QLabel* lblTitel = nullptr;
    QTableView* grdKlanten = nullptr;
    QLabel* lblHint = nullptr;
    QLabel* lblFilter = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSelect = nullptr;
    ClientChoiceModel* model() const { return model_; }
    int currentRow() const;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void bindKeys();
    bool typed(QKeyEvent* event);
    void search();
    void removeLastCharacter();
    void goToRow(int row);
    // Reads the names before the first one the list holds, keeping the grid where it was.
    void readAbove();
    void select();

    std::unique_ptr<Ui::frmKiesKlant> ui_;
    ClientChoiceModel* model_ = nullptr;
    QString filter_;
    bool placing_ = false; // the list is being placed on a row: the grid's scrolling is ours
};

} // namespace kdt
