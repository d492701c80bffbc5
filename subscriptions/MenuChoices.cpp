/*
 * Turns a menu choice into an open screen. The functions that build a screen here wire its
 * callbacks first, hand it to openScreen, which takes it into the workspace, and only then focus
 * its grid, because openScreen puts the focus on the screen itself. The callbacks let one screen
 * open another beside it without holding the window themselves; they capture the window pointer,
 * so the window must outlive the screens.
 */
#include "subscriptions/MenuChoices.h"

#include "accounts/frmAccount.h"
#include "accounts/frmInschrijving.h"
#include "accounts/frmSubscript.h"
#include "clients/frmKlanten.h"
#include "core/ProgramState.h"
#include "pigeons/frmDuivenLijst.h"
#include "pigeons/frmHok.h"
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
        // The opener receives a plain QWidget, so the grid gets the keyboard only when the cast
        // succeeds; otherwise the focus stays where openScreen put it.
        if (auto* account = qobject_cast<frmAccount*>(ledger))
            account->grdAccount->setFocus();
    });
    window->openScreen(screen);
    screen->grdKlant->setFocus();
}

void openCurrentPigeons(mdiBack* window, qint32 clientId) {
    QWidget* screen = createCurrentPigeonsScreen(clientId);
    window->openScreen(screen);
    if (auto* list = qobject_cast<frmDuivenLijst*>(screen))
        list->grdDuif->setFocus();
}

void openSubscriptionList(mdiBack* window) {
    auto* screen = new frmInschrijving;
    // The housing dialog's mode as the list opens.
    screen->setHousingChooser([mode = ScreenExchange.HousingMode](QWidget* parent) {
        // The mode was copied into the lambda, so a later change of ScreenExchange.HousingMode
        // does not reach a list that is already open.
        return ChooseHousing(parent, mode);
    });
    screen->setPigeonEntryOpener([window] { return openPigeonEntry(window); });
    screen->setCurrentPigeonsOpener(
        [window](qint32 clientId) { openCurrentPigeons(window, clientId); });
    window->openScreen(screen);
    screen->grdInschrijving->setFocus();
}

// The returned screen deletes itself on closing, so a caller must not rely on the pointer after
// that.
QWidget* openPigeonEntry(mdiBack* window) {
    QWidget* screen = createPigeonEntryScreen(
        [window](qint32 clientId) { openCurrentPigeons(window, clientId); });
    window->openScreen(screen);
    if (auto* entry = qobject_cast<frmInschrijven*>(screen))
        entry->grdDuif->setFocus();
    return screen;
}

// The menu casts its button index straight to MenuChoice, so index 1 opens the subscription list;
// a value outside the enum matches no case and opens nothing.
void openMenuChoice(MenuChoice choice, mdiBack* window) {
    switch (choice) {
    case MenuChoice::Subscriptions:
        openSubscriptionScreen(window);
        break;
    case MenuChoice::SubscriptionList:
        openSubscriptionList(window);
        break;
    case MenuChoice::ClientAccount:
        openAccountScreen(window);
        break;
    case MenuChoice::PortSettings:
        openPortSettings(window);
        break;
    case MenuChoice::TransponderReuse:
        runTransponderReuse(window);
        break;
    case MenuChoice::Clients:
        // The client screen hands its client over in PassValue1.
        frmKlanten::setCurrentPigeonsOpener(
            [window](QWidget*) { openCurrentPigeons(window, ScreenExchange.PassValue1.toInt()); });
        window->openScreen(new frmKlanten);
        break;
    }
}

} // namespace kdt
