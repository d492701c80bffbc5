#pragma once

#include "core/Database.h"
#include "portal/HttpMessage.h"
#include "portal/PortalData.h"
#include "portal/PortalSessionStore.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <functional>

namespace kdt::portal {

struct PortalSettings {
    QStringList trustedProxies; // addresses whose X-Forwarded-For and -Proto are believed
    AccessRules rules;
    QByteArray staticPage;      // served at /static.html when set (the benchmark's reference)
    QString defaultLanguage;    // of pages before sign-in when the browser names none we have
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
    Response fancierPage(const QString& path, const SessionOwner& owner);
    std::optional<SessionOwner> session(const Request& request);
    QString browserLanguage(const Request& request) const;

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
        QByteArray results; // the race tables' stamp the page was drawn with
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
