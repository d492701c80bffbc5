/*
 * Starts a desk program and catches the database failures that its event handlers let through.
 * runDeskProgram answers --version and --help on its own; otherwise it builds a DeskApplication
 * and hands it to the program's run function. Events then pass through notify, where an escaped
 * DbError is counted, told to the watcher if one is set, and given to reportUnhandledFailure.
 */
#include "ui/DeskApplication.h"

#include "core/Database.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "ui/DeskStyle.h"
#include "ui/MessageTitles.h"
#include "ui/ShowMessage.h"

#include <cstdio>

namespace kdt {

DeskApplication::DeskApplication(int& argc, char** argv, const QString& messageTitle)
    : QApplication(argc, argv) {
    // The application takes ownership of the style.
    setStyle(new DeskStyle);
    setProgramMessageTitle(messageTitle);
}

bool DeskApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // Only DbError is caught here; other exceptions pass on.
        return QApplication::notify(receiver, event);
    } catch (const DbError& error) {
        ++failures_;
        if (lastNetWatcher_)
            lastNetWatcher_(error);
        reportUnhandledFailure(error, programMessageTitle());
        // Tells Qt that the event was dealt with, though its handler was cut short.
        return true;
    }
}

// The rollback comes before the message, so no transaction stays open while the box waits for an
// answer. Without a current database only the message is shown.
void reportUnhandledFailure(const DbError& error, const QString& title) {
    if (Database* database = Database::currentOrNull())
        database->rollbackAll();
    ShowMessage(error.message(), MsgExclamation, title);
}

QString deskVersion() {
    return QStringLiteral(KDT_VERSION);
}

std::optional<QString> answerCommandLine(const DeskProgram& program, const QStringList& arguments) {
    // Skips the program's own path. The first match decides: "--help -v" prints the help.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return program.name + QLatin1Char(' ') + deskVersion() + QLatin1Char('\n');
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return QStringLiteral("Usage: %1 [-h | --help | -v | --version]\n"
                                  "%2\n\n"
                                  "  -h, --help      show this help and end\n"
                                  "  -v, --version   show the version and end\n\n"
                                  "Settings: %3\n")
                .arg(program.name, program.purpose, Settings::filePath());
    }
    return std::nullopt;
}

int runDeskProgram(int& argc, char** argv, const DeskProgram& program,
                   int (*run)(QApplication& app)) {
    // Read before the application object exists: that one needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<QString> answer = answerCommandLine(program, arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }
    DeskApplication app(argc, argv, program.messageTitle);
    app.setApplicationName(program.name);
    app.setApplicationVersion(deskVersion());
    // The workstation's language, before any window is built.
    InstallProgramLanguage();
    return run(app);
}

} // namespace kdt
