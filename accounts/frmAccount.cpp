/*
 * Shows one client's ledger with its totals and balance, and runs the actions on it. The buttons
 * and their keys lead to private methods that work through a dialog or the store, read the ledger
 * again when it may have changed, and finish by restoring the enabling and the focus. The entry,
 * filter and payment dialogs hand values over in the shared ScreenExchange, where a DialogResult
 * of 0 means done. The client id and the filter decide what is read, and the current row decides
 * which entry an action takes.
 */
#include "accounts/frmAccount.h"
#include "ui_frmAccount.h"

#include "accounts/frmAddRekening.h"
#include "accounts/frmFilterAccount.h"
#include "accounts/frmPayement.h"
#include "clients/ClientChooser.h"
#include "core/AmountText.h"
#include "core/ProgramState.h"
#include "ui/CsvExport.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <cmath>

namespace kdt {

namespace {

// A sum as the information panel shows it: to the cent, with two decimals and digit grouping;
// the number it stands for goes to `shown`.
QString totalText(const QVariant& sum, double* shown) {
    // A Null sum counts as 0 and is written with a leading blank, " 0.00". In both cases `shown`
    // is set, because the caller computes the balance from it.
    if (sum.isNull()) {
        *shown = 0;
        return QStringLiteral(" ") + twoDecimals(0);
    }
    *shown = CentsOf(sum.toDouble());
    return groupedTwoDecimals(*shown);
}
} // namespace

frmAccount::frmAccount(QWidget* parent) : frmAccount(Database::current(), parent) {}

frmAccount::frmAccount(Database& database, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmAccount>()), db_(database), store_(database),
      clientId_(CurrentClient.id) {
    // The order matters: buildControls attaches the model to the grid, the captions, field rules
    // and keys need the controls to exist, and rebuild writes into the labels and buttons.
    model_ = new LedgerModel(this);
    ShowReadFailuresOf(model_, this);
    buildControls();
    ApplyCaptions(this);
    InstallFieldRules(this);
    bindKeys();
    rebuild();
    grdAccount->setFocus();
}

void frmAccount::buildControls() {
    // setupUi creates the widgets, so it must run before their pointers are copied; until then the
    // public members are null.
    ui_->setupUi(this);
    grdAccount = ui_->grdAccount;
    grdAccount->setModel(model_);
    grdAccount->setWordWrap(false);
    lblTotalDebet = ui_->lblTotalDebet;
    lblTotalCredit = ui_->lblTotalCredit;
    lblAccountTotal = ui_->lblAccountTotal;
    lblNaam = ui_->lblNaam;
    lblVoornaam = ui_->lblVoornaam;
    lblFilter = ui_->lblFilter;
    cmdNew = ui_->cmdNew;
    cmdEdit = ui_->cmdEdit;
    cmdDelete = ui_->cmdDelete;
    cmdFilter = ui_->cmdFilter;
    cmdPayment = ui_->cmdPayment;
    cmdClear = ui_->cmdClear;
    cmdExport = ui_->cmdExport;
    cmdClose = ui_->cmdClose;

    ConnectAction(cmdNew, this, [this] { newEntry(); });
    ConnectAction(cmdEdit, this, [this] { editEntry(); });
    ConnectAction(cmdDelete, this, [this] { deleteEntry(); });
    ConnectAction(cmdFilter, this, [this] { filterAccounts(); });
    ConnectAction(cmdPayment, this, [this] { addPayment(); });
    ConnectAction(cmdClear, this, [this] { clearAccount(); });
    ConnectAction(cmdExport, this, [this] { exportLedger(); });
    ConnectAction(cmdClose, this, [this] { close(); });
}

// Defined here, where ui_frmAccount.h has made Ui::frmAccount a complete type; the unique_ptr
// cannot delete it from the header's forward declaration.
frmAccount::~frmAccount() = default;

void frmAccount::rebuild(qint32 selectEntry, int fallbackRow) {
    // Read after every action and as the screen opens: the grid is laid out either way.
    RunScreenAction(
        [this] {
            model_->refresh(db_, clientId_, filter_ == 1);
            showTotals();
        },
        {tr("The account was not read"), tr("The ledger shows what it showed before.")});
    showFilter();
    selectRow(selectEntry, fallbackRow);
    // The columns after the shown ones are hidden in the view only; the model still holds them,
    // and the actions take IDrekening from there.
    for (int column = LedgerModel::kShownColumns; column < model_->columnCount(); ++column)
        grdAccount->setColumnHidden(column, true);
    // One width for each shown column, in Column order; a higher kShownColumns without a further
    // width here would give the new column a width of 0.
    const int widths[LedgerModel::kShownColumns] = {100, 70, 380, 100, 100};
    for (int column = 0; column < LedgerModel::kShownColumns; ++column)
        grdAccount->setColumnWidth(column, widths[column]);
    updateEnabling();
}

void frmAccount::showTotals() {
    // The totals are asked for by client alone, without the filter, so they do not follow the
    // choice between open and all entries.
    const AccountTotals totals = store_.totals(clientId_);
    double debet = 0;
    double credit = 0;
    if (totals.hasEntries) {
        lblTotalDebet->setText(totalText(totals.debet, &debet));
        lblTotalCredit->setText(totalText(totals.credit, &credit));
    } else {
        lblTotalDebet->setText(groupedTwoDecimals(0));
        lblTotalCredit->setText(groupedTwoDecimals(0));
    }
    lblNaam->setText(hasClient() ? totals.naam : ChooseClientHint());
    lblVoornaam->setText(totals.voornaam);
    // The balance is the difference of the totals as shown, to the cent, so it agrees with them.
    lblAccountTotal->setText(groupedTwoDecimals(credit - debet));
}

void frmAccount::selectRow(qint32 entryId, int fallbackRow) {
    if (model_->rowCount() == 0)
        return;
    // An id of 0 means no particular entry. When there is none, or it is no longer listed, the
    // fallback row is held within the list: after the last of five rows is deleted, row 4 becomes
    // row 3.
    int row = entryId != 0 ? model_->rowOfRecord(LedgerModel::IDrekening, entryId) : -1;
    if (row < 0)
        row = qBound(0, fallbackRow, model_->rowCount() - 1);
    grdAccount->setCurrentIndex(model_->index(row, LedgerModel::Datum));
    grdAccount->scrollTo(grdAccount->currentIndex());
}

void frmAccount::showFilter() {
    lblFilter->setText(filter_ == 1 ? tr("Open accounts: only the entries still owed are listed")
                                    : tr("All accounts: every entry is listed"));
}

// Without a client (the menu opened the ledger before any was chosen) an entry would belong to
// no one: only Enter, which chooses one, and Close work.
void frmAccount::updateEnabling() {
    // Counts the rows as listed, so a filter that leaves nothing also switches off Edit, Delete,
    // Payment and Export. Close is not touched and stays available.
    const bool hasEntries = model_->rowCount() > 0;
    cmdNew->setEnabled(hasClient());
    cmdEdit->setEnabled(hasEntries);
    cmdDelete->setEnabled(hasEntries);
    cmdFilter->setEnabled(hasClient());
    cmdPayment->setEnabled(hasEntries);
    cmdClear->setEnabled(hasClient());
    cmdExport->setEnabled(hasClient() && hasEntries);
}

QString frmAccount::ChooseClientHint() {
    return tr("Press Enter to choose a client");
}

// The ledger takes its keys when they go down; Enter on the list chooses another client.
void frmAccount::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(grdAccount);
    const std::pair<int, QPushButton*> buttons[] = {
        {Qt::Key_F2, cmdNew},    {Qt::Key_F3, cmdEdit},    {Qt::Key_F4, cmdDelete},
        {Qt::Key_F6, cmdFilter}, {Qt::Key_F7, cmdPayment}, {Qt::Key_F8, cmdClear},
        {Qt::Key_F9, cmdExport}, {Qt::Key_F12, cmdClose}};
    for (const auto& [key, button] : buttons)
        keys->bind(key, button, ScreenKeys::OnPress);
    keys->setOtherKeys([this](QKeyEvent* event, QWidget* receiver) {
        // The key may arrive at the grid itself or at a widget inside it, such as its viewport, so
        // both are accepted. Enter on a button or elsewhere is not taken here.
        if (!ScreenKeys::isEnter(event) ||
            (receiver != grdAccount && !grdAccount->isAncestorOf(receiver)))
            return false;
        chooseClient();
        return true;
    });
}

