#pragma once

#include "subscribing/RingGrid.h"
#include "subscribing/store/BandStore.h"
#include "ui/Printing.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Ui {
class frmsubscribing;
}

namespace kdt {

class Database;
struct ClientSlot;

// The main window of Subscribing: the menu column on the right and one of two work panels on the
// left, the band-number entry (SSFedRings with the grid FlexRings) and the ring linking
// (SSScanRings). Three states: menu (no panel), entry and scan, switched by the menu buttons.
// The band grid has its fancier, chosen in the client chooser; the ring-linking panel has the
// owner of the pigeon it shows. Neither changes the other.
class frmsubscribing : public QWidget {
    Q_OBJECT
public:
    explicit frmsubscribing(Database& database, QWidget* parent = nullptr);
    ~frmsubscribing() override;

    // How the printed list leaves the program; by default the "Printers"/"Preview" route with
    // the default printer. Tests hand in their own. True when the list was printed (or saved).
    using ListPrinter = std::function<bool(const PrintRequest& request)>;
    void setListPrinter(ListPrinter printer) { listPrinter_ = std::move(printer); }
    // The pigeon finder; by default frmQuick. Returns ChosenPigeonId (0 when nothing chosen).
    using PigeonFinder = std::function<qint32(QWidget* parent)>;
    void setPigeonFinder(PigeonFinder finder) { pigeonFinder_ = std::move(finder); }
    // The antenna dialog; by default frmELBadgeIn. Gets ScannedCode as set by the panel and
    // returns it as the dialog left it.
    using Scanner = std::function<QString(QWidget* parent, const QString& scannedCode)>;
    void setScanner(Scanner scanner) { scanner_ = std::move(scanner); }

    QPushButton* Command1[8] = {};
    QPushButton* Command2[3] = {};
    QPushButton* Command3[3] = {};
    QWidget* SSMenu = nullptr;
    QWidget* SSFedRings = nullptr;
    QWidget* SSScanRings = nullptr;
    QLabel* FedVar[5] = {};
    QLabel* ScanVar[4] = {};
    QComboBox* Kleur = nullptr;
    QComboBox* Sex = nullptr;
    QLabel* Label1 = nullptr;
    QTableWidget* FlexRings = nullptr;

    qint32 CurrentPigeonId = 0;

    // The fancier of the band grid (IDklant), 0 while none is chosen.
    qint32 fancierId() const { return fancierId_; }
    // The owner of the pigeon the ring-linking panel shows, 0 for none.
    qint32 scanOwnerId() const { return scanOwnerId_; }
    // The grid's rows were stored and their list waits to be printed again.
    bool listAwaitsPrinting() const { return listStored_; }

    void LayoutScreen();
    // The menu alone is a narrow window; a panel shown beside it widens the window to hold both.
    void FitWindowToPanels();
    void ShowMainMenu();
    void StartRingEntry();
    void StartRingScan();
    void ResetRingGrid();
    void ShowFancier();
    void ProcessLeftCell(int row, int col); // row 1 is the first data row
    void CheckDuplicateRing(int row);
    bool SaveRingNumbers();
    // Prints the list of the grid; false with the reason in `failure` when it was not printed.
    bool PrintRingList(QString* failure = nullptr);
    void ResetScanPanel();
    void LoadScanPigeon();
    void ShowScanFancier();
    void ShowTransponderCounts();
    void SaveRingCombination();

    // The text of a data cell (row 1 is the first data row).
    QString cell(int row, int col) const { return grid_.cell(row, col); }
    int lastRow() const { return grid_.rowCount(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectButtons();
    void showGrid();
    bool gridTakesKeys() const { return fancierId_ != 0 && !listStored_; }
    bool gridKey(QKeyEvent* event);
    void enterPressed(int row, int col);
    void takeCurrentCell();
    void saveClicked();
    void findFancier();
    void findNextFancier();
    void takeFancier(const ClientSlot& chosen);
    void endFancier();
    Fancier listFancier() const;
    void findNextBand();
    void scanRing();
    void saveCombination();
    void fillChoices(QComboBox* box, const QList<Choice>& choices);
    static void selectValue(QComboBox* box, qint32 id);

    std::unique_ptr<Ui::frmsubscribing> ui_;
    BandStore store_;
    RingGrid grid_;
    qint32 fancierId_ = 0;
    Fancier fancier_;
    bool listStored_ = false;
    QStringList storedNumbers_; // the full band numbers of the pigeons the save stored
    qint32 scanOwnerId_ = 0;
    ListPrinter listPrinter_;
    PigeonFinder pigeonFinder_;
    Scanner scanner_;
    bool menuAlone_ = false; // the window is narrowed to the menu column
    int panelWidth_ = 0;     // the window's width while a panel is shown
};

} // namespace kdt
