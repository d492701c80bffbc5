#include "tools/kdt-db/DemoData.h"

namespace kdt {

void fillDemoData(Database&) {}
void fillBenchData(Database&, const BenchSizes&) {}

} // namespace kdt