qint32 frmAccount::currentEntryId() const {
    const int row = currentRow();
    // Gives 0 for an empty list, which selectRow reads as no particular entry.
    return row < 0 ? 0 : model_->value(row, LedgerModel::IDrekening).toInt();
}

int frmAccount::currentRow() const {
    const QModelIndex index = grdAccount->currentIndex();
    if (index.isValid())
        return index.row();
    // Without a current cell the first row counts as selected; -1 is given only for an empty list,
    // and the actions on an entry stop on it.
    return model_->rowCount() > 0 ? 0 : -1;
}

void frmAccount::afterAction() {
    // Focus goes back to the grid because Enter chooses a client only from there.
    updateEnabling();
    grdAccount->setFocus();
}

void frmAccount::openEntryDialog(qint32 entryId) {
    // The dialog reads PassValue1 and the client while it is being constructed, so both must be
    // set before that. CurrentClient is shared and may have changed since this screen opened,
    // hence it is set again from clientId_.
    ScreenExchange.PassValue1 = entryId;
    ScreenExchange.DialogResult = -1;
    CurrentClient.id = clientId_;
    qint32 savedId = 0;
    {
        frmAddRekening dialog(db_, this);
        dialog.exec();
        // Copied out before the dialog goes out of scope; it is 0 when nothing was saved.
        savedId = dialog.savedEntryId();
    }
    // An entry removed at another workstation while its dialog was open leaves the list too,
    // as does one whose number another client's new entry took.
    const std::optional<AccountEntry> now =
        entryId != 0 ? store_.entry(entryId) : std::optional<AccountEntry>();
    // Reads again after a save, and also after a cancel if the edited entry is gone or now belongs
    // to another client. The saved entry is selected if there is one, else the edited one, else
    // the row that was current.
    if (ScreenExchange.DialogResult == 0 ||
        (entryId != 0 && (!now || now->clientId != CurrentClient.id)))
        rebuild(savedId != 0 ? savedId : entryId, currentRow());
    afterAction();
}

