#pragma once

#include "subscribing/BandStore.h"
#include "ui/Printing.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kdt {

class Database;

// The main window of Subscribing: the menu column on the right and one of two work panels on the
// left, the band-number entry (SSFedRings with the grid FlexRings) and the ring linking
// (SSScanRings). Three states: menu (no panel), entry and scan, switched by the menu buttons.
class frmsubscribing : public QWidget {
    Q_OBJECT
public:
    explicit frmsubscribing(Database& database, QWidget* parent = nullptr);
    ~frmsubscribing() override;

    // How the printed list leaves the program; by default the "Printers"/"Preview" route with
    // the default printer. Tests hand in their own.
    using ListPrinter = std::function<void(const PrintRequest& request)>;
    void setListPrinter(ListPrinter printer) { listPrinter_ = std::move(printer); }
    // The pigeon finder; by default frmQuick. Returns ChosenPigeonId (0 when nothing chosen).
    using PigeonFinder = std::function<qint32(QWidget* parent)>;
    void setPigeonFinder(PigeonFinder finder) { pigeonFinder_ = std::move(finder); }
    // The antenna dialog; by default frmELBadgeIn. Gets ScannedCode as set by the panel and
    // returns it as the dialog left it.
    using Scanner = std::function<QString(QWidget* parent, const QString& scannedCode)>;
    void setScanner(Scanner scanner) { scanner_ = std::move(scanner); }

    // One copy of the ring list: heading on every page, full band numbers down the page.
    static void PrintRingListCopy(PrintJob& job, const QStringList& heading,
                                  const QStringList& fullNumbers, const QString& printedAt);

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

    void LayoutScreen();
    void ShowMainMenu();
    void StartRingEntry();
    void StartRingScan();
    void ResetRingGrid();
    void ShowFancier();
    void ProcessLeftCell(int row, int col); // row 1 is the first data row
    void CheckDuplicateRing(int row);
    bool SaveRingNumbers();
    void PrintRingList();
    void ResetScanPanel();
    void LoadScanPigeon();
    void ShowScanFancier();
    void ShowTransponderCounts();
    void SaveRingCombination();

    // The text of a data cell (row 1 is the first data row) and its setter.
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    int lastRow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildEntryPanel();
    void buildScanPanel();
    bool gridKey(QKeyEvent* event);
    void enterPressed(int row, int col);
    void saveClicked();
    void findNextFancier();
    void findNextBand();
    void scanRing();
    void saveCombination();
    void fillChoices(QComboBox* box, const QList<Choice>& choices);
    static void selectValue(QComboBox* box, qint32 id);

    BandStore store_;
    ListPrinter listPrinter_;
    PigeonFinder pigeonFinder_;
    Scanner scanner_;
};

} // namespace kdt
