/*
 * Collects new pigeons for one subscription in a grid, stores them together and prints a receipt.
 * The grid itself is the list: hidden columns carry the ids and race categories beside the visible
 * texts, and storing and printing read the cells back. The flag stored_ divides the screen's life
 * in two. Before it is set, pigeons can be added, removed and changed; afterwards those actions
 * are refused and Subscribe goes straight to the receipt. Dialogs hand over their results through
 * the shared ScreenExchange and NewPigeon, which are read directly after the dialog ends.
 */
#include "pigeons/frmInschrijven.h"
#include "ui_frmInschrijven.h"

#include "clients/store/ClientStore.h"
#include "core/Database.h"
#include "core/Language.h"
#include "core/TransponderCode.h"
#include "documents/FixedRowText.h"
#include "pigeons/ReceiptRoute.h"
#include "pigeons/frmDuif.h"
#include "pigeons/frmraceSettings.h"
#include "pigeons/store/PigeonStore.h"
#include "pigeons/store/RingNumber.h"
#include "ui/GridHeaders.h"
#include "ui/MessageTitles.h"
#include "ui/Printing.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui/frmKopie.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace kdt {

namespace {

// One grid column, its place in kColumns being its column number. A negative number means that the
// header is not looked up with ResText, and the alignment serves both the header and the cells.
struct ColumnSetup {
    const char* header;
    int number; // ResText
    int twips;
    Qt::Alignment alignment;
};

// Widths in twips (15 to a pixel); a width of 0 is a column that is never seen.
const ColumnSetup kColumns[frmInschrijven::ColumnCount] = {
    {"", -1, 0, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "Ctry"), 92, 700, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "Badge"), 93, 2000, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "Name"), 94, 2400, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "Sex"), 95, 1600, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "Color"), 96, 1600, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "Date of Birth "), 97, 1500, Qt::AlignRight},
    {"", -1, 0, Qt::AlignLeft},
    {"", -1, 0, Qt::AlignLeft},
    {"", -1, 0, Qt::AlignLeft},
    {"", -1, 0, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "DRALEN Code "), 98, 1500, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("kdt::frmInschrijven", "Year"), 99, 500, Qt::AlignHCenter},
    {"", -1, 0, Qt::AlignLeft},
};

const QColor kUnfocusedGrid(224, 224, 224);
} // namespace

// Takes the database, subscription and document printer from the program's shared state; the
// constructor below does the work with whatever it is given.
frmInschrijven::frmInschrijven(std::function<void(qint32)> openCurrentPigeons, QWidget* parent)
    : frmInschrijven(Database::current(), CurrentSubscription, DocumentPrinter,
                     std::move(openCurrentPigeons), parent) {}

frmInschrijven::frmInschrijven(Database& database, const SubscriptionSlot& subscription,
                               const QString& documentPrinter,
                               std::function<void(qint32)> openCurrentPigeons, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmInschrijven>()), db_(database),
      subscription_(subscription), documentPrinter_(documentPrinter),
      openCurrentPigeons_(std::move(openCurrentPigeons)) {
    ui_->setupUi(this);
    grdDuif = ui_->grdDuif;
    lblOwner = ui_->lblOwner;
    lblHousing = ui_->lblHousing;
    lblPigeons = ui_->lblPigeons;
    lblReserve = ui_->lblReserve;
    lblStored = ui_->lblStored;
    lblListed = ui_->lblListed;
    lblStatus = ui_->lblStatus;
    chkRace = {ui_->chkRace_0, ui_->chkRace_1, ui_->chkRace_2, ui_->chkRace_3, ui_->chkRace_4};
    cmdPigeon = ui_->cmdPigeon;
    cmdCurrent = ui_->cmdCurrent;
    cmdCancel = ui_->cmdCancel;
    cmdSubscribe = ui_->cmdSubscribe;
    ConnectAction(cmdPigeon, this, [this] { newPigeon(); });
    ConnectAction(cmdCurrent, this, [this] { currentPigeons(); });
    ConnectAction(cmdCancel, this, [this] { cancel(); });
    // These texts suit a failure before the pigeons are stored. For a later failure subscribe()
    // wraps its own action with other texts.
    ConnectAction(cmdSubscribe, this, [this] { subscribe(); },
                  {tr("The pigeons were not stored"), tr("The list is kept."),
                   tr("Press Subscribe again when the connection is back.")});

    setUpGrid();
    fillLines();
    bindKeys();
    countStored();
    lblListed->clear();
    // The grid starts in its unfocused look, and the event filter repaints it when the focus
    // arrives.
    paintGrid(false);
    grdDuif->setFocus();
}

