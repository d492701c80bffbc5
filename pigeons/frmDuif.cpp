/*
 * Takes a new pigeon from a modal form and hands it on through shared program state. The
 * constructor connects the controls and loads the lists before it presets the choices, since a
 * preset can only select a loaded row. Add runs checksPass, copies the fields into a slot and
 * opens the antenna dialog; NewPigeon and a DialogResult of 0 are set only when that dialog is
 * accepted. Otherwise the form stays open with what was entered.
 */
#include "pigeons/frmDuif.h"
#include "ui_frmDuif.h"

#include "core/AmountText.h"
#include "core/Database.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "documents/FixedRowText.h"
#include "pigeons/store/PigeonStore.h"
#include "pigeons/store/RaceCategories.h"
#include "transponders/frmELBadge.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kdt {

namespace {
// Places in txtDuif; they must match the order in which the constructor fills it from txtDuif_0 to
// txtDuif_4.
constexpr int kCountry = 0;
constexpr int kBadge = 1;
constexpr int kName = 2;
constexpr int kBirth = 3;
constexpr int kYear = 4;
// A row id, looked up in the list's item data, not a position in the list.
constexpr qint32 kPresetSex = 3;
// A choice's row as stored, beside the text shown in the desk's language.
constexpr int kStoredName = Qt::UserRole + 1;

void addStoredChoice(QComboBox* list, const QString& shown, qint32 id, const QString& stored) {
    // The id goes into Qt::UserRole, which currentData() reads by default, so the stored name
    // needs a role of its own.
    list->addItem(shown, id);
    list->setItemData(list->count() - 1, stored, kStoredName);
}

void refuse(const QString& text, int number, QLineEdit* field) {
    ShowMessage(ResText(text, number), MsgExclamation, Titles::kDesk);
    field->setFocus();
}
} // namespace

frmDuif::frmDuif(QWidget* parent) : frmDuif(Database::current(), parent) {}

frmDuif::frmDuif(Database& database, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmDuif>()), db_(database) {
    ui_->setupUi(this);
    // Leaves a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(size());
    txtDuif = {ui_->txtDuif_0, ui_->txtDuif_1, ui_->txtDuif_2, ui_->txtDuif_3, ui_->txtDuif_4};
    lstGeslacht = ui_->lstGeslacht;
    lstKleur = ui_->lstKleur;
    chkRace = {ui_->chkRace_0, ui_->chkRace_1, ui_->chkRace_2, ui_->chkRace_3, ui_->chkRace_4};
    cmdAdd = ui_->cmdAdd;
    cmdCancel = ui_->cmdCancel;
    ConnectAction(cmdAdd, this, [this] { addPigeon(); });
    ConnectAction(cmdCancel, this, [this] { reject(); });
    InstallRaceRule(chkRace);
    InstallFieldRules(this);
    ApplyCaptions(this);
    bindKeys();
    loadLists();

    // Two digits, as checksPass demands: 2031 gives "31".
    txtDuif[kYear]->setText(QDate::currentDate().toString(QStringLiteral("yy")));
    // Sets the boxes without running the click rule. KDT Choice alone is the state that rule keeps
    // while no distance is checked.
    ShowRaceValue(chkRace, RaceCategories::KdtChoice);
    presetChoices();
    txtDuif[kCountry]->setFocus();
}

frmDuif::~frmDuif() = default;

void frmDuif::loadLists() {
    PigeonStore store(db_);
    const QString language = WorkstationLanguage();
    for (const auto& [id, name] : store.sexes())
        addStoredChoice(lstGeslacht, fixedRowText(FixedTable::Sex, name, language), id, name);
    for (const auto& [id, name] : store.colours())
        addStoredChoice(lstKleur, fixedRowText(FixedTable::Colour, name, language), id, name);
}

