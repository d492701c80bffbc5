/*
 * Sells pigeon entries to the client selected in the grid. The inputs start from the ProgramConfig
 * defaults, subscribe checks the count and the price, and SubscribePigeon gathers the inputs into
 * an order for store_. Only an order that went through is reported in the status line and followed
 * by fresh inputs. The way to the ledger runs through the shared CurrentClient.
 */
#include "accounts/frmSubscript.h"
#include "ui_frmSubscript.h"

#include "accounts/frmAccount.h"
#include "core/AmountText.h"
#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/GridHeaders.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kdt {

namespace {
// These are positions in txtDuif and have to match the order in which buildControls fills that
// array.
constexpr int kPigeons = 0;
constexpr int kReserve = 1;
constexpr int kPrice = 2;
constexpr int kAdvance = 3;
constexpr int kPriceLength = 4;

QString percentageText(double percentage) {
    // The 'g' format writes up to 7 significant digits without trailing zeros: 21.0 becomes 21,
    // and 5.5 keeps its decimal, with DecimalSeparator in place of the point.
    QString text = QString::number(percentage, 'g', 7);
    text.replace(QLatin1Char('.'), DecimalSeparator);
    return text;
}
} // namespace

frmSubscript::frmSubscript(QWidget* parent) : frmSubscript(Database::current(), parent) {}

frmSubscript::frmSubscript(Database& database, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmSubscript>()), db_(database), store_(database) {
    model_ = new ClientListModel(this);
    ShowReadFailuresOf(model_, this);
    // Comes before the steps below, which use the widget pointers it sets.
    buildControls();
    ApplyCaptions(this);
    InstallFieldRules(this);
    bindKeys();
    loadLists();
    // Needs the VAT list that loadLists fills, because it looks up the default rate there.
    resetInputs();
    updateEnabling();
    grdKlant->setFocus();
}

void frmSubscript::buildControls() {
    ui_->setupUi(this);
    grdKlant = ui_->grdKlant;
    grdKlant->setModel(model_);
    grdKlant->setWordWrap(false);
    lstBtw = ui_->lstBtw;
    panInput = ui_->panInput;
    lblTotal = ui_->lblTotal;
    lblStatus = ui_->lblStatus;
    txtDuif = {ui_->txtDuif_0, ui_->txtDuif_1, ui_->txtDuif_2, ui_->txtDuif_3};
    // Only the count and the price make up the total; reserve pigeons and the advance leave it
    // unchanged.
    for (int input : {kPigeons, kPrice})
        connect(txtDuif[input], &QLineEdit::textChanged, this, [this] { showTotal(); });
    cmdAccount = ui_->cmdAccount;
    cmdSubscribe = ui_->cmdSubscribe;
    cmdClose = ui_->cmdClose;
    ConnectAction(cmdAccount, this, [this] { openAccount(); });
    ConnectAction(cmdSubscribe, this, [this] { subscribe(); });
    ConnectAction(cmdClose, this, [this] { closeScreen(); });
}

frmSubscript::~frmSubscript() = default;

void frmSubscript::loadLists() {
    // Each item carries the pair id and percentage. resetInputs finds the default by the id at
    // position 0, and SubscribePigeon books the percentage at position 1, so the order must stay.
    for (const VatRate& rate : store_.vatRates())
        lstBtw->addItem(percentageText(rate.percentage), QVariantList{rate.id, rate.percentage});
    model_->refresh(db_, ActiveDatabase);
    for (int column = ClientListModel::kShownColumns; column < model_->columnCount(); ++column)
        grdKlant->setColumnHidden(column, true);
    const int widths[ClientListModel::kShownColumns] = {220, 180, 120, 120};
    for (int column = 0; column < ClientListModel::kShownColumns; ++column)
        grdKlant->setColumnWidth(column, widths[column]);
    FitColumnsToHeaders(grdKlant);
    if (model_->rowCount() > 0)
        grdKlant->setCurrentIndex(model_->index(0, ClientListModel::Naam));
}

