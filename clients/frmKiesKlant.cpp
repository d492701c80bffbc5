#include "clients/frmKiesKlant.h"

#include "clients/ui_frmKiesKlant.h"

#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/GridHeaders.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/TextResources.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kdt {

namespace {
// The grid's column header, its size worked out once: the grid asks for it at every layout (as
// rows come and go at a search), and working it out anew measures every caption's text.
class SteadyHeader : public QHeaderView {
public:
    explicit SteadyHeader(const QHeaderView& original)
        : QHeaderView(original.orientation(), original.parentWidget()) {
        setSectionsClickable(original.sectionsClickable());
        setHighlightSections(original.highlightSections());
        setStretchLastSection(original.stretchLastSection());
        setDefaultSectionSize(original.defaultSectionSize());
        setMinimumSectionSize(original.minimumSectionSize());
        setObjectName(original.objectName());
    }
    QSize sizeHint() const override {
        if (!hint_.isValid())
            hint_ = QHeaderView::sizeHint();
        return hint_;
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::LanguageChange)
            hint_ = QSize();
        return QHeaderView::event(event);
    }
    void headerDataChanged(Qt::Orientation orientation, int first, int last) {
        hint_ = QSize();
        QHeaderView::headerDataChanged(orientation, first, last);
    }

private:
    mutable QSize hint_;
};
} // namespace

// ---- dialog ---------------------------------------------------------------------------------

frmKiesKlant::frmKiesKlant(Database& database, QWidget* parent, qint32 onScreen)
    : QDialog(parent), ui_(std::make_unique<Ui::frmKiesKlant>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    lblTitel = ui_->lblTitel;
    grdKlanten = ui_->grdKlanten;
    lblHint = ui_->lblHint;
    lblFilter = ui_->lblFilter;
    cmdCancel = ui_->cmdCancel;
    cmdSelect = ui_->cmdSelect;

    grdKlanten->setHorizontalHeader(new SteadyHeader(*grdKlanten->horizontalHeader()));
    model_ = new ClientChoiceModel(database, this);
    ShowReadFailuresOf(model_, this);
    grdKlanten->setModel(model_);
    placeWholeListBar();
    // The list holds a stretch of the names: scrolled to its top, it reads the names before.
    connect(grdKlanten->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!placing_ && value == grdKlanten->verticalScrollBar()->minimum())
            RunScreenAction([this] { readAbove(); });
    });

    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdSelect, this, [this] { select(); });

    ApplyCaptions(this);
    InstallFieldRules(this);
    bindKeys();
    ScreenExchange.DialogResult = -1;
    model_->refresh(ActiveDatabase);
    grdKlanten->hideColumn(ClientChoiceModel::IDklant);
    grdKlanten->horizontalHeader()->resizeSection(ClientChoiceModel::Naam, 150);
    grdKlanten->horizontalHeader()->resizeSection(ClientChoiceModel::Voornaam, 120);
    grdKlanten->horizontalHeader()->resizeSection(ClientChoiceModel::KlantNummer, 115);
    // The town, the last column, takes what the others leave up to the scroll bar: it starts
    // no wider than its caption and the grid stretches it to the rest.
    grdKlanten->horizontalHeader()->resizeSection(ClientChoiceModel::Gemeente, 0);
    FitColumnsToHeaders(grdKlanten);
    int row = 0;
    if (onScreen > 0)
        RunScreenAction([&] { row = std::max(0, model_->placeAtClient(onScreen)); });
    goToRow(row);
    cmdSelect->setEnabled(model_->rowCount() > 0);
    grdKlanten->setFocus();
}

frmKiesKlant::~frmKiesKlant() = default;

int frmKiesKlant::currentRow() const {
    const QModelIndex current = grdKlanten->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void frmKiesKlant::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    cmdSelect->setEnabled(model_->rowCount() > 0);
}

// Select with Enter (on press) or F10 (on release), Cancel with Escape; every typed character
// goes to the filter and never reaches the grid; Backspace or "." removes one. Other keys
// (arrows, Tab) go on to the grid.
void frmKiesKlant::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_F10, cmdSelect, ScreenKeys::OnRelease);
    keys->bind(Qt::Key_Return, cmdSelect, ScreenKeys::OnPress);
    keys->bind(Qt::Key_Enter, cmdSelect, ScreenKeys::OnPress);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    keys->setOtherKeys([this](QKeyEvent* event, QWidget*) { return typed(event); }, true);
}

bool frmKiesKlant::typed(QKeyEvent* event) {
    const int key = event->key();
    if (ScreenKeys::isEnter(event) || key == Qt::Key_F10)
        return true; // Select is disabled: nothing happens
    if (key == Qt::Key_Backspace) {
        removeLastCharacter();
        return true;
    }
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) {
        // Arrows, Tab and other keys go on to the grid; upwards from the first name held, the
        // names before it are read first.
        if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && currentRow() <= 0)
            readAbove();
        return false;
    }
    const QChar character = text.at(0).toUpper();
    if (character == QLatin1Char('.')) {
        removeLastCharacter();
    } else if (filter_.size() < kFilterLength) {
        filter_ += character;
        lblFilter->setText(filter_);
        search();
    }
    return true;
}

