/*
 * Lets the user pick a status and give a transponder code, by antenna or keyboard, and hands both
 * back through ScreenExchange. The base dialog runs the reading and calls the overrides here when
 * it starts, fails or yields a code. No stored or listed check is installed, since the code wanted
 * is one a pigeon already carries, so a well-formed code goes straight to codeTaken().
 */
#include "transponders/frmReuse.h"

#include "core/Database.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "documents/FixedRowText.h"
#include "transponders/store/TransponderStore.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui_frmReuse.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kdt {

namespace {} // namespace

frmReuse::frmReuse(QWidget* parent)
    : AntennaDialog({Antenna::reuse(), Titles::kDesk, false}, parent),
      ui_(std::make_unique<Ui::frmReuse>()) {
    build();
    InstallFieldRules(this);
    ApplyCaptions(this);
    fillStatusList();
}

frmReuse::~frmReuse() = default;

void frmReuse::build() {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    setFixedSize(size());
    lblReuse[0] = ui_->lblReuse_0;
    lblReuse[1] = ui_->lblReuse_1;
    lblReuse[2] = ui_->lblReuse_2;
    lstStatus = ui_->lstStatus;
    txtBadge = ui_->txtBadge;
    panScan = ui_->panScan;
    attachCodeBox(txtBadge);
}

void frmReuse::fillStatusList() {
    // The item data is the status value handed back. freeTransponder() writes a status from 0 up,
    // so the -1 of this entry, selected at first, leaves the pigeon's status alone.
    lstStatus->addItem(tr("NO CHANGE OF THE STATUS"), -1);
    for (const TransponderStore::Status& status : TransponderStore(Database::current()).statuses())
        lstStatus->addItem(
            fixedRowText(FixedTable::Status, status.name, WorkstationLanguage()).toUpper(),
            status.id);
    lstStatus->setCurrentIndex(0);
}

void frmReuse::readingStarts() {
    // A leftover text of eight characters would end the new wait at once, as the base stops
    // waiting at that length.
    txtBadge->clear();
    panScan->setText(tr("Scanning for transponder ..."));
}

void frmReuse::portUnusable(const QString& status) {
    // The text stays in the panel after the message box has closed; a typed code is still taken
    // without the port.
    panScan->setText(status);
}

void frmReuse::replyDropped() {
    ShowMessage(ResText(tr("Invalid transponder or no transponder found !"), 2024), MsgExclamation,
                Titles::kDesk);
    readAgain(); // the dialog is active again once the message has gone
}

// A whole code typed is taken at its eighth character, so Enter never ends the dialog: it says what
// the dialog waits for and puts the keyboard in the code box.
void frmReuse::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        AntennaDialog::keyPressEvent(e);
        return;
    }
    ShowMessage(tr("A transponder code has 8 characters, digits 0 to 9 and letters A to F.\r\r"
                   "Place the transponder in the registration antenna, or type its code in the "
                   "code box (Tab from the status list)."),
                MsgInformation, Titles::kDesk);
    txtBadge->setFocus();
}

void frmReuse::codeTaken(const QString& code) {
    ScreenExchange.PassValue2 = code;
    // The status is read only now, so the user may change it until the code arrives.
    ScreenExchange.PassValue3 = lstStatus->currentData().toInt();
    ScreenExchange.StatusText = lstStatus->currentText();
    QApplication::beep();
    ScreenExchange.DialogResult = 0;
    accept();
}

} // namespace kdt
