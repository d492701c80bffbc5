#include "clients/frmKlanten.h"

#include "clients/CardNumber.h"
#include "clients/ClientModels.h"
#include "clients/frmKlantDatabase.h"
#include "core/ProgramState.h"
#include "ui/ClientChooser.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace kdt {

namespace {
const QString kTitle = QStringLiteral("KDT Subscriptions");
const QColor kViewGrey(224, 224, 224);
const QColor kEditWhite(255, 255, 255);
const QColor kFocusYellow(255, 255, 192);
constexpr int kLanguage = 16;
constexpr int kCardNumber = 18;
constexpr int kBirthDate = 15;
constexpr int kSubscriptionDate = 19;

std::function<void(QWidget*)>& currentPigeonsOpener() {
    static std::function<void(QWidget*)> opener;
    return opener;
}

// A typed date: day/month/year (also with "-", two-digit years 30-99 in the 1900s) or
// year-month-day. Empty gives an invalid date and true; text that is no date gives false.
bool parseTypedDate(const QString& text, QDate* date) {
    *date = QDate();
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return true;
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})[/-](\\d{1,2})[/-](\\d{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(typed);
    if (!match.hasMatch())
        return false;
    int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    int year = match.captured(3).toInt();
    if (match.captured(1).size() == 4) {
        std::swap(day, year);
    } else if (match.captured(3).size() <= 2) {
        year += year < 30 ? 2000 : 1900;
    } else if (match.captured(3).size() == 3) {
        return false;
    }
    *date = QDate(year, month, day);
    return date->isValid();
}

QString dateText(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void setBoxColour(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    box->setPalette(palette);
}

bool plainKey(const QKeyEvent* event) {
    return !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

void frmKlanten::setCurrentPigeonsOpener(std::function<void(QWidget*)> opener) {
    currentPigeonsOpener() = std::move(opener);
}

frmKlanten::frmKlanten(Database& database, QWidget* parent)
    : QWidget(parent), db_(database), store_(database) {
    setObjectName(QStringLiteral("frmKlanten"));
    setFocusPolicy(Qt::ClickFocus);
    buildScreen();
    ApplyCaptions(this);
    InstallFieldRules(this);
    qApp->installEventFilter(this);

    ActiveDatabase = 0;
    representatives_->refresh(db_);
    SetViewMode();
    LoadClientList(ActiveDatabase, 0);
    refreshEnabling();
}

frmKlanten::~frmKlanten() { qApp->removeEventFilter(this); }

// ---- layout ---------------------------------------------------------------------------------

void frmKlanten::buildScreen() {
    lblTitel = new QLabel(QStringLiteral(" CLIENT INFORMATION"), this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setProperty("tag", QStringLiteral("/TL0116 /FT "));
    QFont titleFont = lblTitel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    lblTitel->setFont(titleFont);

    panFields = new QWidget(this);
    panFields->setObjectName(QStringLiteral("panFields"));
    auto* fields = new QGridLayout(panFields);
    fields->addWidget(buildGeneral(), 0, 0, 1, 2);
    fields->addWidget(buildTelephone(), 1, 0);
    fields->addWidget(buildFinance(), 1, 1);
    fields->addWidget(buildMiscellaneous(), 2, 0);
    fields->addWidget(buildRemarks(), 2, 1);
    fields->setRowStretch(3, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(lblTitel);
    top->addStretch(1);
    top->addWidget(buildNavigator());

    auto* layout = new QGridLayout(this);
    layout->addLayout(top, 0, 0, 1, 2);
    layout->addWidget(panFields, 1, 0);
    layout->addWidget(buildButtons(), 1, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
}

QWidget* frmKlanten::addField(int index, const QString& label, int maxLength, const QString& tag,
                              int captionNumber, QWidget* parent, bool multiLine) {
    QWidget* box = nullptr;
    if (multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        if (maxLength > 0)
            connect(edit, &QPlainTextEdit::textChanged, edit, [edit, maxLength] {
                const QString text = edit->toPlainText();
                if (text.size() > maxLength)
                    edit->setPlainText(text.left(maxLength));
            });
        box = edit;
    } else {
        auto* edit = new QLineEdit(parent);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        box = edit;
    }
    box->setObjectName(QStringLiteral("txtKlant_%1").arg(index));
    if (!tag.isEmpty())
        box->setProperty("tag", tag);
    box->installEventFilter(this);
    txtKlant[index] = box;
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, parent);
        caption->setObjectName(QStringLiteral("lblKlant_%1").arg(index));
        if (captionNumber >= 0)
            caption->setProperty("tag", QStringLiteral("/TL%1 /FT ").arg(captionNumber, 4, 10, QLatin1Char('0')));
        caption->setBuddy(box);
        if (auto* form = qobject_cast<QFormLayout*>(parent->layout()))
            form->addRow(caption, box);
    } else if (parent->layout()) {
        parent->layout()->addWidget(box);
    }
    return box;
}

static QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int captionNumber) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setProperty("tag", QStringLiteral("/TL%1 /FT ").arg(captionNumber, 4, 10, QLatin1Char('0')));
    return box;
}

QGroupBox* frmKlanten::buildGeneral() {
    QGroupBox* box = frame(panFields, "fraGeneral", QStringLiteral(" General "), 117);
    auto* grid = new QGridLayout(box);
    auto* left = new QWidget(box);
    auto* right = new QWidget(box);
    auto* leftForm = new QFormLayout(left);
    auto* rightForm = new QFormLayout(right);
    leftForm->setContentsMargins(0, 0, 0, 0);
    rightForm->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);

    addField(0, QStringLiteral(" First Name "), 50, QString(), 118, left);
    addField(1, QStringLiteral(" Last Name "), 60, QStringLiteral("/> "), 121, left);
    addField(2, QStringLiteral(" Adress "), 255, QString(), 122, left);
    addField(3, QStringLiteral(" ZIP Code "), 20, QStringLiteral("/> "), 123, left);
    addField(4, QStringLiteral(" City "), 50, QString(), 127, left);
    addField(5, QStringLiteral(" Province/State "), 50, QString(), 124, left);
    addField(6, QStringLiteral(" Country "), 50, QString(), 125, left);
    addField(7, QStringLiteral(" EMail Adress "), 255, QStringLiteral("/EMAIL "), 126, left);
    static_cast<QLineEdit*>(txtKlant[3])->setAlignment(Qt::AlignCenter);

    auto display = [right, rightForm](const char* name, const QString& label, int caption) {
        auto* field = new QLineEdit(right);
        field->setObjectName(QLatin1String(name));
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = field->font();
        font.setBold(true);
        field->setFont(font);
        QPalette palette = field->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Text, Qt::blue);
        field->setPalette(palette);
        auto* text = new QLabel(label, right);
        text->setProperty("tag", QStringLiteral("/TL%1 /FT ").arg(caption, 4, 10, QLatin1Char('0')));
        rightForm->addRow(text, field);
        return field;
    };
    TxtReferentie = display("TxtReferentie", QStringLiteral(" Ref # "), 119);
    txtNummer = display("txtNummer", QStringLiteral(" Client Number "), 120);
    return box;
}

