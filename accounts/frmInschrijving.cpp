/*
 * Shows the subscriptions in a grid and drives the hand-off to pigeon entry. The subscribe step
 * runs the injected housing dialog, makes sure the row has a subscription, fills the shared
 * CurrentSubscription and then calls the injected opener. reload_ and reloadOn_ remember that a
 * fresh read is due and for which subscription; the next activation or the end of the entry screen
 * acts on them through reloadAfterEntry. The count taken before entry is kept, so that the status
 * line can tell how many pigeons were added.
 */
#include "accounts/frmInschrijving.h"
#include "ui_frmInschrijving.h"

#include "core/AmountText.h"
#include "core/ProgramState.h"
#include "ui/CsvExport.h"
#include "ui/FieldRules.h"
#include "ui/GridHeaders.h"
#include "ui/MessageIcons.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace kdt {

frmInschrijving::frmInschrijving(QWidget* parent) : frmInschrijving(Database::current(), parent) {}

frmInschrijving::frmInschrijving(Database& database, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmInschrijving>()), db_(database) {
    ui_->setupUi(this);
    ui_->imgLogo->setPixmap(productLogoPixmap(120, 60));
    grdInschrijving = ui_->grdInschrijving;
    cmdSubscribe = ui_->cmdSubscribe;
    cmdCurrentPigeons = ui_->cmdCurrentPigeons;
    cmdExport = ui_->cmdExport;
    cmdClose = ui_->cmdClose;
    lblStatus = ui_->lblStatus;
    model_ = new SubscriptionListModel(this);
    ShowReadFailuresOf(model_, this);
    grdInschrijving->setModel(model_);
    grdInschrijving->setWordWrap(false);
    ConnectAction(cmdSubscribe, this, [this] { subscribe(); });
    ConnectAction(cmdCurrentPigeons, this, [this] { showCurrentPigeons(); });
    ConnectAction(cmdExport, this, [this] { exportList(); });
    ConnectAction(cmdClose, this, [this] { close(); });
    // The screen is activated when the focus comes into it from outside: back from a screen
    // opened over it, or from another window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Focus moving between two widgets of this screen has both sides inside and is ignored.
        // now is null when the whole application loses the focus, which within treats as outside.
        if (within(now) && !within(old))
            activated();
    });
    ApplyCaptions(this);
    bindKeys();
    // A null id skips the search, so the list opens on its first row.
    loadPositionedOn(QVariant());
    // The columns from kShownColumns on are hidden, not dropped: model_->value still reads them by
    // row.
    for (int column = SubscriptionListModel::kShownColumns; column < model_->columnCount();
         ++column)
        grdInschrijving->setColumnHidden(column, true);
    // The counts and amounts are right-aligned numbers; names get the room.
    const int widths[SubscriptionListModel::kShownColumns] = {90, 160, 120, 115, 110, 60,
                                                              60, 60,  60,  70,  80};
    for (int column = 0; column < SubscriptionListModel::kShownColumns; ++column)
        grdInschrijving->setColumnWidth(column, widths[column]);
    FitColumnsToHeaders(grdInschrijving);
    updateEnabling();
    grdInschrijving->setFocus();
}

frmInschrijving::~frmInschrijving() = default;

// The buttons' keys act when they go down.
void frmInschrijving::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(grdInschrijving);
    keys->bind(Qt::Key_F2, cmdSubscribe, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F8, cmdCurrentPigeons, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F9, cmdExport, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F12, cmdClose, ScreenKeys::OnPress);
}

void frmInschrijving::loadPositionedOn(const QVariant& idInschrijving) {
    model_->refresh(db_);
    // The first row is the fallback when no match replaces it; -1 stands for an empty list, where
    // no current cell is set.
    int row = model_->rowCount() > 0 ? 0 : -1;
    // The grid may hold only its first rows: read on until the subscription is found.
    if (!idInschrijving.isNull())
        for (int candidate = 0;; ++candidate) {
            if (candidate >= model_->rowCount()) {
                if (!model_->canFetchMore())
                    break;
                model_->fetchMore();
                continue;
            }
            if (model_->value(candidate, SubscriptionListModel::IDinschrijving).toInt() ==
                idInschrijving.toInt()) {
                row = candidate;
                break;
            }
        }
    if (row >= 0)
        grdInschrijving->setCurrentIndex(model_->index(row, SubscriptionListModel::Naam));
}

void frmInschrijving::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // window() returns this widget itself when it is top-level. The title is therefore set only
    // when the screen sits inside another window.
    if (window() != this)
        window()->setWindowTitle(Titles::kDesk);
    activated();
}

// isAncestorOf is false for the widget itself, hence the separate comparison.
bool frmInschrijving::within(const QWidget* widget) const {
    return widget && (widget == this || isAncestorOf(widget));
}

// A hidden screen lets the activation pass, so a pending reload is not spent on it; showEvent
// calls activated once it appears.
bool frmInschrijving::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isVisible())
        activated();
    return QWidget::event(event);
}

void frmInschrijving::activated() {
    RunScreenAction([this] {
        if (reload_)
            reloadAfterEntry();
        updateEnabling();
    });
}

// reload_ is cleared first, so a read that fails is not started again by each later activation.
// reloadOn_ is kept, because the end of the entry screen may call this after an activation already
// has.
void frmInschrijving::reloadAfterEntry() {
    reload_ = false;
    loadPositionedOn(reloadOn_);
    reportEntered();
    updateEnabling();
}

