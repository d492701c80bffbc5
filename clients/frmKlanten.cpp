/*
 * Shows one client or contact at a time and lets the desk browse, add, edit, delete, transfer and
 * search them, and issue or revoke portal codes. Three members belong together: ids_ holds the
 * ordered ids, row_ the place in it and current_ the record last read from the store for that row.
 * LoadClientList and moveTo set row_, and showCurrentRow then reads the record and fills the
 * boxes. An edit sets editing_ and isNew_ before SetEditMode; saving or cancelling clears them,
 * reloads the list and only then returns to view mode. Choices made in the dialogs come back
 * through ScreenExchange and CurrentClient, which are read right after a dialog closes.
 */
#include "clients/frmKlanten.h"

#include "clients/ClientChooser.h"
#include "clients/ClientModels.h"
#include "clients/frmKlantDatabase.h"
#include "clients/store/CardNumber.h"
#include "clients/ui_frmKlanten.h"

#include "clients/store/PortalAccessStore.h"
#include "core/AmountText.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "documents/PortalSlip.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/Printing.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace kdt {

namespace {
const QColor kViewGrey(224, 224, 224);
const QColor kEditWhite(255, 255, 255);
const QColor kFocusYellow(255, 255, 192);
// These are positions in txtKlant. They must agree with the order of the texts in showRecord and
// the reads in recordFromScreen: position 16 is the language in all three places, so moving a box
// means changing them together.
constexpr int kLanguage = 16;
constexpr int kCardNumber = 18;
constexpr int kBirthDate = 15;
constexpr int kSubscriptionDate = 19;

// The opener lives in a function-local static, so it is built at the first call and can be set
// before a screen exists. Until one is set it is empty, and currentPigeons tests for that.
std::function<void(QWidget*)>& currentPigeonsOpener() {
    static std::function<void(QWidget*)> opener;
    return opener;
}

// A "/D " box that is empty or holds a date.
bool emptyOrDate(const QString& text) {
    return text.trimmed().isEmpty() || dateFromText(text).isValid();
}

void setBoxColour(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    // The Disabled group is coloured too, because in view mode the boxes sit in a disabled panel
    // and would otherwise keep the style's own background.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

void frmKlanten::setCurrentPigeonsOpener(std::function<void(QWidget*)> opener) {
    currentPigeonsOpener() = std::move(opener);
}

// buildScreen comes first because it creates the models used by the calls after it. The
// representatives are read before the clients, since showing a record looks up its
// representative's row.
frmKlanten::frmKlanten(Database& database, QWidget* parent)
    : QWidget(parent), db_(database), store_(database), documentPrinter_(DocumentPrinter),
      ui_(std::make_unique<Ui::frmKlanten>()) {
    setObjectName(QStringLiteral("frmKlanten"));
    setFocusPolicy(Qt::ClickFocus);
    buildScreen();
    ApplyCaptions(this);
    InstallFieldRules(this);
    bindKeys();

    // The screen opens on the clients; the chooser is handed the list shown (ActiveDatabase).
    kontakt_ = 0;
    ActiveDatabase = kontakt_;
    representatives_->refresh(db_);
    SetViewMode();
    LoadClientList(kontakt_, 0);
    // SetViewMode ran while the list was still empty and so disabled the buttons that need a
    // record; this second call sees the rows now loaded.
    refreshEnabling();
}

frmKlanten::~frmKlanten() = default;

// ---- layout ---------------------------------------------------------------------------------

void frmKlanten::buildScreen() {
    ui_->setupUi(this);
    // The 21 boxes are found by name, txtKlant_0 to txtKlant_20, and the number in the name
    // becomes the index. A form lacking one of them would fail on the next line, as the pointer is
    // used without a test.
    for (int i = 0; i < 21; ++i) {
        txtKlant[i] = findChild<QWidget*>(QStringLiteral("txtKlant_%1").arg(i));
        txtKlant[i]->installEventFilter(this);
    }
    chkklant[0] = ui_->chkklant_0;
    chkklant[1] = ui_->chkklant_1;
    TxtReferentie = ui_->TxtReferentie;
    txtNummer = ui_->txtNummer;
    lstVT = ui_->lstVT;
    lblTitel = ui_->lblTitel;
    lblStatus = ui_->lblStatus;
    panFields = ui_->panFields;
    panViewMode = ui_->panViewMode;
    panEditMode = ui_->panEditMode;
    dbKlanten = ui_->dbKlanten;
    // The record navigator's built-in caption is Dutch; a language of the desk gives its own.
    if (!WorkstationLanguage().isEmpty())
        ui_->lblNavigator->setText(tr("Clients"));

    // In view mode the field panel is disabled but the record must stay readable.
    QPalette readable = panFields->palette();
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    panFields->setPalette(readable);

    // The bank address has several lines and a limit of its own.
    auto* bankAddress = ui_->txtKlant_13;
    // Setting the shortened text fires textChanged again, but that second pass finds exactly 255
    // characters and stops. A pasted text of 300 characters is thus cut once, to its first 255.
    connect(bankAddress, &QPlainTextEdit::textChanged, bankAddress, [bankAddress] {
        constexpr int kBankAddressLength = 255;
        const QString text = bankAddress->toPlainText();
        if (text.size() > kBankAddressLength)
            bankAddress->setPlainText(text.left(kBankAddressLength));
    });

    representatives_ = new RepresentativeModel(this);
    ids_ = new ClientIdList(this);
    ShowReadFailuresOf(ids_, this);
    lstVT->setModel(representatives_);
    lstVT->setModelColumn(RepresentativeModel::Naam);

    ConnectAction(ui_->cmdFirst, this, [this] { moveTo(0); });
    ConnectAction(ui_->cmdPrevious, this, [this] { moveTo(row_ - 1); });
    ConnectAction(ui_->cmdNext, this, [this] { moveTo(row_ + 1); });
    ConnectAction(ui_->cmdLast, this, [this] {
        // The list is read a page at a time, so rowCount() counts only the rows read so far.
        // Without reading the rest first, this button would stop at the end of the last page read.
        ids_->fetchAll();
        moveTo(ids_->rowCount() - 1);
    });

    ConnectAction(ui_->cmdNew, this, [this] { newRecord(); });
    ConnectAction(ui_->cmdEdit, this, [this] { editRecord(); });
    ConnectAction(ui_->cmdDelete, this, [this] { deleteRecord(); });
    ConnectAction(ui_->cmdSearch, this, [this] { searchRecord(); });
    ConnectAction(ui_->cmdPigeons, this, [this] { currentPigeons(); });
    ConnectAction(ui_->cmdTransfer, this, [this] { transferClient(); });
    ConnectAction(ui_->cmdDatabase, this, [this] { chooseDatabase(); });
    ConnectAction(ui_->cmdPortalCode, this, [this] { issuePortalCode(); });
    ConnectAction(ui_->cmdRevokePortalCode, this, [this] { revokePortalCode(); });
    ConnectAction(ui_->cmdClose, this, [this] { close(); });
    ConnectAction(ui_->cmdUpdate, this, [this] { updateRecord(); });
    ConnectAction(ui_->cmdCancel, this, [this] { cancelEdit(); });
}

// ---- fields ---------------------------------------------------------------------------------

QString frmKlanten::fieldText(int index) const {
    // A box is either a QLineEdit or a QPlainTextEdit. Whatever is not the first is cast to the
    // second without a check, so another kind of widget in txtKlant needs a branch here and in
    // setFieldText.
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

int frmKlanten::rowCount() const {
    return ids_->rowCount();
}

// Returns 0 when no row is shown, which deleteRecord and transferClient take as nothing to do and
// LoadClientList as no particular client.
qint32 frmKlanten::currentId() const {
    return row_ >= 0 && row_ < ids_->rowCount() ? ids_->idAt(row_) : 0;
}

// A null record empties the screen through a default ClientRecord. The card number is masked
// unless editing_ is set, so the flag must have its new value before this is called.
void frmKlanten::showRecord(const ClientRecord* r) {
    const ClientRecord empty;
    const ClientRecord& c = r ? *r : empty;
    const QString texts[21] = {c.voornaam,
                               c.naam,
                               c.adres,
                               c.postcode,
                               c.gemeente,
                               c.provincie,
                               c.land,
                               c.email,
                               c.prive,
                               c.telefoon,
                               c.fax,
                               c.gsm,
                               c.bankNaam,
                               c.bankAdres,
                               c.bankrekening,
                               shortDate(c.geboorteDatum),
                               c.taal,
                               c.opmerking,
                               editing_ ? c.kredietKaart : MaskCardNumber(c.kredietKaart),
                               shortDate(c.intekening),
                               c.betaalKaart};
    for (int i = 0; i < 21; ++i)
        setFieldText(i, texts[i]);
    chkklant[0]->setChecked(c.reclamebord);
    chkklant[1]->setChecked(c.stuurkaart);
    TxtReferentie->setText(r ? QString::number(c.id) : QString());
    txtNummer->setText(c.klantnummer);
    // A representative that is not in the list gives row -1, which leaves the combo box without a
    // selection.
    lstVT->setCurrentIndex(r ? representatives_->rowOf(c.tussenpersoon) : -1);
}

ClientRecord frmKlanten::recordFromScreen() const {
    // An edited record starts as a copy of current_, so values without an input here, such as the
    // id, survive the save. A new one starts from the defaults, even though current_ may still
    // hold the client shown before.
    ClientRecord r = (!isNew_ && current_) ? *current_ : ClientRecord();
    r.kontakt = kontakt_;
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
    // A text that is no date becomes an invalid date just as an empty box does; updateRecord
    // therefore refuses such texts before it calls this.
    r.geboorteDatum = dateFromText(fieldText(kBirthDate));
    r.taal = fieldText(kLanguage);
    r.opmerking = fieldText(17);
    // The box is read as it stands, and in view mode it holds the masked number. This method is
    // therefore only for use during an edit.
    r.kredietKaart = fieldText(kCardNumber);
    r.intekening = dateFromText(fieldText(kSubscriptionDate));
    r.betaalKaart = fieldText(20);
    r.reclamebord = chkklant[0]->isChecked();
    r.stuurkaart = chkklant[1]->isChecked();
    r.tussenpersoon =
        lstVT->currentIndex() >= 0 ? representatives_->idAt(lstVT->currentIndex()) : 0;
    return r;
}

// ---- list and record change -----------------------------------------------------------------

void frmKlanten::LoadClientList(qint32 database, qint32 idKlant) {
    // Rereads the list and shows the asked client. An id of 0, or one the list does not hold,
    // falls back to the first row; an empty list gives row_ -1 and an empty screen.
    ids_->refresh(db_, database);
    const int found = idKlant > 0 ? ids_->rowOf(idKlant) : -1;
    row_ = found >= 0 ? found : (ids_->rowCount() > 0 ? 0 : -1);
    showCurrentRow();
}

void frmKlanten::moveTo(int row) {
    // During an edit the row stays put, so the typed text is not overwritten and the save still
    // belongs to the record shown.
    if (editing_ || ids_->rowCount() == 0)
        return;
    // Both ends are clamped. Past the end, reach gives the last row; Previous on row 0 asks for
    // -1, which max turns back into 0.
    row_ = std::max(0, ids_->reach(row));
    showCurrentRow();
}

void frmKlanten::showCurrentRow() {
    // The old record is dropped before the read. Should the read throw, or the row be gone,
    // current_ stays empty and the actions that test it do nothing instead of working on the
    // previous client.
    current_.reset();
    if (row_ >= 0)
        current_ = store_.read(ids_->idAt(row_));
    showRecord(current_ ? &*current_ : nullptr);
}

// ---- modes ----------------------------------------------------------------------------------

void frmKlanten::paintBoxes(bool editMode) {
    // View mode greys every box. Edit mode skips the language box, which keeps its grey, and gives
    // yellow to the box that has the focus at this moment; later focus changes are painted by
    // eventFilter.
    for (int i = 0; i < 21; ++i)
        if (!editMode)
            setBoxColour(txtKlant[i], kViewGrey);
        else if (i != kLanguage)
            setBoxColour(txtKlant[i], txtKlant[i]->hasFocus() ? kFocusYellow : kEditWhite);
}

// The caller has set editing_ already. The panel is enabled here before the caller moves the
// focus, since a disabled box cannot take it, and the navigator is disabled so the record stays
// the same.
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

// Works from the list and kontakt_ alone, so it must run again after either changes. With contacts
// on show (kontakt_ 1) Transfer is available and the portal buttons are not; with clients (0) it
// is the reverse.
void frmKlanten::refreshEnabling() {
    const bool any = ids_->rowCount() > 0;
    ui_->cmdEdit->setEnabled(any);
    ui_->cmdDelete->setEnabled(any);
    ui_->cmdTransfer->setEnabled(any && kontakt_ == 1);
    // Portal codes are for clients: a contact has no pigeons to see.
    ui_->cmdPortalCode->setEnabled(any && kontakt_ == 0);
    ui_->cmdRevokePortalCode->setEnabled(any && kontakt_ == 0);
    const QString title = kontakt_ == 1 ? tr("CONTACT INFORMATION") : tr("CLIENT INFORMATION");
    lblTitel->setText(title);
    setWindowTitle(title);
}

void frmKlanten::focusScreen() {
    // No field keeps the focus, but the screen does: its keys work on without a click. (Left to
    // itself, the focus of a disabled field wanders off, to the menu beneath or nowhere.)
    if (isVisible())
        setFocus();
}

int frmKlanten::warn(const QString& message) {
    return ShowMessage(message, MsgExclamation, Titles::kDesk);
}

void frmKlanten::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshEnabling();
}

void frmKlanten::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; the second test
    // keeps the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshEnabling();
}

// ---- keys and focus -------------------------------------------------------------------------

bool frmKlanten::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut)
        for (QWidget* box : txtKlant)
            if (watched == box && editing_)
                setBoxColour(box, type == QEvent::FocusIn ? kFocusYellow : kEditWhite);
    // False lets the event go on to the box, which still has to handle its own focus.
    return false;
}

