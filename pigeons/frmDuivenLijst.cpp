/*
 * Shows a client's current pigeons in a grid with panels for the selected one, and prints or
 * exports the list. The constructor makes the model before buildControls attaches it to the grid,
 * and loads the list last because that fills the widgets. A change of row or a reset of the model
 * leads to showSelectedPigeon, which takes the categories from the model, the results from the
 * store and the owner from owner_, read along with the list. Printing goes from printList through
 * CurrentPigeonsRequest, which copies the rows, to printOnRoute, which deals with the outcome.
 */
#include "pigeons/frmDuivenLijst.h"
#include "ui_frmDuivenLijst.h"

#include "clients/store/ClientStore.h"
#include "core/AmountText.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "documents/PigeonListPrint.h"
#include "ui/BusyPointer.h"
#include "ui/CsvExport.h"
#include "ui/FieldRules.h"
#include "ui/GridHeaders.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <cmath>

namespace kdt {

namespace {
const QString kNoResult = QStringLiteral("-");

// The race category bits of chkRace(0) to chkRace(4).
constexpr qint32 kRaceBits[5] = {1, 2, 4, 8, 128};

} // namespace

// Rounds to a whole number, halves away from zero, and puts a space between groups of three
// digits, working from the right. 1234567 first becomes "1234 567" and then "1 234 567". The sign
// is added last so that it is not counted as a digit: -123456 gives "-123 456", not "- 123 456".
QString groupedWhole(double value) {
    const qint64 whole = qint64(std::llround(value));
    QString digits = QString::number(whole < 0 ? -whole : whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

frmDuivenLijst::frmDuivenLijst(Database& database, qint32 clientId, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmDuivenLijst>()), db_(database), store_(database),
      clientId_(clientId), documentPrinter_(DocumentPrinter) {
    model_ = new CurrentPigeonsModel(this);
    ShowReadFailuresOf(model_, this);
    buildControls();
    ApplyCaptions(this);
    InstallFieldRules(this);
    bindKeys();
    loadList();
}

frmDuivenLijst::~frmDuivenLijst() = default;

void frmDuivenLijst::buildControls() {
    ui_->setupUi(this);
    setWindowTitle(tr("CURRENT PIGEONS"));
    grdDuif = ui_->grdDuif;
    grdDuif->setModel(model_);
    grdDuif->setWordWrap(false);
    cmdPrint = ui_->cmdPrint;
    cmdExport = ui_->cmdExport;
    cmdClose = ui_->cmdClose;
    for (int row = 0; row < 4; ++row) {
        // The labels are found by their object names, lblPoints_0 to lblPoints_3 and so on. A
        // label renamed in the form is not found, and showResults would then write through a null
        // pointer.
        const auto find = [this, row](const char* name) {
            return findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(row));
        };
        lblPoints[row] = find("lblPoints");
        lblResultKDT[row] = find("lblResultKDT");
        lblResult[row] = find("lblResult");
        lblEntry[row] = find("lblEntry");
    }
    for (int box = 0; box < 5; ++box) {
        chkRace[box] = findChild<QCheckBox*>(QStringLiteral("chkRace_%1").arg(box));
        // Shown, not edited: a disabled box would be greyed past reading.
        chkRace[box]->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Keeps the keyboard away as well: a box with the focus could be toggled with Space.
        chkRace[box]->setFocusPolicy(Qt::NoFocus);
    }

    // Must come after setModel, which gives the grid a new selection model; a connection to the
    // earlier one would hear nothing.
    connect(grdDuif->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmDuivenLijst::showSelectedPigeon);
    // A reset drops the current row without currentRowChanged being emitted, so the panels need
    // this signal too.
    connect(model_, &QAbstractItemModel::modelReset, this, &frmDuivenLijst::showSelectedPigeon);
    ConnectAction(cmdPrint, this, [this] { printList(); });
    ConnectAction(cmdExport, this, [this] { exportList(); });
    ConnectAction(cmdClose, this, [this] { close(); });
}

// The screen takes its keys when they go down.
void frmDuivenLijst::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(grdDuif);
    keys->bind(Qt::Key_F5, cmdPrint, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F9, cmdExport, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F12, cmdClose, ScreenKeys::OnPress);
}

void frmDuivenLijst::loadList() {
    // Read as the screen opens: the grid is laid out either way.
    RunScreenAction(
        [this] {
            model_->refresh(db_, clientId_);
            owner_ = ListOwner(ClientStore(db_).addressee(clientId_));
        },
        {tr("The current pigeons were not read"), tr("The list stays empty.")});
    // The remaining columns are hidden, not left out, because the panels and the printed list read
    // them from the model.
    for (int column = CurrentPigeonsModel::kShownColumns; column < model_->columnCount(); ++column)
        grdDuif->setColumnHidden(column, true);
    const int widths[CurrentPigeonsModel::kShownColumns] = {50, 110, 40, 120, 110, 60, 90, 160};
    for (int column = 0; column < CurrentPigeonsModel::kShownColumns; ++column)
        grdDuif->setColumnWidth(column, widths[column]);
    FitColumnsToHeaders(grdDuif);
    if (model_->rowCount() > 0)
        grdDuif->setCurrentIndex(model_->index(0, 0));
    // Covers the list without rows, where no current row is set and the connected signal does not
    // come.
    showSelectedPigeon();
    updateEnabling();
}

void frmDuivenLijst::updateEnabling() {
    cmdPrint->setEnabled(model_->rowCount() > 0);
    cmdExport->setEnabled(model_->rowCount() > 0);
}

void frmDuivenLijst::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateEnabling();
}