QGroupBox* frmKlanten::buildTelephone() {
    QGroupBox* box = frame(panFields, "fraTelephone", QStringLiteral(" Telephone "), 128);
    new QFormLayout(box);
    addField(8, QStringLiteral(" Home "), 30, QStringLiteral("/TEL "), 129, box);
    addField(9, QStringLiteral(" Work "), 30, QStringLiteral("/TEL "), 130, box);
    addField(10, QStringLiteral(" Fax "), 30, QStringLiteral("/TEL "), 131, box);
    addField(11, QStringLiteral(" GSM "), 30, QStringLiteral("/TEL "), 132, box);
    return box;
}

QGroupBox* frmKlanten::buildFinance() {
    QGroupBox* box = frame(panFields, "fraFinance", QStringLiteral(" Finance "), 133);
    new QFormLayout(box);
    addField(12, QStringLiteral(" Bank "), 50, QString(), 134, box);
    addField(13, QStringLiteral("Adress "), 255, QString(), 135, box, true);
    addField(14, QStringLiteral(" Account "), 30, QStringLiteral("/REK "), 136, box);
    addField(kCardNumber, QStringLiteral(" Credit Card "), 19, QStringLiteral("/KK "), 137, box);
    txtKlant[13]->setMaximumHeight(60);
    return box;
}

