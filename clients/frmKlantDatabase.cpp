/*
 * Asks which of two record lists the client screen is to show and hands the answer back through
 * the shared ScreenExchange. A choice stores 0 or 1 in PassValue2 and sets DialogResult to 0;
 * cancelling sets it to -1, so the caller reads PassValue2 only after checking DialogResult.
 */
#include "clients/frmKlantDatabase.h"

#include "clients/ui_frmKlantDatabase.h"

#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/TextResources.h"

#include <QPushButton>

namespace kdt {

frmKlantDatabase::frmKlantDatabase(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmKlantDatabase>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblTitel = ui_->lblTitel;
    cmdClients = ui_->cmdClients;
    cmdContacts = ui_->cmdContacts;
    cmdCancel = ui_->cmdCancel;

    ConnectAction(cmdClients, this, [this] { choose(0); });
    ConnectAction(cmdContacts, this, [this] { choose(1); });
    ConnectAction(cmdCancel, this, [this] { reject(); });

    ApplyCaptions(this);
    InstallFieldRules(this);
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_F1, cmdClients, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F2, cmdContacts, ScreenKeys::OnPress);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    // The result starts as cancelled, so a value left by an earlier dialog cannot pass for a
    // choice.
    ScreenExchange.DialogResult = -1;
}

frmKlantDatabase::~frmKlantDatabase() = default;

// Both results are stored before accept() ends the dialog, because the caller reads them as soon
// as exec() returns.
void frmKlantDatabase::choose(int database) {
    ScreenExchange.PassValue2 = database;
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmKlantDatabase::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
