#pragma once

#include <QtGlobal>

class QWidget;

namespace kdt {

class mdiBack;

// The choices of the menu, numbered as its buttons (cmdMenu) are.
enum class MenuChoice {
    Subscriptions = 0,    // the subscription purchase
    SubscriptionList = 1, // the way into pigeon entry
    ClientAccount = 2,    // shown beside the menu
    PortSettings = 3,     // a modal dialog
    TransponderReuse = 4, // a modal dialog
    Clients = 5,          // the client records
};

// Opens the screen of a menu choice in the main window.
void openMenuChoice(MenuChoice choice, mdiBack* window);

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
