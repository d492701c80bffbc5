#include "ui/ClientChooser.h"

#include "core/ProgramState.h"

namespace kdt {

// Temporary until the chooser screen arrives: nothing chosen.
int ChooseClient(QWidget*) {
    ScreenExchange.DialogResult = -1;
    return -1;
}

} // namespace kdt