QGroupBox* frmKlanten::buildMiscellaneous() {
    QGroupBox* box = frame(panFields, "fraMiscellanious", QStringLiteral(" Miscellanious "), 140);
    auto* form = new QFormLayout(box);
    addField(kLanguage, QStringLiteral(" Language "), 3, QStringLiteral("/> "), 142, box);
    addField(20, QStringLiteral(" P-Card "), 10, QStringLiteral("/> /NS "), 143, box);
    addField(kBirthDate, QStringLiteral(" DOB "), 10, QStringLiteral("/D "), 144, box);
    addField(kSubscriptionDate, QStringLiteral("  Subscription Date "), 10, QStringLiteral("/D "), 145, box);
    for (int index : {kLanguage, kBirthDate, kSubscriptionDate})
        static_cast<QLineEdit*>(txtKlant[index])->setAlignment(Qt::AlignCenter);

    const QString captions[2] = {QStringLiteral("Advertisement Board"), QStringLiteral("Send Card ")};
    for (int i = 0; i < 2; ++i) {
        chkklant[i] = new QCheckBox(captions[i], box);
        chkklant[i]->setObjectName(QStringLiteral("chkklant_%1").arg(i));
        chkklant[i]->setProperty("tag", QStringLiteral("/TL%1 /FT ").arg(146 + i, 4, 10, QLatin1Char('0')));
        form->addRow(chkklant[i]);
    }
    representatives_ = new RepresentativeModel(this);
    lstVT = new QComboBox(box);
    lstVT->setObjectName(QStringLiteral("lstVT"));
    lstVT->setModel(representatives_);
    lstVT->setModelColumn(RepresentativeModel::Naam);
    auto* caption = new QLabel(QStringLiteral(" Contact "), box);
    caption->setProperty("tag", QStringLiteral("/TL0141 /FT "));
    form->addRow(caption, lstVT);
    return box;
}

QGroupBox* frmKlanten::buildRemarks() {
    QGroupBox* box = frame(panFields, "fraRemarks", QStringLiteral(" Remarks "), 139);
    new QVBoxLayout(box);
    addField(17, QString(), 0, QString(), -1, box, true);
    return box;
}

QWidget* frmKlanten::buildNavigator() {
    dbKlanten = new QWidget(this);
    dbKlanten->setObjectName(QStringLiteral("dbKlanten"));
    auto* row = new QHBoxLayout(dbKlanten);
    row->setContentsMargins(0, 0, 0, 0);
    auto tool = [this, row](const char* name, const QString& text, std::function<int()> target) {
        auto* button = new QToolButton(dbKlanten);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, target] { moveTo(target()); });
    };
    tool("cmdFirst", QStringLiteral("|<"), [] { return 0; });
    tool("cmdPrevious", QStringLiteral("<"), [this] { return row_ - 1; });
    auto* caption = new QLabel(QStringLiteral("Klanten"), dbKlanten);
    caption->setObjectName(QStringLiteral("lblNavigator"));
    caption->setMinimumWidth(120);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShape(QFrame::Panel);
    caption->setFrameShadow(QFrame::Sunken);
    row->addWidget(caption);
    tool("cmdNext", QStringLiteral(">"), [this] { return row_ + 1; });
    tool("cmdLast", QStringLiteral(">|"), [this] { return int(ids_.size()) - 1; });
    return dbKlanten;
}

QPushButton* frmKlanten::addButton(QWidget* panel, const char* name, const QString& caption,
                                   const QString& tag, Qt::Key key) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(QLatin1String(name));
    if (!tag.isEmpty())
        button->setProperty("tag", tag);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(170, 36);
    panel->layout()->addWidget(button);
    keyButtons_.append({key, button});
    return button;
}