void frmSubscript::resetInputs() {
    const QString price = singleText(ProgramConfig.DefaultPrice);
    // The box takes 4 typed characters; a default price with more decimals is still shown whole.
    txtDuif[kPrice]->setMaxLength(qMax(kPriceLength, int(price.size())));
    txtDuif[kPigeons]->setText(QStringLiteral("0"));
    txtDuif[kReserve]->setText(QStringLiteral("0"));
    txtDuif[kPrice]->setText(price);
    txtDuif[kAdvance]->setText(QStringLiteral("0"));
    // The first rate is used when no default is configured (0) or its id is not in the list. An
    // empty list ends with no selection, -1.
    int vatIndex = 0;
    for (int i = 0; i < lstBtw->count(); ++i)
        if (ProgramConfig.DefaultVatId != 0 &&
            lstBtw->itemData(i).toList().value(0).toInt() == ProgramConfig.DefaultVatId)
            vatIndex = i;
    lstBtw->setCurrentIndex(lstBtw->count() > 0 ? vatIndex : -1);
    // textChanged is not emitted when a text stays the same, so the total is worked out here in
    // any case.
    showTotal();
}

// The amount the account entry will charge: the count times the price, as Subscribe books it.
void frmSubscript::showTotal() {
    // Three pigeons at 12.5 come to 37.5, shown with two decimals.
    const qint32 pigeons = wholeNumber(NumberFromText(txtDuif[kPigeons]->text()));
    const float price = NumberFromText(txtDuif[kPrice]->text());
    lblTotal->setText(groupedTwoDecimals(float(pigeons) * price) + QStringLiteral(" €"));
}

// Works from the order and not from the input boxes, so the text matches what was handed to the
// store. The current row must be valid, which SubscribePigeon checks before it calls this.
void frmSubscript::reportBooking(const SubscriptionOrder& order) {
    const int row = currentRow();
    // Both names go in with one arg call, so a percent sign in the first is not taken for a place
    // marker. simplified removes the blank left by an empty name.
    const QString client = QStringLiteral("%1 %2")
                               .arg(TextOrDefault(model_->value(row, ClientListModel::Naam)),
                                    TextOrDefault(model_->value(row, ClientListModel::Voornaam)))
                               .simplified();
    lblStatus->setText(tr("Subscription booked for %1: pigeons %2, reserve pigeons %3, charged "
                          "%4 €, paid in advance %5 €.")
                           .arg(client)
                           .arg(order.pigeons)
                           .arg(order.reserve)
                           .arg(groupedTwoDecimals(float(order.pigeons) * order.price),
                                groupedTwoDecimals(order.advance)));
}

void frmSubscript::updateEnabling() {
    const bool hasClients = model_->rowCount() > 0;
    cmdAccount->setEnabled(hasClients);
    cmdSubscribe->setEnabled(hasClients);
    panInput->setEnabled(hasClients);
    const QColor background = hasClients ? QColor(Qt::white) : QColor(192, 192, 192);
    for (QLineEdit* input : txtDuif) {
        QPalette palette = input->palette();
        // Set for all three colour groups, because disabling panInput makes its boxes draw with
        // the Disabled group, which would otherwise keep its own background.
        palette.setColor(QPalette::Active, QPalette::Base, background);
        palette.setColor(QPalette::Inactive, QPalette::Base, background);
        palette.setColor(QPalette::Disabled, QPalette::Base, background);
        input->setPalette(palette);
    }
}

void frmSubscript::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateEnabling();
}

bool frmSubscript::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        updateEnabling();
    return QWidget::event(event);
}

// The screen takes its keys when they go down; Enter moves on as Tab does.
void frmSubscript::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(grdKlant);
    keys->bind(Qt::Key_F9, cmdAccount, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F10, cmdSubscribe, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F12, cmdClose, ScreenKeys::OnPress);
    keys->setOtherKeys([](QKeyEvent* event, QWidget*) {
        if (!ScreenKeys::isEnter(event))
            return false;
        SendKeyStroke(QLatin1Char('\t'));
        return true;
    });
}

