#pragma once

#include "core/Database.h"
#include "portal/HttpMessage.h"
#include "portal/PortalData.h"
#include "portal/PortalSessionStore.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <functional>

namespace kdt::portal {

struct PortalSettings {
    QStringList trustedProxies; // addresses whose X-Forwarded-For and -Proto are believed
    AccessRules rules;
    QByteArray staticPage;      // served at /static.html when set (the benchmark's reference)
    QString defaultLanguage;    // of pages before sign-in when the browser names none we have
    QString centreName = QStringLiteral("KDT"); // names a receipt's file
    int pageCacheSeconds = 5;   // a fancier's page is drawn again when older than this (0: always)
    // A session found valid is taken as valid for this long without asking the database again
    // (0: every request asks). A sign-out here ends it here at once; a sign-out at another
    // process or a code revoked at the desk reaches this process within that time.
    int sessionRecheckSeconds = 1;
};

inline constexpr char kSessionCookie[] = "kdt_session";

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
    // One of the fanciers' pages: what the router found, for the page that draws it.
    struct PageRequest {
        const SessionOwner& owner;
        const FancierView& fancier;
        const PortalTexts& t;
        QStringList captured; // the path's parts the route's pattern captured
        const QList<QPair<QString, QString>>& query;
    };
    using PageDrawer = Response (Portal::*)(const PageRequest&);
    struct PageRoute {
        QRegularExpression path;
        PageDrawer draw;
    };
    // The fanciers' pages, by the pattern of their paths: a new page is one line here.
    static const QList<PageRoute>& pageRoutes();

    Response fancierPage(const PageRoute& route, const QStringList& captured,
                         const QByteArray& query, const SessionOwner& owner);
    Response pigeons(const PageRequest& page);
    Response subscriptions(const PageRequest& page);
    Response account(const PageRequest& page);
    Response receipt(const PageRequest& page);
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
    };
    QHash<QPair<qint32, QString>, DrawnPage> drawn_;
    struct CheckedSession {
        QDateTime checked;
        SessionOwner owner;
    };
    QHash<QByteArray, CheckedSession> checked_;
};

// Headers every response carries.
void addSecurityHeaders(Response& response);

} // namespace kdt::portal