QWidget* frmKlanten::buildButtons() {
    auto* buttons = new QWidget(this);
    auto* stack = new QVBoxLayout(buttons);
    stack->setContentsMargins(0, 0, 0, 0);
    panViewMode = new QWidget(buttons);
    panViewMode->setObjectName(QStringLiteral("panViewMode"));
    new QVBoxLayout(panViewMode);
    panEditMode = new QWidget(buttons);
    panEditMode->setObjectName(QStringLiteral("panEditMode"));
    new QVBoxLayout(panEditMode);
    stack->addWidget(panViewMode);
    stack->addWidget(panEditMode);

    cmdNew = addButton(panViewMode, "cmdNew", QStringLiteral("New [F2]"), QStringLiteral("/TL0148 /FT "), Qt::Key_F2);
    cmdEdit = addButton(panViewMode, "cmdEdit", QStringLiteral("Edit [F3]"), QStringLiteral("/TL0149 /FT "), Qt::Key_F3);
    cmdDelete = addButton(panViewMode, "cmdDelete", QStringLiteral("Delete [F4]"), QStringLiteral("/TL0150 /FT "), Qt::Key_F4);
    cmdSearch = addButton(panViewMode, "cmdSearch", QStringLiteral("Search [F7]"), QStringLiteral("/TL0151 /FT "), Qt::Key_F7);
    cmdPigeons = addButton(panViewMode, "cmdPigeons", QStringLiteral("Current Pigeons [F8]"), QStringLiteral("/TL0152 /FT "), Qt::Key_F8);
    cmdTransfer = addButton(panViewMode, "cmdTransfer", QStringLiteral("Transfer [F9]"), QStringLiteral("/TL0153 /FT "), Qt::Key_F9);
    cmdDatabase = addButton(panViewMode, "cmdDatabase", QStringLiteral("Database [F11]"), QStringLiteral("/TL0154 /FT "), Qt::Key_F11);
    cmdClose = addButton(panViewMode, "cmdClose", QStringLiteral("Close [F12]"), QStringLiteral("/TL0155 /FT "), Qt::Key_F12);
    cmdUpdate = addButton(panEditMode, "cmdUpdate", QStringLiteral("Update [F10]"), QString(), Qt::Key_F10);
    cmdCancel = addButton(panEditMode, "cmdCancel", QStringLiteral("Cancel [ESC]"), QString(), Qt::Key_Escape);

    connect(cmdNew, &QPushButton::clicked, this, &frmKlanten::newRecord);
    connect(cmdEdit, &QPushButton::clicked, this, &frmKlanten::editRecord);
    connect(cmdDelete, &QPushButton::clicked, this, &frmKlanten::deleteRecord);
    connect(cmdSearch, &QPushButton::clicked, this, &frmKlanten::searchRecord);
    connect(cmdPigeons, &QPushButton::clicked, this, &frmKlanten::currentPigeons);
    connect(cmdTransfer, &QPushButton::clicked, this, &frmKlanten::transferClient);
    connect(cmdDatabase, &QPushButton::clicked, this, &frmKlanten::chooseDatabase);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmKlanten::updateRecord);
    connect(cmdCancel, &QPushButton::clicked, this, &frmKlanten::cancelEdit);
    return buttons;
}

// ---- fields ---------------------------------------------------------------------------------

QString frmKlanten::fieldText(int index) const {
    if (auto* line = qobject_cast<QLineEdit*>(txtKlant[index]))
        return line->text();
    return static_cast<QPlainTextEdit*>(txtKlant[index])->toPlainText();
}

void frmKlanten::setFieldText(int index, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(txtKlant[index]))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(txtKlant[index])->setPlainText(text);
}

qint32 frmKlanten::currentId() const {
    return row_ >= 0 && row_ < ids_.size() ? ids_.at(row_) : 0;
}

void frmKlanten::showRecord(const ClientRecord* r) {
    const ClientRecord empty;
    const ClientRecord& c = r ? *r : empty;
    const QString texts[21] = {c.voornaam, c.naam, c.adres, c.postcode, c.gemeente, c.provincie,
                               c.land, c.email, c.prive, c.telefoon, c.fax, c.gsm, c.bankNaam,
                               c.bankAdres, c.bankrekening, dateText(c.geboorteDatum), c.taal,
                               c.opmerking,
                               editing_ ? c.kredietKaart : MaskCardNumber(c.kredietKaart),
                               dateText(c.intekening), c.betaalKaart};
    for (int i = 0; i < 21; ++i)
        setFieldText(i, texts[i]);
    chkklant[0]->setChecked(c.reclamebord);
    chkklant[1]->setChecked(c.stuurkaart);
    TxtReferentie->setText(r ? QString::number(c.id) : QString());
    txtNummer->setText(c.klantnummer);
    lstVT->setCurrentIndex(r ? representatives_->rowOf(c.tussenpersoon) : -1);
}

ClientRecord frmKlanten::recordFromScreen() const {
    ClientRecord r = (!isNew_ && current_) ? *current_ : ClientRecord();
    r.kontakt = ActiveDatabase;
    r.voornaam = fieldText(0);
    r.naam = fieldText(1);
    r.adres = fieldText(2);
    r.postcode = fieldText(3);
    r.gemeente = fieldText(4);
    r.provincie = fieldText(5);
    r.land = fieldText(6);
    r.email = fieldText(7);
    r.prive = fieldText(8);
    r.telefoon = fieldText(9);
    r.fax = fieldText(10);
    r.gsm = fieldText(11);
    r.bankNaam = fieldText(12);
    r.bankAdres = fieldText(13);
    r.bankrekening = fieldText(14);
    parseTypedDate(fieldText(kBirthDate), &r.geboorteDatum);
    r.taal = fieldText(kLanguage);
    r.opmerking = fieldText(17);
    r.kredietKaart = fieldText(kCardNumber);
    parseTypedDate(fieldText(kSubscriptionDate), &r.intekening);
    r.betaalKaart = fieldText(20);
    r.reclamebord = chkklant[0]->isChecked();
    r.stuurkaart = chkklant[1]->isChecked();
    r.tussenpersoon = lstVT->currentIndex() >= 0 ? representatives_->idAt(lstVT->currentIndex()) : 0;
    return r;
}

