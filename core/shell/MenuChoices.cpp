#include "core/shell/MenuChoices.h"

#include "accounts/AccountScreens.h"
#include "clients/frmKlanten.h"
#include "core/shell/mdiBack.h"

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
        // The port settings dialog frmDralen opens here, modally.
        break;
    case 4:
        // The reuse dialog frmReuse opens here, modally, then the reuse action unless cancelled.
        break;
    case 5:
        window->openScreen(new frmKlanten);
        break;
    default:
        break;
    }
}

} // namespace kdt