void frmAccount::reportRemovedEntry() {
    ShowMessage(ResText(EntryRemovedText(), kBuiltInText), MsgExclamation, Titles::kDesk);
    // With no arguments the first row becomes current, since the removed entry cannot be selected
    // again.
    rebuild();
    afterAction();
}

void frmAccount::newEntry() {
    // An id of 0 tells the dialog to start a new entry.
    openEntryDialog(0);
}

void frmAccount::editEntry() {
    const int row = currentRow();
    if (row < 0)
        return;
    const qint32 id = model_->value(row, LedgerModel::IDrekening).toInt();
    // The list may be older than the database, so the entry is looked up first; otherwise the
    // dialog would open with blank fields under the id of a removed entry.
    if (!store_.entry(id)) {
        reportRemovedEntry();
        return;
    }
    openEntryDialog(id);
}

void frmAccount::deleteEntry() {
    const int row = currentRow();
    if (row < 0)
        return;
    // Id and code are taken before the questions, so the answers apply to the entry that was
    // selected when they were asked.
    const qint32 id = model_->value(row, LedgerModel::IDrekening).toInt();
    const QString code = model_->value(row, LedgerModel::Code).toString();
    if (ShowMessage(ResText(tr("Delete currently selected account entry ?"), 2037),
                    MsgYesNo | MsgQuestion, Titles::kDesk) != MsgYes) {
        afterAction();
        return;
    }
    bool alsoSubscription = false;
    // Only an entry with code C001 brings the second question; for other codes the subscription is
    // left out of the deletion. Answering No there still deletes the entry.
    if (code == QLatin1String("C001"))
        alsoSubscription =
            ShowMessage(ResText(tr("Do you want also to delete the subscription ?"), 2038),
                        MsgYesNo | MsgQuestion, Titles::kAlsoSubscription) == MsgYes;
    store_.deleteEntry(id, alsoSubscription);
    // Selecting the same row number lands on the entry that moved up: after row 2 is deleted, the
    // former row 3 is current.
    rebuild(0, row);
    afterAction();
}

