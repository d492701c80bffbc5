/*
 * Runs the main window with its two panels: entering a fancier's band numbers, and linking a
 * transponder to a pigeon. For entry, keys go through gridKey() into grid_, showGrid() copies
 * grid_ to the table, and saveClicked() stores the rows, prints the list and ends the fancier. For
 * linking, findNextBand() loads a pigeon, scanRing() puts a code on the panel and
 * saveCombination() stores it. fancierId_ and CurrentPigeonId tell whether there is anything to
 * work on; 0 means none. Database steps mostly run inside RunScreenAction(), which takes the texts
 * for a failure.
 */
#include "subscribing/frmsubscribing.h"

#include "clients/ClientChooser.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "documents/BandList.h"
#include "subscribing/frmELBadgeIn.h"
#include "subscribing/frmQuick.h"
#include "ui/GridHeaders.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ShowMessage.h"
#include "ui/frmDralen.h"
#include "ui_frmsubscribing.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>

namespace kdt {

namespace {
// Positions and sizes are designed in twips, 15 to a pixel.
int px(int twips) {
    // The remainder is dropped: 2890 twips give 192 pixels.
    return twips / 15;
}

QDate today() {
    return QDate::currentDate();
}
} // namespace

frmsubscribing::frmsubscribing(Database& database, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmsubscribing>()), store_(database) {
    ui_->setupUi(this);
    SSMenu = ui_->SSMenu;
    SSFedRings = ui_->SSFedRings;
    SSScanRings = ui_->SSScanRings;
    Command1[0] = ui_->Command1_0;
    Command1[1] = ui_->Command1_1;
    Command1[2] = ui_->Command1_2;
    Command1[3] = ui_->Command1_3;
    Command1[4] = ui_->Command1_4;
    Command1[5] = ui_->Command1_5;
    Command1[6] = ui_->Command1_6;
    Command1[7] = ui_->Command1_7;
    Command2[0] = ui_->Command2_0;
    Command2[1] = ui_->Command2_1;
    Command2[2] = ui_->Command2_2;
    Command3[0] = ui_->Command3_0;
    Command3[1] = ui_->Command3_1;
    Command3[2] = ui_->Command3_2;
    FedVar[0] = ui_->FedVar_0;
    FedVar[1] = ui_->FedVar_1;
    FedVar[2] = ui_->FedVar_2;
    FedVar[3] = ui_->FedVar_3;
    FedVar[4] = ui_->FedVar_4;
    ScanVar[0] = ui_->ScanVar_0;
    ScanVar[1] = ui_->ScanVar_1;
    ScanVar[2] = ui_->ScanVar_2;
    ScanVar[3] = ui_->ScanVar_3;
    Kleur = ui_->Kleur;
    Sex = ui_->Sex;
    Label1 = ui_->Label1;
    FlexRings = ui_->FlexRings;
    QFont countFont = Label1->font();
    countFont.setPointSizeF(14.25);
    Label1->setFont(countFont);

    FlexRings->installEventFilter(this);
    // The cell's rules run however the cursor leaves it: by Enter, an arrow key or a click. The
    // table counts rows from 0 and grid_ from 1, hence the + 1. A previous cell of -1 means there
    // was none to process.
    connect(FlexRings, &QTableWidget::currentCellChanged, this,
            [this](int, int, int previousRow, int previousCol) {
                if (previousRow >= 0 && previousCol >= 0)
                    ProcessLeftCell(previousRow + 1, previousCol);
            });
    connectButtons();
    LayoutScreen();
}

frmsubscribing::~frmsubscribing() = default;

void frmsubscribing::connectButtons() {
    ConnectAction(Command1[0], this, [this] { StartRingEntry(); });
    ConnectAction(Command1[1], this, [this] { StartRingScan(); });
    ConnectAction(Command1[2], this, [this] { findFancier(); });
    ConnectAction(Command1[3], this, [this] { ShowMainMenu(); });
    ConnectAction(Command1[4], this, [this] {
        if (pigeonFinder_)
            pigeonFinder_(this);
        else
            ChoosePigeon(store_, this);
    });
    // Does the same as Command1[3]: band-number entry enables that button, ring linking enables
    // this one.
    ConnectAction(Command1[5], this, [this] { ShowMainMenu(); });
    ConnectAction(Command1[6], this, [this] {
        frmDralen dialog(this);
        dialog.exec();
    });
    ConnectAction(Command1[7], this, [this] { close(); });
    ConnectAction(Command2[0], this, [this] { saveClicked(); });
    ConnectAction(Command2[1], this, [this] { ResetRingGrid(); });
    ConnectAction(Command2[2], this, [this] { findNextFancier(); });
    ConnectAction(Command3[0], this, [this] { scanRing(); });
    ConnectAction(Command3[1], this, [this] { saveCombination(); });
    ConnectAction(Command3[2], this, [this] { findNextBand(); });
}

void frmsubscribing::LayoutScreen() {
    // The form lays the screen out; the window opens at the top left corner of the screen.
    move(0, 0);
    // The menu comes first because it sets the button states that the panels later change in part.
    // ResetScanPanel() reads the database, so that must be open before the window is constructed.
    ShowMainMenu();
    ResetRingGrid();
    ResetScanPanel();
}

void frmsubscribing::FitWindowToPanels() {
    // isHidden() tells whether the panel itself was hidden. isVisible() would be false for both
    // panels as long as the window is not shown, as in the constructor.
    const bool menuAlone = SSFedRings->isHidden() && SSScanRings->isHidden();
    // Going from one panel to the other leaves the width alone. It also keeps panelWidth_ from
    // being overwritten with the narrow menu width when the menu is shown twice in a row.
    if (menuAlone == menuAlone_)
        return;
    menuAlone_ = menuAlone;
    if (menuAlone) {
        // The width the clerk gave the window comes back with the next panel.
        panelWidth_ = width();
        // The layout must take in the hidden panels first, or its minimum size would still include
        // them.
        layout()->activate();
        resize(layout()->minimumSize().width(), height());
    } else {
        layout()->activate();
        // The minimum width steps in when the remembered width is smaller.
        resize(qMax(panelWidth_, minimumWidth()), height());
    }
}

void frmsubscribing::ShowMainMenu() {
    // Leaves buttons 0, 1, 6 and 7 enabled.
    for (int i = 0; i < 8; ++i)
        Command1[i]->setEnabled(i < 2 || i > 5);
    SSFedRings->hide();
    SSScanRings->hide();
    FitWindowToPanels();
}

void frmsubscribing::StartRingEntry() {
    SSScanRings->hide();
    SSFedRings->show();
    FitWindowToPanels();
    // Enables buttons 1 to 3 and disables the rest up to 6. Button 7 (Exit) is left out of the
    // loop and stays enabled as ShowMainMenu() set it.
    for (int i = 0; i < 7; ++i)
        Command1[i]->setEnabled(i >= 1 && i <= 3);
    // The grid and its fancier stay as they were: the labels show that fancier.
    ShowFancier();
    FlexRings->setFocus();
}

void frmsubscribing::StartRingScan() {
    SSFedRings->hide();
    SSScanRings->show();
    FitWindowToPanels();
    for (int i = 0; i < 7; ++i)
        Command1[i]->setEnabled(i == 0 || i == 4 || i == 5);
    // A pigeon loaded earlier is dropped, so linking starts with an empty panel.
    ResetScanPanel();
    // Ring linking starts with finding the pigeon: the keyboard goes there, not to the next
    // enabled menu button (Exit), which a Space would press.
    Command3[2]->setFocus();
}

// ---- band-number entry -----------------------------------------------------------------------

void frmsubscribing::showGrid() {
    // Changing the number of rows can move the current cell. Without the blocker that would call
    // ProcessLeftCell(), which itself calls showGrid().
    const QSignalBlocker blocker(FlexRings);
    if (FlexRings->rowCount() != grid_.rowCount())
        FlexRings->setRowCount(grid_.rowCount());
    for (int row = 1; row <= grid_.rowCount(); ++row) {
        for (int col = 0; col < RingGrid::kColumns; ++col) {
            // A cleared table and newly added rows have no items yet, so they are made here on
            // first use.
            QTableWidgetItem* item = FlexRings->item(row - 1, col);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(col < RingGrid::Band ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
                FlexRings->setItem(row - 1, col, item);
            }
            const QString text = grid_.cell(row, col);
            if (item->text() != text)
                item->setText(text);
        }
    }
}

void frmsubscribing::ResetRingGrid() {
    grid_.clear();
    // Both describe the list in the grid and go with it. A flag left true would make the next Save
    // print without storing.
    listStored_ = false;
    storedNumbers_.clear();
    // Holds to the end of the method, so setCurrentCell() below processes no cell. The blocker
    // inside showGrid() restores the state it found, which is blocked.
    const QSignalBlocker blocker(FlexRings);
    FlexRings->clear();
    FlexRings->setColumnCount(RingGrid::kColumns);
    FlexRings->setRowCount(0);
    showGrid();
    // Set again on every reset, because clear() removes the headers along with the items.
    FlexRings->setHorizontalHeaderLabels(
        {tr("Fed."), tr("Year"), tr("Bandnumber"), tr("Full Bandnumber")});
    const int widths[4] = {1000, 1000, 2890, 3000};
    for (int col = 0; col < RingGrid::kColumns; ++col)
        FlexRings->setColumnWidth(col, px(widths[col]));
    FitColumnsToHeaders(FlexRings);
    FlexRings->setCurrentCell(0, 0);
}

void frmsubscribing::ShowFancier() {
    // Without a fancier the labels are emptied, so that no earlier address stays on the screen.
    if (fancierId_ == 0) {
        for (QLabel* label : FedVar)
            label->clear();
        return;
    }
    FedVar[0]->setText(fancier_.naam + QLatin1Char(' ') + fancier_.voornaam);
    FedVar[1]->setText(fancier_.adres);
    FedVar[2]->setText(fancier_.postcode);
    FedVar[3]->setText(fancier_.gemeente);
    FedVar[4]->setText(fancier_.land);
}

bool frmsubscribing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FlexRings && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// True means the key ends here; false lets the table handle it, as it does for the arrow keys in a
// grid that takes keys.
bool frmsubscribing::gridKey(QKeyEvent* event) {
    // Tab leaves the grid, whether it takes keys or not.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // The remaining keys are swallowed, arrows included, so the cursor does not move either.
    if (!gridTakesKeys())
        return true;
    const int row = FlexRings->currentRow() + 1;
    const int col = FlexRings->currentColumn();
    if (row < 1 || col < 0)
        return false;
    const QString text = event->text();
    // A space (32) counts as a character; control characters below it, such as those of Ctrl with
    // a letter, do not.
    const bool character = !text.isEmpty() && text.at(0).unicode() >= 32;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool backspace = event->key() == Qt::Key_Backspace;
    // The full band number is composed from the other cells and not typed. Editing keys are
    // swallowed here while the arrows still move the cursor.
    if (col == RingGrid::Full)
        return enter || backspace || character;
    if (enter) {
        enterPressed(row, col);
        return true;
    }
    if (backspace)
        grid_.backspace(row, col);
    else if (character)
        grid_.typeCharacter(row, col, text.at(0));
    else
        return false;
    showGrid();
    return true;
}

void frmsubscribing::enterPressed(int row, int col) {
    bool composed = false;
    // `next` counts from 1. Enter in row 3 of 3 with a band number appends a row and returns 4,
    // which is table row 3 below.
    const int next = grid_.enter(row, col, today(), &composed);
    // The table needs the appended row before the cursor can move to it and scrollToItem() can
    // find its item.
    showGrid();
    if (composed)
        CheckDuplicateRing(row);
    if (next == 0)
        return;
    // Moving processes the cell left a second time.
    FlexRings->setCurrentCell(next - 1, col);
    FlexRings->scrollToItem(FlexRings->item(next - 1, col), QAbstractItemView::PositionAtTop);
}

void frmsubscribing::ProcessLeftCell(int row, int col) {
    if (!gridTakesKeys())
        return;
    // The same rules as for Enter, but without appending a row: leaving the last row with an arrow
    // key or a click adds none.
    const bool composed = grid_.processLeftCell(row, col, today());
    showGrid();
    if (composed)
        CheckDuplicateRing(row);
}

void frmsubscribing::CheckDuplicateRing(int row) {
    // Both checks just inform the clerk; the row stays in the grid as typed.
    const QString full = grid_.cell(row, RingGrid::Full);
    // One message per other row that holds the same band number.
    const qsizetype twins = grid_.rowsWithSameFullNumber(row).size();
    for (qsizetype twin = 0; twin < twins; ++twin)
        ShowMessage(tr("Pigeon %1 already entered").arg(full), MsgExclamation, Titles::kShort);
    // Checked as the cell is left (a key, a click in the grid): the typing goes on.
    RunScreenAction(
        [&] {
            if (store_.ringInDatabase(fancierId_, full))
                ShowMessage(tr("Pigeon %1 already in database").arg(full), MsgExclamation,
                            Titles::kShort);
        },
        {tr("The band number was not looked up in the database"), tr("The grid is kept.")});
}

bool frmsubscribing::SaveRingNumbers() {
    // Nothing stored on a failure: the grid stays for another try.
    return RunScreenAction(
        [this] {
            // The same copy of the rows is saved and then turned into storedNumbers_. A save that
            // throws skips that last step, so the numbers to print remain those of the last save
            // that worked.
            const QList<RingRow> rows = grid_.rows();
            store_.saveRingNumbers(fancierId_, rows);
            storedNumbers_ = BandStore::storedFullNumbers(rows);
        },
        {tr("The band numbers were not stored"), tr("The grid is kept.")});
}

// The band number being typed counts as if confirmed with Enter.
void frmsubscribing::takeCurrentCell() {
    const int row = FlexRings->currentRow() + 1;
    const int col = FlexRings->currentColumn();
    if (row < 1 || col < 0)
        return;
    // The cell is processed twice, so a band number just typed in row 2 also gets the country and
    // year of row 1 before it is stored.
    const bool composed = grid_.confirm(row, col, today());
    showGrid();
    if (composed)
        CheckDuplicateRing(row);
}

void frmsubscribing::saveClicked() {
    // The grid takes no band numbers without a fancier, so there is nothing to store.
    if (fancierId_ == 0)
        return;
    // A list stored before is only printed again.
    if (!listStored_) {
        // Clicking Save does not change the table's current cell, so no signal has processed the
        // text typed last. It has to be taken in before the rows are read.
        takeCurrentCell();
        if (!SaveRingNumbers())
            return;
        // Set before printing: when the printing fails, the next click prints again without
        // storing the rows a second time.
        listStored_ = true;
    }
    QString failure;
    if (!PrintRingList(&failure)) {
        ShowMessage(failure + QLatin1Char(' ') +
                        tr("The band numbers are stored; \"Save Ringnumbers\" prints the list "
                           "again."),
                    MsgExclamation, Titles::kShort);
        FlexRings->setFocus();
        return;
    }
    // Also reached when row 1 has no band number, since PrintRingList() then returns true without
    // printing.
    endFancier();
}

void frmsubscribing::findFancier() {
    // 0 means that a client was chosen, and it is then in CurrentClient. Unlike findNextFancier(),
    // rows not yet stored stay in the grid and pass to the fancier chosen now.
    if (ChooseClient(this, fancierId_) != 0) {
        FlexRings->setFocus();
        return;
    }
    // A stored list belongs to the fancier it was stored for.
    if (listStored_)
        ResetRingGrid();
    takeFancier(CurrentClient);
}

void frmsubscribing::findNextFancier() {
    // Cancelled: the grid and its fancier stay.
    if (ChooseClient(this, fancierId_) != 0) {
        FlexRings->setFocus();
        return;
    }
    ResetRingGrid();
    takeFancier(CurrentClient);
}

void frmsubscribing::takeFancier(const ClientSlot& chosen) {
    fancierId_ = chosen.id;
    // The name from the chooser is set first, so it remains when the record cannot be read or no
    // longer exists.
    fancier_ = Fancier{chosen.naam, chosen.voornaam, {}, {}, {}, {}, {}};
    RunScreenAction(
        [&] {
            if (const std::optional<Fancier> record = store_.fancier(chosen.id))
                fancier_ = *record;
        },
        {tr("The fancier's address was not read"), tr("The fancier's name is shown.")});
    ShowFancier();
    FlexRings->setFocus();
}

void frmsubscribing::endFancier() {
    // With the id at 0 saveClicked() returns at once, so the emptied grid cannot be stored for the
    // fancier just finished.
    fancierId_ = 0;
    fancier_ = Fancier();
    ShowFancier();
    ResetRingGrid();
    FlexRings->setFocus();
}

// The fancier of the list as the client's record holds it now.
Fancier frmsubscribing::listFancier() const {
    // Starts from the copy held since the choice, which is returned if the record is missing or
    // the read fails.
    Fancier fancier = fancier_;
    RunScreenAction(
        [&] {
            if (const std::optional<Fancier> record = store_.fancier(fancierId_))
                fancier = *record;
        },
        {tr("The fancier's record was not read again"),
         tr("The list is headed by the record as it was when the fancier was chosen.")});
    return fancier;
}

bool frmsubscribing::PrintRingList(QString* failure) {
    // A list whose first row has no band number is not printed, by design.
    if (!grid_.firstRowHasBand())
        return true;
    // The heading is the fancier's name and address as the client's record holds them now, the
    // list in the language of its Taal.
    const Fancier fancier = listFancier();
    const BandListFancier heading{fancier.naam + QLatin1Char(' ') + fancier.voornaam, fancier.adres,
                                  fancier.postcode, fancier.gemeente, fancier.land};
    const QString language = LanguageForTaal(fancier.taal);
    // Taken once and captured by value with the rest, so both copies show the same time.
    const QDateTime printedAt = QDateTime::currentDateTime();
    // The pigeons as they were stored, not the rows of the grid.
    const QStringList numbers = storedNumbers_;
    PrintRequest request;
    request.title = tr("Subscribing Pigeons");
    request.pdfName = tr("Subscribing Pigeons %1.pdf").arg(heading.name);
    request.messageTitle = Titles::kShort;
    request.copies = 2;
    request.printCopy = [heading, numbers, printedAt, language](PrintJob& job) {
        PrintBandList(job, heading, numbers, printedAt, language);
    };
    bool printed = false;
    QString reason = tr("The list was not printed.");
    QueueOutcome queue;
    const PrintRoute route = PrintRouteSetting();
    // The order decides: a listPrinter_ that is set takes the whole request.
    // SelectDefaultPrinter() is called just for the Printer route, and when it returns false
    // PrintDocument() is not reached.
    if (listPrinter_) {
        printed = listPrinter_(request);
    } else if (route == PrintRoute::Printer && !SelectDefaultPrinter()) {
        reason = tr("There is no default printer: the list was not printed.");
    } else {
        printed = PrintDocument(request, route, this, &queue);
        // The queue's own reason is used for the Printer route alone; a failure on another route
        // keeps the general text.
        if (!printed && route == PrintRoute::Printer)
            reason = tr("The printer \"%1\" did not print the list: %2.")
                         .arg(queue.printer, queue.reason);
    }
    // A waiting list counts as printed. The clerk is told, but saveClicked() still goes on to end
    // the fancier.
    if (printed && queue.state == QueueOutcome::Waiting)
        ShowMessage(tr("The list waits in the queue of the printer \"%1\": %2. It is printed when "
                       "the printer goes on again.")
                        .arg(queue.printer, queue.reason),
                    MsgInformation, Titles::kShort);
    if (!printed && failure)
        *failure = reason;
    return printed;
}

// ---- ring linking ----------------------------------------------------------------------------

void frmsubscribing::fillChoices(QComboBox* box, const QList<Choice>& choices) {
    box->clear();
    for (const Choice& choice : choices)
        box->addItem(choice.name, choice.id);
    // Adding to an empty box selects its first entry. Undoing that keeps "nothing chosen" apart
    // from the first colour or sex.
    box->setCurrentIndex(-1);
}

void frmsubscribing::selectValue(QComboBox* box, qint32 id) {
    // findData() gives -1 for an id that is not in the list, which leaves the box without a
    // choice.
    box->setCurrentIndex(box->findData(id));
}

void frmsubscribing::ResetScanPanel() {
    for (QLabel* label : ScanVar)
        label->clear();
    RunScreenAction(
        [this] {
            fillChoices(Kleur, store_.colours());
            fillChoices(Sex, store_.sexes());
        },
        {tr("The colours and sexes were not read"), tr("Their lists stay empty.")});
    Label1->clear();
    // At 0, scanRing() and SaveRingCombination() do nothing until another pigeon is found.
    CurrentPigeonId = 0;
    scanOwnerId_ = 0;
}

void frmsubscribing::findNextBand() {
    // Emptied before the finder opens, so leaving the finder without a choice ends with a blank
    // panel and not with the previous pigeon.
    ResetScanPanel();
    const qint32 chosen = pigeonFinder_ ? pigeonFinder_(this) : ChoosePigeon(store_, this);
    CurrentPigeonId = chosen;
    if (CurrentPigeonId <= 0)
        return;
    LoadScanPigeon();
}

void frmsubscribing::LoadScanPigeon() {
    const std::optional<ScanPigeon> pigeon = store_.scanPigeon(CurrentPigeonId);
    if (!pigeon)
        return;
    // Kept for ShowScanFancier() and for the counts shown after a scan.
    scanOwnerId_ = pigeon->idEigenaar;
    ScanVar[2]->setText(pigeon->ringcompleet);
    ScanVar[3]->setText(pigeon->elCode);
    selectValue(Kleur, pigeon->idKleur);
    selectValue(Sex, pigeon->idGeslacht);
    // Without an owner the name and country stay blank, as the reset left them.
    if (scanOwnerId_ > 0)
        ShowScanFancier();
}

void frmsubscribing::ShowScanFancier() {
    // A fancier with number 12 gets " (12)" after the name; one without a number gets no brackets.
    if (const std::optional<ScanFancier> owner = store_.scanFancier(scanOwnerId_)) {
        // The number tells two fanciers of one name apart.
        ScanVar[0]->setText(owner->number.isEmpty()
                                ? owner->fancier
                                : owner->fancier + QStringLiteral(" (%1)").arg(owner->number));
        ScanVar[1]->setText(owner->country);
    }
}

void frmsubscribing::scanRing() {
    if (CurrentPigeonId <= 0)
        return;
    QString scanned = ScanVar[3]->text().trimmed();
    // The code now shown goes along and comes back unchanged when the antenna's port did not open.
    scanned = scanner_ ? scanner_(this, scanned) : ScanTransponder(this, scanned);
    // No code was taken: the one on the panel stays.
    if (scanned.isEmpty())
        return;
    // Placed on the panel only; the database gets it when SaveRingCombination() reads this label.
    ScanVar[3]->setText(scanned.trimmed());
    ShowTransponderCounts();
}

void frmsubscribing::ShowTransponderCounts() {
    Label1->setText(store_.transponderCounts(scanOwnerId_).text());
}

void frmsubscribing::SaveRingCombination() {
    if (CurrentPigeonId <= 0)
        return;
    // A box without a choice is passed to the store as 0.
    const qint32 kleur = Kleur->currentIndex() >= 0 ? Kleur->currentData().toInt() : 0;
    const qint32 sex = Sex->currentIndex() >= 0 ? Sex->currentData().toInt() : 0;
    // The code is judged again at the save, because another pigeon may have received it since the
    // scan. Nothing is shown when the save goes through.
    if (store_.saveRingCombination(CurrentPigeonId, kleur, sex, ScanVar[3]->text()) ==
        BandStore::SaveResult::CodeTaken)
        ShowMessage(tr("Another pigeon carries the transponder code %1 by now: "
                       "nothing was saved.")
                        .arg(ScanVar[3]->text().trimmed()),
                    MsgExclamation, Titles::kShort);
}

void frmsubscribing::saveCombination() {
    // The panel is emptied for the next pigeon whether the save went through or not.
    RunScreenAction([this] { SaveRingCombination(); },
                    {tr("The ring combination was not saved"), tr("Nothing was changed.")});
    // Must come after the save, which still reads CurrentPigeonId, both boxes and the code label
    // that are cleared here.
    ResetScanPanel();
}

} // namespace kdt
