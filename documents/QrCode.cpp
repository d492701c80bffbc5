#include "documents/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace kdt {

namespace {
constexpr int kQuietModules = 4; // the light margin a reader needs around the code
}

QrMatrix QrMatrix::encode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    QrMatrix matrix;
    if (!code)
        return matrix;
    matrix.size = code->width;
    matrix.dark.resize(qsizetype(code->width) * code->width);
    for (int i = 0; i < matrix.dark.size(); ++i)
        matrix.dark[i] = char(code->data[i] & 1); // bit 0 of a module is its colour
    return matrix;
}

void PrintQrCode(PrintJob& job, double x, double y, double sideMm, const QrMatrix& code) {
    if (!job.isActive() || code.size == 0)
        return;
    const double module = sideMm / (code.size + 2 * kQuietModules);
    const double left = x + kQuietModules * module;
    const double top = y + kQuietModules * module;
    QPainter& painter = job.painter();
    // Each run of dark modules in a row is one rectangle, so that no hairline shows between them.
    for (int row = 0; row < code.size; ++row) {
        int column = 0;
        while (column < code.size) {
            if (!code.isDark(row, column)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < code.size && code.isDark(row, column))
                ++column;
            const QPointF topLeft = job.toDevice(left + start * module, top + row * module);
            const QPointF bottomRight =
                job.toDevice(left + column * module, top + (row + 1) * module);
            painter.fillRect(QRectF(topLeft, bottomRight), Qt::black);
        }
    }
}

} // namespace kdt