// The screen's keys come before the focused control and act on release: a button's key while
// its panel is shown and the button is enabled, PageUp and PageDown in view mode. Enter moves on
// as Tab does while editing.
void frmKlanten::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(this);
    const std::pair<int, QPushButton*> buttons[] = {
        {Qt::Key_F2, ui_->cmdNew},        {Qt::Key_F3, ui_->cmdEdit},
        {Qt::Key_F4, ui_->cmdDelete},     {Qt::Key_F7, ui_->cmdSearch},
        {Qt::Key_F8, ui_->cmdPigeons},    {Qt::Key_F9, ui_->cmdTransfer},
        {Qt::Key_F11, ui_->cmdDatabase},  {Qt::Key_F12, ui_->cmdClose},
        {Qt::Key_F10, ui_->cmdUpdate},    {Qt::Key_Escape, ui_->cmdCancel},
        {Qt::Key_F5, ui_->cmdPortalCode}, {Qt::Key_F6, ui_->cmdRevokePortalCode}};
    for (const auto& [key, button] : buttons)
        keys->bind(key, button, ScreenKeys::OnRelease);
    const auto viewing = [this] { return !editing_; };
    keys->bind(
        Qt::Key_PageUp, ScreenKeys::OnRelease, [this] { moveTo(row_ - 1); }, viewing);
    keys->bind(
        Qt::Key_PageDown, ScreenKeys::OnRelease, [this] { moveTo(row_ + 1); }, viewing);
    keys->setOtherKeys([this](QKeyEvent* event, QWidget*) {
        if (!editing_ || !ScreenKeys::isEnter(event))
            return false;
        // Enter is replaced by a Tab keystroke, and returning true keeps the Enter itself from the
        // focused box.
        SendKeyStroke(QLatin1Char('\t'));
        return true;
    });
}

