#include "subscriptions/MenuChoices.h"

#include "accounts/frmAccount.h"
#include "accounts/frmSubscript.h"
#include "clients/frmKlanten.h"
#include "pigeons/frmInschrijven.h"
#include "subscriptions/mdiBack.h"
#include "transponders/ReuseTransponder.h"
#include "ui/frmDralen.h"

#include <QTableView>
#include <QTableWidget>

namespace kdt {

void openAccountScreen(mdiBack* window) {
    auto* screen = new frmAccount;
    window->openScreen(screen);
    screen->grdAccount->setFocus();
}

void openSubscriptionScreen(mdiBack* window) {
    auto* screen = new frmSubscript;
    screen->setScreenOpener([window](QWidget* ledger) {
        window->openScreen(ledger);
        if (auto* account = qobject_cast<frmAccount*>(ledger))
            account->grdAccount->setFocus();
    });
    window->openScreen(screen);
    screen->grdKlant->setFocus();
}

void openPigeonEntry(mdiBack* window) {
    // "Current Pigeons [F8]" opens the client's current pigeons once that screen is wired here.
    QWidget* screen = createPigeonEntryScreen({});
    window->openScreen(screen);
    if (auto* entry = qobject_cast<frmInschrijven*>(screen))
        entry->grdDuif->setFocus();
}

void openMenuChoice(int index, mdiBack* window) {
    switch (index) {
    case 0:
        openSubscriptionScreen(window);
        break;
    case 1:
        // The subscription list frmInschrijving opens here.
        break;
    case 2:
        openAccountScreen(window);
        break;
    case 3:
        openPortSettings(window);
        break;
    case 4:
        runTransponderReuse(window);
        break;
    case 5:
        window->openScreen(new frmKlanten);
        break;
    default:
        break;
    }
}

} // namespace kdt
