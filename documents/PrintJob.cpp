/*
 * Turns millimetre positions into painter calls on a paged device. PrintCopies opens one PrintJob
 * per copy, lets the copy printer draw on it, and ends it to learn whether it succeeded. Text goes
 * through PrintTextAt, which selects a font with useFont before measuring with advance, because
 * advance works on the job's current font. PageLines shares the job and starts its new pages as a
 * list runs down the page.
 */
#include "documents/PrintJob.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPen>
#include <algorithm>

namespace kdt {

namespace {
// Lines are drawn a fifth of a millimetre wide: thin, yet clear on paper and in a preview.
constexpr double kLineWidthMm = 0.2;
} // namespace

// ---- one print job ---------------------------------------------------------------------------

PrintJob::PrintJob(QPagedPaintDevice& device, std::function<bool()> deviceFailed)
    : device_(device), deviceFailed_(std::move(deviceFailed)) {
    // On failure the painter stays inactive, which isActive() reports; the page count and both
    // sizes stay 0.
    if (!painter_.begin(&device))
        return;
    pages_ = 1;
    // Device units per millimetre, used for both axes: at 300 dpi, 300 / 25.4 = 11.8, so a 0.2 mm
    // line is about 2.4 units wide.
    unitsPerMm_ = device.logicalDpiY() / 25.4;
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    widthMm_ = printable.width();
    heightMm_ = printable.height();
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::NoBrush);
}

PrintJob::~PrintJob() {
    // Ends a job its user left open; the result is lost here, so a caller who needs it must call
    // end() first.
    if (painter_.isActive())
        end();
}

bool PrintJob::end() {
    if (!painter_.isActive())
        return false;
    // The painter must end before the device is asked, since deviceFailed_ answers for a finished
    // job. A second call to end() returns false.
    const bool ended = painter_.end();
    return ended && !(deviceFailed_ && deviceFailed_());
}

void PrintJob::newPage() {
    device_.newPage();
    ++pages_;
}

void PrintJob::line(double x1, double y1, double x2, double y2) {
    painter_.setPen(QPen(Qt::black, toDevice(kLineWidthMm)));
    painter_.drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void PrintJob::rectangle(double x1, double y1, double x2, double y2) {
    painter_.setPen(QPen(Qt::black, toDevice(kLineWidthMm)));
    painter_.setBrush(Qt::NoBrush);
    // Normalized, so the two corners may be given in either order.
    painter_.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

const QFontMetricsF& PrintJob::useFont(const QString& name, float size, bool bold, bool italic,
                                       bool underline) {
    FontKey key{name, size, bold, italic, underline};
    // The painter already holds this font, so nothing is set. This relies on code that uses
    // painter() directly not leaving another font in it.
    if (current_ && current_->key == key)
        return current_->metrics;
    const auto made = std::find_if(fonts_.begin(), fonts_.end(),
                                   [&key](const FontInUse& font) { return font.key == key; });
    if (made != fonts_.end()) {
        painter_.setFont(made->font);
        current_ = &*made;
        return current_->metrics;
    }
    // The family is asked of the font system, which substitutes one it has for a family it lacks
    // ("Tahoma", "Arial"): the measures below are those of the family really printed.
    QFont font(name);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter_.setFont(font);
    // The metrics are taken from the painter's font against this device, so that widths are in its
    // units. Appending to the deque leaves current_ and references returned earlier valid.
    fonts_.push_back(
        {std::move(key), painter_.font(), QFontMetricsF(painter_.font(), &device_), {}});
    current_ = &fonts_.back();
    return current_->metrics;
}

double PrintJob::advance(const QString& text) {
    // No font has been chosen yet, so there is nothing to measure with.
    if (!current_)
        return 0;
    const auto known = current_->advances.constFind(text);
    if (known != current_->advances.constEnd())
        return *known;
    const double width = current_->metrics.horizontalAdvance(text);
    current_->advances.insert(text, width);
    return width;
}

void PrintTextAt(PrintJob& job, double x, double y, const QString& text, bool underline, bool bold,
                 bool italic, float size, const QString& fontName, int alignment,
                 const QColor& colour) {
    if (!job.isActive())
        return;
    const QFontMetricsF& metrics = job.useFont(fontName, size, bold, italic, underline);
    QPainter& painter = job.painter();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(colour);
    // x is converted first because advance() already returns device units; subtracting a width
    // from millimetres would mix the two.
    double left = job.toDevice(x);
    if (alignment == AlignRightAt)
        left -= job.advance(text);
    else if (alignment == AlignCentredAt)
        left -= job.advance(text) / 2;
    // y is the top of the line: the baseline lies the font's ascent below it.
    painter.drawText(QPointF(left, job.toDevice(y) + metrics.ascent()), text);
}

// ---- lines down the page ---------------------------------------------------------------------

PageLines::PageLines(PrintJob& job, double firstY, double step, double lastY, Frame frame)
    : job_(job), firstY_(firstY), step_(step), lastY_(lastY), frame_(std::move(frame)) {}

void PageLines::begin() {
    page_ = 1;
    y_.reset();
    if (frame_)
        frame_(page_);
}

double PageLines::next() {
    // A caller may skip begin(): the first next() then prints the frame of page 1 itself.
    if (page_ == 0)
        begin();
    if (!y_) {
        y_ = firstY_;
        return *y_;
    }
    double y = *y_ + step_;
    // A line exactly at lastY still fits. With firstY 79, step 4.5 and lastY 277, the 45th line
    // lies at 79 + 44 * 4.5 = 277, and the 46th, at 281.5, goes to a new page.
    if (y > lastY_) {
        job_.newPage();
        ++page_;
        if (frame_)
            frame_(page_);
        y = firstY_;
    }
    y_ = y;
    return y;
}

// ---- documents of several copies -------------------------------------------------------------

bool PrintCopies(int copies, const std::function<QPagedPaintDevice*(int copy)>& deviceForJob,
                 const CopyPrinter& printCopy,
                 const std::function<bool(QPagedPaintDevice& device)>& deviceFailed) {
    // Zero or fewer copies print nothing and return true. A failure stops the loop, but copies
    // already ended stay printed.
    for (int copy = 0; copy < copies; ++copy) {
        QPagedPaintDevice* device = deviceForJob(copy);
        if (!device)
            return false;
        std::function<bool()> failed;
        // The reference to deviceFailed is enough, as the job holding this lambda ends within the
        // same pass of the loop.
        if (deviceFailed)
            failed = [&deviceFailed, device] { return deviceFailed(*device); };
        PrintJob job(*device, std::move(failed));
        if (!job.isActive())
            return false;
        printCopy(job);
        if (!job.end())
            return false;
    }
    return true;
}

} // namespace kdt
