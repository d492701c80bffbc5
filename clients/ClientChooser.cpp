/*
 * Runs the chooser modally and returns the result from the shared ScreenExchange, not exec()'s.
 */
#include "clients/ClientChooser.h"

#include "clients/frmKiesKlant.h"
#include "core/ProgramState.h"

namespace kdt {

int ChooseClient(QWidget* parent, qint32 onScreen) {
    frmKiesKlant chooser(Database::current(), parent, onScreen);
    chooser.exec();
    return ScreenExchange.DialogResult;
}

} // namespace kdt
