#pragma once

#include "ui/DeskStartup.h"

#include <QString>
#include <memory>

class QApplication;

namespace kdt {

class Database;
class mdiBack;

// The start-up routine of Subscriptions: the desk's shared start-up (decimal separator, the first
// start, the database path, the database with its layout checked) with this program's settings,
// configuration file and document printer, then the main window with the menu. On failure returns
// null and sets `failure` to a message that names the file and the cause. Where no setting names
// them, the database and KDT.CNF are looked for in the program's own folder, or else in the user's
// data folder, where the first start creates them (prepareDeskFolder). `programFolder` stands in
// for the program's own folder; empty means the folder of the executable.
std::unique_ptr<mdiBack> startSubscriptions(QString* failure,
                                            const QString& programFolder = QString());

// Runs the program: start-up, then the event loop. Returns the exit code.
int runSubscriptions(QApplication& app);

// The program's database handle: open from start-up until the application object goes.
Database& programDatabase();

} // namespace kdt