void frmDuivenLijst::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        updateEnabling();
}

void frmDuivenLijst::clearPigeonPanels() {
    for (QLabel* label :
         {ui_->lblNaam, ui_->lblAdres, ui_->lblGemeente, ui_->lblProvincie, ui_->lblLand})
        label->clear();
    for (QCheckBox* box : chkRace)
        box->setChecked(false);
    showResults({});
}

// Fills the panels for the current row, or clears them when there is none. The results are read
// from the store at each call; when that fails they are reset, so the figures of the pigeon
// selected before do not stay beside the new one.
void frmDuivenLijst::showSelectedPigeon() {
    const int row = grdDuif->currentIndex().isValid() ? grdDuif->currentIndex().row() : -1;
    if (row < 0 || row >= model_->rowCount()) {
        clearPigeonPanels();
        return;
    }
    using C = CurrentPigeonsModel;
    // The pigeons are the client's: the panel shows the client's record.
    ui_->lblNaam->setText(owner_.name);
    ui_->lblAdres->setText(owner_.address);
    ui_->lblGemeente->setText(owner_.postcode + QLatin1Char(' ') + owner_.town);
    ui_->lblProvincie->setText(owner_.province);
    ui_->lblLand->setText(owner_.country);
    // The value is a sum of the bits in kRaceBits: 5 is 1 + 4 and checks the first and third
    // boxes, 128 checks only the last.
    const qint32 categories = model_->value(row, C::InzetWedstrijd).toInt();
    for (int box = 0; box < 5; ++box)
        chkRace[box]->setChecked((categories & kRaceBits[box]) != 0);
    // Shown as the selection moves: the list stays either way.
    if (!RunScreenAction(
            [&] { showResults(store_.results(model_->value(row, C::IDDuif).toInt())); },
            {tr("The results of the pigeon were not read"), tr("None are shown.")}))
        showResults({});
}

// A category without results, a place outside the ranking or not placed, and an aggregate with
// nothing to add up all show "-".
void frmDuivenLijst::showResults(const PigeonResults& results) {
    for (int row = 0; row < 4; ++row) {
        // The four figures come in a fixed order: points, KDT result, result, entry.
        const std::array<QString, 4> figures = ShownResultFigures(results[row]);
        lblPoints[row]->setText(figures[0]);
        lblResultKDT[row]->setText(figures[1]);
        lblResult[row]->setText(figures[2]);
        lblEntry[row]->setText(figures[3]);
    }
}

// Preview and PDF tell the user themselves what became of the list; a queue that did not print
// it is told, with the offer to print it again.
void frmDuivenLijst::printOnRoute(const PrintRequest& request, PrintRoute route) {
    QueueOutcome queue;
    // Repeats the same request for as long as the printer route fails and the clerk answers Yes.
    // On the other routes a false result ends it at once, without a question, as the route test
    // comes before the message.
    while (!PrintDocument(request, route, this, &queue)) {
        if (route != PrintRoute::Printer ||
            ShowMessage(tr("The printer \"%1\" did not print the current pigeons: %2.\r\rPrint "
                           "the current pigeons again ?")
                            .arg(queue.printer, queue.reason),
                        MsgYesNo | MsgQuestion, Titles::kDesk) != MsgYes)
            return;
    }
    // Reached only after PrintDocument returned true: the copies were taken by the queue but are
    // held there, so the clerk is told not to expect them yet.
    if (queue.state == QueueOutcome::Waiting)
        ShowMessage(tr("The current pigeons wait in the queue of the printer \"%1\": %2. They are "
                       "printed when the printer goes on again.")
                        .arg(queue.printer, queue.reason),
                    MsgInformation, Titles::kDesk);
}

