/*
 * Maps a menu index to the screen or task opened on the main window; an index outside the cases
 * does nothing. Of the screens, only frmKlanten is created here, and openScreen() makes it delete
 * itself on closing.
 */
#include "core/shell/MenuChoices.h"

#include "accounts/AccountScreens.h"
#include "clients/frmKlanten.h"
#include "core/shell/mdiBack.h"
#include "transponders/ReuseTransponder.h"
#include "ui/frmDralen.h"

namespace kdt {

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