// Without a current cell the first row counts as chosen; -1 means there are no clients, and
// openAccount and SubscribePigeon stop on it.
int frmSubscript::currentRow() const {
    const QModelIndex index = grdKlant->currentIndex();
    if (index.isValid())
        return index.row();
    return model_->rowCount() > 0 ? 0 : -1;
}

void frmSubscript::openAccount() {
    const int row = currentRow();
    if (row < 0)
        return;
    // Filled before the ledger is made, as its constructor is handed the database but no client.
    CurrentClient.id = model_->value(row, ClientListModel::IDklant).toInt();
    CurrentClient.naam = TextOrDefault(model_->value(row, ClientListModel::Naam));
    CurrentClient.voornaam = TextOrDefault(model_->value(row, ClientListModel::Voornaam));
    auto* ledger = new frmAccount(db_);
    // Once handed to the opener, the placing and showing of the ledger are left to it; the lines
    // below are for running without one.
    if (opener_) {
        opener_(ledger);
        return;
    }
    // Nothing here keeps the pointer, so closing the ledger has to delete it.
    ledger->setAttribute(Qt::WA_DeleteOnClose);
    if (parentWidget()) {
        // setParent hides a widget and makes its position relative to the new parent, so the
        // geometry and show have to follow it.
        ledger->setParent(parentWidget());
        ledger->setGeometry(geometry());
    }
    ledger->show();
    ledger->raise();
    ledger->grdAccount->setFocus();
}

void frmSubscript::subscribe() {
    // Cleared first, so that a refused sale does not stand beside the confirmation of the previous
    // one.
    lblStatus->clear();
    const qint32 pigeons = wholeNumber(NumberFromText(txtDuif[kPigeons]->text()));
    if (pigeons == 0) {
        ShowMessage(ResText(tr("You need to subscribe at least 1 pigeon !"), 2003), MsgExclamation,
                    Titles::kNoPigeons);
        txtDuif[kPigeons]->setFocus();
        return;
    }
    if (wholeNumber(NumberFromText(txtDuif[kPrice]->text())) == 0) {
        ShowMessage(ResText(tr("The subscription amount has to be greater than 0 !"), 2004),
                    MsgExclamation, Titles::kDesk);
        txtDuif[kPrice]->setFocus();
        return;
    }
    // After a failure the inputs stay as typed, so the sale can be tried again.
    if (!SubscribePigeon())
        return;
    // The inputs go back to their defaults but lblStatus is not touched, so the booking stays
    // readable while the next sale is typed.
    resetInputs();
    grdKlant->setFocus();
}

// Being public, it can run without the checks in subscribe and while the button is disabled. With
// no client listed it returns false before the store is reached.
bool frmSubscript::SubscribePigeon() {
    const int row = currentRow();
    if (row < 0)
        return false;
    SubscriptionOrder order;
    order.clientId = model_->value(row, ClientListModel::IDklant).toInt();
    order.pigeons = wholeNumber(NumberFromText(txtDuif[kPigeons]->text()));
    order.reserve = wholeNumber(NumberFromText(txtDuif[kReserve]->text()));
    order.price = NumberFromText(txtDuif[kPrice]->text());
    order.advance = NumberFromText(txtDuif[kAdvance]->text());
    // Without a selected rate the item data is an empty list, and the percentage becomes 0.
    order.vatPercentage = lstBtw->currentData().toList().value(1).toDouble();
    if (!RunScreenAction([&] { store_.subscribe(order); },
                         {tr("The subscription was not saved"), tr("Nothing of it was kept.")}))
        return false;
    reportBooking(order);
    return true;
}

void frmSubscript::closeScreen() {
    // Set before close, so code that reacts to the closing already finds the result.
    ScreenExchange.DialogResult = 0;
    close();
}

} // namespace kdt