// ---- actions --------------------------------------------------------------------------------

void frmKlanten::newRecord() {
    CurrentClient.id = currentId();
    // Remembered so that cancelEdit can return to this client. It is 0 when the list is empty,
    // which makes the reload take its fallback.
    shownBeforeEdit_ = CurrentClient.id;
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
    // The edit starts from the row as it is now; its save must still find it so.
    showCurrentRow();
    // The fresh read found nothing, so the client was removed since the list was read. The list is
    // read again and no edit begins.
    if (!current_) {
        LoadClientList(ActiveDatabase, 0);
        refreshEnabling();
        return;
    }
    CurrentClient.id = current_->id;
    shownBeforeEdit_ = CurrentClient.id;
    isNew_ = false;
    editing_ = true;
    SetEditMode();
    // showCurrentRow ran before editing_ was set and put the masked number in the box. The full
    // number must replace it, or the save would store the mask.
    setFieldText(kCardNumber, current_->kredietKaart);
    txtKlant[0]->setFocus();
}

void frmKlanten::updateRecord() {
    // The checks run in this order and stop at the first failure, with the edit still open and,
    // for a wrong field, the focus in its box. Nothing is written until all have passed.
    if (fieldText(1).trimmed().isEmpty()) {
        warn(ResText(tr("The name of the client is mandatory !"), 2027));
        txtKlant[1]->setFocus();
        return;
    }
    if (!emptyOrDate(fieldText(kBirthDate))) {
        warn(ResText(tr("Invalid date of birth entered !"), 2028));
        txtKlant[kBirthDate]->setFocus();
        return;
    }
    if (!emptyOrDate(fieldText(kSubscriptionDate))) {
        warn(ResText(tr("A valid date is required !"), 2020));
        txtKlant[kSubscriptionDate]->setFocus();
        return;
    }
    if (isNew_ && !newPersonConfirmed()) {
        txtKlant[1]->setFocus();
        return;
    }
    // The regrouped number goes back into the box before recordFromScreen reads the boxes, so the
    // number saved is the one displayed.
    setFieldText(kCardNumber, RegroupCardNumber(fieldText(kCardNumber)));
    ClientRecord record = recordFromScreen();
    try {
        // current_ goes along as the row the edit started from, which is what another desk's
        // change is measured against.
        store_.save(record, isNew_, current_);
    } catch (const ClientChanged&) {
        // Another desk's change stays: the row is shown as it is now.
        warn(ResText(ClientChangedText(), kBuiltInText));
        editing_ = false;
        isNew_ = false;
        LoadClientList(ActiveDatabase, record.id);
        SetViewMode();
        focusScreen();
        return;
    } catch (const ClientRemoved& removed) {
        warn(removed.message()); // nothing was kept; the edit stays open
        return;
    }
    // Clearing editing_ comes before the reload, because showRecord masks the card number only
    // when it is false. An exception not caught above skips these lines, so the typed text stays
    // on screen for another try.
    editing_ = false;
    isNew_ = false;
    LoadClientList(kontakt_, record.id);
    SetViewMode();
    focusScreen();
}

