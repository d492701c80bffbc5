/*
 * Runs the chooser until it closes, then answers from ScreenExchange, not from exec().
 */
#include "ui/ClientChooser.h"

#include "core/ProgramState.h"
#include "ui/frmKiesKlant.h"

namespace kdt {

int ChooseClient(QWidget* parent) {
    frmKiesKlant chooser(Database::current(), parent);
    chooser.exec();
    return ScreenExchange.DialogResult;
}

} // namespace kdt
