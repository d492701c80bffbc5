#include "accounts/frmFilterAccount.h"
#include "ui_frmFilterAccount.h"

#include "ui/ScreenKeys.h"
#include "ui/ScreenParts.h"
#include "core/ProgramState.h"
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
    connect(cmdAll, &QPushButton::clicked, this, [this] { choose(0); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { choose(1); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmFilterAccount::reject);
    ApplyCaptions(this);
    new ScreenKeys(this, [this](QKeyEvent* event, QWidget*) {
        switch (event->key()) {
        case Qt::Key_F1:
            return pressIfEnabled(cmdAll);
        case Qt::Key_F2:
            return pressIfEnabled(cmdOpen);
        case Qt::Key_Escape:
            return pressIfEnabled(cmdCancel);
        default:
            return false;
        }
    });
    setFocus();
}

frmFilterAccount::~frmFilterAccount() = default;

void frmFilterAccount::choose(int choice) {
    ScreenExchange.PassValue2 = choice;
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmFilterAccount::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
