// Loftsync: sends the basketed pigeons of a release to the race clock.
#include "loftsync/FrmUpload.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Loftsync"));
    return kdt::runLoftsync(app);
}