// Looks for a stored person with the same name, first name and postcode and asks whether to add
// this one anyway. No match counts as agreement; any answer but Yes returns the user to the open
// edit.
bool frmKlanten::newPersonConfirmed() {
    // A failed look-up is told by the action's wrapper; the edit stays open.
    const std::optional<ClientRecord> same =
        store_.samePerson(fieldText(1), fieldText(0), fieldText(3));
    if (!same)
        return true;
    const QString who = (same->naam + QLatin1Char(' ') + same->voornaam).trimmed();
    // A match without a number is described by its kind instead: kontakt 0 reads as a client
    // without number, any other value as a contact.
    const QString number =
        same->klantnummer.trimmed().isEmpty()
            ? (same->kontakt == 0 ? tr("a client without number") : tr("a contact"))
            : same->klantnummer.trimmed();
    return ShowMessage(
               tr("%1, postcode %2, is already in the database (%3, %4).")
                       .arg(who, same->postcode.trimmed(), number, same->gemeente.trimmed()) +
                   QStringLiteral("\r\r") + tr("Add this person once more?"),
               MsgYesNo | MsgQuestion, Titles::kDesk) == MsgYes;
}

// The reload reads the record from the store again, which throws away the typed text and brings
// back the client shown before, also after a cancelled new record.
void frmKlanten::cancelEdit() {
    editing_ = false;
    isNew_ = false;
    LoadClientList(kontakt_, shownBeforeEdit_);
    SetViewMode();
    focusScreen();
}