frmInschrijven::~frmInschrijven() = default;

void frmInschrijven::setUpGrid() {
    grdDuif->setColumnCount(ColumnCount);
    QStringList headers;
    for (const ColumnSetup& column : kColumns) {
        const QString text = tr(column.header);
        headers << (column.number < 0 ? text : ResText(text, column.number));
    }
    // Setting the labels creates the header items, which the loop below relies on when it sets
    // their alignment.
    grdDuif->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < ColumnCount; ++column) {
        grdDuif->horizontalHeaderItem(column)->setTextAlignment(kColumns[column].alignment |
                                                                Qt::AlignVCenter);
        // Whole-number division drops the rest: 2000 twips become 133 pixels and 500 become 33.
        if (kColumns[column].twips == 0)
            grdDuif->setColumnHidden(column, true);
        else
            grdDuif->setColumnWidth(column, kColumns[column].twips / 15);
    }
    FitColumnsToHeaders(grdDuif);
    grdDuif->installEventFilter(this);
    connect(grdDuif, &QTableWidget::currentCellChanged, this, [this] {
        // While a dialog has the focus the check boxes are left alone; they are brought up to date
        // when the grid gets the focus back.
        if (grdDuif->hasFocus())
            showCategories();
    });
}

void frmInschrijven::fillLines() {
    lblOwner->setText(subscription_.naam);
    lblHousing->setText(subscription_.housingText);
    // Shows the difference of the two counts: with duiven 10 and duivenIn 4 it is 6. Pigeons in
    // the grid are not subtracted here.
    lblPigeons->setText(QString::number(subscription_.duiven - subscription_.duivenIn));
    lblReserve->setText(tr("Unmilited"));
}

// F2, F8 and F10 act when they go down, Escape is Cancel (on a stored list it only closes the
// screen); DEL and INS act on the grid when they come up.
void frmInschrijven::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(grdDuif);
    keys->bind(Qt::Key_F2, cmdPigeon, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F8, cmdCurrent, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F10, cmdSubscribe, ScreenKeys::OnPress);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    // Delete and Insert need a focused grid with at least one row, so pressed elsewhere on the
    // screen they do not touch the list.
    const auto onGridWithRows = [this] { return grdDuif->hasFocus() && listedCount() > 0; };
    keys->bind(
        Qt::Key_Delete, ScreenKeys::OnRelease, [this] { removePigeon(); }, onGridWithRows);
    keys->bind(
        Qt::Key_Insert, ScreenKeys::OnRelease, [this] { changeCategories(); }, onGridWithRows);
}

int frmInschrijven::listedCount() const {
    return grdDuif->rowCount();
}

// A cell without an item reads as empty text, which toInt() turns into 0 where a number is
// expected.
QString frmInschrijven::cell(int row, int column) const {
    const QTableWidgetItem* item = grdDuif->item(row, column);
    return item ? item->text() : QString();
}

// Appends the pigeon as a new last row. The texts have to stand in the order of the column
// constants, one for each column, because they are placed by index. Sex and colour are shown in
// the workstation's language, while their ids go into hidden columns for the store.
void frmInschrijven::addRow(const NewPigeonSlot& pigeon) {
    const QString language = WorkstationLanguage();
    const QStringList texts = {QString(),
                               pigeon.countryCode,
                               pigeon.badge,
                               pigeon.name,
                               fixedRowText(FixedTable::Sex, pigeon.sex, language),
                               fixedRowText(FixedTable::Colour, pigeon.colour, language),
                               pigeon.dateOfBirth,
                               QString::number(pigeon.sexId),
                               QString::number(pigeon.colourId),
                               QStringLiteral("1"),
                               QStringLiteral("1"),
                               pigeon.transponderCode,
                               pigeon.year,
                               QString::number(pigeon.raceCategories)};
    const int row = grdDuif->rowCount();
    grdDuif->insertRow(row);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setTextAlignment(kColumns[column].alignment | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes it together with its row.
        grdDuif->setItem(row, column, item);
    }
}

