/*
 * Lists the housing facilities in a grid and lets staff choose, add, edit or delete one. Every
 * action works on the grid's current row, takes the facility's id from the model, and after a
 * change the list is read again from the database. Results travel through ScreenExchange, which
 * the nested edit dialog uses as well: PassValue2 and DialogResult are therefore written anew when
 * this dialog itself is accepted or rejected. ChooseHousing is the entry that sets HousingMode
 * before construction, because the constructor copies it.
 */
#include "pigeons/frmHok.h"
#include "ui_frmHok.h"

#include "core/ProgramState.h"
#include "pigeons/PigeonModels.h"
#include "pigeons/frmEditHok.h"
#include "pigeons/store/HousingStore.h"
#include "ui/GridHeaders.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

namespace kdt {

namespace {
// Bits of HousingMode, tested with &: 1 shows New, 2 shows Delete, 3 shows both and 0 neither.
constexpr qint32 kModeNew = 1;
constexpr qint32 kModeDelete = 2;
} // namespace

frmHok::frmHok(Database& database, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmHok>()), db_(database),
      mode_(ScreenExchange.HousingMode) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    grdHok = ui_->grdHok;
    cmdCancel = ui_->cmdCancel;
    cmdNew = ui_->cmdNew;
    cmdEdit = ui_->cmdEdit;
    cmdDelete = ui_->cmdDelete;
    cmdSelect = ui_->cmdSelect;
    model_ = new HousingListModel(this);
    ShowReadFailuresOf(model_, this);
    grdHok->setModel(model_);
    grdHok->setWordWrap(false);
    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdNew, this, [this] { newHousing(); });
    ConnectAction(cmdEdit, this, [this] { editHousing(); });
    ConnectAction(cmdDelete, this, [this] { deleteHousing(); });
    ConnectAction(cmdSelect, this, [this] { selectHousing(); });
    ApplyCaptions(this);
    bindKeys();
    loadPositionedOn(0);
    // The columns from kShownColumns on are hidden in the grid but can still be read through the
    // model. The grid needs its model before columns can be hidden.
    for (int column = HousingListModel::kShownColumns; column < model_->columnCount(); ++column)
        grdHok->setColumnHidden(column, true);
    grdHok->horizontalHeader()->setStretchLastSection(true);
    FitColumnsToHeaders(grdHok);
    updateEnabling();
    grdHok->setFocus();
}

frmHok::~frmHok() = default;

// The keys act when they come up; Delete's key works while its button is hidden.
void frmHok::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(grdHok);
    keys->setHiddenButtonsWork(true);
    keys->bind(Qt::Key_F2, cmdNew, ScreenKeys::OnRelease);
    keys->bind(Qt::Key_F3, cmdEdit, ScreenKeys::OnRelease);
    keys->bind(Qt::Key_F4, cmdDelete, ScreenKeys::OnRelease);
    keys->bind(Qt::Key_F10, cmdSelect, ScreenKeys::OnRelease);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
}

void frmHok::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    updateEnabling();
}

// The window becomes active again after the editor or a message box closes, and the buttons are
// then matched to the list once more.
bool frmHok::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        updateEnabling();
    return QDialog::event(event);
}

void frmHok::loadPositionedOn(qint32 idHok) {
    model_->refresh(db_);
    // Without an id the first row is taken; an empty list gives -1 and no row is made current.
    const int row = idHok > 0 ? model_->rowOf(idHok) : (model_->rowCount() > 0 ? 0 : -1);
    if (row >= 0)
        grdHok->setCurrentIndex(model_->index(row, HousingListModel::HokNummer));
}

// New follows the mode alone, Delete's visibility follows the mode and its enabling follows the
// list. With mode 1 and three facilities New is shown, Delete is hidden yet enabled, and Select is
// enabled.
void frmHok::updateEnabling() {
    const qint32 mode = mode_;
    const bool listed = model_->rowCount() > 0;
    cmdNew->setVisible(mode & kModeNew);
    cmdNew->setEnabled(mode & kModeNew);
    cmdDelete->setVisible(mode & kModeDelete);
    cmdDelete->setEnabled(listed);
    cmdSelect->setEnabled(listed);
}

int frmHok::currentRow() const {
    const QModelIndex index = grdHok->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void frmHok::runEditor(qint32 idHok) {
    // The editor reads PassValue1 in its constructor, so it has to be set before the dialog object
    // is made.
    ScreenExchange.PassValue1 = idHok;
    frmEditHok editor(db_, this);
    editor.exec();
    // Both ways out of the editor set DialogResult. After a cancel the list is not read again and
    // the current row stays.
    if (ScreenExchange.DialogResult == 0)
        loadPositionedOn(ScreenExchange.PassValue2.toInt());
    updateEnabling();
    grdHok->setFocus();
}

void frmHok::newHousing() {
    // The button is disabled when the mode lacks the New bit, which stops F2 here too.
    if (!cmdNew->isEnabled())
        return;
    runEditor(0);
}

void frmHok::editHousing() {
    const int row = currentRow();
    if (row < 0)
        return;
    runEditor(model_->value(row, HousingListModel::IDHok).toInt());
}

void frmHok::deleteHousing() {
    const int row = currentRow();
    if (row < 0)
        return;
    const QString number = model_->value(row, HousingListModel::HokNummer).toString();
    const QString question =
        ResText(tr("Delete housing falicity ["), 2034) + number + QStringLiteral("] ?");
    if (ShowMessage(question, MsgYesNo | MsgQuestion, Titles::kDesk) != MsgYes)
        return;
    // The store refuses a facility that still houses pigeons and reports it by its return value.
    // The list is read again in either case and goes back to the first row.
    if (HousingStore(db_).remove(model_->value(row, HousingListModel::IDHok).toInt()) ==
        HousingRemoval::PigeonsHoused)
        ShowMessage(
            ResText(tr("Unable to remove selected housing facility !"), 2017) +
                QStringLiteral("\r\r") +
                ResText(tr("Probable cause : There are probably still some pigeons housed in "
                           "the facility ..."),
                        2018),
            MsgExclamation, Titles::kHousingInUse);
    loadPositionedOn(0);
    updateEnabling();
    grdHok->setFocus();
}

void frmHok::selectHousing() {
    const int row = currentRow();
    if (row < 0)
        return;
    // Both values are in place before accept() ends exec(), since the caller reads them as soon as
    // it returns.
    ScreenExchange.PassValue2 = model_->value(row, HousingListModel::IDHok).toInt();
    ScreenExchange.PassValue3 =
        HousingStore::label(model_->value(row, HousingListModel::HokNummer).toString(),
                            model_->value(row, HousingListModel::Afdeling).toString());
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmHok::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

int ChooseHousing(QWidget* parent, qint32 housingMode) {
    ScreenExchange.HousingMode = housingMode;
    // The answer is taken from DialogResult and not from exec(), so a result left by an earlier
    // dialog is overwritten with -1 first.
    ScreenExchange.DialogResult = -1;
    frmHok dialog(Database::current(), parent);
    dialog.exec();
    return ScreenExchange.DialogResult;
}

} // namespace kdt
