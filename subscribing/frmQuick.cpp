/*
 * Shows the pigeons whose band number ends in the digits typed and hands back the one chosen. Keys
 * reach handleKey() from the list's event filter or from the dialog itself, so they work the same
 * wherever the focus is. A changed filter_ leads to RefreshPigeonList(), which queries again,
 * selects the first row and sets the hint. Enter copies the selected row's id to ChosenPigeonId
 * before the dialog closes.
 */
#include "subscribing/frmQuick.h"

#include "core/ProgramState.h"
#include "subscribing/PigeonFinderModel.h"
#include "subscribing/store/BandStore.h"
#include "ui/FieldRules.h"
#include "ui/ScreenAction.h"
#include "ui/ShowMessage.h"
#include "ui_frmQuick.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>

namespace kdt {

namespace {
constexpr int kMaxDigits = 10;
// 4620 twips give 308 pixels; a remainder would be dropped.
int px(int twips) {
    return twips / 15;
}
} // namespace

frmQuick::frmQuick(BandStore& store, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmQuick>()), store_(store) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(px(4620), px(6120));
    lstDuif = ui_->lstDuif;
    lblFilter = ui_->lblFilter;
    lblFound = ui_->lblFound;
    QFont listFont = lstDuif->font();
    listFont.setPointSizeF(11.25);
    lstDuif->setFont(listFont);
    QFont filterFont = lblFilter->font();
    filterFont.setPointSizeF(14.25);
    lblFilter->setFont(filterFont);
    // The entry's text is the model's first column: the list shows it from the start.
    model_ = new PigeonFinderModel(this);
    ShowReadFailuresOf(model_, this);
    lstDuif->setModel(model_);
    // The filter sees the keys before the list does; otherwise the list would use typed digits for
    // its own keyboard search.
    lstDuif->installEventFilter(this);
    lstDuif->setFocus();
}

frmQuick::~frmQuick() = default;

void frmQuick::RefreshPigeonList() {
    // Set before the lookup, so the digits typed show even when it fails; the selection and the
    // hint then stay as they were.
    lblFilter->setText(filter_);
    // Refreshed from the dialog's key filter and as it opens: the dialog stays either way.
    if (!RunScreenAction([this] { model_->refresh(store_.database(), filter_); },
                         {tr("The pigeons were not looked up"), tr("The list is kept.")}))
        return;
    if (model_->rowCount() > 0)
        lstDuif->setCurrentIndex(model_->index(0, PigeonFinderModel::Entry));
    // Nothing found, or more than one: the clerk is told, before an Enter takes the first.
    if (filter_.isEmpty() || model_->rowCount() == 1)
        lblFound->clear();
    else if (model_->rowCount() == 0)
        lblFound->setText(tr("No band number ends in %1. Type the last digits of the band "
                             "number.")
                              .arg(filter_));
    else
        lblFound->setText(tr("Several pigeons end in %1: choose one with the arrow keys and Enter.")
                              .arg(filter_));
}

bool frmQuick::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstDuif && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void frmQuick::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

bool frmQuick::handleKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        ScreenExchange.DialogResult = -1;
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Without a selected row Enter is swallowed and the dialog stays open.
        const QModelIndex current = lstDuif->currentIndex();
        if (current.isValid()) {
            ChosenPigeonId = model_->pigeonId(current.row());
            ScreenExchange.DialogResult = 0;
            accept();
        }
        return true;
    }
    case Qt::Key_Backspace:
        if (!filter_.isEmpty()) {
            filter_.chop(1);
            RefreshPigeonList();
        }
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return false; // arrows and the like move the selection
    QChar typed = text.at(0);
    // The digit test comes last because the rule may have changed `typed`. An eleventh digit is
    // ignored without a new query.
    if (filter_.size() < kMaxDigits && FieldRules(filter_, QStringLiteral("/N "), typed, 0) &&
        typed.isDigit()) {
        filter_ += typed;
        RefreshPigeonList();
    }
    // Refused characters count as handled too, so they do not reach the list's keyboard search.
    return true;
}

qint32 ChoosePigeon(BandStore& store, QWidget* parent) {
    frmQuick dialog(store, parent);
    dialog.exec();
    return dialog.ChosenPigeonId;
}

} // namespace kdt
