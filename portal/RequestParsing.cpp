/*
 * Turns the raw bytes of an HTTP request into values the portal can use, and turns away what is
 * malformed or too large. parseRequestHead takes the head apart and settles how the body is
 * framed; where that is chunks, decodeChunked rebuilds the body from the bytes that follow.
 * parseTarget checks and decodes the path but leaves the query raw for parseFormFields, while
 * parseCookies and requestOrigin interpret header values. No state is kept between calls, and
 * failure is told in the result (a refusal status, ok, malformed), not by an exception.
 */
#include "portal/RequestParsing.h"

#include <QHostAddress>
#include <limits>

namespace kdt::portal {

// Names match in any letter case and the first match wins. An absent header and one with an empty
// value both give an empty result.
QByteArray Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// A name already present in any letter case gets the new value but keeps its place and first
// spelling, so setting a header twice leaves one entry.
void Response::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& [key, old] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            old = value;
            return;
        }
    headers.append({name, value});
}

QByteArray Response::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

namespace {

// The value 0 to 15, or -1 for a character that is no hex digit. Since "0" has the value 0,
// callers must test for >= 0.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// %XX escapes to bytes; with plusIsBlank "+" becomes a blank. A broken escape stays as it is.
QByteArray percentDecode(const QByteArray& text, bool plusIsBlank) {
    QByteArray out;
    // Decoding can only shorten the text, so this is room enough.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsBlank) {
            out.append(' ');
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter "A". The byte made is not looked at
            // again: "%2541" becomes "%41" and stays so.
            out.append(char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace

QString decodeFormComponent(const QByteArray& text) {
    // The escapes become bytes before UTF-8 is read, because one character may be spread over
    // several of them: "%C3%A9" is two bytes but one letter.
    return QString::fromUtf8(percentDecode(text, true));
}

// Splitting comes before decoding, so an escaped "&" or "=" stays part of its name or value. Only
// the first "=" of a part divides it: "a=1=2" gives "a" and "1=2". A part without one is a name
// with a null value.
QList<QPair<QString, QString>> parseFormFields(const QByteArray& text) {
    QList<QPair<QString, QString>> fields;
    for (const QByteArray& part : text.split('&')) {
        if (part.isEmpty())
            continue;
        // Tested after the empty parts are skipped, so those do not use up the limit.
        if (fields.size() == kMaxFields)
            break;
        const qsizetype equals = part.indexOf('=');
        if (equals < 0)
            fields.append({decodeFormComponent(part), QString()});
        else
            fields.append({decodeFormComponent(part.left(equals)),
                           decodeFormComponent(part.mid(equals + 1))});
    }
    return fields;
}

QString formValue(const QList<QPair<QString, QString>>& fields, const QString& name) {
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return {};
}

// Names and values are taken as sent apart from blanks and quotes: no %XX decoding is done here.
QHash<QByteArray, QByteArray> parseCookies(const QByteArray& header) {
    QHash<QByteArray, QByteArray> cookies;
    int count = 0;
    for (const QByteArray& part : header.split(';')) {
        // Here every part counts, also an empty or nameless one, which bounds the work as well as
        // the result.
        if (++count > kMaxFields)
            break;
        const qsizetype equals = part.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray name = part.left(equals).trimmed();
        QByteArray value = part.mid(equals + 1).trimmed();
        // Quotes come off only as a pair; the size test keeps a single quote character from
        // passing as both the opening and the closing one.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        // The name can still be empty after trimming, as in " =x".
        if (!name.isEmpty() && !cookies.contains(name))
            cookies.insert(name, value);
    }
    return cookies;
}

// `ok` turns true only after the last check. A refused target can already have its query filled
// in, so `ok` must be read before the other fields.
Target parseTarget(const QByteArray& target) {
    Target result;
    if (target.isEmpty() || target.size() > kMaxTargetLength || !target.startsWith('/'))
        return result;
    // Cut before decoding, so that an escaped question mark stays in the path instead of starting
    // a query.
    const qsizetype mark = target.indexOf('?');
    const QByteArray rawPath = mark < 0 ? target : target.left(mark);
    result.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    const qsizetype hash = result.query.indexOf('#');
    if (hash >= 0)
        result.query.truncate(hash);
    if (rawPath.contains('#'))
        return result;
    // An encoded slash or backslash, a NUL or any control byte has no place in our paths.
    const QByteArray lowered = rawPath.toLower();
    // Looked for in the raw path, since after decoding an escaped slash could not be told from a
    // real one. Lowering the case first lets one test find both "%2f" and "%2F".
    if (lowered.contains("%2f") || lowered.contains("%5c") || lowered.contains("%00"))
        return result;
    // "+" stays a plus here: it means a blank only in form and query values. The tests below run
    // on the decoded bytes, so "%2e%2e" is caught as "..".
    const QByteArray decoded = percentDecode(rawPath, false);
    for (char c : decoded)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\')
            return result;
    // Whole segments are compared: "/a/../b" is refused, "/a..b" is not.
    for (const QByteArray& segment : decoded.split('/'))
        if (segment == "." || segment == "..")
            return result;
    result.path = QString::fromUtf8(decoded);
    result.ok = true;
    return result;
}

Origin requestOrigin(const Request& request, const QStringList& trustedProxies) {
    Origin origin{request.peer, false};
    const QHostAddress peer(request.peer);
    bool trusted = false;
    // The tolerant comparison takes an IPv4 address and its IPv4-mapped IPv6 form as equal, so a
    // proxy listed in one form also matches a peer reported in the other.
    for (const QString& proxy : trustedProxies)
        if (!proxy.isEmpty() && QHostAddress(proxy).isEqual(peer, QHostAddress::TolerantConversion))
            trusted = true;
    if (!trusted)
        return origin;
    // The proxy appends the address it saw last: the rightmost entry is the one it vouches for.
    QByteArray forwarded = request.header("X-Forwarded-For");
    if (forwarded.isEmpty())
        forwarded = request.header("X-Real-IP");
    if (!forwarded.isEmpty()) {
        // From "a, b" this takes "b". Text that is no address is dropped, and the connection's own
        // address stays.
        const QString last = QString::fromLatin1(forwarded.split(',').last().trimmed());
        if (!QHostAddress(last).isNull())
            origin.address = last;
    }
    origin.tls = request.header("X-Forwarded-Proto").trimmed().toLower() == "https";
    return origin;
}

bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    // Different lengths are noted here instead of returning at once. The loop then runs over the
    // longer length with zeros for the missing bytes, and each difference is gathered with OR, so
    // no byte ends it early.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const qsizetype n = qMax(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        difference |= x ^ y;
    }
    return difference == 0;
}

namespace {
bool isTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}
// Used for the method and the header names. Empty text is no token, and a blank before the colon
// ("Host :") fails as well.
bool isToken(const QByteArray& text) {
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!isTokenChar(c))
            return false;
    return true;
}
// Compares whole items between commas, ignoring case: "close" is found in "keep-alive, Close" but
// not in "closed".
bool listHas(const QByteArray& list, const char* item) {
    for (const QByteArray& part : list.split(','))
        if (part.trimmed().compare(item, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
constexpr int kMaxHeaders = 100;
} // namespace

// The request line is judged first, then the number of headers, then each header in turn. The
// body's framing comes last, because it depends on headers that may stand in any order.
RequestHead parseRequestHead(const QByteArray& head) {
    RequestHead result;
    // Returns a copy of what has been gathered so far, so a refusal after the request line still
    // carries the method and target.
    const auto refuse = [&result](int status) {
        result.refusal = status;
        return result;
    };
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // The blank line that ends the head is no header. An empty line further up stays and is
    // refused below for lack of a colon.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return refuse(400);
    // Exactly one blank between the parts: two in a row make an empty fourth part and the answer
    // 400.
    const QList<QByteArray> parts = lines.first().split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty())
        return refuse(400);
    // Kept for the log (which takes a bounded part) also when the head is refused.
    result.method = parts[0];
    result.target = parts[1];
    if (parts[1].size() > kMaxTargetLength)
        return refuse(414);
    for (char c : parts[1])
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return refuse(400);
    const bool http11 = parts[2] == "HTTP/1.1";
    if (!http11 && parts[2] != "HTTP/1.0")
        return refuse(parts[2].startsWith("HTTP/") ? 505 : 400);
    if (lines.size() - 1 > kMaxHeaders)
        return refuse(431);

    // Connection and Transfer-Encoding may be repeated, so their values are joined into one list.
    // Content-Length may be repeated only with the same value.
    QByteArray connection, transferEncoding, contentLength;
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        // A folded line, a name with blanks or without a colon: refused, never guessed at.
        if (colon <= 0 || !isToken(line.left(colon)))
            return refuse(400);
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        for (char c : value)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                return refuse(400);
        result.headers.append({name, value});
        if (name.compare("Connection", Qt::CaseInsensitive) == 0)
            connection += ',' + value;
        else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            transferEncoding += (transferEncoding.isEmpty() ? "" : ",") + value;
        else if (name.compare("Expect", Qt::CaseInsensitive) == 0)
            result.expectsContinue = value.compare("100-continue", Qt::CaseInsensitive) == 0;
        else if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Two lengths that differ leave the body's end in doubt.
            if (lengthSeen && value != contentLength)
                return refuse(400);
            lengthSeen = true;
            contentLength = value;
        }
    }
    if (!transferEncoding.isEmpty()) {
        if (lengthSeen)
            return refuse(400);
        // Only plain "chunked" can be undone by decodeChunked; a list such as "gzip, chunked" gets
        // 501.
        if (transferEncoding.trimmed().compare("chunked", Qt::CaseInsensitive) != 0)
            return refuse(501);
        result.chunked = true;
    }
    if (lengthSeen) {
        if (contentLength.isEmpty())
            return refuse(400);
        // Checked digit by digit because toLongLong would also take a sign, as in "+5".
        for (char c : contentLength)
            if (c < '0' || c > '9')
                return refuse(400);
        // A length beyond any limit stays beyond it, however many digits it has.
        result.contentLength = contentLength.size() > 15 ? std::numeric_limits<qint64>::max()
                                                         : contentLength.toLongLong();
    }
    // HTTP/1.1 keeps the connection open unless "close" is asked; HTTP/1.0 closes it unless
    // "keep-alive" is asked.
    result.keepAlive = http11 ? !listHas(connection, "close") : listHas(connection, "keep-alive");
    return result;
}

