#pragma once

#include <QString>
#include <memory>

class QApplication;

namespace kdt {

class Database;
class frmsubscribing;

// The start-up routine of Subscribing: decimal separator, the database from the per-user
// settings (when none is stored: KDT.MDB beside the program, or else in the user's data folder,
// where the first start creates it), then the main window. On failure returns null and sets
// `failure` to a message that names the database and the cause.
// `programFolder` stands in for the program's own folder; empty means the executable's folder.
std::unique_ptr<frmsubscribing> startSubscribing(QString* failure,
                                                 const QString& programFolder = QString());

// Runs the program: start-up, then the event loop. Returns the exit code (1 when the database
// cannot be opened).
int runSubscribing(QApplication& app);

// The program's database handle: open from start-up until the application object goes.
Database& bandProgramDatabase();

} // namespace kdt
