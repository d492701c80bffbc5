#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kdt::portal {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// A request as the portal's handling sees it, apart from any HTTP library: the server fills it,
// tests and the fuzz target build it by hand.
struct Request {
    QByteArray method;  // "GET", "POST", ...
    QByteArray target;  // the path with its query, as sent ("/signin?code=...")
    HeaderList headers; // names as sent; looked up ignoring case
    QByteArray body;
    QString peer; // the address the connection came from ("127.0.0.1", "::1")

    // The first header of that name (case ignored); empty when absent.
    QByteArray header(const QByteArray& name) const;
};

struct Response {
    int status = 200;
    HeaderList headers;
    QByteArray body;

    void setHeader(const QByteArray& name, const QByteArray& value);
    QByteArray header(const QByteArray& name) const;
};

} // namespace kdt::portal