// Each call decodes from the first byte, so `data` must begin where the body does and hold all
// that has arrived. A result with none of the three flags set means that more bytes are needed.
// "4" CRLF "Wiki" CRLF "0" CRLF CRLF gives the body "Wiki" with `consumed` 3 + 6 + 3 + 2 = 14.
ChunkedBody decodeChunked(const QByteArray& data, qsizetype limit) {
    ChunkedBody result;
    qsizetype at = 0;
    for (;;) {
        const qsizetype lineEnd = data.indexOf("\r\n", at);
        if (lineEnd < 0) {
            // A size line longer than any honest one is not waited for.
            result.malformed = data.size() - at > 64;
            return result;
        }
        QByteArray sizeText = data.mid(at, lineEnd - at);
        const qsizetype extension = sizeText.indexOf(';');
        if (extension >= 0)
            sizeText.truncate(extension);
        sizeText = sizeText.trimmed();
        bool ok = false;
        // Eight hex digits give at most 4294967295, so the sum with the body's size below cannot
        // overflow.
        const qint64 size = sizeText.size() <= 8 ? sizeText.toLongLong(&ok, 16) : -1;
        if (!ok || size < 0) {
            result.malformed = true;
            return result;
        }
        // Judged from the announced size, before the chunk's bytes are waited for.
        if (result.body.size() + size > limit) {
            result.tooLong = true;
            return result;
        }
        at = lineEnd + 2;
        if (size == 0) {
            // The trailer: header lines up to an empty one.
            for (;;) {
                const qsizetype end = data.indexOf("\r\n", at);
                if (end < 0)
                    return result;
                const bool empty = end == at;
                at = end + 2;
                if (empty) {
                    result.complete = true;
                    result.consumed = at;
                    return result;
                }
            }
        }
        // The chunk is taken only once its data and the CRLF after it are in.
        if (data.size() < at + size + 2)
            return result;
        if (data.mid(at + size, 2) != "\r\n") {
            result.malformed = true;
            return result;
        }
        result.body += data.mid(at, size);
        at += size + 2;
    }
}

// Text that is no address comes back unchanged and so forms a group of its own.
QString addressGroup(const QString& address) {
    QHostAddress host(address);
    if (host.isNull())
        return address;
    bool mapped = false;
    // An IPv4-mapped IPv6 address is counted as the IPv4 address inside it, so both forms fall in
    // the same group.
    const quint32 v4 = host.toIPv4Address(&mapped);
    if (host.protocol() == QAbstractSocket::IPv4Protocol || mapped)
        return QHostAddress(v4).toString();
    // Of the 16 bytes the last eight are cleared, which leaves the 64-bit prefix.
    Q_IPV6ADDR bytes = host.toIPv6Address();
    for (int i = 8; i < 16; ++i)
        bytes[i] = 0;
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

} // namespace kdt::portal
