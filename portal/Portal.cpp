#include "portal/Portal.h"

#include "portal/PortalPages.h"
#include "portal/RacePages.h"
#include "portal/RequestParsing.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtGlobal>

namespace kdt::portal {

namespace {


Response htmlResponse(int status, const QByteArray& body) {
    Response response;
    response.status = status;
    response.setHeader("Content-Type", "text/html; charset=utf-8");
    response.body = body;
    return response;
}

Response redirect(const QByteArray& location) {
    Response response;
    response.status = 303;
    response.setHeader("Location", location);
    return response;
}

// A code as typed, in the one spelling it is stored under: capitals, no dashes or blanks.
QByteArray normalizedCode(const QString& code) {
    QString kept;
    for (const QChar c : code)
        if (c != QLatin1Char('-') && !c.isSpace())
            kept += c.toUpper();
    return kept.left(64).toUtf8();
}

QByteArray cookieValue(const QByteArray& token, bool secure, bool expire) {
    QByteArray cookie = QByteArray(kSessionCookie) + '=' + token +
                        "; Path=/; HttpOnly; SameSite=Strict";
    if (expire)
        cookie += "; Max-Age=0";
    if (secure)
        cookie += "; Secure";
    return cookie;
}

} // namespace

void addSecurityHeaders(Response& response) {
    response.setHeader("Content-Security-Policy",
                       "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; "
                       "base-uri 'none'; frame-ancestors 'none'");
    response.setHeader("X-Content-Type-Options", "nosniff");
    response.setHeader("Referrer-Policy", "no-referrer");
    response.setHeader("X-Frame-Options", "DENY");
    if (response.header("Cache-Control").isEmpty())
        response.setHeader("Cache-Control", "no-store");
}

Portal::Portal(Database& database, PortalSettings settings, std::function<QDateTime()> clock)
    : db_(database), settings_(std::move(settings)), clock_(std::move(clock)),
      sessions_(database, settings_.rules), data_(database) {}

Response Portal::handle(const Request& request) {
    Response response;
    try {
        response = route(request);
    } catch (const DbError&) {
        db_.rollbackAll();
        response = htmlResponse(503, QByteArrayLiteral("<!DOCTYPE html><title>503</title>"
                                                       "<p>Service unavailable</p>"));
    }
    addSecurityHeaders(response);
    return response;
}

QString Portal::browserLanguage(const Request& request) const {
    // The first language of the browser's list that the portal has; else the setting's.
    static const QRegularExpression separator(QStringLiteral("[,;]"));
    const QStringList wanted =
        QString::fromLatin1(request.header("Accept-Language")).split(separator);
    for (const QString& entry : wanted) {
        const QString code = entry.trimmed().left(2).toLower();
        if (code == QLatin1String("nl") || code == QLatin1String("fr") ||
            code == QLatin1String("en"))
            return code;
    }
    return settings_.defaultLanguage;
}

std::optional<SessionOwner> Portal::session(const Request& request) {
    const QByteArray token = parseCookies(request.header("Cookie")).value(kSessionCookie);
    if (token.isEmpty())
        return std::nullopt;
    const QDateTime now = clock_();
    const auto known = checked_.constFind(token);
    if (known != checked_.constEnd() && known->checked <= now &&
        known->checked.msecsTo(now) < qint64(settings_.sessionRecheckSeconds) * 1000)
        return known->owner;
    checked_.remove(token);
    std::optional<SessionOwner> owner = sessions_.sessionOwner(token, now);
    if (owner && !data_.accessValid(*owner)) {
        // The code was revoked or replaced at the desk: its sessions are over everywhere.
        sessions_.endSession(token, now);
        return std::nullopt;
    }
    if (owner && settings_.sessionRecheckSeconds > 0) {
        if (checked_.size() >= 10000)
            checked_.clear();
        checked_.insert(token, {now, *owner});
    }
    return owner;
}

Response Portal::route(const Request& request) {
    const QDateTime now = clock_();
    if (!lastPrune_.isValid() || lastPrune_.secsTo(now) > 300) {
        lastPrune_ = now;
        sessions_.prune(now);
    }
    const PortalTexts anonymous(browserLanguage(request));
    const Target target = parseTarget(request.target);
    if (!target.ok)
        return htmlResponse(400, notFoundPage(anonymous));
    if (request.body.size() > kMaxBodyLength)
        return htmlResponse(413, notFoundPage(anonymous));
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";
    if (!get && !post) {
        Response response = htmlResponse(405, notFoundPage(anonymous));
        response.setHeader("Allow", "GET, HEAD, POST");
        return response;
    }
    const QString& path = target.path;

    if (get && path == QLatin1String("/style.css")) {
        Response response;
        response.setHeader("Content-Type", "text/css; charset=utf-8");
        response.setHeader("Cache-Control", "public, max-age=3600");
        response.body = styleSheet() + raceStyleSheet();
        return response;
    }
    if (get && path == QLatin1String("/static.html") && !settings_.staticPage.isEmpty())
        return htmlResponse(200, settings_.staticPage);

    if (path == QLatin1String("/") || path == QLatin1String("/signin")) {
        if (post)
            return signIn(request, formValue(parseFormFields(request.body), QStringLiteral("code")));
        // The code in the link of the slip's QR code: exchanged at once for the cookie, and the
        // browser sent on to an address without it.
        const QString code = formValue(parseFormFields(target.query), QStringLiteral("code"));
        if (!code.isEmpty())
            return signIn(request, code);
        if (session(request))
            return redirect("/pigeons");
        return htmlResponse(200, signInPage(anonymous, QString()));
    }
    if (post && path == QLatin1String("/signout"))
        return signOut(request);
    if (!get)
        return htmlResponse(404, notFoundPage(anonymous));

    static const QRegularExpression receiptPath(QStringLiteral("^/receipt/([1-9][0-9]{0,3})\\.pdf$"));
    const bool known = path == QLatin1String("/pigeons") ||
                       path == QLatin1String("/subscriptions") ||
                       path == QLatin1String("/account") || receiptPath.match(path).hasMatch() ||
                       isRacePath(path);
    if (!known)
        return htmlResponse(404, notFoundPage(anonymous));
    const std::optional<SessionOwner> owner = session(request);
    if (!owner)
        return redirect("/");
    if (settings_.pageCacheSeconds <= 0)
        return fancierPage(path, *owner);
    const QPair<qint32, QString> key{owner->clientId, path};
    const auto cached = drawn_.constFind(key);
    // Results a program has just stored show at once: a page is kept only while the race tables
    // hold what it was drawn from.
    const QByteArray results = RaceResultsStore(db_).stamp(owner->clientId);
    if (cached != drawn_.constEnd() && cached->drawn.secsTo(now) < settings_.pageCacheSeconds &&
        cached->drawn <= now && cached->results == results)
        return cached->response;
    Response response = fancierPage(path, *owner);
    if (drawn_.size() >= 2000)
        drawn_.clear();
    if (response.status == 200)
        drawn_.insert(key, {now, response, results});
    return response;
}

Response Portal::fancierPage(const QString& path, const SessionOwner& owner) {
    const FancierView fancier = data_.fancier(owner.clientId);
    const PortalTexts t(fancier.language);
    if (isRacePath(path))
        return racePageResponse(db_, path, owner.clientId, t, fancier);
    if (path == QLatin1String("/pigeons"))
        return htmlResponse(200, pigeonsPage(t, fancier, data_.pigeons(owner.clientId)));
    if (path == QLatin1String("/subscriptions"))
        return htmlResponse(200,
                            subscriptionsPage(t, fancier, data_.subscriptions(owner.clientId)));
    if (path == QLatin1String("/account"))
        return htmlResponse(200, accountPage(t, fancier, data_.ledger(owner.clientId, t)));
    const int number = path.mid(9, path.size() - 9 - 4).toInt();
    const QByteArray pdf = data_.receiptPdf(owner.clientId, number);
    if (pdf.isEmpty())
        return htmlResponse(404, notFoundPage(t));
    Response response;
    response.setHeader("Content-Type", "application/pdf");
    response.setHeader("Content-Disposition",
                       QByteArray("attachment; filename=\"receipt-") + QByteArray::number(number) +
                           ".pdf\"");
    response.body = pdf;
    return response;
}

Response Portal::signIn(const Request& request, const QString& code) {
    const QDateTime now = clock_();
    const Origin origin = requestOrigin(request, settings_.trustedProxies);
    const PortalTexts t(browserLanguage(request));
    const QByteArray typed = normalizedCode(code);
    const QByteArray codeKey = QCryptographicHash::hash(typed, QCryptographicHash::Sha256);
    const int wait = sessions_.minutesToWait(origin.address, codeKey, now);
    if (wait > 0)
        return htmlResponse(429, signInPage(t, t(QT_TRANSLATE_NOOP("Portal", "Too many tries, wait %1 minutes."))
                                                   .arg(wait)));
    const std::optional<SessionOwner> owner =
        typed.isEmpty() ? std::nullopt : data_.ownerForCode(QString::fromUtf8(typed));
    if (!owner) {
        sessions_.recordWrongTry(origin.address, codeKey, now);
        return htmlResponse(401, signInPage(t, t(QT_TRANSLATE_NOOP("Portal", "This code does not open a page. Check it and try again."))));
    }
    const QByteArray token = sessions_.openSession(*owner, now);
    Response response = redirect("/pigeons");
    response.setHeader("Set-Cookie", cookieValue(token, origin.tls, false));
    return response;
}

Response Portal::signOut(const Request& request) {
    const QByteArray token = parseCookies(request.header("Cookie")).value(kSessionCookie);
    if (!token.isEmpty()) {
        checked_.remove(token);
        sessions_.endSession(token, clock_());
    }
    Response response = redirect("/");
    response.setHeader("Set-Cookie",
                       cookieValue("", requestOrigin(request, settings_.trustedProxies).tls, true));
    return response;
}

} // namespace kdt::portal
