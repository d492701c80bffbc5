#pragma once

#include "results/store/ResultsImport.h"

#include <QStringList>

namespace kdt {

// The lines that say what an import stored (or, checked only, would store): races, results,
// new release sites, races replaced. The same words at the desk and in kdt-db.
QStringList reportSummary(const ResultsReport& report);
// One line per refused line: "line 12: no pigeon is stored with the band BE08-1234567".
QStringList reportRefusals(const ResultsReport& report);

} // namespace kdt
