// A client store that reads its list through a screen's grid model and asks the user itself: a
// store reaching up to ui/ and to the screens of its own subsystem.
#include "clients/frmKlanten.h"
#include "core/Database.h"
#include "ui/SqlGridModel.h"
#include <QtWidgets/QMessageBox>