// ---- list and record change -----------------------------------------------------------------

void frmKlanten::LoadClientList(qint32 database, qint32 idKlant) {
    ids_ = store_.clientIds(database);
    int row = ids_.isEmpty() ? -1 : 0;
    if (idKlant > 0 && ids_.contains(idKlant))
        row = int(ids_.indexOf(idKlant));
    row_ = row;
    showCurrentRow();
}

void frmKlanten::moveTo(int row) {
    if (editing_ || ids_.isEmpty())
        return;
    row_ = std::clamp(row, 0, int(ids_.size()) - 1);
    showCurrentRow();
}

void frmKlanten::showCurrentRow() {
    current_.reset();
    if (row_ >= 0)
        current_ = store_.read(ids_.at(row_));
    showRecord(current_ ? &*current_ : nullptr);
}

// ---- modes ----------------------------------------------------------------------------------

void frmKlanten::paintBoxes(bool editMode) {
    for (int i = 0; i < 21; ++i)
        if (!editMode)
            setBoxColour(txtKlant[i], kViewGrey);
        else if (i != kLanguage)
            setBoxColour(txtKlant[i], txtKlant[i]->hasFocus() ? kFocusYellow : kEditWhite);
}

void frmKlanten::SetEditMode() {
    panViewMode->hide();
    panEditMode->show();
    panFields->setEnabled(true);
    dbKlanten->setEnabled(false);
    paintBoxes(true);
}

void frmKlanten::SetViewMode() {
    panFields->setEnabled(false);
    panEditMode->hide();
    panViewMode->show();
    dbKlanten->setEnabled(true);
    paintBoxes(false);
    refreshEnabling();
}

void frmKlanten::refreshEnabling() {
    const bool any = !ids_.isEmpty();
    cmdEdit->setEnabled(any);
    cmdDelete->setEnabled(any);
    cmdTransfer->setEnabled(any && ActiveDatabase == 1);
    const QString title = ActiveDatabase == 1 ? QStringLiteral("CONTACT INFORMATION")
                                              : QStringLiteral("CLIENT INFORMATION");
    lblTitel->setText(title);
    setWindowTitle(title);
}

void frmKlanten::leaveFieldsWithoutFocus() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused))
        setFocus();
}

int frmKlanten::warn(const QString& message) {
    return ShowMessage(message, MsgExclamation, kTitle);
}

void frmKlanten::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshEnabling();
}

void frmKlanten::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshEnabling();
}

// ---- keys and focus -------------------------------------------------------------------------

bool frmKlanten::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        for (QWidget* box : txtKlant)
            if (watched == box)
                handleFocus(box, type == QEvent::FocusIn);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || (receiver != this && !isAncestorOf(receiver)))
        return false;
    return handleKey(receiver, static_cast<QKeyEvent*>(event));
}

void frmKlanten::handleFocus(QWidget* box, bool gained) {
    if (editing_ && box != nullptr)
        setBoxColour(box, gained ? kFocusYellow : kEditWhite);
}

// The screen's keys come before the focused control: a button's key acts on release while its
// panel is shown and it is enabled; its press is swallowed so the control never sees it.
bool frmKlanten::handleKey(QWidget*, QKeyEvent* event) {
    if (!plainKey(event))
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    const int key = event->key();
    if (editing_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (press)
            SendKeyStroke(QLatin1Char('\t'));
        return true;
    }
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        if (editing_)
            return false;
        if (!press && !event->isAutoRepeat())
            moveTo(row_ + (key == Qt::Key_PageUp ? -1 : 1));
        return true;
    }
    for (const auto& [buttonKey, button] : keyButtons_) {
        if (buttonKey != key || !button->isVisibleTo(this) || !button->isEnabled())
            continue;
        if (!press && !event->isAutoRepeat())
            button->click();
        return true;
    }
    return false;
}

// ---- actions --------------------------------------------------------------------------------

