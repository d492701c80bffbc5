#pragma once

#include "core/Database.h"

#include <QString>

namespace kdt {

// Duiven.RingCodeOmgekeerd holds RingCode read backwards. The engine computes it on every write
// (a generated column), so no program that stores or changes a band number has to keep it. The
// quick pigeon finder looks up the band numbers that end with the typed digits as a prefix range
// on its index (Duiven_RingOmgekeerd). A Null RingCode gives Null, which no range matches.

// The SQL expression of the column, the same on both engines: RingCode (at most 20 characters)
// one character at a time from the 20th down to the first.
QString reversedRingCodeExpression();

// Adds the column and its index to a database made before them, as one transaction; the engine
// fills the column for every stored pigeon. For the step from schema version 1 to 2.
void addRingSearchKey(Database& database);

} // namespace kdt
