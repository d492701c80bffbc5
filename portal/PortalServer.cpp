#include "portal/PortalServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTextStream>

namespace kdt::portal {

namespace {
QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Trace: return "TRACE";
    case QHttpServerRequest::Method::Connect: return "CONNECT";
    default: return "OTHER";
    }
}
} // namespace

bool PortalServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); // no wait for a delayed ACK
    Request value;
    value.method = methodName(request.method());
    // The target as sent: path and query, without any decoding on the way.
    value.target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority |
                                           QUrl::RemoveFragment);
    if (value.target.isEmpty())
        value.target = "/";
    value.headers = request.headers();
    value.body = request.body();
    value.peer = request.remoteAddress().toString();
    if (value.peer.startsWith(QLatin1String("::ffff:")))
        value.peer = value.peer.mid(7);

    Response response = portal_.handle(value);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    for (const auto& [name, headerValue] : response.headers)
        responder.writeHeader(name, headerValue);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    if (value.method != "HEAD")
        responder.writeBody(response.body);
    else
        responder.writeBody(QByteArray());

    const qsizetype query = value.target.indexOf('?');
    QTextStream(stderr) << value.method << ' ' << (query < 0 ? value.target : value.target.left(query))
                        << ' ' << response.status << ' ' << value.peer << Qt::endl;
    return true;
}

void PortalServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}

} // namespace kdt::portal