void frmKlanten::newRecord() {
    CurrentClient.id = currentId();
    isNew_ = true;
    editing_ = true;
    SetEditMode();
    const QString language = ClientRecord().taal;
    showRecord(nullptr);
    setFieldText(kLanguage, language);
    lstVT->setCurrentIndex(representatives_->rowCount() > 0 ? 0 : -1);
    txtKlant[0]->setFocus();
}

void frmKlanten::editRecord() {
    if (!current_)
        return;
    CurrentClient.id = current_->id;
    isNew_ = false;
    editing_ = true;
    SetEditMode();
    setFieldText(kCardNumber, current_->kredietKaart);
    txtKlant[0]->setFocus();
}

void frmKlanten::updateRecord() {
    if (fieldText(1).trimmed().isEmpty()) {
        warn(ResText(QStringLiteral("The name of the client is mandatory !"), 2027));
        txtKlant[1]->setFocus();
        return;
    }
    QDate date;
    if (!parseTypedDate(fieldText(kBirthDate), &date)) {
        warn(ResText(QStringLiteral("Invalid date of birth entered !"), 2028));
        txtKlant[kBirthDate]->setFocus();
        return;
    }
    if (!parseTypedDate(fieldText(kSubscriptionDate), &date)) {
        warn(ResText(QStringLiteral("A valid date is required !"), 2020));
        txtKlant[kSubscriptionDate]->setFocus();
        return;
    }
    setFieldText(kCardNumber, RegroupCardNumber(fieldText(kCardNumber)));
    ClientRecord record = recordFromScreen();
    try {
        store_.save(record, isNew_);
    } catch (const DbError& e) {
        warn(e.message()); // nothing was kept; the edit stays open
        return;
    }
    editing_ = false;
    isNew_ = false;
    LoadClientList(ActiveDatabase, record.id);
    SetViewMode();
    leaveFieldsWithoutFocus();
}

void frmKlanten::cancelEdit() {
    editing_ = false;
    isNew_ = false;
    LoadClientList(ActiveDatabase, CurrentClient.id);
    SetViewMode();
    leaveFieldsWithoutFocus();
}

void frmKlanten::deleteRecord() {
    const qint32 id = currentId();
    if (id <= 0)
        return;
    const int answer = ShowMessage(
        ResText(QStringLiteral("Delete currently selected client from the database ?"), 2042),
        MsgYesNo | MsgQuestion, kTitle);
    if (answer == MsgYes) {
        try {
            store_.remove(id);
            LoadClientList(ActiveDatabase, 0);
        } catch (const DbError&) {
            warn(ResText(QStringLiteral("The selected client cannot be removed from the database !"), 2025) +
                 QStringLiteral("\r\r") +
                 ResText(QStringLiteral("There is still data connected to the client ..."), 2026));
        }
    }
    refreshEnabling();
    leaveFieldsWithoutFocus();
}

void frmKlanten::searchRecord() {
    if (ChooseClient(this) == -1 || ids_.isEmpty())
        return;
    moveTo(std::max<int>(0, int(ids_.indexOf(CurrentClient.id))));
}

void frmKlanten::currentPigeons() {
    if (!current_)
        return;
    ScreenExchange.PassValue1 = current_->id;
    if (currentPigeonsOpener())
        currentPigeonsOpener()(this);
}

void frmKlanten::transferClient() {
    const qint32 id = currentId();
    if (id <= 0)
        return;
    if (store_.isOpenElsewhere(id)) {
        warn(ResText(QStringLiteral("The client is being serviced at another workstation !"), 2029) +
             QStringLiteral("\r\r") + ResText(QStringLiteral("Try again later ..."), 2030));
        return;
    }
    if (ShowMessage(ResText(QStringLiteral("Transfer contact to clients?"), 2043),
                    MsgYesNo | MsgQuestion, kTitle) != MsgYes)
        return;
    try {
        store_.transferToClients(id);
    } catch (const DbError& e) {
        warn(e.message());
        return;
    }
    LoadClientList(ActiveDatabase, 0);
    refreshEnabling();
}

void frmKlanten::chooseDatabase() {
    frmKlantDatabase dialog(this);
    dialog.exec();
    if (ScreenExchange.DialogResult != -1) {
        ActiveDatabase = ScreenExchange.PassValue2.toInt();
        LoadClientList(ActiveDatabase, 0);
    }
    refreshEnabling();
    leaveFieldsWithoutFocus();
}

} // namespace kdt