void frmAccount::filterAccounts() {
    // Set to -1 beforehand, so the old filter stays unless the dialog reports 0.
    ScreenExchange.DialogResult = -1;
    {
        frmFilterAccount dialog(this);
        dialog.exec();
    }
    if (ScreenExchange.DialogResult == 0) {
        filter_ = ScreenExchange.PassValue2.toInt();
        // The selected entry is kept if the new filter still lists it; otherwise the first row is
        // selected.
        rebuild(currentEntryId(), 0);
    }
    afterAction();
}

// The entries as listed, under the filter chosen.
void frmAccount::exportLedger() {
    // simplified() removes the blank left by an empty first name, so "Jansen" alone gives "Account
    // Jansen.csv".
    const QString client =
        QStringLiteral("%1 %2").arg(lblNaam->text(), lblVoornaam->text()).simplified();
    ExportGridToCsv(grdAccount, tr("Account %1.csv").arg(client), this);
    afterAction();
}

void frmAccount::addPayment() {
    const int row = currentRow();
    if (row < 0)
        return;
    const qint32 id = model_->value(row, LedgerModel::IDrekening).toInt();
    // The amount still open is debit less credit, 75.50 - 25.00 = 50.50; a Null side counts as 0.
    // The payment dialog receives it in PassValue1 and returns the amount paid in PassValue2.
    const float open = model_->value(row, LedgerModel::Debet).toFloat() -
                       model_->value(row, LedgerModel::Credit).toFloat();
    ScreenExchange.PassValue1 = open;
    ScreenExchange.DialogResult = -1;
    {
        frmPayement dialog(this);
        dialog.exec();
    }
    if (ScreenExchange.DialogResult == 0) {
        try {
            store_.addPayment(id, ScreenExchange.PassValue2.toFloat());
        } catch (const EntryRemoved&) {
            // The report already rebuilds the ledger and restores the focus, so the method ends
            // here.
            reportRemovedEntry();
            return;
        }
        rebuild(id, row);
    }
    afterAction();
}

void frmAccount::clearAccount() {
    // The second question appears only after Yes to the first, and both must be answered Yes. The
    // store is then given the client only, not the filter.
    const bool confirmed =
        ShowMessage(ResText(tr("Do you really want to clear all selected account data ?"), 2035),
                    MsgYesNo | MsgQuestion, Titles::kDesk) == MsgYes &&
        ShowMessage(ResText(tr("Are you sure ?"), 2036), MsgYesNo | MsgQuestion, Titles::kDesk) ==
            MsgYes;
    if (confirmed) {
        store_.clearAccount(clientId_);
        rebuild();
    }
    afterAction();
}

void frmAccount::chooseClient() {
    // A result of 0 means a client was chosen; otherwise the present ledger stays. The filter is
    // kept and applies to the new client as well.
    if (ChooseClient(this, clientId_) == 0) {
        clientId_ = CurrentClient.id; // the chooser's result, taken as it closes
        rebuild();
    }
    afterAction();
}

} // namespace kdt
