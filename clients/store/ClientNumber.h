#pragma once

#include <QString>

namespace kdt {

class ClientStore;

// The prefix of a client number: the first letter of the last name and the first letter of the
// first name (both trimmed), or the first two letters of the last name when the first name is
// empty; in capitals.
QString ClientNumberPrefix(const QString& lastName, const QString& firstName);

// A new client number for the names: the prefix followed by the lowest free sequence number of
// six digits ("DA000002"). Numbers freed by deletions are reused.
QString MakeClientNumber(const ClientStore& store, const QString& lastName,
                         const QString& firstName);

} // namespace kdt
