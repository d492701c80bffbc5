#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class frmKlantDatabase;
}

namespace kdt {

// Chooses the database the client screen shows: Clients (PassValue2 = 0) or Contacts (1), with
// DialogResult 0; Cancel leaves DialogResult -1.
class frmKlantDatabase : public QDialog {
    Q_OBJECT
public:
    explicit frmKlantDatabase(QWidget* parent = nullptr);
    ~frmKlantDatabase() override;

    QLabel* lblTitel = nullptr;
    QPushButton* cmdClients = nullptr;
    QPushButton* cmdContacts = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

private:
    void choose(int database);

    std::unique_ptr<Ui::frmKlantDatabase> ui_;
};

} // namespace kdt
