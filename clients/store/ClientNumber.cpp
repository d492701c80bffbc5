/*
 * Builds client numbers from a client's names: the letters are worked out here, the free sequence
 * number comes from the store.
 */
#include "clients/store/ClientNumber.h"

#include "clients/store/ClientStore.h"

namespace kdt {

QString ClientNumberPrefix(const QString& lastName, const QString& firstName) {
    const QString last = lastName.trimmed();
    const QString first = firstName.trimmed();
    // "Dumas" with "Anne" gives "DA", "Dumas" alone "DU".
    const QString prefix = first.isEmpty() ? last.left(2) : last.left(1) + first.left(1);
    return prefix.toUpper();
}

QString MakeClientNumber(const ClientStore& store, const QString& lastName,
                         const QString& firstName) {
    return store.nextClientNumber(ClientNumberPrefix(lastName, firstName)).toUpper();
}

} // namespace kdt
