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
#include <QGuiApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTextStream>

int main(int argc, char** argv) {
    // The receipt is drawn with fonts: a GUI application without a display (offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kdt-portal"));
    using namespace kdt;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The fanciers' own pages, read-only."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("database"),
                      QStringLiteral("SQLite file or postgresql://user@host:port/dbname (default: "
                                     "the \"Database\" setting)"),
                      QStringLiteral("SETTING")});
    parser.addOption({QStringLiteral("address"),
                      QStringLiteral("address to listen on (default 127.0.0.1)"),
                      QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("port to listen on (default 8080)"),
                      QStringLiteral("PORT"), QStringLiteral("8080")});
    parser.addOption({QStringLiteral("trusted-proxy"),
                      QStringLiteral("address of a reverse proxy whose X-Forwarded-For and "
                                     "X-Forwarded-Proto are believed (repeatable)"),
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
    parser.addOption({QStringLiteral("centre"),
                      QStringLiteral("the race centre's name in a receipt's file name (default: "
                                     "the name in KDT.CNF of the \"Systeem\"/\"Root\" folder, "
                                     "else KDT)"),
                      QStringLiteral("NAME")});
    parser.process(app);

    QTextStream err(stderr);
    const QString setting = parser.isSet(QStringLiteral("database"))
                                ? parser.value(QStringLiteral("database"))
                                : Settings::value(QStringLiteral("Database"),
                                                  QStringLiteral("Database"));
    Database database;
    QString error;
    if (setting.isEmpty() || !database.open(setting, &error)) {
        err << "kdt-portal: the database cannot be opened: " << error << Qt::endl;
        return 1;
    }
    Database::setCurrent(&database);

    portal::PortalSettings settings;
    settings.trustedProxies = parser.values(QStringLiteral("trusted-proxy"));
    settings.defaultLanguage = parser.value(QStringLiteral("language"));
    settings.rules.maxTries = qMax(1, parser.value(QStringLiteral("max-tries")).toInt());
    settings.rules.tryWindowMinutes = qMax(1, parser.value(QStringLiteral("try-window")).toInt());
    settings.pageCacheSeconds = qMax(0, parser.value(QStringLiteral("page-cache")).toInt());
    settings.sessionRecheckSeconds =
        qMax(0, parser.value(QStringLiteral("session-recheck")).toInt());
    if (parser.isSet(QStringLiteral("centre"))) {
        settings.centreName = parser.value(QStringLiteral("centre"));
    } else {
        // Read only when it is there: the portal makes no file.
        QFile config(QDir(Settings::value(QStringLiteral("Systeem"), QStringLiteral("Root")))
                         .filePath(QString::fromLatin1(kConfigFileName)));
        const QString name = config.open(QIODevice::ReadOnly)
                                 ? ConfigRecord::fromBytes(config.readAll()).texts.value(0).trimmed()
                                 : QString();
        if (!name.isEmpty())
            settings.centreName = name;
    }
    if (parser.isSet(QStringLiteral("static-page"))) {
        QFile file(parser.value(QStringLiteral("static-page")));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "kdt-portal: cannot read " << file.fileName() << Qt::endl;
            return 1;
        }
        settings.staticPage = file.readAll();
    }

    portal::Portal portal(database, settings);
    portal::PortalServer server(portal);
    const QHostAddress address(parser.value(QStringLiteral("address")));
    const quint16 wanted = quint16(parser.value(QStringLiteral("port")).toUInt());
    const quint16 port = address.isNull() ? 0 : server.listen(address, wanted);
    if (port == 0) {
        err << "kdt-portal: cannot listen on " << parser.value(QStringLiteral("address")) << " port "
            << wanted << Qt::endl;
        return 1;
    }
    err << "kdt-portal: listening on " << address.toString() << " port " << port << Qt::endl;
    return app.exec();
}