// The entry screen closes once its receipt is printed: the list says what it stored.
void frmInschrijving::reportEntered() {
    const int row = currentRow();
    // loadPositionedOn falls back to the first row when the subscription is not found. The id is
    // compared again here, so that another client's counts are not reported under enteredFor_.
    if (row < 0 || reloadOn_.isNull() ||
        model_->value(row, SubscriptionListModel::IDinschrijving).toInt() != reloadOn_.toInt())
        return;
    const int entered =
        wholeNumber(NumberFromText(model_->value(row, SubscriptionListModel::DuivenIn)));
    // With 12 pigeons before and 20 now, 8 are reported as stored. An equal or lower count leaves
    // the status line as it is. enteredBefore_ does not move on here, so a second reload after the
    // same entry still counts from 12.
    if (entered <= enteredBefore_)
        return;
    const int bought =
        wholeNumber(NumberFromText(model_->value(row, SubscriptionListModel::Duiven)));
    lblStatus->setText(tr("Pigeons stored for %1: %2; entered now %3 of the %4 subscribed.")
                           .arg(enteredFor_)
                           .arg(entered - enteredBefore_)
                           .arg(entered)
                           .arg(bought));
}

void frmInschrijving::updateEnabling() {
    const bool listed = model_->rowCount() > 0;
    cmdSubscribe->setEnabled(listed);
    cmdCurrentPigeons->setEnabled(listed);
    cmdExport->setEnabled(listed);
}

// A grid can hold rows without having a current cell; the first row then stands in. Callers must
// test for -1, which means the list is empty.
int frmInschrijving::currentRow() const {
    const QModelIndex index = grdInschrijving->currentIndex();
    if (index.isValid())
        return index.row();
    return model_->rowCount() > 0 ? 0 : -1;
}

void frmInschrijving::subscribe() {
    const int row = currentRow();
    if (row < 0 || !housingChooser_)
        return;
    // Any result but 0 ends the action before a subscription is created or a reload is asked for.
    if (housingChooser_(this) != 0)
        return;
    // The housing dialog's result, taken as it closes.
    const qint32 housingId = ScreenExchange.PassValue2.toInt();
    const QString housingText = ScreenExchange.PassValue3.toString();
    const qint32 clientId = model_->value(row, SubscriptionListModel::IDklant).toInt();
    // A person without a subscription is listed with a null id. toInt would turn that into 0, so
    // the variant is kept and its null state decides whether one is created.
    const QVariant listed = model_->value(row, SubscriptionListModel::IDinschrijving);
    qint32 subscriptionId = listed.toInt();
    // A failure here is told by the action's guard; nothing is opened.
    if (listed.isNull())
        subscriptionId = SubscriptionListStore(db_).createEmptySubscription(clientId);
    // Set after the creation, so a failure there leaves no reload pending, and before the opener
    // runs, so the request stands even when no screen is handed back.
    reload_ = true;
    reloadOn_ = subscriptionId;
    // Has to come before the next two lines, which take the count and the name from the slot it
    // fills.
    fillCurrentSubscription(row, subscriptionId, housingId, housingText);
    enteredBefore_ = CurrentSubscription.duivenIn;
    enteredFor_ = CurrentSubscription.naam.simplified();
    lblStatus->clear();
    // The connection made below uses this screen as its context, so Qt drops it if this screen is
    // destroyed before the entry screen.
    QWidget* entry = pigeonEntryOpener_ ? pigeonEntryOpener_() : nullptr;
    // The entry screen changes the counts: the list is read when it closes, whatever activated
    // this screen meanwhile (the housing dialog's closing does).
    if (entry)
        connect(entry, &QObject::destroyed, this,
                [this] { RunScreenAction([this] { reloadAfterEntry(); }); });
}

void frmInschrijving::fillCurrentSubscription(int row, qint32 subscriptionId, qint32 housingId,
                                              const QString& housingText) {
    using M = SubscriptionListModel;
    const auto text = [&](M::Column column) { return TextOrDefault(model_->value(row, column)); };
    const auto count = [&](M::Column column) {
        return wholeNumber(NumberFromText(model_->value(row, column)));
    };
    SubscriptionSlot& slot = CurrentSubscription;
    // Starting from a fresh slot keeps details of the previous client out of fields that are not
    // set below.
    slot = SubscriptionSlot();
    // The id comes from the caller and not from the row, because the row still shows null for a
    // subscription that was just created.
    slot.idInschrijving = subscriptionId;
    slot.idKlant = model_->value(row, M::IDklant).toInt();
    slot.naam = text(M::Naam) + QLatin1Char(' ') + text(M::Voornaam);
    slot.adres = text(M::Adres);
    slot.postcode = text(M::Postcode);
    slot.gemeente = text(M::Gemeente);
    slot.provincie = text(M::Provincie);
    slot.land = text(M::Land);
    slot.telefoon = text(M::Telefoon);
    slot.fax = text(M::Fax);
    slot.gsm = text(M::GSM);
    slot.prive = text(M::Prive);
    slot.duiven = count(M::Duiven);
    slot.duivenIn = count(M::DuivenIn);
    slot.reserve = count(M::Reserve);
    slot.reserveIn = count(M::ReserveIn);
    slot.housingId = housingId;
    slot.housingText = housingText;
}

void frmInschrijving::showCurrentPigeons() {
    const int row = currentRow();
    if (row < 0)
        return;
    const qint32 clientId = model_->value(row, SubscriptionListModel::IDklant).toInt();
    // The client goes out twice, in PassValue1 and as the opener's argument. PassValue1 is set
    // even when no opener was handed in.
    ScreenExchange.PassValue1 = clientId;
    if (currentPigeonsOpener_)
        currentPigeonsOpener_(clientId);
}

void frmInschrijving::exportList() {
    ExportGridToCsv(grdInschrijving,
                    tr("Subscriptions %1.csv").arg(QDate::currentDate().toString(Qt::ISODate)),
                    this);
    grdInschrijving->setFocus();
}

} // namespace kdt
