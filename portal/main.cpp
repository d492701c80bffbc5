// kdt-portal: the fanciers' read-only pages over the desk's database.
#include "core/ConfigFile.h"
#include "core/Database.h"
#include "core/Settings.h"
#include "portal/Portal.h"
#include "portal/PortalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QTextStream>
#include <malloc.h>
#include <memory>
#include <sqlite3.h>

namespace {
// A SQLite file the portal could read but not write, or whose folder it cannot write.
bool notWritable(const QString& setting) {
    // A server setting names no file, so there are no file permissions to look at.
    if (setting.startsWith(QLatin1String("postgresql:")))
        return false;
    // A missing file gives false, so the caller then shows the database's own error text. The
    // folder counts too, because SQLite makes its -wal and -shm files beside the database.
    const QFileInfo file(setting);
    return file.isFile() && (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable());
}
} // namespace

// The order matters: the process-wide settings come before the application object, the options are
// read after it, and the settings are complete before the handler factory copies them. The workers
// start before the port is opened. Exit code 1 means that the static page could not be read, the
// workers did not start or the address could not be listened on.
int main(int argc, char** argv) {
    // A page of 30 to 120 kB is built and freed for every request: kept in the heap, not mapped
    // from the kernel and handed back each time (which zeroes fresh pages for every answer).
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    // Up to 64 MB of free memory at the top of the heap stays with the process instead of going
    // back to the kernel after a free.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // Without TZ the C library looks the system's time zone file up again at every reading of
    // the local time, a few times per request; named once, it is read once (a change of the
    // system's time zone then takes a restart).
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // SQLite counts its memory in use under one lock of the process, taken at every allocation and
    // free: the workers drawing pages at once queued on it for half their time. The portal reads
    // no such count; set before the engine starts (its first connection).
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // The receipt is drawn with fonts: a GUI application without a display (offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so QT_QPA_PLATFORM must be set by now.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kdt-portal"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KDT_VERSION));
    using namespace kdt;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The fanciers' own pages, read-only."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("database"),
                      QStringLiteral("SQLite file or postgresql://user@host:port/dbname (default: "
                                     "the \"Database\" setting)"),
                      QStringLiteral("SETTING")});
    parser.addOption({QStringLiteral("address"),
                      QStringLiteral("address to listen on (default 127.0.0.1)"),
                      QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("port to listen on (default 8080)"),
                      QStringLiteral("PORT"), QStringLiteral("8080")});
    // Declared without a default value, because an empty list is what tells below that the option
    // was not given.
    parser.addOption({QStringLiteral("trusted-proxy"),
                      QStringLiteral("address of a reverse proxy whose X-Forwarded-For (or "
                                     "X-Real-IP) and X-Forwarded-Proto are believed (repeatable; "
                                     "default 127.0.0.1 and ::1)"),
                      QStringLiteral("ADDRESS")});
    parser.addOption({QStringLiteral("language"),
                      QStringLiteral("language of the sign-in page when the browser names none "
                                     "of en, nl, fr"),
                      QStringLiteral("CODE"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("max-tries"),
                      QStringLiteral("wrong codes per address and per code in the window (5)"),
                      QStringLiteral("N"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("try-window"),
                      QStringLiteral("minutes over which wrong codes count (15)"),
                      QStringLiteral("MINUTES"), QStringLiteral("15")});
    parser.addOption({QStringLiteral("page-cache"),
                      QStringLiteral("seconds a fancier's drawn page is served again (5; 0: off)"),
                      QStringLiteral("SECONDS"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("session-recheck"),
                      QStringLiteral("seconds a session found valid is not asked of the database "
                                     "again (1; 0: every request)"),
                      QStringLiteral("SECONDS"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("static-page"),
                      QStringLiteral("a file served at /static.html (benchmark reference)"),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("workers"),
                      QStringLiteral("threads that answer requests, each with its own database "
                                     "connection (8)"),
                      QStringLiteral("N"), QStringLiteral("8")});
    parser.addOption({QStringLiteral("idle-timeout"),
                      QStringLiteral("seconds a connection may wait idle between requests (30)"),
                      QStringLiteral("SECONDS"), QStringLiteral("30")});
    parser.addOption({QStringLiteral("request-timeout"),
                      QStringLiteral("seconds a request may take to arrive whole (10)"),
                      QStringLiteral("SECONDS"), QStringLiteral("10")});
    parser.addOption({QStringLiteral("connections-per-address"),
                      QStringLiteral("open connections from one address, an IPv6 /64 (32; a "
                                     "trusted proxy is not limited)"),
                      QStringLiteral("N"), QStringLiteral("32")});
    parser.addOption({QStringLiteral("centre"),
                      QStringLiteral("the race centre's name in a receipt's file name (default: "
                                     "the name in KDT.CNF of the \"Systeem\"/\"Root\" folder, "
                                     "else KDT)"),
                      QStringLiteral("NAME")});
    // Ends the process itself for --help, --version and an unknown option; the code below runs
    // only with options that could be parsed.
    parser.process(app);

    QTextStream err(stderr);
    // The option wins whenever it is given, even with an empty value; the stored setting is read
    // only without it. An empty result is turned down in the handler factory below.
    const QString setting =
        parser.isSet(QStringLiteral("database"))
            ? parser.value(QStringLiteral("database"))
            : Settings::value(QStringLiteral("Database"), QStringLiteral("Database"));
    portal::PortalSettings settings;
    settings.trustedProxies = parser.values(QStringLiteral("trusted-proxy"));
    // Addresses given on the command line replace the two loopback addresses, they are not added
    // to them. Whoever names another proxy and still wants the local one must list it too.
    if (settings.trustedProxies.isEmpty())
        settings.trustedProxies = {QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    settings.defaultLanguage = parser.value(QStringLiteral("language"));
    // Text that is no number reads as 0, which qMax lifts to 1: neither the number of tries nor
    // the window can be zero.
    settings.rules.maxTries = qMax(1, parser.value(QStringLiteral("max-tries")).toInt());
    settings.rules.tryWindowMinutes = qMax(1, parser.value(QStringLiteral("try-window")).toInt());
    // Here 0 is a valid value that turns the cache off, so only negative numbers are raised. Text
    // that is no number also ends as 0.
    settings.pageCacheSeconds = qMax(0, parser.value(QStringLiteral("page-cache")).toInt());
    settings.sessionRecheckSeconds =
        qMax(0, parser.value(QStringLiteral("session-recheck")).toInt());
    if (parser.isSet(QStringLiteral("centre"))) {
        settings.centreName = parser.value(QStringLiteral("centre"));
    } else {
        // Read only when it is there: the portal makes no file.
        QFile config(QDir(Settings::value(QStringLiteral("Systeem"), QStringLiteral("Root")))
                         .filePath(QString::fromLatin1(kConfigFileName)));
        // value(0) gives an empty text when the record holds none, and a file that cannot be
        // opened gives an empty name too. Neither stops the start.
        const QString name =
            config.open(QIODevice::ReadOnly)
                ? ConfigRecord::fromBytes(config.readAll()).texts.value(0).trimmed()
                : QString();
        // Without a name `centreName` keeps the default it was constructed with.
        if (!name.isEmpty())
            settings.centreName = name;
    }
    // Read whole once at the start: a later change of the file shows only after a restart. An
    // unreadable file stops the program here, before a worker or a port is opened.
    if (parser.isSet(QStringLiteral("static-page"))) {
        QFile file(parser.value(QStringLiteral("static-page")));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "kdt-portal: cannot read " << file.fileName() << Qt::endl;
            return 1;
        }
        settings.staticPage = file.readAll();
    }

    // Set before the lambda below copies the settings: each copy then holds the same pointer, so
    // all workers share one record of checked sessions. Set later, it would not reach them.
    settings.checkedSessions = std::make_shared<portal::CheckedSessions>();

    // Each worker thread opens its own connection and handles its requests with it.
    const auto makeHandler = [setting, settings, &err]() -> portal::RequestHandler {
        // Shared ownership, because the handler returned below must keep the connection alive for
        // as long as it is itself kept.
        auto database = std::make_shared<Database>();
        QString error;
        // An empty setting is refused without trying to open anything. The file permissions are
        // looked at only after opening has failed, to explain the failure.
        if (setting.isEmpty() || !database->open(setting, &error)) {
            err << "kdt-portal: the database cannot be opened: "
                << (notWritable(setting)
                        ? QStringLiteral("the SQLite file or its folder is read-only to the "
                                         "portal, which writes its sessions there and the "
                                         "file's -wal and -shm files beside it (under "
                                         "systemd: ReadWritePaths, README: the portal's "
                                         "service)")
                        : error)
                << Qt::endl;
            return {};
        }
        // The database can be open and still fail while the portal is being built on it. That
        // DbError ends here as a message and an empty handler; other exceptions are not caught.
        try {
            auto portal = std::make_shared<portal::Portal>(*database, settings);
            // The portal was built on *database, so the handler holds both pointers: the
            // connection must not go while the portal can still be called.
            return [database, portal](const portal::Request& request) {
                return portal->handle(request);
            };
        } catch (const DbError& failure) {
            err << "kdt-portal: the database cannot be used: " << failure.what() << Qt::endl;
            return {};
        }
    };
    portal::ServerLimits limits;
    // Held between 1 and 64: 0 or text that is no number gives one worker, 200 gives 64. Each
    // worker has its own database connection, so this also bounds the connections.
    limits.workers = qBound(1, parser.value(QStringLiteral("workers")).toInt(), 64);
    // The option is in seconds, the limit in milliseconds: the default 30 becomes 30000. At least
    // one second is kept.
    limits.idleTimeoutMs = qMax(1, parser.value(QStringLiteral("idle-timeout")).toInt()) * 1000;
    limits.requestTimeoutMs =
        qMax(1, parser.value(QStringLiteral("request-timeout")).toInt()) * 1000;
    limits.perAddress = qMax(1, parser.value(QStringLiteral("connections-per-address")).toInt());
    portal::PortalServer server(makeHandler, settings.trustedProxies, limits);
    // Comes before listening, so that no client is let in when the workers cannot start. The
    // handler factory has by then written the reason for a database failure.
    if (!server.startWorkers())
        return 1;
    const QHostAddress address(parser.value(QStringLiteral("address")));
    const quint16 wanted = quint16(parser.value(QStringLiteral("port")).toUInt());
    // Only a numeric address is understood: a host name gives a null QHostAddress, which skips the
    // attempt and ends in the same message as a failed one. The port returned, not the one asked
    // for, is reported below.
    const quint16 port = address.isNull() ? 0 : server.listenOn(address, wanted);
    if (port == 0) {
        err << "kdt-portal: cannot listen on " << parser.value(QStringLiteral("address"))
            << " port " << wanted << Qt::endl;
        return 1;
    }
    err << "kdt-portal: listening on " << address.toString() << " port " << port << Qt::endl;
    // Runs the event loop until the application quits. `server` is a local of main, so it lives
    // exactly until then.
    return app.exec();
}
