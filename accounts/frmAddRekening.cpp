#include "accounts/frmAddRekening.h"
#include "ui_frmAddRekening.h"

#include "core/AmountText.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "documents/FixedRowText.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kdt {

namespace {
// A booking code as the list shows it: the code, then its category in the desk's language.
QString shownLabel(const BookingCode& code) {
    if (!code.label.startsWith(code.code))
        return code.label;
    const QString category = code.label.mid(code.code.size()).trimmed();
    return code.code + QLatin1Char(' ') +
           fixedRowText(FixedTable::BookingCode, category, WorkstationLanguage());
}
} // namespace

frmAddRekening::frmAddRekening(Database& database, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmAddRekening>()), store_(database) {
    setModal(true);
    buildControls();
    ApplyCaptions(this);
    InstallFieldRules(this);
    bindKeys();
    // This comes last because it fills fields and the code list that buildControls has to fetch
    // first.
    showEntry();
}

frmAddRekening::~frmAddRekening() = default;

void frmAddRekening::buildControls() {
    ui_->setupUi(this);
    txtAccount = {ui_->txtAccount_0, ui_->txtAccount_1, ui_->txtAccount_2, ui_->txtAccount_3};
    lstCode = ui_->lstCode;
    cmdCancel = ui_->cmdCancel;
    cmdAdd = ui_->cmdAdd;
    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdAdd, this, [this] { save(); });
    // An amount keeps the form it is typed in until it is left; then it shows two decimals.
    for (QLineEdit* amount : {txtAccount[2], txtAccount[3]})
        amount->installEventFilter(this);
}

bool frmAddRekening::eventFilter(QObject* watched, QEvent* event) {
    auto* amount = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusOut && amount &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        amount->setText(twoDecimals(NumberFromText(amount->text())));
    return QDialog::eventFilter(watched, event);
}

void frmAddRekening::showEntry() {
    for (const BookingCode& code : store_.bookingCodes())
        lstCode->addItem(shownLabel(code), code.code);
    entryId_ = ScreenExchange.PassValue1.toInt();
    clientId_ = CurrentClient.id;
    asRead_ = entryId_ == 0 ? std::nullopt : store_.entry(entryId_);
    showFields(asRead_);
}

void frmAddRekening::showFields(const std::optional<AccountEntry>& entry) {
    if (!entry) {
        // An entry removed meanwhile stays that entry: saving it is refused, never turned into
        // a new one. A new entry is dated today.
        txtAccount[0]->setText(shortDate(QDate::currentDate()));
        txtAccount[1]->setText(QStringLiteral(" "));
        txtAccount[2]->setText(twoDecimals(0));
        txtAccount[3]->setText(twoDecimals(0));
        lstCode->setCurrentIndex(lstCode->count() > 0 ? 0 : -1);
    } else {
        txtAccount[0]->setText(shortDate(entry->datum));
        txtAccount[1]->setText(entry->omschrijving);
        txtAccount[2]->setText(twoDecimals(entry->credit));
        txtAccount[3]->setText(twoDecimals(entry->debet));
        lstCode->setCurrentIndex(lstCode->findData(entry->code));
    }
    txtAccount[0]->setFocus();
}

// F10 adds on release; Escape cancels ("Cancel [ESC]" is shown, so it cancels as everywhere
// else); Enter moves on as Tab does.
void frmAddRekening::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_F10, cmdAdd, ScreenKeys::OnRelease);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    keys->setOtherKeys([](QKeyEvent* event, QWidget*) {
        if (!ScreenKeys::isEnter(event))
            return false;
        // The Tab is sent as a keystroke, so Enter follows the same tab order as the Tab key.
        SendKeyStroke(QLatin1Char('\t'));
        return true;
    });
}

void frmAddRekening::save() {
    const QDate date = dateFromText(txtAccount[0]->text());
    if (!date.isValid()) {
        ShowMessage(ResText(tr("A valid date is required !"), 2020), MsgExclamation, Titles::kDesk);
        txtAccount[0]->setFocus();
        return;
    }
    AccountEntry entry;
    entry.id = entryId_;
    entry.clientId = clientId_;
    entry.datum = date;
    entry.omschrijving = txtAccount[1]->text().trimmed();
    entry.credit = NumberFromText(txtAccount[2]->text());
    entry.debet = NumberFromText(txtAccount[3]->text());
    entry.code = lstCode->currentData().toString();
    try {
        savedId_ = store_.save(entry, asRead_);
    } catch (const EntryChanged& changed) {
        // Another desk's payment or change stays: the entry is shown as it is now, to edit anew.
        ShowMessage(ResText(EntryChangedText(), kBuiltInText), MsgExclamation, Titles::kDesk);
        asRead_ = changed.now;
        showFields(asRead_);
        return;
    } catch (const EntryRemoved&) {
        ShowMessage(ResText(EntryRemovedText(), kBuiltInText), MsgExclamation, Titles::kDesk);
        reject();
        return;
    }
    ScreenExchange.DialogResult = 0;
    accept();
}

// Escape, the Cancel button and closing the window all pass through here, so each of them reports
// -1.
void frmAddRekening::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
