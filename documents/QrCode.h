#pragma once

#include "documents/PrintJob.h"

#include <QByteArray>
#include <QString>

namespace kdt {

// The modules of a QR code (error correction level M), row by row: `size` rows of `size`
// modules, true for a dark one. Empty when the text does not fit in a QR code.
struct QrMatrix {
    int size = 0;
    QByteArray dark; // size * size bytes, 1 dark, 0 light

    bool isDark(int row, int column) const { return dark.at(row * size + column) != 0; }
    static QrMatrix encode(const QString& text);
};

// Draws the code with its top left at (x, y), `sideMm` millimetres wide and high with its quiet
// zone of four modules included, dark modules in black on the white page.
void PrintQrCode(PrintJob& job, double x, double y, double sideMm, const QrMatrix& code);

} // namespace kdt
