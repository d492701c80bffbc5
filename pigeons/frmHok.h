#pragma once

#include "core/Database.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTableView;

namespace Ui {
class frmHok;
}

namespace kdt {

class HousingListModel;

// The housing facilities: staff pick the facility the pigeons of a subscription go into, and
// keep the list (New and Delete only as HousingMode allows). Select hands the chosen IDHok in
// PassValue2 and its label in PassValue3 with DialogResult 0; Cancel and Escape give -1.
class frmHok : public QDialog {
    Q_OBJECT
public:
    explicit frmHok(Database& database, QWidget* parent = nullptr);
    ~frmHok() override;

    QTableView* grdHok = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdSelect = nullptr;

    HousingListModel* model() const { return model_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;

private:
    void bindKeys();
    // Reads the list again and makes the facility's row current (the first row when it is not
    // listed or idHok is 0).
    void loadPositionedOn(qint32 idHok);
    void updateEnabling();
    int currentRow() const;
    void newHousing();
    void editHousing();
    void deleteHousing();
    void selectHousing();
    // Opens the edit dialog for the facility (0: a new one); after a save the list is read
    // again positioned on it.
    void runEditor(qint32 idHok);

    std::unique_ptr<Ui::frmHok> ui_;
    Database& db_;
    qint32 mode_ = 0; // HousingMode as the dialog opened
    HousingListModel* model_ = nullptr;
};

// Shows the housing dialog modally with HousingMode set to the given bits (1 New, 2 Delete).
// Returns DialogResult: 0 chosen (PassValue2 = IDHok, PassValue3 = "number  department"), -1
// cancelled.
int ChooseHousing(QWidget* parent, qint32 housingMode);

} // namespace kdt
