#pragma once

#include <QString>
#include <memory>

class QApplication;

namespace kdt {

class frmsubscribing;

// The start-up routine of Subscribing: the desk's shared start-up (decimal separator, the first
// start, the database from the per-user settings with its layout checked), then the main window.
// On failure returns null and sets `failure` to a message that names the database and the cause.
// `programFolder` stands in for the program's own folder; empty means the executable's folder.
std::unique_ptr<frmsubscribing> startSubscribing(QString* failure,
                                                 const QString& programFolder = QString());

// Runs the program: start-up, then the event loop. Returns the exit code (1 when the database
// cannot be opened).
int runSubscribing(QApplication& app);

} // namespace kdt
