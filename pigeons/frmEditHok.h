#pragma once

#include "core/Database.h"
#include "pigeons/store/HousingStore.h"

#include <QDialog>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class frmEditHok;
}

namespace kdt {

// Edits one housing facility: PassValue1 holds its IDHok (0 for a new one). Save stores it and
// hands the IDHok it was saved under in PassValue2 with DialogResult 0; Cancel gives -1.
class frmEditHok : public QDialog {
    Q_OBJECT
public:
    explicit frmEditHok(Database& database, QWidget* parent = nullptr);
    ~frmEditHok() override;

    // Housing, Departement, Floor.
    std::array<QLineEdit*, 3> txtHok{};
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void save();
    void showHousing();

    std::unique_ptr<Ui::frmEditHok> ui_;
    Database& db_;
    qint32 id_ = 0;
    std::optional<Housing> asRead_; // the facility as it was read, which a save must find
};

} // namespace kdt
