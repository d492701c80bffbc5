#pragma once

#include "ui/AntennaDialog.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmELBadge;
}

namespace kdt {

class Database;

// The antenna dialog of pigeon entry: asks the registration antenna for a transponder code with
// the reading request, refuses a code already stored or listed, and hands the code back in
// ScreenExchange.PassValue2 with DialogResult 0 (-1 when cancelled).
class frmELBadge : public AntennaDialog {
    Q_OBJECT
public:
    // The pigeon of the opener's list that holds the code already (the pigeon entry grid).
    using ListLookup = TransponderHolderLookup;

    frmELBadge(Database& database, QWidget* parent);
    // On the program's database.
    explicit frmELBadge(QWidget* parent = nullptr);
    ~frmELBadge() override;

    void setTransponderInList(ListLookup lookup) { inList_ = std::move(lookup); }

    // Whether a pigeon in the database carries the code.
    bool DubbelELCode(const QString& code) const;
    bool TransponderInList(const QString& code) const;
    // The stored pigeon that carries the code.
    std::optional<TransponderHolder> storedHolder(const QString& code) const;

    QLabel* lblELBadge[2] = {};
    QLineEdit* txtBadge = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void codeTaken(const QString& code) override;

private:
    std::unique_ptr<Ui::frmELBadge> ui_;
    Database& db_;
    ListLookup inList_;
};

} // namespace kdt
