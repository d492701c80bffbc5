/*
 * Opens the chooser on the current database; the result comes from ScreenExchange, not from
 * exec().
 */
#include "clients/ClientChooser.h"

#include "clients/frmKiesKlant.h"
#include "core/ProgramState.h"

namespace kdt {

int ChooseClient(QWidget* parent) {
    frmKiesKlant chooser(Database::current(), parent);
    chooser.exec();
    return ScreenExchange.DialogResult;
}

} // namespace kdt
