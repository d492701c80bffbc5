/*
 * Answers the portal's web requests: the style sheet, signing in with a code, signing out, and the
 * pages showing one fancier's own data. A request passes through handle, which turns a database
 * error into a 503 page and adds the security headers, to route, which settles addresses needing
 * no session before it asks for one. The session gives the client id that the page methods read
 * data by. Three memories save work: checked sessions, which several portals may share, and two
 * stores of drawn pages that belong to one Portal object.
 */
#include "portal/Portal.h"

#include "core/Language.h"
#include "portal/PortalPages.h"
#include "portal/RacePages.h"
#include "portal/RequestParsing.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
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
    // 303 makes the browser fetch the new address with GET, also after a posted form, so reloading
    // the page that follows does not post the code again.
    response.status = 303;
    response.setHeader("Location", location);
    return response;
}

// A code as typed, in the one spelling it is stored under: capitals, no dashes or blanks.
QByteArray normalizedCode(const QString& code) {
    // "ab-12 cd" gives "AB12CD". A text of dashes and blanks gives an empty code, which signIn
    // must handle. The cut to 64 characters bounds what is hashed and looked up, however much was
    // typed.
    QString kept;
    for (const QChar c : code)
        if (c != QLatin1Char('-') && !c.isSpace())
            kept += c.toUpper();
    return kept.left(64).toUtf8();
}

// Without Max-Age the cookie lasts until the browser ends its session; Max-Age=0 makes the browser
// drop it at once. To drop a cookie, the name and path must be those it was set with. Secure
// depends on the caller, because a browser does not keep such a cookie from a plain HTTP address.
QByteArray cookieValue(const QByteArray& token, bool secure, bool expire,
                       const char* name = kSessionCookie) {
    QByteArray cookie = QByteArray(name) + '=' + token + "; Path=/; HttpOnly; SameSite=Strict";
    if (expire)
        cookie += "; Max-Age=0";
    if (secure)
        cookie += "; Secure";
    return cookie;
}

// 32 random bytes are filled as eight 32-bit numbers, so the length must stay a multiple of four.
// As hex they make 64 characters, the length wellFormedToken expects.
QByteArray randomToken() {
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(random.data()),
                                         reinterpret_cast<quint32*>(random.data() + random.size()));
    return random.toHex();
}

// Looks for the form randomToken gives. A missing cookie is read as an empty text and fails here.
bool wellFormedToken(const QByteArray& token) {
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(QString::fromLatin1(token)).hasMatch();
}

