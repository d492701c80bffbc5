#include "subscribing/frmsubscribing.h"

#include "core/ProgramState.h"
#include "subscribing/frmELBadgeIn.h"
#include "subscribing/frmQuick.h"
#include "clients/ClientChooser.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"
#include "ui/frmDralen.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace kdt {

namespace {
const QString kTitle = QStringLiteral("Subscriptions");

// Positions and sizes are designed in twips, 15 to a pixel.
int px(int twips) {
    return twips / 15;
}

QLabel* styledLabel(QWidget* parent, const QString& text, int points, bool bold,
                    const QColor& colour) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

const QColor kDarkBlue(0, 0, 192);
const QColor kRed(255, 0, 0);
} // namespace

frmsubscribing::frmsubscribing(Database& database, QWidget* parent)
    : QWidget(parent), store_(database) {
    setObjectName(QStringLiteral("frmsubscribing"));
    buildMenu();
    buildEntryPanel();
    buildScanPanel();
    LayoutScreen();
}

frmsubscribing::~frmsubscribing() = default;

void frmsubscribing::buildMenu() {
    SSMenu = new QWidget(this);
    SSMenu->setObjectName(QStringLiteral("SSMenu"));
    const char* captions[8] = {
        "Enter Ringnumbers", "Scan El. Rings",     "Find Fancier", "Exit Ringnumber Entry",
        "Find Pigeon",       "Exit El. Ring Scan", "Settings",     "Exit"};
    for (int i = 0; i < 8; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), SSMenu);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(false);
    }
    connect(Command1[0], &QPushButton::clicked, this, &frmsubscribing::StartRingEntry);
    connect(Command1[1], &QPushButton::clicked, this, &frmsubscribing::StartRingScan);
    // Find Fancier sets the fancier only: the labels and the grid stay as they are.
    connect(Command1[2], &QPushButton::clicked, this, [this] { ChooseClient(this); });
    connect(Command1[3], &QPushButton::clicked, this, &frmsubscribing::ShowMainMenu);
    connect(Command1[4], &QPushButton::clicked, this, [this] {
        if (pigeonFinder_)
            pigeonFinder_(this);
        else
            ChoosePigeon(store_, this);
    });
    connect(Command1[5], &QPushButton::clicked, this, &frmsubscribing::ShowMainMenu);
    connect(Command1[6], &QPushButton::clicked, this, [this] {
        frmDralen dialog(this);
        dialog.exec();
    });
    connect(Command1[7], &QPushButton::clicked, this, &QWidget::close);
}

void frmsubscribing::buildEntryPanel() {
    SSFedRings = new QWidget(this);
    SSFedRings->setObjectName(QStringLiteral("SSFedRings"));
    auto* title =
        styledLabel(SSFedRings, QStringLiteral("Entering Fed. Bandnumbers"), 18, true, kDarkBlue);
    title->move(px(100), px(100));
    const char* captions[5] = {"Name : ", "Adress : ", "Zip : ", "City : ", "Country : "};
    // Zip and city share a line.
    const int lineOf[5] = {0, 1, 2, 2, 3};
    const int leftOf[5] = {100, 100, 100, 3000, 100};
    for (int i = 0; i < 5; ++i) {
        auto* caption =
            styledLabel(SSFedRings, QString::fromLatin1(captions[i]), 12, true, Qt::black);
        caption->setObjectName(QStringLiteral("FedFix_%1").arg(i));
        caption->move(px(leftOf[i]), px(700 + 400 * lineOf[i]));
        FedVar[i] = styledLabel(SSFedRings, QString(), 12, true, kRed);
        FedVar[i]->setObjectName(QStringLiteral("FedVar_%1").arg(i));
        FedVar[i]->setGeometry(px(leftOf[i] + 1300), px(700 + 400 * lineOf[i]), px(4000), px(350));
    }
    FlexRings = new QTableWidget(SSFedRings);
    FlexRings->setObjectName(QStringLiteral("FlexRings"));
    FlexRings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexRings->setSelectionMode(QAbstractItemView::SingleSelection);
    FlexRings->setSelectionBehavior(QAbstractItemView::SelectItems);
    FlexRings->setTabKeyNavigation(false);
    FlexRings->verticalHeader()->hide();
    FlexRings->installEventFilter(this);
    connect(FlexRings, &QTableWidget::currentCellChanged, this,
            [this](int, int, int previousRow, int previousCol) {
                if (previousRow >= 0 && previousCol >= 0)
                    ProcessLeftCell(previousRow + 1, previousCol);
            });

    const char* buttons[3] = {"Save Ringnumbers", "Clear Ringnumbers", "Find Next Fancier"};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(QString::fromLatin1(buttons[i]), SSFedRings);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        Command2[i]->setAutoDefault(false);
    }
    connect(Command2[0], &QPushButton::clicked, this, &frmsubscribing::saveClicked);
    connect(Command2[1], &QPushButton::clicked, this, &frmsubscribing::ResetRingGrid);
    connect(Command2[2], &QPushButton::clicked, this, &frmsubscribing::findNextFancier);
}

