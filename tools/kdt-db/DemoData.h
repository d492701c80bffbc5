#pragma once

#include "core/Database.h"

namespace kdt {

// Believable data for trying every screen.
void fillDemoData(Database& database);

struct BenchSizes {
    int clients = 20000;
    int pigeons = 200000;
    int subscriptions = 40000;
    int entries = 200000;
    int results = 1000000;
};
// Large data for benchmarks, generated inside the engine.
void fillBenchData(Database& database, const BenchSizes& sizes);

} // namespace kdt