// A new pigeon starts with the preset sex and the first colour.
void frmDuif::presetChoices() {
    // findData gives -1 when no row has the preset id; the first row is chosen then, or nothing in
    // an empty list.
    const int sex = lstGeslacht->findData(kPresetSex);
    lstGeslacht->setCurrentIndex(sex >= 0 ? sex : (lstGeslacht->count() > 0 ? 0 : -1));
    lstKleur->setCurrentIndex(lstKleur->count() > 0 ? 0 : -1);
}

void frmDuif::bindKeys() {
    auto* keys = new ScreenKeys(this);
    keys->setHome(txtDuif[kCountry]);
    keys->bind(Qt::Key_F10, cmdAdd, ScreenKeys::OnPress);
    keys->setOtherKeys([](QKeyEvent* event, QWidget*) {
        if (!ScreenKeys::isEnter(event))
            return false;
        // Enter is turned into a Tab, so it moves on to the next field.
        SendKeyStroke(QLatin1Char('\t'));
        return true;
    });
}

// Stops at the first failure, so the clerk gets one message at a time. The form's own fields come
// first, then the database, then the opener's list.
bool frmDuif::checksPass() {
    const QString country = txtDuif[kCountry]->text().trimmed();
    const QString badge = txtDuif[kBadge]->text().trimmed();
    const QString birth = txtDuif[kBirth]->text().trimmed();
    if (badge.isEmpty()) {
        refuse(tr("Badge of the pigeon is mandatory !"), 2006, txtDuif[kBadge]);
        return false;
    }
    if (txtDuif[kYear]->text().trimmed().size() != 2) {
        refuse(tr("A 2 digit year of the pigeon's badge is mandatory"), 2007, txtDuif[kYear]);
        return false;
    }
    // The date of birth may stay empty; it is checked only when something was entered.
    if (!birth.isEmpty() && !dateFromText(birth).isValid()) {
        refuse(tr("Invalid date of birth entered !"), 2008, txtDuif[kBirth]);
        return false;
    }
    if (PigeonStore(db_).isStored(country, badge)) {
        refuse(tr("This pigeon is already present in the database !"), 2009, txtDuif[kBadge]);
        return false;
    }
    // The opener need not set this check, and calling an empty std::function would throw.
    if (pigeonListed_ && pigeonListed_(country, badge)) {
        refuse(tr("This pigeon has already been subscribed !"), 2010, txtDuif[kBadge]);
        return false;
    }
    return true;
}

void frmDuif::addPigeon() {
    if (!checksPass())
        return;
    NewPigeonSlot pigeon;
    pigeon.raceCategories = RaceValue(chkRace);
    pigeon.year = txtDuif[kYear]->text().trimmed();
    pigeon.countryCode = txtDuif[kCountry]->text().trimmed();
    pigeon.badge = txtDuif[kBadge]->text().trimmed();
    pigeon.name = txtDuif[kName]->text().trimmed();
    // Colour and sex are taken as stored, not as shown, so the record does not depend on the
    // desk's language.
    pigeon.colour = lstKleur->currentData(kStoredName).toString();
    pigeon.sex = lstGeslacht->currentData(kStoredName).toString();
    pigeon.dateOfBirth = txtDuif[kBirth]->text().trimmed();
    pigeon.colourId = lstKleur->currentData().toInt();
    pigeon.sexId = lstGeslacht->currentData().toInt();

    // Emptied first, so that a code left by an earlier screen cannot be taken for this pigeon's
    // transponder.
    ScreenExchange.PassValue2 = QVariant();
    frmELBadge antenna(db_, this);
    antenna.setTransponderInList([this](const QString& code) {
        return transponderListed_ ? transponderListed_(code) : std::optional<TransponderHolder>();
    });
    if (antenna.exec() != QDialog::Accepted || ScreenExchange.DialogResult == -1)
        return;
    pigeon.transponderCode = ScreenExchange.PassValue2.toString();
    // Set before accept(), so the pigeon is ready when the opener's exec() returns.
    NewPigeon = pigeon;
    ScreenExchange.DialogResult = 0;
    accept();
}

// Overridden so that the opener finds -1 whichever way the dialog is rejected, by the button or by
// QDialog itself.
void frmDuif::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
