#pragma once

#include "portal/Portal.h"

#include <QAbstractHttpServer>

namespace kdt::portal {

// Qt HttpServer under the portal's handling: each request is turned into a Request value,
// handled, and its Response written back. One line per request goes to the log: method, path
// without its query, status and address; never a code, a cookie or a query.
class PortalServer : public QAbstractHttpServer {
public:
    explicit PortalServer(Portal& portal) : portal_(portal) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Portal& portal_;
};

} // namespace kdt::portal