void frmsubscribing::buildScanPanel() {
    SSScanRings = new QWidget(this);
    SSScanRings->setObjectName(QStringLiteral("SSScanRings"));
    auto* title = styledLabel(SSScanRings, QStringLiteral("Linking El. Ring to Fed. bandnumber"),
                              18, true, kDarkBlue);
    title->move(px(100), px(100));
    const char* captions[6] = {
        "Fancier  : ", "Country  : ", "Fed. Band : ", "El. ring : ", "Color : ", "Sexe : "};
    for (int i = 0; i < 6; ++i) {
        auto* caption =
            styledLabel(SSScanRings, QString::fromLatin1(captions[i]), 12, true, Qt::black);
        caption->setObjectName(QStringLiteral("ScanFix_%1").arg(i));
        caption->move(px(100), px(700 + 450 * i));
    }
    for (int i = 0; i < 4; ++i) {
        ScanVar[i] = styledLabel(SSScanRings, QString(), 12, true, kRed);
        ScanVar[i]->setObjectName(QStringLiteral("ScanVar_%1").arg(i));
        ScanVar[i]->setGeometry(px(1900), px(700 + 450 * i), px(5000), px(350));
    }
    Kleur = new QComboBox(SSScanRings);
    Kleur->setObjectName(QStringLiteral("Kleur"));
    Kleur->setGeometry(px(1900), px(700 + 450 * 4), px(3000), px(350));
    Sex = new QComboBox(SSScanRings);
    Sex->setObjectName(QStringLiteral("Sex"));
    Sex->setGeometry(px(1900), px(700 + 450 * 5), px(3000), px(350));
    Label1 = styledLabel(SSScanRings, QString(), 14, false, kRed);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(px(100), px(700 + 450 * 6 + 200), px(5000), px(450));

    const char* buttons[3] = {"Scan El. Ring", "Save Ringcombination", "Find Next Fed. Band"};
    for (int i = 0; i < 3; ++i) {
        Command3[i] = new QPushButton(QString::fromLatin1(buttons[i]), SSScanRings);
        Command3[i]->setObjectName(QStringLiteral("Command3_%1").arg(i));
        Command3[i]->setAutoDefault(false);
    }
    connect(Command3[0], &QPushButton::clicked, this, &frmsubscribing::scanRing);
    connect(Command3[1], &QPushButton::clicked, this, &frmsubscribing::saveCombination);
    connect(Command3[2], &QPushButton::clicked, this, &frmsubscribing::findNextBand);
}

void frmsubscribing::LayoutScreen() {
    const int width = 15360;
    const int height = 10000;
    setWindowTitle(QStringLiteral("Subscribing pigeons"));
    setGeometry(0, 0, px(width), px(height));
    ShowMainMenu();
    const int menuWidth = 2500;
    SSMenu->setGeometry(px(width - menuWidth - 200), px(200), px(menuWidth), px(height - 800));
    for (QWidget* panel : {SSFedRings, SSScanRings})
        panel->setGeometry(px(100), px(200), px(width - menuWidth - 400), px(height - 800));
    for (int i = 0; i < 8; ++i) {
        Command1[i]->setGeometry(px(100), px(100 + 1150 * i), px(menuWidth - 200), px(1000));
        if (i > 0)
            setTabOrder(Command1[i - 1], Command1[i]);
    }
    ResetRingGrid();
    ResetScanPanel();
}

void frmsubscribing::ShowMainMenu() {
    for (int i = 0; i < 8; ++i)
        Command1[i]->setEnabled(i < 2 || i > 5);
    SSFedRings->hide();
    SSScanRings->hide();
}

void frmsubscribing::StartRingEntry() {
    SSScanRings->hide();
    SSFedRings->show();
    for (int i = 0; i < 7; ++i)
        Command1[i]->setEnabled(i >= 1 && i <= 3);
    for (QLabel* label : FedVar)
        label->clear();
    FlexRings->setFocus();
}

