#pragma once

#include "clients/store/ClientStore.h"
#include "core/Database.h"
#include "pigeons/PigeonModels.h"
#include "pigeons/store/CurrentPigeonsStore.h"
#include "ui/Printing.h"

#include <QDate>
#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace Ui {
class frmDuivenLijst;
}

namespace kdt {

// The client whose pigeons are listed, as the owner panel and the printed list show them: last
// and first name, address, postcode and town, province, country. Empty for a client that does not
// exist.
struct CurrentPigeonsOwner {
    QString name;
    QString address;
    QString postcode;
    QString town;
    QString province;
    QString country;
};
CurrentPigeonsOwner ListOwner(const std::optional<ClientAddressee>& client);

// The current pigeons of one client: the stored pigeons in a grid and, for the selected one, its
// owner, its race categories and its race results per category. Print [F5] prints the list, Close
// [F12] closes the screen, Export [F9] writes the list to a CSV file; the keys act when they go
// down. The screen changes nothing. It prints on the document printer named when it opened
// (DocumentPrinter), never on another one.
class frmDuivenLijst : public QWidget {
    Q_OBJECT
public:
    frmDuivenLijst(Database& database, qint32 clientId, QWidget* parent = nullptr);
    ~frmDuivenLijst() override;

    qint32 clientId() const { return clientId_; }
    const CurrentPigeonsModel* model() const { return model_; }
    QTableView* grdDuif = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;
    // Result rows 0 to 3: Speed, Light Fond, Fond, Large Fond.
    QLabel* lblPoints[4] = {};
    QLabel* lblResultKDT[4] = {};
    QLabel* lblResult[4] = {};
    QLabel* lblEntry[4] = {};
    QCheckBox* chkRace[5] = {};

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void bindKeys();
    void loadList();
    void updateEnabling();
    void showSelectedPigeon();
    void clearPigeonPanels();
    void showResults(const PigeonResults& results);
    void printList();
    void printOnRoute(const PrintRequest& request, PrintRoute route);
    void exportList();

    std::unique_ptr<Ui::frmDuivenLijst> ui_;
    Database& db_;
    CurrentPigeonsStore store_;
    CurrentPigeonsModel* model_ = nullptr;
    qint32 clientId_ = 0;
    CurrentPigeonsOwner owner_;
    QString documentPrinter_;
};

// A whole number as the result panels show it, "# ##0": groups of three digits apart by a space.
QString groupedWhole(double value);

// The printed list of the pigeons the model holds, on the receipt's page frame, with the client
// as owner, in the language of the code (LanguageForTaal of the client's Taal; "" the built-in
// page); Save as PDF proposes "Current pigeons <name> <YYYY-MM-DD>.pdf".
PrintRequest CurrentPigeonsRequest(const CurrentPigeonsModel& model,
                                   const CurrentPigeonsOwner& owner,
                                   const QDate& date = QDate::currentDate(),
                                   const QString& language = {});

// The file name Export proposes: "Pigeons <name> <YYYY-MM-DD>.csv".
QString CurrentPigeonsCsvName(const CurrentPigeonsOwner& owner,
                              const QDate& date = QDate::currentDate());

// The screen for the client (IDklant) on the program's database, to be placed on the work area.
QWidget* createCurrentPigeonsScreen(qint32 clientId);

} // namespace kdt