void frmKlanten::deleteRecord() {
    const qint32 id = currentId();
    if (id <= 0)
        return;
    const int answer =
        ShowMessage(ResText(tr("Delete currently selected client from the database ?"), 2042),
                    MsgYesNo | MsgQuestion, Titles::kDesk);
    if (answer == MsgYes) {
        try {
            store_.remove(id);
            // The removed id is no longer there to return to, so the list reopens at its first
            // row.
            LoadClientList(kontakt_, 0);
        } catch (const DbError&) {
            warn(ResText(tr("The selected client cannot be removed from the database !"), 2025) +
                 QStringLiteral("\r\r") +
                 ResText(tr("There is still data connected to the client ..."), 2026));
        }
    }
    refreshEnabling();
    focusScreen();
}

void frmKlanten::searchRecord() {
    // The chooser takes its list from ActiveDatabase, so it has to match the list on this screen
    // before the chooser opens.
    ActiveDatabase = kontakt_;
    if (ChooseClient(this, current_ ? current_->id : 0) == -1)
        return;
    // The chooser's result, taken as it closes. A client added at another desk since this screen
    // read its list is not in it yet: read it again rather than show another client.
    const qint32 chosen = CurrentClient.id;
    if (ids_->rowOf(chosen) < 0)
        LoadClientList(kontakt_, chosen);
    if (ids_->rowCount() == 0)
        return;
    // After a reload the row is looked up anew. A client that is still not found gives -1, which
    // becomes the first row.
    moveTo(std::max(0, ids_->rowOf(chosen)));
}

