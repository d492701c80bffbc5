/*
 * Converts the column's millimetres to device units, the measure of the font metrics, before Qt
 * shortens the text.
 */
#include "documents/ElidedText.h"

namespace kdt {

QString ElidedToColumn(PrintJob& job, const QString& text, double widthMm, float size,
                       const QString& fontName, bool bold) {
    const QFontMetricsF& metrics = job.useFont(fontName, size, bold, false, false);
    return metrics.elidedText(text, Qt::ElideRight, job.toDevice(widthMm));
}

} // namespace kdt