void frmsubscribing::StartRingScan() {
    SSFedRings->hide();
    SSScanRings->show();
    for (int i = 0; i < 7; ++i)
        Command1[i]->setEnabled(i == 0 || i == 4 || i == 5);
    ResetScanPanel();
}

// ---- band-number entry -----------------------------------------------------------------------

QString frmsubscribing::cell(int row, int col) const {
    const QTableWidgetItem* item = FlexRings->item(row - 1, col);
    return item ? item->text() : QString();
}

void frmsubscribing::setCell(int row, int col, const QString& text) {
    QTableWidgetItem* item = FlexRings->item(row - 1, col);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(col < 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        FlexRings->setItem(row - 1, col, item);
    }
    item->setText(text);
}

int frmsubscribing::lastRow() const {
    return FlexRings->rowCount();
}

void frmsubscribing::ResetRingGrid() {
    const QSignalBlocker blocker(FlexRings);
    FlexRings->clear();
    FlexRings->setColumnCount(4);
    FlexRings->setRowCount(1);
    for (int col = 0; col < 4; ++col)
        setCell(1, col, QString());
    FlexRings->setHorizontalHeaderLabels({QStringLiteral("Fed."), QStringLiteral("Year"),
                                          QStringLiteral("Bandnumber"),
                                          QStringLiteral("Full Bandnumber")});
    const int widths[4] = {1000, 1000, 2890, 3000};
    for (int col = 0; col < 4; ++col)
        FlexRings->setColumnWidth(col, px(widths[col]));
    FlexRings->setCurrentCell(0, 0);
    const int rowHeight = FlexRings->horizontalHeader()->height();
    FlexRings->setGeometry(px(100), px(2500), px(8240), 20 * rowHeight + px(100));
    const int panelWidth = SSFedRings->width();
    for (int i = 0; i < 3; ++i)
        Command2[i]->setGeometry(panelWidth - px(3000), Command1[2]->y() + px(1150 * i), px(2800),
                                 px(1000));
}

void frmsubscribing::ShowFancier() {
    FedVar[0]->setText(CurrentClient.naam + QLatin1Char(' ') + CurrentClient.voornaam);
    FedVar[1]->setText(CurrentClient.adres);
    FedVar[2]->setText(CurrentClient.postcode);
    FedVar[3]->setText(CurrentClient.gemeente);
    FedVar[4]->setText(CurrentClient.land);
}

bool frmsubscribing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FlexRings && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool frmsubscribing::gridKey(QKeyEvent* event) {
    if (CurrentClient.id == 0)
        return true;
    const int row = FlexRings->currentRow() + 1;
    const int col = FlexRings->currentColumn();
    if (row < 1 || col < 0)
        return false;
    const QString text = event->text();
    const bool character = !text.isEmpty() && text.at(0).unicode() >= 32;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool backspace = event->key() == Qt::Key_Backspace;
    if (col == 3)
        return enter || backspace || character;
    if (enter) {
        enterPressed(row, col);
        return true;
    }
    if (backspace) {
        setCell(row, col, cell(row, col).chopped(cell(row, col).isEmpty() ? 0 : 1));
        return true;
    }
    if (!character)
        return false;
    QChar typed = text.at(0);
    static const QString rules[3] = {QString(), QStringLiteral("/N "), QStringLiteral("/D ")};
    if (FieldRules(cell(row, col), rules[col], typed, 0) && !typed.isNull())
        setCell(row, col, (cell(row, col) + typed).left(10).toUpper());
    return true;
}

void frmsubscribing::enterPressed(int row, int col) {
    ProcessLeftCell(row, col);
    if (cell(row, 2).isEmpty())
        return;
    if (row == lastRow()) {
        FlexRings->setRowCount(row + 1);
        for (int c = 0; c < 4; ++c)
            setCell(row + 1, c, QString());
    }
    // Moving processes the cell left a second time.
    FlexRings->setCurrentCell(row, col);
    FlexRings->scrollToItem(FlexRings->item(row, col), QAbstractItemView::PositionAtTop);
}