// A part of a file name: its letters and digits, every other run of characters one dash; in
// ASCII alone the accents are left off ("Müller" gives "Muller").
QString fileNamePart(const QString& text, bool asciiOnly) {
    // The decomposed form splits "ü" into "u" and a separate accent mark, which the loop then
    // skips; the composed form keeps it as one letter.
    const QString letters =
        text.normalized(asciiOnly ? QString::NormalizationForm_KD : QString::NormalizationForm_C);
    QString part;
    bool gap = false;
    for (const QChar c : letters) {
        if (asciiOnly && c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isLetterOrNumber() && (!asciiOnly || c.unicode() < 128)) {
            // The dash is written when the next kept character arrives, not when the gap begins,
            // so runs at the start or end leave none: " De  Vries!" gives "De-Vries". A letter
            // with no ASCII form counts as a gap.
            if (gap && !part.isEmpty())
                part += QLatin1Char('-');
            part += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return part.left(60);
}

// "Receipt-KDT-2026-03-02-JANSSENS-Anna.pdf": the word in the fancier's language, the centre,
// the receipt's date and the fancier; letters, digits and dashes only.
QString receiptFileName(const PortalTexts& t, const QString& centre, const QDate& date,
                        const QString& fancier, bool asciiOnly) {
    // The ISO date comes through fileNamePart unchanged, its dashes being gaps between digits. A
    // part that ends up empty, such as an unset centre name, is left out so that no double dash
    // appears.
    QStringList parts;
    for (const QString& text :
         {t(QT_TRANSLATE_NOOP("Portal", "Receipt")), centre, date.toString(Qt::ISODate), fancier}) {
        const QString part = fileNamePart(text, asciiOnly);
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QLatin1Char('-')) + QStringLiteral(".pdf");
}

// The page of the account a query asks for: ?page=N, the first without it.
int askedPage(const QList<QPair<QString, QString>>& query) {
    // "abc", "0", "-2" and a number too large for an int all give page 1.
    bool ok = false;
    const int page = formValue(query, QStringLiteral("page")).toInt(&ok);
    return ok && page > 0 ? page : 1;
}

} // namespace

// Derived from the session's token, so it needs no storing and can be recomputed when a form comes
// back. The page then carries this value and not the session token itself, which cannot be worked
// back from the hash.
QByteArray sessionFormToken(const QByteArray& sessionToken) {
    return QCryptographicHash::hash("form:" + sessionToken, QCryptographicHash::Sha256).toHex();
}

// Hands out a copy: once the lock is released another thread may change or clear the table, and a
// reference into it would no longer hold.
std::optional<CheckedSessions::Entry> CheckedSessions::find(const QByteArray& token) const {
    const QMutexLocker locked(&lock_);
    const auto found = entries_.constFind(token);
    if (found == entries_.constEnd())
        return std::nullopt;
    return *found;
}

void CheckedSessions::insert(const QByteArray& token, const Entry& entry) {
    const QMutexLocker locked(&lock_);
    // Bounds the memory. Dropping every entry costs no one the session; the next request of each
    // is checked in the database again.
    if (entries_.size() >= 10000)
        entries_.clear();
    entries_.insert(token, entry);
}

void CheckedSessions::remove(const QByteArray& token) {
    const QMutexLocker locked(&lock_);
    entries_.remove(token);
}

// With default-src 'none' and no script-src, pages cannot run scripts, and inline styles are
// refused as well, so a page's looks must come from the style sheet. A Cache-Control already set
// is kept, as for /style.css; other answers are not to be stored by the browser.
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

// sessions_ is built from the member settings_, not from the parameter, which has been moved from
// by then; settings_ must therefore be declared before sessions_ in the class. Portals given the
// same checkedSessions object share it, so a sign-out in one is seen by the others; without one,
// the portal makes its own.
Portal::Portal(Database& database, PortalSettings settings, std::function<QDateTime()> clock)
    : db_(database), settings_(std::move(settings)), clock_(std::move(clock)),
      sessions_(database, settings_.rules), data_(database),
      checked_(settings_.checkedSessions ? settings_.checkedSessions
                                         : std::make_shared<CheckedSessions>()) {
    // The portal's writes wait for a desk's lock briefly and then say "busy"; its reads (SQLite
    // in write-ahead mode, PostgreSQL) never wait for a writer.
    const int wait = qMax(0, settings_.writeWaitMs);
    // Neither statement takes bound values, so the number is put into the text; it is an int of at
    // least 0.
    if (db_.engine() == Engine::SQLite)
        db_.run(QStringLiteral("PRAGMA busy_timeout = %1").arg(wait));
    else
        db_.run(QStringLiteral("SET lock_timeout = %1").arg(wait));
}

Response Portal::handle(const Request& request) {
    Response response;
    try {
        response = route(request);
    } catch (const DbError&) {
        // The connection outlives the request: a transaction left open here would carry over into
        // the next one. The page is a fixed text, since texts in the fancier's language would need
        // the database that has just failed.
        db_.rollbackAll();
        response = htmlResponse(503, QByteArrayLiteral("<!DOCTYPE html><title>503</title>"
                                                       "<p>Service unavailable</p>"));
    }
    addSecurityHeaders(response);
    return response;
}

QString Portal::browserLanguage(const Request& request) const {
    // The first language of the browser's list that the desk has (i18n/languages.txt); else the
    // setting's.
    static const QRegularExpression separator(QStringLiteral("[,;]"));
    // "nl-BE,nl;q=0.9,en" is split into "nl-BE", "nl", "q=0.9" and "en", and the first two letters
    // of each are tried. The weights are not compared; the order of the list decides.
    const QStringList wanted =
        QString::fromLatin1(request.header("Accept-Language")).split(separator);
    for (const QString& entry : wanted) {
        const QString code = entry.trimmed().left(2).toLower();
        if (!LanguageOfCode(code).code.isEmpty())
            return code;
    }
    return settings_.defaultLanguage;
}

// Finds the owner of the request's session, from memory while the last check is recent and
// otherwise from the database. A code revoked at the desk can therefore go on opening pages until
// the recheck time is over.
std::optional<SessionOwner> Portal::session(const Request& request) {
    const QByteArray token = parseCookies(request.header("Cookie")).value(kSessionCookie);
    if (token.isEmpty())
        return std::nullopt;
    const QDateTime now = clock_();
    const std::optional<CheckedSessions::Entry> known = checked_->find(token);
    // With 30 seconds, a session checked at 12:00:00 is taken from memory at 12:00:29 and looked
    // up again at 12:00:30. A hit does not renew the time, so a steady visitor is rechecked too.
    // An entry dated after now, as when the clock was set back, is not used.
    if (known && known->checked <= now &&
        known->checked.msecsTo(now) < qint64(settings_.sessionRecheckSeconds) * 1000)
        return known->owner;
    // Removed before the look-up, so that a session found to be over leaves no entry behind.
    checked_->remove(token);
    std::optional<SessionOwner> owner = sessions_.sessionOwner(token, now);
    if (owner && !data_.accessValid(*owner)) {
        // The code was revoked or replaced at the desk: its sessions are over everywhere.
        sessions_.endSessionIfFree(token, now);
        return std::nullopt;
    }
    // A recheck time of 0 turns the memory off: nothing is kept, and each request asks the
    // database.
    if (owner && settings_.sessionRecheckSeconds > 0)
        checked_->insert(token, {now, *owner});
    return owner;
}

// The order of the steps matters: malformed and oversized requests first, then files that need no
// database, then sign-in and sign-out, and last the pages that require a session.
Response Portal::route(const Request& request) {
    const QDateTime now = clock_();
    const PortalTexts anonymous(browserLanguage(request));
    const Target target = parseTarget(request.target);
    if (!target.ok)
        return htmlResponse(400, notFoundPage(PortalTexts(errorLanguage(request))));
    if (request.body.size() > kMaxBodyLength)
        return htmlResponse(413, notFoundPage(anonymous));
    // HEAD takes the same way as GET and gets the same Response, body included.
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";
    if (!get && !post) {
        Response response = htmlResponse(405, notFoundPage(PortalTexts(errorLanguage(request))));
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
    // With no static page set, the address falls through to the 404 below.
    if (get && path == QLatin1String("/static.html") && !settings_.staticPage.isEmpty())
        return htmlResponse(200, settings_.staticPage);
    // Files that need no database come before the one write a page may do.
    if (!lastPrune_.isValid() || lastPrune_.secsTo(now) > 300) {
        // The time is noted before the pruning, so if that throws, the following requests do not
        // try it again until more than 300 seconds have passed.
        lastPrune_ = now;
        sessions_.pruneIfFree(now);
    }

    if (path == QLatin1String("/") || path == QLatin1String("/signin")) {
        if (post) {
            const auto fields = parseFormFields(request.body);
            // The form's token must be the one given with the form to this browser: a form
            // posted from another site has none (the cookie is not sent across sites).
            const QByteArray given = parseCookies(request.header("Cookie")).value(kFormCookie);
            // The cookie's form is checked first because a request with neither cookie nor field
            // would otherwise compare two empty texts.
            if (!wellFormedToken(given) ||
                !constantTimeEquals(formValue(fields, QStringLiteral("form")).toLatin1(), given))
                return signInForm(
                    request, 403,
                    anonymous(QT_TRANSLATE_NOOP(
                        "Portal", "The sign-in page had expired. Type the code again.")));
            return signIn(request, formValue(fields, QStringLiteral("code")));
        }
        // The code in the link of the slip's QR code: exchanged at once for the cookie, and the
        // browser sent on to an address without it.
        const QString code = formValue(parseFormFields(target.query), QStringLiteral("code"));
        if (!code.isEmpty())
            return signIn(request, code);
        if (session(request))
            return redirect("/pigeons");
        return signInForm(request, 200, QString());
    }
    // Signing out is a POST; a GET of this address matches no page route and ends as a 404.
    if (post && path == QLatin1String("/signout"))
        return signOut(request);
    if (!get)
        return htmlResponse(404, notFoundPage(PortalTexts(errorLanguage(request))));

    // The first matching route wins. The pointer stays valid after the loop because the list is
    // static.
    const PageRoute* found = nullptr;
    QStringList captured;
    for (const PageRoute& route : pageRoutes()) {
        const QRegularExpressionMatch match = route.path.match(path);
        if (match.hasMatch()) {
            found = &route;
            // The first captured text is the whole match and is dropped: "/receipt/12.pdf" leaves
            // "12" at index 0.
            captured = match.capturedTexts().mid(1);
            break;
        }
    }
    if (!found)
        return htmlResponse(404, notFoundPage(PortalTexts(errorLanguage(request))));
    const std::optional<SessionOwner> owner = session(request);
    if (!owner)
        return redirect("/");
    const QByteArray token = parseCookies(request.header("Cookie")).value(kSessionCookie);
    if (settings_.pageCacheSeconds <= 0)
        return fancierPage(*found, captured, target.query, *owner, token);
    // The session's token is part of the key, so a page drawn for one session is not given to
    // another; the query is too, so each page of the account is kept by itself.
    const QPair<QByteArray, QString> key{token, path + QLatin1Char('?') +
                                                    QString::fromLatin1(target.query)};
    const auto cached = drawn_.constFind(key);
    // Results a program has just stored show at once: a page is kept only while the race tables
    // hold what it was drawn from.
    const qint64 results = data_.raceChanges();
    // The number of race changes was read before any drawing: results stored while the page is
    // drawn leave it with the older number, and the next request draws it anew. Changes outside
    // the race tables may show as late as pageCacheSeconds after the page was drawn.
    if (cached != drawn_.constEnd() && cached->drawn.secsTo(now) < settings_.pageCacheSeconds &&
        cached->drawn <= now && cached->results == results)
        return cached->response;
    Response response = fancierPage(*found, captured, target.query, *owner, token);
    // Each worker keeps its own: a few hundred pages of 35 to 120 kB each at most.
    if (drawn_.size() >= 500)
        drawn_.clear();
    // An error page, such as a 404 for a missing receipt, is not kept and is worked out again at
    // the next request.
    if (response.status == 200)
        drawn_.insert(key, {now, response, results});
    return response;
}

// A route fills either draw or, with nullptr before it, drawWhole. Numbers may not begin with 0,
// and their length is limited so that they fit an int: nine digits reach at most 999999999.
const QList<Portal::PageRoute>& Portal::pageRoutes() {
    static const QList<PageRoute> routes{
        {QRegularExpression(QStringLiteral("^/pigeons$")), nullptr, &Portal::pigeons},
        {QRegularExpression(QStringLiteral("^/subscriptions$")), &Portal::subscriptions},
        {QRegularExpression(QStringLiteral("^/account$")), &Portal::account},
        {QRegularExpression(QStringLiteral("^/receipt/([1-9][0-9]{0,3})\\.pdf$")),
         &Portal::receipt},
        {QRegularExpression(QStringLiteral("^/races$")), &Portal::races},
        {QRegularExpression(QStringLiteral("^/pigeons/([1-9][0-9]{0,8})$")), &Portal::pigeonRaces},
    };
    return routes;
}

// Goes through session, so it may read the database; a visitor who is not signed in gets the
// browser's language.
QString Portal::errorLanguage(const Request& request) {
    if (const std::optional<SessionOwner> owner = session(request))
        return data_.fancier(owner->clientId).language;
    return browserLanguage(request);
}

Response Portal::fancierPage(const PageRoute& route, const QStringList& captured,
                             const QByteArray& query, const SessionOwner& owner,
                             const QByteArray& token) {
    // A whole-page method reads the fancier along with its own rows, so reading the fancier here
    // as well would be wasted.
    if (route.drawWhole)
        return (this->*route.drawWhole)(owner, token);
    FancierView fancier = data_.fancier(owner.clientId);
    fancier.formToken = QString::fromLatin1(sessionFormToken(token));
    const PortalTexts t(fancier.language);
    const QList<QPair<QString, QString>> fields = parseFormFields(query);
    return (this->*route.draw)(PageRequest{owner, fancier, t, captured, fields});
}

// Reads the rows every time but draws the HTML again only when they, or the fancier's details,
// differ from those of the last drawing. The form token is filled in before that comparison,
// because the page's sign-out form has to carry the token of the session that asks.
Response Portal::pigeons(const SessionOwner& owner, const QByteArray& token) {
    PigeonsPageRows rows = data_.pigeonsPage(owner.clientId);
    FancierView fancier = PortalData::fancierView(rows.fancier);
    fancier.formToken = QString::fromLatin1(sessionFormToken(token));
    const auto drawn = drawnPigeons_.constFind(owner.clientId);
    if (drawn != drawnPigeons_.constEnd() && drawn->fancier == fancier &&
        drawn->pigeons == rows.pigeons)
        return htmlResponse(200, drawn->body);
    const PortalTexts t(fancier.language);
    const QByteArray body = pigeonsPage(t, fancier, PortalData::pigeonViews(rows.pigeons, t));
    // Each worker keeps its own, one page per fancier: a few hundred of 35 to 120 kB at most.
    if (drawnPigeons_.size() >= 500)
        drawnPigeons_.clear();
    // The rows are moved into the store, so this must come after pigeonViews has read them.
    drawnPigeons_.insert(owner.clientId, {fancier, std::move(rows.pigeons), body});
    return htmlResponse(200, body);
}

Response Portal::subscriptions(const PageRequest& page) {
    return htmlResponse(
        200, subscriptionsPage(page.t, page.fancier, data_.subscriptions(page.owner.clientId)));
}

Response Portal::account(const PageRequest& page) {
    return htmlResponse(
        200, accountPage(page.t, page.fancier,
                         data_.ledger(page.owner.clientId, askedPage(page.query), page.t)));
}

Response Portal::races(const PageRequest& page) {
    return racePageResponse(db_, QStringLiteral("/races"), page.owner.clientId, page.t,
                            page.fancier);
}

// The address is rebuilt from the captured number, and the client id comes from the session, never
// from the address.
Response Portal::pigeonRaces(const PageRequest& page) {
    return racePageResponse(db_, QStringLiteral("/pigeons/") + page.captured.value(0),
                            page.owner.clientId, page.t, page.fancier);
}

Response Portal::receipt(const PageRequest& page) {
    // Looked up by the session's client and the number in the address together; an empty PDF is
    // the sign that there is nothing to send.
    const ReceiptView receipt = data_.receipt(page.owner.clientId, page.captured.value(0).toInt());
    if (receipt.pdf.isEmpty())
        return htmlResponse(404, notFoundPage(page.t));
    Response response;
    response.setHeader("Content-Type", "application/pdf");
    // The plain name for every browser, the name with its accents for those that read it.
    const QString plain =
        receiptFileName(page.t, settings_.centreName, receipt.date, receipt.fancierName, true);
    const QString full =
        receiptFileName(page.t, settings_.centreName, receipt.date, receipt.fancierName, false);
    // The plain name consists of ASCII letters, digits, dashes and ".pdf", so it needs no escaping
    // inside the quotes. The full name is sent as percent-encoded UTF-8: "Müller" becomes
    // "M%C3%BCller".
    response.setHeader("Content-Disposition", "attachment; filename=\"" + plain.toLatin1() +
                                                  "\"; filename*=UTF-8''" +
                                                  QUrl::toPercentEncoding(full));
    response.body = receipt.pdf;
    return response;
}

Response Portal::signInForm(const Request& request, int status, const QString& message,
                            const QString& language) {
    const PortalTexts t(language.isEmpty() ? browserLanguage(request) : language);
    // A well-formed token the browser already holds is used again, so a sign-in form open in
    // another tab stays valid; otherwise a new one goes into both the form and the cookie.
    QByteArray token = parseCookies(request.header("Cookie")).value(kFormCookie);
    const bool fresh = !wellFormedToken(token);
    if (fresh)
        token = randomToken();
    Response response = htmlResponse(status, signInPage(t, message, token));
    if (fresh)
        response.setHeader("Set-Cookie",
                           cookieValue(token, requestOrigin(request, settings_.trustedProxies).tls,
                                       false, kFormCookie));
    return response;
}

// Rolls back first, since the failed write may have left a transaction open on the connection. The
// language is settled once and handed on, so the message and the form around it match.
Response Portal::busy(const Request& request, const QString& language) {
    db_.rollbackAll();
    const QString shown = language.isEmpty() ? browserLanguage(request) : language;
    const PortalTexts t(shown);
    Response response = signInForm(
        request, 503, t(QT_TRANSLATE_NOOP("Portal", "The portal is busy. Try again in a moment.")),
        shown);
    response.setHeader("Retry-After", "2");
    return response;
}

Response Portal::signIn(const Request& request, const QString& code) {
    const QDateTime now = clock_();
    const Origin origin = requestOrigin(request, settings_.trustedProxies);
    const PortalTexts t(browserLanguage(request));
    const QByteArray typed = normalizedCode(code);
    // The tries for a code are counted under its hash, so the typed code itself is not handed to
    // the counting.
    const QByteArray codeKey = QCryptographicHash::hash(typed, QCryptographicHash::Sha256);
    // One subscriber's IPv6 addresses count together.
    const QString address = addressGroup(origin.address);
    // Asked before the code is looked up: while the wait lasts even a right code is refused, and
    // the answer does not tell whether it was right.
    const int wait = sessions_.minutesToWait(address, codeKey, now);
    if (wait > 0)
        return signInForm(
            request, 429,
            t(QT_TRANSLATE_NOOP("Portal", "Too many tries, wait %1 minutes.")).arg(wait));
    // A code that is empty after normalizing, such as "--", is not looked up but still counts as a
    // wrong try below.
    const std::optional<SessionOwner> owner =
        typed.isEmpty() ? std::nullopt : data_.ownerForCode(QString::fromUtf8(typed));
    QByteArray token;
    // Recording a wrong try and opening a session both write, so either can run into a desk's
    // lock.
    try {
        if (!owner) {
            sessions_.recordWrongTry(address, codeKey, now);
            return signInForm(
                request, 401,
                t(QT_TRANSLATE_NOOP("Portal",
                                    "This code does not open a page. Check it and try again.")));
        }
        token = sessions_.openSession(*owner, now);
    } catch (const DbError&) {
        // A desk holds the write lock longer than a sign-in may wait.
        return busy(request, owner ? data_.fancier(owner->clientId).language : QString());
    }
    // Followed from another site, the browser would not send the SameSite=Strict cookie along
    // a redirect; a page of our own that moves on to the pages makes it a same-site visit.
    const bool fromAnotherSite =
        request.header("Sec-Fetch-Site").trimmed().compare("cross-site", Qt::CaseInsensitive) == 0;
    // A browser that sends no Sec-Fetch-Site header gets the plain redirect, and so does a posted
    // form. Both ways leave the address that held the code.
    Response response =
        fromAnotherSite && request.method != "POST"
            ? htmlResponse(200, landingPage(PortalTexts(data_.fancier(owner->clientId).language)))
            : redirect("/pigeons");
    response.setHeader("Set-Cookie", cookieValue(token, origin.tls, false));
    return response;
}

// Without a session cookie there is nothing to end, and the browser is sent to the sign-in page
// all the same.
Response Portal::signOut(const Request& request) {
    const QByteArray token = parseCookies(request.header("Cookie")).value(kSessionCookie);
    if (!token.isEmpty()) {
        // Only the session's own page has the form's token.
        const QString given = formValue(parseFormFields(request.body), QStringLiteral("form"));
        if (!constantTimeEquals(given.toLatin1(), sessionFormToken(token)))
            return htmlResponse(403, notFoundPage(PortalTexts(browserLanguage(request))));
        try {
            // Ended in the database before it leaves the memory: the other way round, another
            // request of the same session could read it back in between. If the write fails, the
            // session goes on and its cookie stays, so the fancier can try again.
            sessions_.endSession(token, clock_());
        } catch (const DbError&) {
            return busy(request, QString());
        }
        checked_->remove(token);
    }
    Response response = redirect("/");
    response.setHeader("Set-Cookie",
                       cookieValue("", requestOrigin(request, settings_.trustedProxies).tls, true));
    return response;
}

} // namespace kdt::portal
