/*
 * Turns the raw parts of a request (target, form fields, cookies, forwarding headers) into values
 * the portal can use. Malformed input is answered with empty values or an unset ok flag, not with
 * exceptions. Form fields are split at their separators before they are decoded, so an encoded "&"
 * or "=" stays part of a value. The functions share no state.
 */
#include "portal/RequestParsing.h"

#include <QHostAddress>

namespace kdt::portal {

// The first match wins. A missing header and an empty one both come back empty.
QByteArray Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// Replaces the first header of that name, whatever its case, so it cannot be used to send the same
// name twice.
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
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsBlank) {
            out.append(' ');
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The result is not decoded again, so
            // "%2541" ends as "%41".
            out.append(char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace

// Escapes become bytes before UTF-8 is read, because one character may be spread over several of
// them.
QString decodeFormComponent(const QByteArray& text) {
    return QString::fromUtf8(percentDecode(text, true));
}

// Fields beyond kMaxFields are dropped silently; empty parts between separators do not count.
QList<QPair<QString, QString>> parseFormFields(const QByteArray& text) {
    QList<QPair<QString, QString>> fields;
    for (const QByteArray& part : text.split('&')) {
        if (part.isEmpty())
            continue;
        if (fields.size() == kMaxFields)
            break;
        // Only the first "=" separates: "a=b=c" gives the name "a" and the value "b=c".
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

// Unlike in parseFormFields, skipped parts count towards the limit too. The first cookie of a name
// is kept, and values are not percent-decoded.
QHash<QByteArray, QByteArray> parseCookies(const QByteArray& header) {
    QHash<QByteArray, QByteArray> cookies;
    int count = 0;
    for (const QByteArray& part : header.split(';')) {
        if (++count > kMaxFields)
            break;
        const qsizetype equals = part.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray name = part.left(equals).trimmed();
        QByteArray value = part.mid(equals + 1).trimmed();
        // The length check stops a lone quote from being taken as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        if (!name.isEmpty() && !cookies.contains(name))
            cookies.insert(name, value);
    }
    return cookies;
}

// ok becomes true only after the last check, so callers must test it before using the path; some
// refusals return with the query already filled in.
Target parseTarget(const QByteArray& target) {
    Target result;
    if (target.isEmpty() || target.size() > kMaxTargetLength || !target.startsWith('/'))
        return result;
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
    // Looked for before decoding, since afterwards an encoded slash could not be told from a real
    // one.
    if (lowered.contains("%2f") || lowered.contains("%5c") || lowered.contains("%00"))
        return result;
    const QByteArray decoded = percentDecode(rawPath, false);
    for (char c : decoded)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\')
            return result;
    // Compared after decoding, so "/%2e%2e/x" is refused just like "/../x".
    for (const QByteArray& segment : decoded.split('/'))
        if (segment == "." || segment == "..")
            return result;
    result.path = QString::fromUtf8(decoded);
    result.ok = true;
    return result;
}

// Works out the client's address and whether it used TLS. The forwarding headers count only when
// the direct peer is a listed proxy; otherwise the peer's own address is returned with tls false.
Origin requestOrigin(const Request& request, const QStringList& trustedProxies) {
    Origin origin{request.peer, false};
    const QHostAddress peer(request.peer);
    bool trusted = false;
    // The tolerant comparison also matches an IPv4 address with its IPv6-mapped form.
    for (const QString& proxy : trustedProxies)
        if (!proxy.isEmpty() && QHostAddress(proxy).isEqual(peer, QHostAddress::TolerantConversion))
            trusted = true;
    if (!trusted)
        return origin;
    // The proxy appends the address it saw last: the rightmost entry is the one it vouches for.
    const QByteArray forwarded = request.header("X-Forwarded-For");
    if (!forwarded.isEmpty()) {
        // An entry that does not parse as an address is ignored and the proxy's own address stays.
        const QString last = QString::fromLatin1(forwarded.split(',').last().trimmed());
        if (!QHostAddress(last).isNull())
            origin.address = last;
    }
    origin.tls = request.header("X-Forwarded-Proto").trimmed().toLower() == "https";
    return origin;
}

// Runs over the longer length without stopping early, so the time taken does not tell where the
// first difference lies. Unequal lengths start with the difference already set.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const qsizetype n = qMax(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        // Differences are only ever added, so equal bytes later on cannot clear one.
        difference |= x ^ y;
    }
    return difference == 0;
}

} // namespace kdt::portal
