/*
 * Clicks a button from code unless disabled, and returns whether it did.
 */
#include "ui/ScreenParts.h"

#include <QPushButton>

namespace kdt {

bool pressIfEnabled(QPushButton* button) {
    if (!button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace kdt