// Reads the count from the database each time, as other workstations may store pigeons too. A
// count of 0 shows as blank.
void frmInschrijven::countStored() {
    const int count = PigeonStore(db_).storedPigeonCount();
    lblStored->setText(count > 0 ? QString::number(count) : QString());
}

void frmInschrijven::showListed() {
    lblListed->setText(QString::number(listedCount()));
}

// Shows the race categories of the current row in the check boxes. They come from the hidden
// Categories column; without a current row the value 0 is shown.
void frmInschrijven::showCategories() {
    const int row = grdDuif->currentRow();
    if (listedCount() == 0 || row < 0) {
        ShowRaceValue(chkRace, 0);
        return;
    }
    ShowRaceValue(chkRace, cell(row, Categories).toInt());
}

// A focused grid is white and shows its selected row; an unfocused one is light grey without it.
void frmInschrijven::paintGrid(bool focused) {
    QPalette palette = grdDuif->palette();
    const QColor base = focused ? QColor(Qt::white) : kUnfocusedGrid;
    // Both groups get the same colours, so the look follows the focus passed in and not whether
    // the window is active.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, base);
        // A highlight equal to the base colour makes the selection invisible without clearing it,
        // so the current row is still known when the focus returns.
        palette.setColor(group, QPalette::Highlight,
                         focused && listedCount() > 0
                             ? QApplication::palette().color(QPalette::Active, QPalette::Highlight)
                             : base);
        palette.setColor(group, QPalette::HighlightedText,
                         focused ? QApplication::palette().color(QPalette::HighlightedText)
                                 : QApplication::palette().color(QPalette::Text));
    }
    grdDuif->setPalette(palette);
}

bool frmInschrijven::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdDuif) {
        if (event->type() == QEvent::FocusIn) {
            paintGrid(true);
            showCategories();
        } else if (event->type() == QEvent::FocusOut) {
            paintGrid(false);
        }
    }
    // The focus events are passed on, so the grid still does its own handling of them.
    return QWidget::eventFilter(watched, event);
}

// Tells whether the list already holds this pigeon. Country and badge both have to match exactly,
// including upper and lower case; the same badge under another country is a different pigeon.
bool frmInschrijven::pigeonListed(const QString& country, const QString& badge) const {
    for (int row = 0; row < listedCount(); ++row)
        if (cell(row, Country) == country && cell(row, Badge) == badge)
            return true;
    return false;
}

// Finds the listed pigeon that already has this transponder code. Both codes go through
// transponderSpelling() first, so two spellings that it brings to the same form count as equal.
// The owner reported is the subscription's client, since all listed pigeons are entered for that
// client.
std::optional<TransponderHolder> frmInschrijven::transponderListed(const QString& code) const {
    for (int row = 0; row < listedCount(); ++row)
        if (transponderSpelling(cell(row, Transponder)) == transponderSpelling(code))
            return TransponderHolder{RingNumber{cell(row, Country),
                                                RingNumber::storedYear(cell(row, Year)),
                                                cell(row, Badge)}
                                         .composed(),
                                     subscription_.naam};
    return std::nullopt;
}

// Returns true after telling the user that the list is closed, and the caller must then stop
// without changing anything. On an open list it returns false and shows nothing.
bool frmInschrijven::refusedAsStored() {
    if (!stored_)
        return false;
    ShowMessage(tr("The pigeons of this list are stored: the list can no longer be changed."
                   "\r\rPress Subscribe to print the receipt again, or Esc to close the screen."),
                MsgInformation, Titles::kDesk);
    grdDuif->setFocus();
    return true;
}

void frmInschrijven::newPigeon() {
    countStored();
    // A stored list is closed: a pigeon added now would never be stored.
    if (refusedAsStored())
        return;
    {
        // The block ends the dialog's life before the grid takes the focus. Both callbacks use
        // this screen's list, so the new pigeon is checked against rows that are not stored yet.
        frmDuif dialog(db_, this);
        dialog.setPigeonListed([this](const QString& country, const QString& badge) {
            return pigeonListed(country, badge);
        });
        dialog.setTransponderListed(
            [this](const QString& code) { return transponderListed(code); });
        if (dialog.exec() == QDialog::Accepted && ScreenExchange.DialogResult == 0) {
            addRow(NewPigeon);
            // Column 0 is hidden, so the current cell is set in the first column that can be seen.
            grdDuif->setCurrentCell(listedCount() - 1, Country);
        }
    }
    grdDuif->setFocus();
    showListed();
}

