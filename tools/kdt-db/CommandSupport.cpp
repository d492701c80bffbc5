// What the commands of kdt-db share: the parser of a command's arguments, the terminal and the
// opening of targets.
#include "backup/Backup.h"
#include "tools/kdt-db/Command.h"

#include <QFileInfo>
#include <cstdlib>

namespace kdt::kdtdb {

// The stream is made on the first call and lives until the program ends, so every command writes
// through the same buffer. Text stays in that buffer until it is flushed or the stream is
// destroyed at exit.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Must run before processArguments, which hands the finished parser the user's arguments. The
// names come from splitting the row's arguments at spaces: "TARGET FILE" gives two names and so
// needs two texts, in the same order. In a build without assertions a missing text shows as an
// empty one.
void describe(QCommandLineParser& parser, const Command& command,
              const QStringList& argumentTexts) {
    parser.setApplicationDescription(KdtDb::tr(command.help));
    parser.addHelpOption();
    const QStringList names =
        QString::fromLatin1(command.arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Q_ASSERT(names.size() == argumentTexts.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        parser.addPositionalArgument(names[i], argumentTexts.value(i));
}

// Looks for a help request before the parser sees the arguments, because the parser's own help
// would name the program as it was started and leave out the command. It returns only when the
// arguments parse; the other paths end the process.
void processArguments(QCommandLineParser& parser, const Command& command,
                      const QStringList& arguments) {
    const QString name = QString::fromLatin1(command.name);
    for (const QString& argument : arguments) {
        // After "--" everything is positional, so a file named "-h" given behind it is not taken
        // for a help request.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
            argument == QLatin1String("--help-all")) {
            // The parser's usage line (in the workstation's language) names the program as it was
            // started.
            const QString started = QCoreApplication::arguments().constFirst();
            QString help = parser.helpText();
            // Only a match in the first line, the usage line, is replaced; a program path that
            // happens to occur further down stays as it is, and without a match the help is shown
            // unchanged.
            const qsizetype at = help.indexOf(started);
            if (at >= 0 && at < help.indexOf(QLatin1Char('\n')))
                help.replace(at, started.size(), QStringLiteral("kdt-db ") + name);
            out() << help;
            out().flush();
            std::exit(0);
        }
    }
    // The parser skips the first element as the program's name, so one is put in front; without it
    // the first real argument would be lost.
    parser.process(QStringList{"kdt-db " + name} + arguments);
}

QString existsAlready(const QString& path) {
    return KdtDb::tr("%1 exists already; nothing was changed.").arg(path);
}

QString folderMissing(const QString& path) {
    return KdtDb::tr("the folder of %1 does not exist; nothing was changed.").arg(path);
}

QString cannotReach(const DatabaseTarget& target, const QString& error) {
    return KdtDb::tr("cannot reach %1: %2").arg(target.describe(), error);
}

QString targetHelp() {
    return KdtDb::tr("file path or postgresql://user@host:port/dbname");
}

QString seconds(const QElapsedTimer& timer) {
    // Milliseconds become seconds with at most six significant digits: 1500 gives "1.5", 1234567
    // gives "1234.57".
    return QString::number(timer.elapsed() / 1000.0);
}

bool openNewTarget(const QString& text, Database& database) {
    DatabaseTarget target;
    QString error;
    if (!DatabaseTarget::parse(text, &target, &error)) {
        err() << "kdt-db: " << error << "\n";
        return false;
    }
    // The file checks come before openRaw, so a refused path is never opened.
    if (target.engine == Engine::SQLite) {
        if (QFileInfo::exists(target.path)) {
            err() << "kdt-db: " << existsAlready(target.path) << "\n";
            return false;
        }
        // absolutePath resolves a bare file name against the current folder, so "new.db" passes
        // when that folder exists.
        if (!QFileInfo(QFileInfo(target.path).absolutePath()).isDir()) {
            err() << "kdt-db: " << folderMissing(target.path) << "\n";
            return false;
        }
    }
    if (!database.openRaw(target, &error)) {
        err() << "kdt-db: " << cannotReach(target, error) << "\n";
        return false;
    }
    if (target.engine == Engine::PostgreSQL) {
        const QVariant tables = database.scalar(QStringLiteral(
            "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'"));
        // One table in the public schema is enough to refuse; schemaVersion only chooses which of
        // the two messages is shown.
        if (tables.toInt() > 0) {
            err() << "kdt-db: "
                  << (database.schemaVersion() > 0
                          ? KdtDb::tr("%1 holds a registration desk database already; nothing "
                                      "was changed.")
                          : KdtDb::tr("%1 is not empty and not one of ours; nothing was changed."))
                         .arg(target.describe())
                  << "\n";
            return false;
        }
    }
    return true;
}

bool parseExistingTarget(const QString& text, DatabaseTarget* target) {
    QString error;
    if (!DatabaseTarget::parse(text, target, &error)) {
        err() << "kdt-db: " << error << "\n";
        return false;
    }
    // isFile also turns away a folder. A PostgreSQL target is only parsed here; whether it can be
    // reached shows in openTarget.
    if (target->engine == Engine::SQLite && !QFileInfo(target->path).isFile()) {
        err() << "kdt-db: " << KdtDb::tr("%1 does not exist.").arg(target->path) << "\n";
        return false;
    }
    return true;
}

bool openTarget(const DatabaseTarget& target, Database& database) {
    QString error;
    if (!database.openRaw(target, &error)) {
        err() << "kdt-db: " << cannotReach(target, error) << "\n";
        return false;
    }
    return true;
}

// Names are padded to 20 characters and counts to 10, so the counts line up on the right; a longer
// name is not cut but pushes its count along.
void printTables(const CopyReport& report) {
    for (const CopyReport::Table& table : report.tables)
        out() << "  " << table.name.leftJustified(20)
              << QString::number(table.rows).rightJustified(10) << " " << KdtDb::tr("rows") << "\n";
}

} // namespace kdt::kdtdb
