#pragma once

#include <QtGlobal>

class QWidget;

namespace kdt {

class mdiBack;

// Opens the screen of a menu choice (0 to 5) in the main window: 5 clients, 0 subscriptions,
// 1 the subscription list, 2 the client account (shown beside the menu), 3 the port settings
// and 4 the transponder reuse (modal dialogs).
void openMenuChoice(int index, mdiBack* window);

// "Subscriptions [F3]": the subscription purchase; its "Account [F9]" opens the ledger beside it.
void openSubscriptionScreen(mdiBack* window);
// "Pigeon Entry [F4]": the subscription list, the way into pigeon entry.
void openSubscriptionList(mdiBack* window);
// "Client Account [F8]": the ledger of CurrentClient.
void openAccountScreen(mdiBack* window);
// "Current Pigeons [F8]" of the client screen, the subscription list and the pigeon entry screen:
// the client's (IDklant) current pigeons, opened beside the screen that asks.
void openCurrentPigeons(mdiBack* window, qint32 clientId);
// The pigeon entry screen of CurrentSubscription; returns the screen.
QWidget* openPigeonEntry(mdiBack* window);

} // namespace kdt
