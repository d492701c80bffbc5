// The backup may use core, and no screen: a refusal is the caller's to show.
#include "core/Database.h"
#include "ui/ShowMessage.h"
