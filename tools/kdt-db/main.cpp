// kdt-db: creates the delivered database (empty, with demo data, or with benchmark data), writes
// the configuration file KDT.CNF, and backs a database up and restores it. The commands are the
// rows of the table in Commands.cpp.
#include "core/Language.h"
#include "tools/kdt-db/Command.h"

using namespace kdt;
using namespace kdt::kdtdb;

namespace {

QString versionLine() {
    return QStringLiteral("kdt-db " KDT_VERSION "\n");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    InstallProgramLanguage();
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help") ||
        arguments.first() == QLatin1String("-h")) {
        out() << usage();
        return arguments.isEmpty() ? 2 : 0;
    }
    if (arguments.first() == QLatin1String("--version") ||
        arguments.first() == QLatin1String("-v")) {
        out() << versionLine();
        return 0;
    }
    const QString name = arguments.takeFirst();
    if (const Command* command = findCommand(name))
        return command->run(*command, arguments);
    err() << "kdt-db: " << KdtDb::tr("unknown command \"%1\".").arg(name) << "\n" << usage();
    return 2;
}
