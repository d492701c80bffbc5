#pragma once

#include "clients/store/ClientStore.h"
#include "core/Database.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmKlanten;
}

namespace kdt {

class ClientIdList;
class RepresentativeModel;

// The client screen: the clients or the contacts of Klanten, one record at a time, with view and
// edit modes driven by function keys (taken on key release, before the focused control).
// Open it from the menu with mdiBack::openScreen(new frmKlanten).
class frmKlanten : public QWidget {
    Q_OBJECT
public:
    explicit frmKlanten(Database& database = Database::current(), QWidget* parent = nullptr);
    ~frmKlanten() override;

    // What "Current Pigeons [F8]" opens; the screen has put the client's IDklant in PassValue1.
    // Until it is set the button does nothing.
    static void setCurrentPigeonsOpener(std::function<void(QWidget* clientScreen)> opener);

    // The bound text boxes: QLineEdit, but QPlainTextEdit for 13 (bank address) and 17 (remarks).
    QWidget* txtKlant[21] = {};
    QCheckBox* chkklant[2] = {};
    QLineEdit* TxtReferentie = nullptr;
    QLineEdit* txtNummer = nullptr;
    QComboBox* lstVT = nullptr;
    QLabel* lblTitel = nullptr;
    // What the last transfer or portal code slip did.
    QLabel* lblStatus = nullptr;

    QString fieldText(int index) const;
    void setFieldText(int index, const QString& text);
    bool isEditing() const { return editing_; }
    qint32 currentId() const;
    // The records read so far (a page at a time, as the screen moves on).
    int rowCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildScreen();

    void bindKeys();

    void newRecord();
    void editRecord();
    void updateRecord();
    // A new record whose name and postcode are those of a stored person: asks whether to add it
    // all the same (Yes) or go back to the edit (No).
    bool newPersonConfirmed();
    void cancelEdit();
    void deleteRecord();
    void searchRecord();
    void currentPigeons();
    void transferClient();
    void chooseDatabase();
    void issuePortalCode();
    void revokePortalCode();

    void LoadClientList(qint32 database, qint32 idKlant);
    void moveTo(int row);
    void showCurrentRow();
    void showRecord(const ClientRecord* record);
    ClientRecord recordFromScreen() const;
    void SetEditMode();
    void SetViewMode();
    void refreshEnabling();
    void paintBoxes(bool editMode);
    void focusScreen();
    int warn(const QString& message);
    // First name and last name, as the portal slip and the status line name the client.
    static QString fullName(const ClientRecord& record);

    Database& db_;
    ClientStore store_;
    RepresentativeModel* representatives_ = nullptr;
    ClientIdList* ids_ = nullptr;
    int row_ = -1;
    std::optional<ClientRecord> current_;
    bool editing_ = false;
    bool isNew_ = false;
    // The list shown: 0 clients, 1 contacts (handed to the chooser in ActiveDatabase).
    qint32 kontakt_ = 0;
    // The client shown when New or Edit began: Cancel goes back to it.
    qint32 shownBeforeEdit_ = 0;
    // The printer the portal code slips go to, as it was when the screen opened.
    QString documentPrinter_;

    std::unique_ptr<Ui::frmKlanten> ui_;
    QWidget* panFields = nullptr;
    QWidget* panViewMode = nullptr;
    QWidget* panEditMode = nullptr;
    QWidget* dbKlanten = nullptr;
};

} // namespace kdt