void frmKlanten::currentPigeons() {
    if (!current_)
        return;
    // The id is passed through PassValue1, so it is stored before the opener runs.
    ScreenExchange.PassValue1 = current_->id;
    if (currentPigeonsOpener())
        currentPigeonsOpener()(this);
}

QString frmKlanten::fullName(const ClientRecord& record) {
    // The outer trim removes the joining blank when one of the two names is empty.
    return (record.voornaam.trimmed() + QLatin1Char(' ') + record.naam.trimmed()).trimmed();
}

void frmKlanten::transferClient() {
    const qint32 id = currentId();
    if (id <= 0)
        return;
    if (store_.isOpenElsewhere(id)) {
        warn(ResText(tr("The client is being serviced at another workstation !"), 2029) +
             QStringLiteral("\r\r") + ResText(tr("Try again later ..."), 2030));
        return;
    }
    if (ShowMessage(ResText(tr("Transfer contact to clients?"), 2043), MsgYesNo | MsgQuestion,
                    Titles::kDesk) != MsgYes)
        return;
    // The name is taken now because the reload further down replaces current_ with the first
    // remaining contact.
    const QString name = current_ ? fullName(*current_) : QString();
    const QString number = store_.transferToClients(id);
    // The record leaves the contacts on show: its new number is told here.
    lblStatus->setText(tr("%1 is a client now, with client number %2.").arg(name, number));
    LoadClientList(kontakt_, 0);
    refreshEnabling();
}

