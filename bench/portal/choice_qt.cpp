// A minimal page served by Qt HttpServer, to weigh the HTTP library (bench/portal/choose-http).
#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray page = "<!doctype html><title>x</title>" + QByteArray(6000, 'x');
    QHttpServer server;
    server.route("/", [&page] { return QHttpServerResponse("text/html", page); });
    if (server.listen(QHostAddress::LocalHost, quint16(QByteArray(argv[1]).toUShort())) == 0)
        return 1;
    return app.exec();
}
