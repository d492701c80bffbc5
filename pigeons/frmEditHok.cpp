/*
 * Edits one housing facility in three text fields and writes it back through HousingStore, with
 * ScreenExchange as the channel to the caller. The constructor reads the record once and keeps it
 * in asRead_, and save() hands that copy along with the new texts, so the store can tell that
 * another desk changed the facility in between. When it did, the fresh record replaces both the
 * copy and the fields and the dialog stays open. The caller has to set PassValue1 before it
 * constructs the dialog.
 */
#include "pigeons/frmEditHok.h"
#include "ui_frmEditHok.h"

#include "core/ProgramState.h"
#include "pigeons/store/HousingStore.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace kdt {

frmEditHok::frmEditHok(Database& database, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmEditHok>()), db_(database) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(sizeHint());
    txtHok = {ui_->txtHok_0, ui_->txtHok_1, ui_->txtHok_2};
    cmdCancel = ui_->cmdCancel;
    cmdSave = ui_->cmdSave;
    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdSave, this, [this] { save(); });
    ApplyCaptions(this);
    InstallFieldRules(this);

    auto* keys = new ScreenKeys(this);
    keys->setHome(txtHok[0]);
    keys->bind(Qt::Key_F10, cmdSave, ScreenKeys::OnRelease);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    // Enter moves on to the next field as Tab does.
    keys->setOtherKeys([](QKeyEvent* event, QWidget*) {
        if (!ScreenKeys::isEnter(event))
            return false;
        SendKeyStroke(QLatin1Char('\t'));
        return true;
    });

    // A PassValue1 that is not a number converts to 0. Then asRead_ stays empty, the fields keep
    // their blank start and save() passes id 0 without an earlier record.
    id_ = ScreenExchange.PassValue1.toInt();
    if (id_ > 0)
        asRead_ = HousingStore(db_).housing(id_);
    showHousing();
}

void frmEditHok::showHousing() {
    if (asRead_) {
        txtHok[0]->setText(asRead_->number);
        txtHok[1]->setText(asRead_->afdeling);
        txtHok[2]->setText(asRead_->verdieping);
    }
    txtHok[0]->setFocus();
}

frmEditHok::~frmEditHok() = default;

void frmEditHok::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmEditHok::save() {
    // Trimming serves this test alone: a name of spaces is refused, but the texts go to the store
    // as typed.
    if (txtHok[0]->text().trimmed().isEmpty()) {
        ShowMessage(
            ResText(tr("U need to supply at least a name for the housing facility !"), 2019),
            MsgExclamation, Titles::kDesk);
        txtHok[0]->setFocus();
        return;
    }
    try {
        ScreenExchange.PassValue2 = HousingStore(db_).save(
            {id_, txtHok[0]->text(), txtHok[1]->text(), txtHok[2]->text()}, asRead_);
    } catch (const HousingChanged& changed) {
        // Another desk's change stays: the facility is shown as it is now, to edit anew.
        ShowMessage(ResText(HousingChangedText(), kBuiltInText), MsgExclamation, Titles::kDesk);
        // The next Save has to compare with the record as it is now; with the old copy it would be
        // refused again.
        asRead_ = changed.now;
        showHousing();
        return;
    }
    // Set after the store has returned, so a failed save does not leave a 0 for the caller to act
    // on.
    ScreenExchange.DialogResult = 0;
    accept();
}

// QDialog also ends here when the window is closed, so that way out reports -1 as Cancel does.
void frmEditHok::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
