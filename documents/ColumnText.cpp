/*
 * Fits table texts to a width by measuring them in the job's font and trying shorter starts until
 * one fits. Both fitting functions rest on PrintedWidth, so the font, size and weight passed must
 * be those used for printing.
 */
#include "documents/ColumnText.h"

namespace kdt {

namespace {
const QString kEllipsis = QString(QChar(0x2026));
}

double PrintedWidth(PrintJob& job, const QString& text, const QString& font, float size,
                    bool bold) {
    // With no active job each width is 0, so a text comes back whole for any room of 0 or more.
    if (!job.isActive() || text.isEmpty())
        return 0;
    job.useFont(font, size, bold, false, false);
    return job.advance(text) / job.toDevice(1.0);
}

QString FitToColumn(PrintJob& job, const QString& text, double room, const QString& font,
                    float size, bool bold) {
    if (PrintedWidth(job, text, font, size, bold) <= room)
        return text;
    // The start is cut at a character, never inside a pair that makes one character.
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        if (text.at(length).isLowSurrogate())
            continue;
        // Trimming puts the ellipsis directly after the last character, not after a blank.
        const QString shortened = text.left(length).trimmed() + kEllipsis;
        if (PrintedWidth(job, shortened, font, size, bold) <= room)
            return shortened;
    }
    // A one-character text that is too wide skips the loop and ends here.
    return PrintedWidth(job, kEllipsis, font, size, bold) <= room ? kEllipsis : QString();
}

QString FitAfterLead(PrintJob& job, const QString& lead, const QString& tail, double room,
                     const QString& font, float size, bool bold) {
    const QString whole = lead + QLatin1Char(' ') + tail;
    if (tail.trimmed().isEmpty() || PrintedWidth(job, whole, font, size, bold) <= room)
        return whole;
    const QString leadAndSpace = lead + QLatin1Char(' ');
    // With room 40 and a lead of 12 including its space, 28 remains for the tail.
    const double left = room - PrintedWidth(job, leadAndSpace, font, size, bold);
    const QString name = left > 0 ? FitToColumn(job, tail, left, font, size, bold) : QString();
    return name.isEmpty() ? lead : leadAndSpace + name;
}

} // namespace kdt
