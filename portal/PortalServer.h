#pragma once

#include "portal/HttpMessage.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class QTimer;

namespace kdt::portal {

// What one connection may take of the server, and for how long.
struct ServerLimits {
    int idleTimeoutMs = 30000; // a kept-alive connection without a new request is closed
    int requestTimeoutMs =
        10000; // a request's head and body must be in whole this long after its first byte
    int perAddress = 32;    // open connections from one address (an IPv6 /64); proxies excepted
    int maxConnections = 0; // in all; 0: what the open-files limit leaves room for
    qint64 maxUnsent =
        256 * 1024;  // a connection's answers waiting unsent before it is read no further
    int workers = 4; // threads that handle requests; 0: the server's own thread
};

// The request handling of one worker: built on that worker's thread, called only there.
using RequestHandler = std::function<Response(const Request&)>;
using HandlerFactory = std::function<RequestHandler()>;

class PortalConnection;
class PortalWorker;

// The portal's HTTP/1.1 server over QTcpServer. Connections are read and written on the
// server's thread; each complete request goes to a worker thread, so a request held up by the
// database holds up no other connection. A connection is read no further while a request of it
// is handled or its answers wait unsent, and its requests are answered in order. One line per
// request goes to the log: method, path without its query (at most 200 characters), status and
// the client's address (the forwarded one behind a trusted proxy); never a code, a cookie or a
// query.
class PortalServer : public QTcpServer {
    Q_OBJECT
public:
    PortalServer(HandlerFactory makeHandler, QStringList trustedProxies, ServerLimits limits = {},
                 QObject* parent = nullptr);
    ~PortalServer() override;

    // False when a worker's handler could not be built (its factory returned none).
    bool startWorkers();
    // Listens with the system's largest backlog; the port taken, 0 when it cannot.
    quint16 listenOn(const QHostAddress& address, quint16 port);

    // Where the log's lines go (standard error unless told).
    void setLog(std::function<void(const QByteArray& line)> sink) { log_ = std::move(sink); }
    int openConnections() const { return open_; }
    const ServerLimits& limits() const { return limits_; }

    // For the connections.
    void handle(PortalConnection* connection, const Request& request);
    void log(const Request& request, int status) const;
    void connectionClosed(const QString& group);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void resumeSoon();
    bool trustedPeer(const QHostAddress& peer) const;

    HandlerFactory makeHandler_;
    QStringList trustedProxies_;
    ServerLimits limits_;
    RequestHandler ownHandler_;
    std::vector<std::unique_ptr<QThread>> threads_;
    std::vector<PortalWorker*> workers_;
    std::vector<int> busy_;
    QHash<QString, int> perGroup_;
    std::function<void(const QByteArray&)> log_;
    int open_ = 0;
};

// One accepted connection: reads a request's head and body within the limits, hands the
// request to the server and writes the answer.
class PortalConnection : public QObject {
    Q_OBJECT
public:
    PortalConnection(PortalServer& server, QTcpSocket* socket, QString group);
    void answer(const Response& response);

private:
    void takeRequests();
    bool takeOne();
    void refuse(int status);
    void write(const Response& response, bool head);
    void waitForRequest();
    void close();

    PortalServer& server_;
    QTcpSocket* socket_;
    QString group_;
    QByteArray in_;
    QTimer* timer_;
    bool handling_ = false;
    bool closing_ = false;
    bool closed_ = false;
    bool requestBegun_ = false;
    Request current_;
    bool currentKeepAlive_ = true;
    bool continueSent_ = false;
};

} // namespace kdt::portal
