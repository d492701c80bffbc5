// A data store that shows a message itself: core/ reaching up to ui/.
#include "core/Database.h"
#include "ui/ShowMessage.h"
#include <QtWidgets/QWidget>