// Issues a new portal code for the client (replacing a valid one after a question) and prints
// the slip that hands it over. The code is shown on the slip alone: when the slip is neither
// printed nor saved, the code nobody has seen is revoked again.
void frmKlanten::issuePortalCode() {
    if (!current_ || kontakt_ != 0)
        return;
    const PrintRoute route = PrintRouteSetting();
    // When the printer cannot be selected the current one is cleared, so the test below does not
    // find one chosen for an earlier document. The PDF and preview routes go on without a printer.
    if (!SelectPrinter(documentPrinter_))
        ClearCurrentPrinter();
    // Without the printer no code is issued, so the client's old code keeps working.
    if (route == PrintRoute::Printer && !CurrentPrinter()) {
        warn(tr("The document printer is not available !"));
        focusScreen();
        return;
    }
    PortalAccessStore access(db_);
    // The question is asked only when a valid code would be lost. Declining leaves that code as it
    // was, since nothing has been issued yet.
    if (access.HasValidCode(current_->id) &&
        ShowMessage(tr("The client has a portal code already. A new code replaces it: the old "
                       "one stops working at once.\r\rIssue a new portal code?"),
                    MsgYesNo | MsgQuestion, Titles::kDesk) != MsgYes) {
        focusScreen();
        return;
    }
    // An earlier success message would otherwise remain beside a failure reported below.
    lblStatus->clear();
    PortalSlip slip;
    slip.name =
        (current_->naam.trimmed() + QLatin1Char(' ') + current_->voornaam.trimmed()).trimmed();
    slip.address = Settings::value(QStringLiteral("Portaal"), QStringLiteral("Adres"),
                                   QStringLiteral("http://127.0.0.1:8080/"));
    // The slip is for the client, so its language follows the client's record and not the desk's
    // setting.
    slip.language = LanguageForTaal(current_->taal);
    // From here the old code is replaced, before the slip is printed. A failed print therefore
    // ends with no valid code at all, as the warnings below tell the user.
    slip.code = access.IssueCode(current_->id);
    QueueOutcome queue;
    if (!PrintDocument(PortalSlipRequest(slip), route, this, &queue)) {
        access.RevokeCodes(current_->id);
        // The printer's name and reason are quoted only on the printer route; the other routes get
        // a message without them.
        if (route == PrintRoute::Printer)
            warn(tr("The printer \"%1\" did not print the portal code slip: %2.\r\rThe new code "
                    "was revoked again: the client has no valid portal code now. Press Portal "
                    "Code to issue and print another one.")
                     .arg(queue.printer, queue.reason));
        else
            warn(tr("The portal code slip was not printed, so the new code was revoked again: "
                    "the client has no valid portal code now. Press Portal Code to issue and "
                    "print another one."));
    } else if (queue.state == QueueOutcome::Waiting) {
        // A waiting slip counts as a success: it will still come out of the printer, so its code
        // must not be revoked.
        ShowMessage(tr("The portal code slip waits in the queue of the printer \"%1\": %2. It is "
                       "printed when the printer goes on again; the new code is valid.")
                        .arg(queue.printer, queue.reason),
                    MsgInformation, Titles::kDesk);
    } else {
        const QString done =
            route == PrintRoute::Pdf
                ? tr("The portal code slip of %1 is saved: the new code works from now on.")
            : route == PrintRoute::Preview
                ? tr("The portal code slip of %1 is printed or saved: the new code works from "
                     "now on.")
                : tr("The portal code slip of %1 is printed: the new code works from now on.");
        // The status line names the client as the desk's other status lines do, first name
        // first; the slip itself writes the last name first.
        lblStatus->setText(done.arg(fullName(*current_)));
    }
    focusScreen();
}

void frmKlanten::revokePortalCode() {
    if (!current_ || kontakt_ != 0)
        return;
    PortalAccessStore access(db_);
    // Without a valid code there is nothing to confirm, so the user is told that instead of being
    // asked.
    if (!access.HasValidCode(current_->id)) {
        ShowMessage(tr("The client has no valid portal code."), MsgInformation, Titles::kDesk);
    } else if (ShowMessage(tr("Revoke the client's portal code? It stops working at once."),
                           MsgYesNo | MsgQuestion, Titles::kDesk) == MsgYes) {
        access.RevokeCodes(current_->id);
    }
    focusScreen();
}

void frmKlanten::chooseDatabase() {
    frmKlantDatabase dialog(this);
    dialog.exec();
    // The dialog reports through ScreenExchange, and PassValue2 is read only when it was not
    // cancelled. Choosing 1 sets both kontakt_ and ActiveDatabase to 1 before the contacts are
    // loaded from their first row.
    if (ScreenExchange.DialogResult != -1) {
        kontakt_ = ScreenExchange.PassValue2.toInt();
        ActiveDatabase = kontakt_;
        LoadClientList(kontakt_, 0);
    }
    // The title and the buttons depend on kontakt_ and on the number of rows, so this follows the
    // reload.
    refreshEnabling();
    focusScreen();
}

} // namespace kdt
