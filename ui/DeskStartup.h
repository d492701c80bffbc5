#pragma once

#include <QString>
#include <functional>

class QApplication;

namespace kdt {

class Database;

// What a program's start-up needs to know of the program.
struct DeskStartup {
    // Stands in for the program's own folder; empty means the executable's folder.
    QString programFolder;
    // The title of the program's message boxes (the first start's note among them).
    QString messageTitle;
    // The program's own steps after the database path is known and before the database opens
    // (settings, configuration file, printer), given the folder that holds the database and
    // KDT.CNF when no setting names them. False with `failure` set stops the start-up.
    std::function<bool(const QString& deskFolder, QString* failure)> beforeDatabase;
};

// The start-up both programs share: the decimal separator of the system, the first start on a
// workstation (the user's database made where no setting names one), the database path from the
// per-user settings, and the database opened with its layout checked; it becomes the program's
// current database. False with `failure` set to a message that names the file and the cause.
bool StartDesk(const DeskStartup& startup, QString* failure);

// The program's database handle: open from start-up until the application object goes.
Database& DeskDatabase();

// The character the system's number format puts before decimals ('.' or ',').
QChar systemDecimalSeparator();

// Runs a program: its start-up (which shows its window), then the event loop. A start-up that
// fails, or a database failure during it, is shown in the program's box and ends the program
// with exit code 1.
int RunDesk(QApplication& app, const QString& messageTitle,
            const std::function<bool(QString* failure)>& start);

} // namespace kdt