// The client's id goes out in PassValue1 as well as through the callback. Without a callback no
// screen is opened from here.
void frmInschrijven::currentPigeons() {
    ScreenExchange.PassValue1 = subscription_.idKlant;
    if (openCurrentPigeons_)
        openCurrentPigeons_(subscription_.idKlant);
}

void frmInschrijven::cancel() {
    // Nothing is left to cancel once the list is stored.
    if (stored_) {
        close();
        return;
    }
    const int answer = ShowMessage(tr("Are you sure you want to cancel the current subscription ?"),
                                   MsgQuestion | MsgYesNo, Titles::kDesk);
    if (answer != MsgYes)
        return;
    // Set after the user has confirmed; with any other answer the list and the DialogResult stay
    // as they were.
    ScreenExchange.DialogResult = -1;
    close();
}

void frmInschrijven::removePigeon() {
    // The empty list is tested first, so it is passed over without a message.
    if (listedCount() == 0 || refusedAsStored())
        return;
    const int answer = ShowMessage(ResText(tr("Do you want to remove the selected pigeon ?"), 2033),
                                   MsgQuestion | MsgYesNo, Titles::kDesk);
    if (answer == MsgYes) {
        const int row = grdDuif->currentRow();
        if (listedCount() == 1)
            grdDuif->setRowCount(0);
        else
            grdDuif->removeRow(row >= 0 ? row : 0);
        showListed();
    }
    grdDuif->setFocus();
    // Another row may be current after the removal, or none, so the check boxes are set again.
    showCategories();
}

void frmInschrijven::changeCategories() {
    const int row = grdDuif->currentRow();
    if (listedCount() == 0 || row < 0 || refusedAsStored())
        return;
    // The categories go to the dialog in PassValue1 and come back in PassValue2. They are written
    // to the hidden column, so the change shows in the check boxes and not in the grid.
    ScreenExchange.PassValue1 = cell(row, Categories);
    frmraceSettings dialog(this);
    if (dialog.exec() == QDialog::Accepted && ScreenExchange.DialogResult != -1)
        grdDuif->item(row, Categories)->setText(QString::number(ScreenExchange.PassValue2.toInt()));
    grdDuif->setFocus();
    showCategories();
}

// Rebuilds the pigeons from the grid's cells, in row order. A category changed after a pigeon was
// added is therefore included, and the ids come from the hidden columns beside the translated
// texts.
QList<ListedPigeon> frmInschrijven::listedPigeons() const {
    QList<ListedPigeon> pigeons;
    for (int row = 0; row < listedCount(); ++row) {
        ListedPigeon listed;
        NewPigeonSlot& p = listed.pigeon;
        p.raceCategories = cell(row, Categories).toInt();
        p.transponderCode = cell(row, Transponder);
        p.year = cell(row, Year);
        p.countryCode = cell(row, Country);
        p.badge = cell(row, Badge);
        p.name = cell(row, Name);
        p.colour = cell(row, Colour);
        p.sex = cell(row, Sex);
        p.dateOfBirth = cell(row, Birth);
        p.colourId = cell(row, ColourId).toInt();
        p.sexId = cell(row, SexId).toInt();
        listed.statusId = cell(row, StatusId).toInt();
        pigeons.append(listed);
    }
    return pigeons;
}

// Stores the whole list with the subscription's count, or nothing. A transponder code taken
// meanwhile is refused with the pigeon named; any other failure is handled by the action's guard,
// which says that the list is kept. The list stays on the screen in both cases.
bool frmInschrijven::storeList() {
    const PigeonEntryTarget target{subscription_.idInschrijving, subscription_.idKlant,
                                   subscription_.housingId};
    SubscribeResult result;
    try {
        result = PigeonStore(db_).subscribe(listedPigeons(), target);
    } catch (const TransponderTaken& taken) {
        ShowMessage(taken.message(), MsgExclamation, Titles::kDesk);
        return false;
    }
    // Set as soon as the store has returned, before any message: a second Subscribe then prints
    // the receipt and does not store the same pigeons twice.
    stored_ = true;
    lblStatus->setText(tr("Pigeons stored for %1: %2. The list is closed; Subscribe prints its "
                          "receipt.")
                           .arg(subscription_.naam.simplified())
                           .arg(listedCount()));
    // The pigeons are stored even in this case, so the method still returns true and the receipt
    // follows.
    if (!result.subscriptionCounted)
        ShowMessage(tr("The pigeons are stored, but their subscription no longer exists: it "
                       "was deleted at another workstation, so no subscription counts these "
                       "pigeons.\r\rCheck the client's subscriptions."),
                    MsgExclamation, Titles::kDesk);
    return true;
}

