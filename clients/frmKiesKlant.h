#pragma once

#include "clients/ClientModels.h"
#include "core/Database.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;

namespace Ui {
class frmKiesKlant;
}

namespace kdt {

// The client chooser: type the first letters of a last name, choose with Select [F10] or Enter.
// Sets DialogResult (0 chosen, -1 cancelled) and, when chosen, CurrentClient. It opens at the
// client on the caller's screen (`onScreen`, when the list holds it), else at the first name.
class frmKiesKlant : public QDialog {
    Q_OBJECT
public:
    explicit frmKiesKlant(Database& database = Database::current(), QWidget* parent = nullptr,
                          qint32 onScreen = 0);
    ~frmKiesKlant() override;

    static constexpr int kFilterLength = 10;

    QLabel* lblTitel = nullptr;
    QTableView* grdKlanten = nullptr;
    QLabel* lblHint = nullptr;
    QLabel* lblFilter = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSelect = nullptr;
    // The scroll bar of the whole list (the grid holds a stretch of it): its thumb stands where
    // the rows shown are in the list.
    QScrollBar* scrKlanten = nullptr;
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
    void placeWholeListBar();
    // Shows the grid's top row's place in the whole list on the bar.
    void showPlaceInList();
    // The bar was moved to the row of this rank: the grid shows the list from there.
    void scrollToRank(qint64 rank);

    std::unique_ptr<Ui::frmKiesKlant> ui_;
    ClientChoiceModel* model_ = nullptr;
    QString filter_;
    bool placing_ = false;      // the list is being placed on a row: the grid's scrolling is ours
    bool showingPlace_ = false; // the bar is being set from the grid, not moved by the user
};

} // namespace kdt
