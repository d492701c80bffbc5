#pragma once

#include "core/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

namespace kdt {
struct CopyReport;
}

namespace kdt::kdtdb {

// The context of kdt-db's texts: it speaks the workstation's language.
struct KdtDb {
    Q_DECLARE_TR_FUNCTIONS(KdtDb)
};

// A command of kdt-db, one row of the table in Commands.cpp: its usage line and help are made
// from it, and `run` is given the row and the arguments after the command's name. It returns the
// exit status: 0 done, 1 refused or failed, 2 wrong arguments.
struct Command {
    const char* name;      // "backup"
    const char* arguments; // the positional arguments of the usage line: "TARGET FILE"
    const char* summary;   // its line in kdt-db --help (QT_TRANSLATE_NOOP("KdtDb", ...))
    const char* help;      // what kdt-db COMMAND --help says of it (QT_TRANSLATE_NOOP too)
    int (*run)(const Command& command, const QStringList& arguments);
};

// The commands in the order kdt-db --help lists them; the one of the name, or none.
const QList<Command>& commands();
const Command* findCommand(const QString& name);
// What kdt-db --help shows: the usage, a line per command, what TARGET is.
QString usage();

QTextStream& out();
QTextStream& err();

// A command's parser: its help, -h and --help, and its positional arguments (the names of the
// row's usage line, each with its text in `texts`).
void describe(QCommandLineParser& parser, const Command& command, const QStringList& argumentTexts);
// Reads a command's arguments; -h or --help shows the command's help (its usage line naming the
// command) and ends, as a wrong option ends with the parser's message.
void processArguments(QCommandLineParser& parser, const Command& command,
                      const QStringList& arguments);

// The texts several commands share.
QString existsAlready(const QString& path);
QString folderMissing(const QString& path);
QString cannotReach(const DatabaseTarget& target, const QString& error);
QString targetHelp();
QString seconds(const QElapsedTimer& timer);

// Opens the target for a new database; refuses one that exists already (a file, or a
// PostgreSQL database that holds tables) or that cannot be reached, saying why.
bool openNewTarget(const QString& text, Database& database);
// The TARGET of a database that exists: a SQLite file must be there.
bool parseExistingTarget(const QString& text, DatabaseTarget* target);
bool openTarget(const DatabaseTarget& target, Database& database);

// The rows copied by a backup or a restore, table by table.
void printTables(const CopyReport& report);

} // namespace kdt::kdtdb
