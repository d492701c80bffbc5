#pragma once

#include "core/Database.h"
#include "portal/HttpMessage.h"
#include "portal/PortalData.h"
#include "portal/PortalSessionStore.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <memory>

namespace kdt::portal {

// Sessions found valid lately, by token: shared by the request handlers of one process's
// workers, so a sign-out through one of them ends the session at the others at once.
class CheckedSessions {
public:
    struct Entry {
        QDateTime checked;
        SessionOwner owner;
    };
    std::optional<Entry> find(const QByteArray& token) const;
    void insert(const QByteArray& token, const Entry& entry);
    void remove(const QByteArray& token);

private:
    mutable QMutex lock_;
    QHash<QByteArray, Entry> entries_;
};

struct PortalSettings {
    QStringList trustedProxies; // addresses whose X-Forwarded-For and -Proto are believed
    AccessRules rules;
    QByteArray staticPage;   // served at /static.html when set (the benchmark's reference)
    QString defaultLanguage; // of pages before sign-in when the browser names none we have
    QString centreName = QStringLiteral("KDT"); // names a receipt's file
    int pageCacheSeconds = 5; // a fancier's page is drawn again when older than this (0: always)
    // A session found valid is taken as valid for this long without asking the database again
    // (0: every request asks). A sign-out here ends it here at once; a sign-out at another
    // process or a code revoked at the desk reaches this process within that time.
    int sessionRecheckSeconds = 1;
    // How long a write of the portal's own (a sign-in, a wrong try, a sign-out) waits for a
    // desk's write lock on SQLite, or a row lock on PostgreSQL, before "busy" is answered.
    int writeWaitMs = 800;
    // The workers of one process share this (null: the handler keeps its own).
    std::shared_ptr<CheckedSessions> checkedSessions;
};

inline constexpr char kSessionCookie[] = "kdt_session";
// The sign-in form's token is bound to this cookie, given with the form before any session.
inline constexpr char kFormCookie[] = "kdt_form";

// The portal's request handling: one request value in, one response value out. The server, the
// tests and the fuzz target call it alike.
class Portal {
public:
    Portal(Database& database, PortalSettings settings,
           std::function<QDateTime()> clock = &QDateTime::currentDateTime);

    Response handle(const Request& request);

private:
    Response route(const Request& request);
    Response signIn(const Request& request, const QString& code);
    Response signOut(const Request& request);
    // The sign-in page with the browser's form token (a new one and its cookie when it has none),
    // in `language` or else the browser's.
    Response signInForm(const Request& request, int status, const QString& message,
                        const QString& language = QString());
    Response busy(const Request& request, const QString& language);
    // One of the fanciers' pages: what the router found, for the page that draws it.
    struct PageRequest {
        const SessionOwner& owner;
        const FancierView& fancier;
        const PortalTexts& t;
        QStringList captured; // the path's parts the route's pattern captured
        const QList<QPair<QString, QString>>& query;
    };
    using PageDrawer = Response (Portal::*)(const PageRequest&);
    using WholePageDrawer = Response (Portal::*)(const SessionOwner&, const QByteArray& token);
    struct PageRoute {
        QRegularExpression path;
        PageDrawer draw;
        // A page that reads the fancier itself, together with what it shows.
        WholePageDrawer drawWhole = nullptr;
    };
    // The fanciers' pages, by the pattern of their paths: a new page is one line here.
    static const QList<PageRoute>& pageRoutes();

    Response fancierPage(const PageRoute& route, const QStringList& captured,
                         const QByteArray& query, const SessionOwner& owner,
                         const QByteArray& token);
    Response pigeons(const SessionOwner& owner, const QByteArray& token);
    Response subscriptions(const PageRequest& page);
    Response account(const PageRequest& page);
    Response receipt(const PageRequest& page);
    Response races(const PageRequest& page);
    Response pigeonRaces(const PageRequest& page);
    std::optional<SessionOwner> session(const Request& request);
    QString browserLanguage(const Request& request) const;
    // The language of a page that is not one of the fancier's: theirs when signed in.
    QString errorLanguage(const Request& request);

    Database& db_;
    PortalSettings settings_;
    std::function<QDateTime()> clock_;
    PortalSessionStore sessions_;
    PortalData data_;
    QDateTime lastPrune_;

    // Pages drawn lately, by client and path: a fancier who reloads, or many at once, cost the
    // database a session check only. Sessions are checked on every request all the same.
    struct DrawnPage {
        QDateTime drawn;
        Response response;
        qint64 results = 0; // the race tables' count of writes the page was drawn with
    };
    // By session token and path: the page holds the session's form token.
    QHash<QPair<QByteArray, QString>, DrawnPage> drawn_;
    // The pigeons page last drawn for each fancier, with the rows it was drawn from: a page whose
    // fancier and pigeons, read afresh, are the same to the letter is the same page.
    struct DrawnPigeons {
        FancierView fancier;
        QList<PortalPigeon> pigeons;
        QByteArray body;
    };
    QHash<qint32, DrawnPigeons> drawnPigeons_;
    std::shared_ptr<CheckedSessions> checked_;
};

// The token a session's forms carry (sign-out): derived from the session's own secret, so only
// a page of that session can have it.
QByteArray sessionFormToken(const QByteArray& sessionToken);

// Headers every response carries.
void addSecurityHeaders(Response& response);

} // namespace kdt::portal