void frmsubscribing::ProcessLeftCell(int row, int col) {
    if (CurrentClient.id == 0 || row < 1 || row > lastRow())
        return;
    switch (col) {
    case 0: {
        QString text = cell(row, 0);
        if (text.size() > 3)
            text = text.right(3);
        if (text.isEmpty())
            text = row == 1 ? QStringLiteral("   ") : cell(row - 1, 0);
        setCell(row, 0, text);
        break;
    }
    case 1: {
        QString text = cell(row, 1);
        if (text.size() > 2)
            text = text.right(2);
        if (text.size() < 2)
            text = row == 1 ? QStringLiteral("%1")
                                  .arg(QDate::currentDate().year(), 4, 10, QLatin1Char('0'))
                                  .right(2)
                            : cell(row - 1, 1);
        setCell(row, 1, text);
        break;
    }
    case 2:
        if (!cell(row, 3).isEmpty() && row > 1) {
            if (cell(row, 0).isEmpty())
                setCell(row, 0, cell(row - 1, 0));
            if (cell(row, 1).isEmpty())
                setCell(row, 1, cell(row - 1, 1));
        }
        if (!cell(row, 2).isEmpty()) {
            setCell(row, 3,
                    cell(row, 0) + QLatin1Char('-') + cell(row, 1) + QLatin1Char('-') +
                        cell(row, 2));
            CheckDuplicateRing(row);
        }
        break;
    default:
        break;
    }
}

void frmsubscribing::CheckDuplicateRing(int row) {
    const QString full = cell(row, 3);
    for (int other = 1; other <= lastRow(); ++other) {
        if (other != row && cell(other, 3) == full)
            ShowMessage(QStringLiteral("Pigeon %1 already entered").arg(full), MsgExclamation,
                        kTitle);
    }
    try {
        if (store_.ringInDatabase(CurrentClient.id, full))
            ShowMessage(QStringLiteral("Pigeon %1 already in database").arg(full), MsgExclamation,
                        kTitle);
    } catch (const DbError& error) {
        ShowMessage(error.message(), MsgCritical, kTitle);
    }
}

bool frmsubscribing::SaveRingNumbers() {
    QList<RingRow> rows;
    for (int row = 1; row <= lastRow(); ++row)
        rows.append({cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3)});
    try {
        store_.saveRingNumbers(CurrentClient.id, rows);
        return true;
    } catch (const DbError& error) {
        // Nothing was stored: the grid stays for another try.
        ShowMessage(error.message(), MsgCritical, kTitle);
        return false;
    }
}

void frmsubscribing::saveClicked() {
    // The grid takes no band numbers without a fancier, so there is nothing to store.
    if (CurrentClient.id == 0)
        return;
    // The cell being typed in counts, as if it were left.
    ProcessLeftCell(FlexRings->currentRow() + 1, FlexRings->currentColumn());
    if (!SaveRingNumbers())
        return;
    PrintRingList();
    CurrentClient.id = 0;
    ResetRingGrid();
}

void frmsubscribing::findNextFancier() {
    ChooseClient(this);
    ResetRingGrid();
    if (CurrentClient.id > 0) {
        if (const std::optional<Fancier> fancier = store_.fancier(CurrentClient.id)) {
            CurrentClient.adres = fancier->adres;
            CurrentClient.postcode = fancier->postcode;
            CurrentClient.gemeente = fancier->gemeente;
            CurrentClient.land = fancier->land;
        }
    }
    ShowFancier();
    FlexRings->setFocus();
}

void frmsubscribing::PrintRingListCopy(PrintJob& job, const QStringList& heading,
                                       const QStringList& fullNumbers, const QString& printedAt) {
    const QString arial = QStringLiteral("Arial");
    auto frame = [&](int) {
        PrintTextAt(job, 10, 10, QStringLiteral("Subscribing Pigeons"), false, true, false, 18,
                    arial, AlignLeftAt);
        PrintTextAt(job, 10, 25, heading.value(0), false, false, false, 12, arial, AlignLeftAt);
        PrintTextAt(job, 190, 25, printedAt, false, false, false, 12, arial, AlignRightAt);
        PrintTextAt(job, 10, 30, heading.value(1), false, false, false, 12, arial, AlignLeftAt);
        PrintTextAt(job, 10, 35, heading.value(2) + QStringLiteral("  ") + heading.value(3), false,
                    false, false, 12, arial, AlignLeftAt);
        PrintTextAt(job, 10, 40, heading.value(4), false, false, false, 12, arial, AlignLeftAt);
    };
    PageLines lines(job, 45, 5, job.height() - 25, frame);
    lines.begin();
    for (const QString& number : fullNumbers) {
        const double y = lines.next();
        PrintTextAt(job, 10, y, number, false, false, false, 12, arial, AlignLeftAt);
    }
}

