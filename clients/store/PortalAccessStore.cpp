/*
 * Issues, revokes and looks up access codes as rows of PortalAccess. Issuing stores the hash of a
 * new code and hands back its grouped text; a lookup normalizes what was typed, hashes it the same
 * way and searches for an equal hash. A row counts as valid while RevokedAt is NULL, so revoking
 * stamps the row and keeps it.
 */
#include "clients/store/PortalAccessStore.h"

#include "core/RecordIdentity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

namespace kdt {

namespace {
// Neither 0 and O nor 1 and I: no character of a code can be read as another one.
constexpr char kAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kCodeLength = 16; // 16 characters of 5 bits: 80 random bits
constexpr int kGroupLength = 4;

QString newCode() {
    QRandomGenerator* random = QRandomGenerator::system();
    QString code;
    code.reserve(kCodeLength);
    // bounded(32) gives 0 to 31, exactly the 32 letters, so the array's closing zero is never
    // drawn.
    for (int i = 0; i < kCodeLength; ++i)
        code += QLatin1Char(kAlphabet[random->bounded(32)]);
    return code;
}
} // namespace

QString PortalAccessStore::NormalizedCode(const QString& typed) {
    QString code;
    for (const QChar c : typed) {
        if (c == QLatin1Char('-') || c.isSpace())
            continue;
        const QChar upper = c.toUpper();
        // The range test must come before the cast to char: U+0141 would be cut to 0x41 and pass
        // as "A".
        if (upper.unicode() > 127 || !QByteArray(kAlphabet).contains(char(upper.unicode())))
            return QString();
        code += upper;
    }
    return code.size() == kCodeLength ? code : QString();
}

// The text must already be normalized: a dash or a lower-case letter left in would give another
// hash and find no row.
QString PortalAccessStore::CodeHash(const QString& normalizedCode) {
    return QString::fromLatin1(
        QCryptographicHash::hash(normalizedCode.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QString PortalAccessStore::GroupedCode(const QString& normalizedCode) {
    QStringList groups;
    for (int start = 0; start < normalizedCode.size(); start += kGroupLength)
        groups << normalizedCode.mid(start, kGroupLength);
    return groups.join(QLatin1Char('-'));
}

QString PortalAccessStore::IssueCode(qint32 clientId) {
    const QString code = newCode();
    Transaction transaction(db_);
    // Two desks issuing for one client at once: the second waits here, then revokes the first's.
    lockForNumbering(db_, Numbered::PortalAccess);
    // One moment serves both rows, so the old code ends exactly when the new one starts.
    const QVariant now = db_.dateTimeValue(QDateTime::currentDateTime());
    // Revoking comes before the insert, or this update would stamp the new row too.
    db_.run(QStringLiteral("UPDATE PortalAccess SET RevokedAt = ? WHERE IDklant = ? AND "
                           "RevokedAt IS NULL"),
            {now, clientId});
    insertNumbered(db_, Numbered::PortalAccess,
                   {{QStringLiteral("IDklant"), clientId},
                    {QStringLiteral("CodeHash"), CodeHash(code)},
                    {QStringLiteral("IssuedAt"), now}});
    transaction.commit();
    return GroupedCode(code);
}

int PortalAccessStore::RevokeCodes(qint32 clientId) {
    // Codes revoked earlier keep their first RevokedAt and are not counted again.
    QSqlQuery query = db_.run(QStringLiteral("UPDATE PortalAccess SET RevokedAt = ? WHERE "
                                             "IDklant = ? AND RevokedAt IS NULL"),
                              {db_.dateTimeValue(QDateTime::currentDateTime()), clientId});
    return query.numRowsAffected();
}

bool PortalAccessStore::HasValidCode(qint32 clientId) const {
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess WHERE IDklant = ? AND "
                                     "RevokedAt IS NULL"),
                      {clientId})
               .toInt() > 0;
}

std::optional<qint32> PortalAccessStore::ClientForCode(const QString& typed) const {
    const QString code = NormalizedCode(typed);
    if (code.isEmpty())
        return std::nullopt;
    const QVariant client = db_.scalar(QStringLiteral("SELECT IDklant FROM PortalAccess WHERE "
                                                      "CodeHash = ? AND RevokedAt IS NULL"),
                                       {CodeHash(code)});
    // Without this test toInt() would turn a missing client into client 0.
    if (client.isNull() || !client.isValid())
        return std::nullopt;
    return client.toInt();
}

} // namespace kdt
