// A client screen that opens the ledger: clients/ reaching beside itself to accounts/.
#include "accounts/frmAccount.h"
#include "clients/store/ClientStore.h"
#include "ui/ScreenKeys.h"
