#pragma once

#include "clients/ClientModels.h"
#include "core/Database.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class QTimer;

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
    static constexpr int kReadAheadRows = 2048;
    static constexpr int kReadAheadPause = 40; // milliseconds between two reads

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
    void select();

    std::unique_ptr<Ui::frmKiesKlant> ui_;
    ClientChoiceModel* model_ = nullptr;
    QString filter_;
    QTimer* readAhead_ = nullptr;
};

} // namespace kdt
