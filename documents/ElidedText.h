#pragma once

#include "documents/PrintJob.h"

#include <QString>

namespace kdt {

// The text as it fits a column of `widthMm` millimetres in the given font on the job's device:
// whole when it fits, otherwise cut and ended with an ellipsis; empty when not even that fits.
QString ElidedToColumn(PrintJob& job, const QString& text, double widthMm, float size,
                       const QString& fontName, bool bold = false);

} // namespace kdt
