#pragma once

#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/TransponderCode.h"
#include "pigeons/RaceCategoryBoxes.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Ui {
class frmInschrijven;
}

namespace kdt {

struct ListedPigeon;

// The pigeon entry screen of one subscription: pigeons are listed one by one (new-pigeon dialog
// and transponder reading), removed (DEL) or given other race categories (INS), and the whole
// list is stored at once by Subscribe, which prints the receipt on the document printer. Nothing
// is stored before Subscribe, and a stored list is never stored again (an empty list stores
// nothing and is not a stored list). The screen keeps the database, the subscription and the
// printer it was opened with. Ends with DialogResult 0 after a printed receipt, -1 after Cancel.
class frmInschrijven : public QWidget {
    Q_OBJECT
public:
    // The grid's columns; the hidden ones are read by index too.
    enum Column {
        Empty = 0,
        Country = 1,
        Badge = 2,
        Name = 3,
        Sex = 4,
        Colour = 5,
        Birth = 6,
        SexId = 7,
        ColourId = 8,
        StatusId = 9,
        Unused = 10,
        Transponder = 11,
        Year = 12,
        Categories = 13,
        ColumnCount = 14
    };

    frmInschrijven(Database& database, const SubscriptionSlot& subscription,
                   const QString& documentPrinter,
                   std::function<void(qint32 clientId)> openCurrentPigeons,
                   QWidget* parent = nullptr);
    // Opened for the program's database, CurrentSubscription and DocumentPrinter as they are now.
    explicit frmInschrijven(std::function<void(qint32 clientId)> openCurrentPigeons,
                            QWidget* parent = nullptr);
    ~frmInschrijven() override;

    // Adds a row built from a pigeon of the new-pigeon dialog.
    void addRow(const NewPigeonSlot& pigeon);
    int listedCount() const;
    // Whether this list was stored by Subscribe already.
    bool isStored() const { return stored_; }

    QTableWidget* grdDuif = nullptr;
    QLabel* lblOwner = nullptr;
    QLabel* lblHousing = nullptr;
    QLabel* lblPigeons = nullptr;
    QLabel* lblReserve = nullptr;
    QLabel* lblStored = nullptr; // red: the pigeons in the database
    QLabel* lblListed = nullptr; // blue: the pigeons in the list
    QLabel* lblStatus = nullptr; // what Subscribe stored
    RaceBoxes chkRace{};
    QPushButton* cmdPigeon = nullptr;
    QPushButton* cmdCurrent = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSubscribe = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpGrid();
    void fillLines();
    void bindKeys();
    void countStored();
    void showListed();
    void showCategories();
    void paintGrid(bool focused);
    bool pigeonListed(const QString& country, const QString& badge) const;
    std::optional<TransponderHolder> transponderListed(const QString& code) const;
    QString cell(int row, int column) const;
    QList<ListedPigeon> listedPigeons() const;
    bool storeList();
    void printReceipt();
    // Tells why a key does nothing on a stored list; true when the list is stored.
    bool refusedAsStored();

    void newPigeon();
    void currentPigeons();
    void cancel();
    void subscribe();
    void removePigeon();
    void changeCategories();

    std::unique_ptr<Ui::frmInschrijven> ui_;
    Database& db_;
    const SubscriptionSlot subscription_;
    const QString documentPrinter_;
    std::function<void(qint32)> openCurrentPigeons_;
    bool stored_ = false;
};

// The pigeon entry screen for CurrentSubscription and DocumentPrinter, copied as it opens;
// "Current Pigeons [F8]" calls the opener with the client's IDklant.
QWidget* createPigeonEntryScreen(std::function<void(qint32 clientId)> openCurrentPigeons);

} // namespace kdt
