#pragma once
// The main window with its menu, as the program shows it, for tests that go from screen to
// screen with the real keys.
#include "subscriptions/mdiBack.h"

#include <QList>

namespace kdt::test {

struct Desk {
    mdiBack window;
    Desk() {
        window.setEndAction([] {});
        window.showOnWorkArea();
        window.showMenu();
    }
    // The screen of that kind shown last on the work area, if any.
    template <class Screen> Screen* top() const {
        const QList<Screen*> screens =
            window.workspace()->findChildren<Screen*>(Qt::FindDirectChildrenOnly);
        for (auto it = screens.crbegin(); it != screens.crend(); ++it)
            if ((*it)->isVisible())
                return *it;
        return nullptr;
    }
};

} // namespace kdt::test
