// Loftsync: sends the basketed pigeons of a release to the race clock.
#include "loftsync/FrmUpload.h"

#include "ui/DeskApplication.h"

int main(int argc, char* argv[]) {
    return kdt::runDeskProgram(argc, argv,
                               {QStringLiteral("Loftsync"), QStringLiteral("Loftsync"),
                                QStringLiteral("Sends the basketed pigeons of a release from the "
                                               "basket file to the race clock.")},
                               kdt::runLoftsync);
}
