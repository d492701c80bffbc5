// Allowed: ui/ uses core/.
#include "core/Database.h"
#include <QtWidgets/QDialog>
