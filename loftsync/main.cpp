// Loftsync: sends the basketed pigeons of a release to the race clock.
#include "loftsync/FrmUpload.h"

#include "ui/DeskApplication.h"

int main(int argc, char* argv[]) {
    kdt::DeskApplication app(argc, argv, QStringLiteral("Loftsync"));
    app.setApplicationName(QStringLiteral("Loftsync"));
    return kdt::runLoftsync(app);
}