void frmsubscribing::PrintRingList() {
    if (cell(1, 2).trimmed().isEmpty())
        return;
    QStringList heading;
    for (QLabel* label : FedVar)
        heading.append(label->text());
    QStringList numbers;
    for (int row = 1; row <= lastRow(); ++row)
        numbers.append(cell(row, 3));
    const QString printedAt =
        QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    PrintRequest request;
    request.title = QStringLiteral("Subscribing Pigeons");
    request.pdfName = QStringLiteral("Subscribing Pigeons %1.pdf").arg(heading.value(0));
    request.messageTitle = kTitle;
    request.copies = 2;
    request.printCopy = [heading, numbers, printedAt](PrintJob& job) {
        PrintRingListCopy(job, heading, numbers, printedAt);
    };
    if (listPrinter_) {
        listPrinter_(request);
        return;
    }
    const PrintRoute route = PrintRouteSetting();
    if (route == PrintRoute::Printer && !SelectDefaultPrinter()) {
        ShowMessage(QStringLiteral("There is no default printer: the list was not printed."),
                    MsgExclamation, kTitle);
        return;
    }
    PrintDocument(request, route, this);
}

// ---- ring linking ----------------------------------------------------------------------------

void frmsubscribing::fillChoices(QComboBox* box, const QList<Choice>& choices) {
    box->clear();
    for (const Choice& choice : choices)
        box->addItem(choice.name, choice.id);
    box->setCurrentIndex(-1);
}

void frmsubscribing::selectValue(QComboBox* box, qint32 id) {
    box->setCurrentIndex(box->findData(id));
}

void frmsubscribing::ResetScanPanel() {
    const int panelWidth = SSScanRings->width();
    for (int i = 0; i < 3; ++i)
        Command3[i]->setGeometry(panelWidth - px(3000), Command1[2]->y() + px(1150 * i), px(2800),
                                 px(1000));
    for (QLabel* label : ScanVar)
        label->clear();
    try {
        fillChoices(Kleur, store_.colours());
        fillChoices(Sex, store_.sexes());
    } catch (const DbError& error) {
        ShowMessage(error.message(), MsgCritical, kTitle);
    }
    Label1->clear();
    CurrentPigeonId = 0;
}

void frmsubscribing::findNextBand() {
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
    CurrentClient.id = pigeon->idEigenaar;
    ScanVar[2]->setText(pigeon->ringcompleet);
    ScanVar[3]->setText(pigeon->elCode);
    selectValue(Kleur, pigeon->idKleur);
    selectValue(Sex, pigeon->idGeslacht);
    if (pigeon->idEigenaar > 0)
        ShowScanFancier();
}

void frmsubscribing::ShowScanFancier() {
    if (const std::optional<ScanFancier> owner = store_.scanFancier(CurrentClient.id)) {
        ScanVar[0]->setText(owner->fancier);
        ScanVar[1]->setText(owner->country);
    }
}

void frmsubscribing::scanRing() {
    if (CurrentPigeonId <= 0)
        return;
    QString scanned = ScanVar[3]->text().trimmed();
    scanned = scanner_ ? scanner_(this, scanned) : ScanTransponder(this, scanned);
    if (scanned.isEmpty())
        return;
    ScanVar[3]->setText(scanned.trimmed());
    ShowTransponderCounts();
}

void frmsubscribing::ShowTransponderCounts() {
    Label1->setText(store_.transponderCounts(CurrentClient.id).text());
}

void frmsubscribing::SaveRingCombination() {
    if (CurrentPigeonId <= 0)
        return;
    const qint32 kleur = Kleur->currentIndex() >= 0 ? Kleur->currentData().toInt() : 0;
    const qint32 sex = Sex->currentIndex() >= 0 ? Sex->currentData().toInt() : 0;
    try {
        if (store_.saveRingCombination(CurrentPigeonId, kleur, sex, ScanVar[3]->text()) ==
            BandStore::SaveResult::CodeTaken)
            ShowMessage(QStringLiteral("Another pigeon carries the transponder code %1 by now: "
                                       "nothing was saved.")
                            .arg(ScanVar[3]->text().trimmed()),
                        MsgExclamation, kTitle);
    } catch (const DbError& error) {
        ShowMessage(error.message(), MsgCritical, kTitle);
    }
}

void frmsubscribing::saveCombination() {
    SaveRingCombination();
    ResetScanPanel();
}

} // namespace kdt