void frmKiesKlant::search() {
    if (model_->rowCount() == 0)
        return;
    const QScopedValueRollback placing(placing_, true);
    model_->setRowsShown(grdKlanten->viewport()->height() /
                         std::max(1, grdKlanten->verticalHeader()->defaultSectionSize()));
    // The first name at or after the typed text: a name typed in full is found itself.
    const int row = model_->firstRowAtOrAfter(filter_);
    goToRow(std::min(row, model_->rowCount() - 1)); // past the end: stay on the last name
}

void frmKiesKlant::removeLastCharacter() {
    if (filter_.isEmpty())
        return;
    filter_.chop(1);
    lblFilter->setText(filter_);
    search(); // an empty filter: the list's first name
}

void frmKiesKlant::goToRow(int row) {
    if (row < 0 || row >= model_->rowCount())
        return;
    const QScopedValueRollback placing(placing_, true);
    const QModelIndex index = model_->index(row, ClientChoiceModel::Naam);
    grdKlanten->setCurrentIndex(index);
    grdKlanten->scrollTo(index, QAbstractItemView::PositionAtTop);
    showPlaceInList();
}

// The grid's own bar knows only the rows held; it stays the grid's (it scrolls them and, at its
// ends, reads on) but hidden, and a bar of the whole list stands in its place.
void frmKiesKlant::placeWholeListBar() {
    grdKlanten->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grdKlanten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrKlanten = new QScrollBar(Qt::Vertical, this);
    scrKlanten->setObjectName(QStringLiteral("scrKlanten"));
    scrKlanten->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    const int at = ui_->layDialog->indexOf(grdKlanten);
    ui_->layDialog->removeWidget(grdKlanten);
    row->addWidget(grdKlanten);
    row->addWidget(scrKlanten);
    ui_->layDialog->insertLayout(at, row, 1);

    connect(grdKlanten->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { showPlaceInList(); });
    connect(grdKlanten->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { showPlaceInList(); });
    connect(scrKlanten, &QScrollBar::actionTriggered, this, [this](int) {
        if (!showingPlace_)
            RunScreenAction([this] { scrollToRank(scrKlanten->sliderPosition()); });
    });
}

void frmKiesKlant::showPlaceInList() {
    if (!scrKlanten)
        return;
    const QScopedValueRollback showing(showingPlace_, true);
    const int shown =
        std::max(1, grdKlanten->viewport()->height() /
                        std::max(1, grdKlanten->verticalHeader()->defaultSectionSize()));
    const qint64 size = model_->listSize();
    // Scrolled by whole rows: the grid's own bar counts the rows held above the top one.
    const int top = grdKlanten->verticalScrollBar()->value();
    scrKlanten->setRange(0, int(std::max<qint64>(0, size - shown)));
    scrKlanten->setPageStep(shown);
    scrKlanten->setSingleStep(1);
    if (!scrKlanten->isSliderDown())
        scrKlanten->setValue(int(model_->firstRowRank() + top));
}

void frmKiesKlant::scrollToRank(qint64 rank) {
    QScrollBar* own = grdKlanten->verticalScrollBar();
    // Just above or below the rows held: a page is read on that side, as the grid's bar does.
    if (rank < model_->firstRowRank() &&
        rank >= model_->firstRowRank() - ClientChoiceModel::kPageSize)
        readAbove();
    qint64 held = rank - model_->firstRowRank();
    if (held > own->maximum() && held < model_->rowCount() + ClientChoiceModel::kPageSize &&
        model_->canFetchMore()) {
        model_->fetchMore();
        grdKlanten->doItemsLayout(); // the grid's bar takes in the rows read
    }
    if (held > own->maximum() && !model_->canFetchMore())
        held = own->maximum(); // the list's end is held: the counted size was a little off
    const QScopedValueRollback placing(placing_, true);
    if (held < 0 || held > own->maximum()) {
        // Far from the rows held: the list is read from there, its first row the current one.
        model_->placeAtRank(rank);
        grdKlanten->setCurrentIndex(model_->index(0, ClientChoiceModel::Naam));
        grdKlanten->doItemsLayout();
        held = 0;
    }
    own->setValue(int(held));
    showPlaceInList();
}

void frmKiesKlant::readAbove() {
    if (model_->atListStart())
        return;
    const QScopedValueRollback placing(placing_, true);
    const int top = grdKlanten->rowAt(0);
    const int added = model_->readBefore();
    if (added > 0)
        grdKlanten->doItemsLayout(); // the grid's bar takes in the rows read
    if (added > 0 && top >= 0)
        grdKlanten->scrollTo(model_->index(top + added, ClientChoiceModel::Naam),
                             QAbstractItemView::PositionAtTop);
}

void frmKiesKlant::select() {
    const int row = currentRow();
    if (row < 0)
        return;
    CurrentClient.id = model_->idAt(row);
    CurrentClient.naam = model_->data(model_->index(row, ClientChoiceModel::Naam)).toString();
    CurrentClient.voornaam =
        model_->data(model_->index(row, ClientChoiceModel::Voornaam)).toString();
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmKiesKlant::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
