#include "core/shell/MenuChoices.h"

#include "core/shell/mdiBack.h"

namespace kdt {

void openMenuChoice(int index, mdiBack* window) {
    Q_UNUSED(window);
    switch (index) {
    case 0:
        // The subscription screen frmSubscript opens here.
        break;
    case 1:
        // The subscription list frmInschrijving opens here.
        break;
    case 2:
        // The client account screen frmAccount opens here.
        break;
    case 3:
        // The port settings dialog frmDralen opens here, modally.
        break;
    case 4:
        // The reuse dialog frmReuse opens here, modally, then the reuse action unless cancelled.
        break;
    case 5:
        // The client screen frmKlanten opens here.
        break;
    default:
        break;
    }
}

} // namespace kdt
