#pragma once

// How the menu opens the screens of the accounts subsystem inside the main window.

#include "accounts/frmAccount.h"
#include "accounts/frmSubscript.h"
#include "core/shell/mdiBack.h"

#include <QTableView>

namespace kdt {

// "Client Account [F8]": the ledger of CurrentClient.
inline void openAccountScreen(mdiBack* back) {
    auto* screen = new frmAccount;
    back->openScreen(screen);
    screen->grdAccount->setFocus();
}

// "Subscriptions [F3]": the subscription purchase; its "Account [F9]" opens the ledger beside it.
inline void openSubscriptionScreen(mdiBack* back) {
    auto* screen = new frmSubscript;
    screen->setScreenOpener([back](QWidget* ledger) {
        back->openScreen(ledger);
        if (auto* account = qobject_cast<frmAccount*>(ledger))
            account->grdAccount->setFocus();
    });
    back->openScreen(screen);
    screen->grdKlant->setFocus();
}

} // namespace kdt
