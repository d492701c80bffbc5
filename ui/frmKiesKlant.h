#pragma once

#include "core/Database.h"

#include <QDialog>
#include <QSqlQueryModel>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace Ui {
class frmKiesKlant;
}

namespace kdt {

// Naam, Voornaam and IDklant of the clients (Kontakt 0) or contacts (1), by last name and first
// name; case is ignored in the order as in the search.
class ClientChoiceModel : public QSqlQueryModel {
    Q_OBJECT
public:
    enum Column { Naam, Voornaam, IDklant };

    explicit ClientChoiceModel(Database& database, QObject* parent = nullptr)
        : QSqlQueryModel(parent), db_(database) {}
    void refresh(qint32 kontakt);
    // The first row whose last name is at or after the text (compared by the database, without
    // regard to case); rowCount() when there is none.
    int firstRowAtOrAfter(const QString& text) const;
    qint32 idAt(int row) const { return data(index(row, IDklant)).toInt(); }

private:
    Database& db_;
    qint32 kontakt_ = 0;
};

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
    void select();

    std::unique_ptr<Ui::frmKiesKlant> ui_;
    ClientChoiceModel* model_ = nullptr;
    QString filter_;
};

} // namespace kdt
