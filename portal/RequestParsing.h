#pragma once

#include "portal/HttpMessage.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kdt::portal {

// Limits on what a request may carry before it is refused as it stands: nothing a page needs
// comes near them.
constexpr int kMaxTargetLength = 2048;
constexpr int kMaxBodyLength = 4096;
constexpr int kMaxFields = 32;
// The request line and the headers together.
constexpr int kMaxHeadLength = 16384;

// The head of an HTTP/1.x request (the request line and the headers, up to the blank line) taken
// apart. A head that breaks the rules is refused with the status to answer (400, 414, 431, 501,
// 505); `keepAlive` is what the client asked of the connection; the body's framing is a length
// or chunks, never both.
struct RequestHead {
    int refusal = 0; // 0: a head to go on with
    QByteArray method;
    QByteArray target;
    HeaderList headers;
    bool keepAlive = true;
    bool chunked = false;
    qint64 contentLength = 0;
    bool expectsContinue = false;
};
RequestHead parseRequestHead(const QByteArray& head);

// The body of chunked transfer coding decoded from `data` up to `limit` bytes. `complete` when
// the last chunk and the trailer are in; `consumed` the bytes of `data` that made them.
struct ChunkedBody {
    bool complete = false;
    bool malformed = false;
    bool tooLong = false;
    QByteArray body;
    qsizetype consumed = 0;
};
ChunkedBody decodeChunked(const QByteArray& data, qsizetype limit);

// An address as the try and connection limits count it: an IPv6 address stands for its /64,
// which one subscriber is given whole; an IPv4 address for itself.
QString addressGroup(const QString& address);

// "a%20b+c" read as a form or query value: "+" is a blank, %XX a byte, the result UTF-8.
// A broken escape stays as typed.
QString decodeFormComponent(const QByteArray& text);

// "a=1&b=2" (a query string or an application/x-www-form-urlencoded body) as name-value pairs in
// order, at most kMaxFields of them; the rest is dropped.
QList<QPair<QString, QString>> parseFormFields(const QByteArray& text);
// The value of the first field of that name, empty when absent.
QString formValue(const QList<QPair<QString, QString>>& fields, const QString& name);

// The Cookie header's pairs ("a=1; b=2"), names as sent; the first of a name wins.
QHash<QByteArray, QByteArray> parseCookies(const QByteArray& header);

// The request target split into its path (decoded, never with ".." or "." segments kept or an
// encoded slash turned into one: a path that needs either is refused with ok false) and its
// raw query.
struct Target {
    bool ok = false;
    QString path;
    QByteArray query;
};
Target parseTarget(const QByteArray& target);

// Where a request came from and whether it came over TLS. A proxy's X-Forwarded-For (or X-Real-IP)
// and X-Forwarded-Proto count only when the connection comes from one of the trusted addresses;
// otherwise the connection's own address counts and the request is plain HTTP.
struct Origin {
    QString address;
    bool tls = false;
};
Origin requestOrigin(const Request& request, const QStringList& trustedProxies);

// Whether two secrets are equal, in a time that does not depend on where they first differ.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace kdt::portal
