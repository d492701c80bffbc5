#pragma once

#include "core/Database.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace kdt::portal {

// Whose pages a session opens.
struct SessionOwner {
    qint32 clientId = 0;
    qint32 accessId = 0;
};

// How long sessions live and how many wrong codes are let through.
struct AccessRules {
    int idleMinutes = 60;   // a session not used for this long is over
    int lifetimeHours = 12; // and one this old in any case
    int maxTries = 5;       // wrong codes from one address, or for one code, in the window
    int tryWindowMinutes = 15;
    int sessionsPerCode = 5; // open sessions of one access code; a new one ends the oldest
};

// The portal's own tables: the sessions (PortalSession, by the SHA-256 of their token, never
// the token) and the wrong tries (PortalTry). Several portal processes share them, so a
// sign-out or a revoked code ends a session in every process at once.
class PortalSessionStore {
public:
    PortalSessionStore(Database& database, AccessRules rules) : db_(database), rules_(rules) {}

    // Opens a session for the owner and returns its token (32 random bytes, hex); the code's
    // oldest sessions beyond the rules' number end.
    QByteArray openSession(const SessionOwner& owner, const QDateTime& now);
    // The owner of a token's session while it is open, its access code still valid and it has
    // been used within the idle time; using it counts as use (noted when the database is free
    // to write, skipped when a desk holds the lock: a page never waits for a write).
    std::optional<SessionOwner> sessionOwner(const QByteArray& token, const QDateTime& now);
    // Ends the token's session (sign-out).
    void endSession(const QByteArray& token, const QDateTime& now);
    // The same, left for a later request when the database is busy.
    void endSessionIfFree(const QByteArray& token, const QDateTime& now);

    // Minutes to wait before another try from the address or of the code (0: go on). `codeKey`
    // is the hash of the code as typed.
    int minutesToWait(const QString& address, const QByteArray& codeKey, const QDateTime& now);
    // Counts a wrong try against the address and against the code.
    void recordWrongTry(const QString& address, const QByteArray& codeKey, const QDateTime& now);
    // Removes tries older than the window and sessions long over.
    void prune(const QDateTime& now);
    void pruneIfFree(const QDateTime& now);

    static QByteArray tokenHash(const QByteArray& token);

private:
    int waitFor(const QString& key, const QDateTime& now);
    Database& db_;
    AccessRules rules_;
};

} // namespace kdt::portal
