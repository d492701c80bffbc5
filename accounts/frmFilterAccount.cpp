/*
 * Asks which accounts to show and hands the answer back through the shared ScreenExchange record.
 * Both choice buttons end in choose, while Cancel and Escape end in reject, so DialogResult is
 * written on either way out.
 */
#include "accounts/frmFilterAccount.h"
#include "ui_frmFilterAccount.h"

#include "core/ProgramState.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/TextResources.h"

#include <QKeyEvent>
#include <QPushButton>

namespace kdt {

frmFilterAccount::frmFilterAccount(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmFilterAccount>()) {
    setModal(true);
    ui_->setupUi(this);
    cmdAll = ui_->cmdAll;
    cmdOpen = ui_->cmdOpen;
    cmdCancel = ui_->cmdCancel;
    ConnectAction(cmdAll, this, [this] { choose(0); });
    ConnectAction(cmdOpen, this, [this] { choose(1); });
    ConnectAction(cmdCancel, this, [this] { reject(); });
    ApplyCaptions(this);
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_F1, cmdAll, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F2, cmdOpen, ScreenKeys::OnPress);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    setFocus();
}

frmFilterAccount::~frmFilterAccount() = default;

void frmFilterAccount::choose(int choice) {
    ScreenExchange.PassValue2 = choice;
    ScreenExchange.DialogResult = 0;
    accept();
}

// Qt also sends the window's close button here, so it counts as a cancel. PassValue2 is left as it
// was, which is why a caller has to look at DialogResult first.
void frmFilterAccount::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
