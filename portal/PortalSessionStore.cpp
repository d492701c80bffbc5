#include "portal/PortalSessionStore.h"

#include "portal/RequestParsing.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRandomGenerator>

#include <mutex>

namespace kdt::portal {

namespace {
QString addressKey(const QString& address) {
    return QStringLiteral("a:") + address;
}
QString codeKeyText(const QByteArray& codeKey) {
    return QStringLiteral("c:") + QString::fromLatin1(codeKey.toHex());
}

// Whether this worker is the one of its process to note a session's use this minute. The pages
// of one busy session come to all workers at once; without this each would queue for the write
// lock at the same second, and every page waiting behind them would wait as long.
bool claimSessionTouch(const QString& hash, const QDateTime& now) {
    static std::mutex mutex;
    static QHash<QString, QDateTime> touched;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = touched.constFind(hash);
    if (found != touched.constEnd()) {
        const qint64 since = found->secsTo(now);
        if (since >= 0 && since < 60)
            return false;
    }
    if (touched.size() >= 100000)
        touched.clear();
    touched.insert(hash, now);
    return true;
}
} // namespace

// Hashes the token in its hex form, as it is handed out, not the 32 bytes behind it. Changing this
// would leave the stored sessions impossible to find.
QByteArray PortalSessionStore::tokenHash(const QByteArray& token) {
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

QByteArray PortalSessionStore::openSession(const SessionOwner& owner, const QDateTime& now) {
    QByteArray random(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(random.data()),
                                         reinterpret_cast<quint32*>(random.data() + random.size()));
    const QByteArray token = random.toHex();
    const QString hash = QString::fromLatin1(tokenHash(token));
    Transaction transaction(db_);
    db_.run(QStringLiteral("INSERT INTO PortalSession (TokenHash, IDklant, IDAccess, Begonnen, "
                           "GebruiktOm, Beeindigd) VALUES (?, ?, ?, ?, ?, NULL)"),
            {hash, owner.clientId, owner.accessId, db_.dateTimeValue(now), db_.dateTimeValue(now)});
    // One code keeps a few sessions (a phone, a computer); the oldest beyond them end.
    QSqlQuery others =
        db_.run(QStringLiteral("SELECT TokenHash FROM PortalSession WHERE IDAccess = ? "
                               "AND Beeindigd IS NULL AND TokenHash <> ? ORDER BY "
                               "Begonnen DESC, GebruiktOm DESC"),
                {owner.accessId, hash});
    QStringList ended;
    for (int kept = 1; others.next();)
        if (++kept > rules_.sessionsPerCode)
            ended << others.value(0).toString();
    others.finish();
    for (const QString& old : ended)
        db_.run(QStringLiteral("UPDATE PortalSession SET Beeindigd = ? WHERE TokenHash = ?"),
                {db_.dateTimeValue(now), old});
    transaction.commit();
    return token;
}

std::optional<SessionOwner> PortalSessionStore::sessionOwner(const QByteArray& token,
                                                             const QDateTime& now) {
    if (token.size() != 64)
        return std::nullopt;
    const QString hash = QString::fromLatin1(tokenHash(token));
    QSqlQuery query = db_.run(QStringLiteral("SELECT IDklant, IDAccess, Begonnen, GebruiktOm, "
                                             "TokenHash FROM PortalSession WHERE TokenHash = ? "
                                             "AND Beeindigd IS NULL"),
                              {hash});
    // The row is found by the hash; the hash is then compared in constant time all the same,
    // so no engine's comparison decides alone.
    if (!query.next() || !constantTimeEquals(query.value(4).toString().toLatin1(), hash.toLatin1()))
        return std::nullopt;
    const SessionOwner owner{query.value(0).toInt(), query.value(1).toInt()};
    const QDateTime begun = Database::toDateTime(query.value(2));
    const QDateTime used = Database::toDateTime(query.value(3));
    if (!begun.isValid() || !used.isValid() || begun.addSecs(rules_.lifetimeHours * 3600) <= now ||
        used.addSecs(rules_.idleMinutes * 60) <= now) {
        endSessionIfFree(token, now);
        return std::nullopt;
    }
    // A write at most once a minute per session keeps a busy page off the write lock.
    if (used.secsTo(now) >= 60 && claimSessionTouch(hash, now)) {
        try {
            db_.run(QStringLiteral("UPDATE PortalSession SET GebruiktOm = ? WHERE TokenHash = ?"),
                    {db_.dateTimeValue(now), hash});
        } catch (const DbError&) {
            db_.rollbackAll(); // noted at a later request
        }
    }
    return owner;
}

// The condition on Beeindigd keeps the first end time; for an unknown or already ended token no
// row changes.
void PortalSessionStore::endSession(const QByteArray& token, const QDateTime& now) {
    db_.run(QStringLiteral("UPDATE PortalSession SET Beeindigd = ? WHERE TokenHash = ? AND "
                           "Beeindigd IS NULL"),
            {db_.dateTimeValue(now), QString::fromLatin1(tokenHash(token))});
}

void PortalSessionStore::endSessionIfFree(const QByteArray& token, const QDateTime& now) {
    try {
        endSession(token, now);
    } catch (const DbError&) {
        db_.rollbackAll(); // the session is refused all the same; its row is ended later
    }
}

// Minutes until one key is free again. With five tries allowed in 15 minutes, made at 10:00,
// 10:02, 10:04, 10:06 and 10:08, the fifth from the newest is 10:00 and leaves at 10:15. At
// 10:09:30 that is 330 seconds away, which rounds up to 6 minutes.
int PortalSessionStore::waitFor(const QString& key, const QDateTime& now) {
    const QDateTime since = now.addSecs(-rules_.tryWindowMinutes * 60);
    QSqlQuery query = db_.run(QStringLiteral("SELECT Tijd FROM PortalTry WHERE Sleutel = ? AND "
                                             "Tijd > ? ORDER BY Tijd DESC"),
                              {key, db_.dateTimeValue(since)});
    int count = 0;
    QDateTime oldestCounted;
    while (query.next()) {
        ++count;
        if (count == rules_.maxTries)
            oldestCounted = Database::toDateTime(query.value(0));
    }
    if (count < rules_.maxTries || !oldestCounted.isValid())
        return 0;
    // Free again when the try that reached the limit leaves the window.
    const qint64 seconds = now.secsTo(oldestCounted.addSecs(rules_.tryWindowMinutes * 60));
    // At least 1, because 0 means that the caller may go on.
    return int(qMax<qint64>(1, (seconds + 59) / 60));
}

// Either key alone can impose a wait; the longer one counts.
int PortalSessionStore::minutesToWait(const QString& address, const QByteArray& codeKey,
                                      const QDateTime& now) {
    return qMax(waitFor(addressKey(address), now), waitFor(codeKeyText(codeKey), now));
}

// Both rows go into one transaction, so a try is not counted against just one key. Shifting the
// random number leaves 62 bits, which keeps it from turning negative.
void PortalSessionStore::recordWrongTry(const QString& address, const QByteArray& codeKey,
                                        const QDateTime& now) {
    Transaction transaction(db_);
    for (const QString& key : {addressKey(address), codeKeyText(codeKey)}) {
        // A random record number: processes that share the table need no counter between them.
        const qint64 id = qint64(QRandomGenerator::system()->generate64() >> 2);
        db_.run(QStringLiteral("INSERT INTO PortalTry (IDTry, Sleutel, Tijd) VALUES (?, ?, ?)"),
                {id, key, db_.dateTimeValue(now)});
    }
    transaction.commit();
}

// The limit for tries mirrors the one in waitFor, so only rows that no longer count are removed.
// Sessions stay for twice their lifetime, 24 hours by default.
void PortalSessionStore::prune(const QDateTime& now) {
    Transaction transaction(db_);
    db_.run(QStringLiteral("DELETE FROM PortalTry WHERE Tijd <= ?"),
            {db_.dateTimeValue(now.addSecs(-rules_.tryWindowMinutes * 60))});
    db_.run(QStringLiteral("DELETE FROM PortalSession WHERE Begonnen <= ?"),
            {db_.dateTimeValue(now.addSecs(-qint64(rules_.lifetimeHours) * 3600 * 2))});
    transaction.commit();
}

void PortalSessionStore::pruneIfFree(const QDateTime& now) {
    try {
        prune(now);
    } catch (const DbError&) {
        db_.rollbackAll();
    }
}

} // namespace kdt::portal
