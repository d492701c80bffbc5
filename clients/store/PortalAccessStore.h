#pragma once

#include "core/Database.h"

#include <QString>
#include <optional>

namespace kdt {

// The access codes with which a fancier signs in to the portal. A code is 16 characters of a
// 32-letter alphabet without 0, O, 1 and I (80 random bits), shown in four groups of four
// ("K7QF-2M9X-HT4C-PB8N"). Only its SHA-256 hash is stored: the plain code exists once, when it
// is issued, and is never written anywhere by this class.
class PortalAccessStore {
public:
    explicit PortalAccessStore(Database& database) : db_(database) {}

    // Revokes the client's valid code, when there is one, and issues a new one, in one
    // transaction. Returns the new code, grouped; throws DbError leaving the old code valid.
    QString IssueCode(qint32 clientId);
    // Revokes every valid code of the client; returns how many were revoked.
    int RevokeCodes(qint32 clientId);
    // Whether the client has a valid code.
    bool HasValidCode(qint32 clientId) const;
    // The client a typed code belongs to, while the code is valid. Case, blanks and dashes are
    // ignored; anything that cannot be a code is nobody's.
    std::optional<qint32> ClientForCode(const QString& typed) const;

    // The code as it is typed in, in the form it is hashed: upper case, without blanks and
    // dashes; empty when it cannot be a code (wrong length, a character outside the alphabet).
    static QString NormalizedCode(const QString& typed);
    // The hash stored for a normalized code: SHA-256, 64 lower-case hexadecimal digits.
    static QString CodeHash(const QString& normalizedCode);
    // A code in its four groups of four.
    static QString GroupedCode(const QString& normalizedCode);

private:
    Database& db_;
};

} // namespace kdt