// Stores the list if that is still to be done, then prints. A first press with three pigeons
// stores and prints; if printing fails, the next press finds stored_ set and only prints. A failed
// store ends the method before the receipt, leaving the list open for another try.
void frmInschrijven::subscribe() {
    // An empty list stores nothing: it does not count as a stored list.
    if (!stored_ && listedCount() > 0 && !storeList()) {
        countStored();
        grdDuif->setFocus();
        return;
    }
    if (stored_) {
        // The pigeons are stored: a failure from here on (the count read, the receipt's client)
        // leaves them stored, and the message says so.
        RunScreenAction(
            [this] {
                countStored();
                printReceipt();
            },
            {tr("The receipt was not printed"), tr("The pigeons of this list are stored."),
             tr("Press Subscribe again to print the receipt when the connection is back.")});
    } else {
        countStored();
        printReceipt();
    }
    // A printed receipt closes the screen, so the focus is set just when the screen is still open.
    if (isVisible())
        grdDuif->setFocus();
}

// On the document printer this screen was opened with, never on another one; a preview or a PDF
// file does without a printer.
void frmInschrijven::printReceipt() {
    const PrintRoute route = PrintRouteSetting();
    if (!SelectPrinter(documentPrinter_)) {
        // A failed selection must not leave an earlier printer as the current one. Printing to
        // paper stops here, while the other routes go on.
        ClearCurrentPrinter();
        if (route == PrintRoute::Printer) {
            ShowMessage(tr("The document printer is not available !"), MsgExclamation,
                        Titles::kShort);
            return;
        }
    }
    // Declining the copy count ends the method with the screen open; a stored list can still be
    // printed with Subscribe.
    if (!AskCopyCount(ReceiptCopiesText(), 1, this))
        return;
    QList<ReceiptLine> lines;
    for (int row = 0; row < listedCount(); ++row)
        lines.append({cell(row, Badge), cell(row, Name), cell(row, Sex), cell(row, Colour),
                      cell(row, Birth), cell(row, Categories).toInt()});
    // Copied out of the shared ScreenExchange before the loop, so each new attempt asks for the
    // same number of copies.
    const int copies = ScreenExchange.CopyCount;
    // In the client's language, as the client record holds it now.
    const QString language = LanguageForTaal(ClientStore(db_).taal(subscription_.idKlant));
    QueueOutcome queue;
    // Repeats until PrintReceipt reports success or the user declines. On a printer failure queue
    // supplies the printer and the reason for the question; Yes runs the same call again with the
    // same lines, copies and language.
    while (!PrintReceipt(copies, subscription_, lines, route, this, QDate::currentDate(), language,
                         &queue)) {
        // A preview closed or a file dialog cancelled was the clerk's own choice.
        if (route != PrintRoute::Printer)
            return;
        const QString question =
            stored_ ? tr("The printer \"%1\" did not print the receipt: %2.\r\rThe pigeons are "
                         "stored. Print the receipt again ?")
                    : tr("The printer \"%1\" did not print the receipt: %2.\r\rPrint the "
                         "receipt again ?");
        if (ShowMessage(question.arg(queue.printer, queue.reason), MsgYesNo | MsgQuestion,
                        Titles::kDesk) != MsgYes)
            return;
    }
    // A waiting receipt has left the loop as a success, so the user is told about it and not asked
    // to print again, which would queue it twice.
    if (queue.state == QueueOutcome::Waiting)
        ShowMessage(tr("The receipt waits in the queue of the printer \"%1\": %2. It is printed "
                       "when the printer goes on again.")
                        .arg(queue.printer, queue.reason),
                    MsgInformation, Titles::kDesk);
    // Reached after a successful PrintReceipt; the earlier returns leave the screen open and
    // DialogResult as it was.
    ScreenExchange.DialogResult = 0;
    close();
}

// The screen is created without a parent, so the caller has to give it one or delete it.
QWidget* createPigeonEntryScreen(std::function<void(qint32 clientId)> openCurrentPigeons) {
    return new frmInschrijven(std::move(openCurrentPigeons));
}

} // namespace kdt