void frmDuivenLijst::printList() {
    if (ShowMessage(tr("Print current pigeons for the selected owner ?"), MsgYesNo | MsgQuestion,
                    Titles::kDesk) == MsgYes) {
        const PrintRoute route = PrintRouteSetting();
        // A receipt printed before may have chosen a printer: this list goes to the document
        // printer or, when that is not installed, to none (a preview or a PDF does without).
        if (!SelectPrinter(documentPrinter_))
            ClearCurrentPrinter();
        model_->fetchAll(); // the grid reads a page at a time; the list prints every pigeon
        // In the client's language, as the client record holds it now.
        const QString language = LanguageForTaal(ClientStore(db_).taal(clientId_));
        // Built after fetchAll, since the request copies only the rows the model holds at this
        // moment.
        PrintRequest request =
            CurrentPigeonsRequest(*model_, owner_, QDate::currentDate(), language);
        // Busy while the pages are drawn, not while the preview or the file dialog waits.
        request.printCopy = [draw = request.printCopy](PrintJob& job) {
            // Lives for the drawing of one copy. The request's own function was copied into draw
            // before this one took its place; calling request.printCopy here instead would make it
            // call itself.
            const BusyPointer busy;
            draw(job);
        };
        // Only the printer route needs a current printer; preview and PDF go on without one.
        if (route == PrintRoute::Printer && !CurrentPrinter())
            ShowMessage(tr("The current pigeons could not be printed: the document printer "
                           "\"%1\" is not installed.")
                            .arg(documentPrinter_),
                        MsgExclamation, Titles::kDesk);
        else
            printOnRoute(request, route);
    }
    updateEnabling();
}

void frmDuivenLijst::exportList() {
    ExportGridToCsv(grdDuif, CurrentPigeonsCsvName(owner_), this);
    updateEnabling();
}

// Without a client record every field is empty, so the panel and the print show blanks. The values
// are matched to the fields of CurrentPigeonsOwner by position, so their order must follow that
// struct.
CurrentPigeonsOwner ListOwner(const std::optional<ClientAddressee>& client) {
    if (!client)
        return {};
    return {client->naam + QLatin1Char(' ') + client->voornaam,
            client->adres,
            client->postcode,
            client->gemeente,
            client->provincie,
            client->land};
}

QString CurrentPigeonsCsvName(const CurrentPigeonsOwner& owner, const QDate& date) {
    // ListOwner puts a space between the two parts of the name, so a missing part leaves one at
    // the end; simplified() removes it and reduces inner runs of spaces to one.
    return frmDuivenLijst::tr("Pigeons %1 %2.csv")
        .arg(owner.name.simplified(), date.toString(Qt::ISODate));
}

// Copies the owner and the rows into the request, and the drawing function captures them by value.
// It can therefore run later, and once per copy, without touching the model or the screen.
PrintRequest CurrentPigeonsRequest(const CurrentPigeonsModel& model,
                                   const CurrentPigeonsOwner& listOwner, const QDate& date,
                                   const QString& language) {
    using C = CurrentPigeonsModel;
    const PigeonListOwner owner{listOwner.name, listOwner.address, listOwner.postcode,
                                listOwner.town, listOwner.country};
    const TextsIn texts(language);
    QList<PigeonListLine> lines;
    // rowCount() counts only the rows fetched so far, so the caller has to fetch them all first,
    // as printList does.
    lines.reserve(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        const QDate birth = Database::toDate(model.value(row, C::GeboorteDatum));
        // The colour is read with value(), so it is the stored text and not the grid's
        // translation; PrintPigeonList is given the language separately. An unknown date of birth
        // becomes an empty text.
        lines.append({model.ringNumber(row), model.value(row, C::Geslacht).toString(),
                      model.value(row, C::Kleur).toString(),
                      birth.isValid() ? texts.date(birth) : QString(),
                      model.value(row, C::InzetWedstrijd).toInt(), QString()});
    }
    PrintRequest request;
    request.title = frmDuivenLijst::tr("Current pigeons %1").arg(owner.name.trimmed());
    request.pdfName = frmDuivenLijst::tr("Current pigeons %1 %2.pdf")
                          .arg(owner.name.simplified(), date.toString(Qt::ISODate));
    request.printCopy = [owner, lines, date, language](PrintJob& job) {
        PrintPigeonList(job, owner, lines, date, language);
    };
    return request;
}

QWidget* createCurrentPigeonsScreen(qint32 clientId) {
    // Made without a parent, so the caller has to take ownership of the screen.
    return new frmDuivenLijst(Database::current(), clientId);
}

} // namespace kdt
