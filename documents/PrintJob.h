#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace kdt {

// ---- one print job ---------------------------------------------------------------------------

// One print job on a paged device (a printer, or a PDF writer): its pages are drawn through one
// QPainter, and every position is in millimetres from the top left corner of the printable area.
// The job begins with its first page started; it ends with end() or when the object goes.
class PrintJob {
public:
    // `deviceFailed` tells, once the job has ended, whether the device failed it all the same (a
    // printer that refused or aborted it); none for a device that cannot.
    explicit PrintJob(QPagedPaintDevice& device, std::function<bool()> deviceFailed = {});
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // False when the device refused the job (no such printer, a file that cannot be written).
    bool isActive() const { return painter_.isActive(); }
    // Ends the job: the printer gets it, the file is closed. False when the device failed.
    bool end();

    // The printable width W and height H in millimetres.
    double width() const { return widthMm_; }
    double height() const { return heightMm_; }
    // Pages started in this job, the first one included.
    int pagesStarted() const { return pages_; }
    void newPage();

    double toDevice(double millimetres) const { return millimetres * unitsPerMm_; }
    QPointF toDevice(double xMm, double yMm) const { return {toDevice(xMm), toDevice(yMm)}; }
    QPainter& painter() { return painter_; }

    // Thin black lines and open rectangles, given by two corners.
    void line(double x1, double y1, double x2, double y2);
    void rectangle(double x1, double y1, double x2, double y2);

    // The font and its metrics at the device's resolution; each font is made once, since a page
    // sets the same few fonts over and over.
    const QFontMetricsF& useFont(const QString& name, float size, bool bold, bool italic,
                                 bool underline);
    // The printed width of a text in the font set last, in device units. Each font remembers
    // the widths it measured: a list prints the same sexes, colours, dates and marks on every
    // line.
    double advance(const QString& text);

private:
    QPagedPaintDevice& device_;
    std::function<bool()> deviceFailed_;
    QPainter painter_;
    double unitsPerMm_ = 1;
    double widthMm_ = 0;
    double heightMm_ = 0;
    int pages_ = 0;
    struct FontKey {
        QString name;
        float size = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool operator==(const FontKey&) const = default;
    };
    struct FontInUse {
        FontKey key;
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> advances;
    };
    std::deque<FontInUse> fonts_; // a deque: the metrics handed out stay where they are
    FontInUse* current_ = nullptr;
};

// Text alignments of PrintTextAt: the text begins at x, ends at x, or is centred on x.
enum TextAlignment { AlignLeftAt = 0, AlignRightAt = 1, AlignCentredAt = 2 };

// Prints a text on the job's current page with a transparent background. x and y are
// millimetres from the printable area's top left; y is the top of the text line; the alignment
// places the text by its printed width in the font that is really used (the print system may
// substitute a family it lacks). Font size in points.
void PrintTextAt(PrintJob& job, double x, double y, const QString& text, bool underline, bool bold,
                 bool italic, float size, const QString& fontName, int alignment,
                 const QColor& colour = Qt::black);

// ---- lines down the page ---------------------------------------------------------------------

// Hands out the tops of the lines of a list printed down the page: the first at firstY, each
// next one `step` lower. When a next line would lie below lastY a new page begins, its frame is
// printed and the lines start again at firstY. The frame of a page is printed when the page
// begins, so an empty list still prints page 1 with its frame.
class PageLines {
public:
    using Frame = std::function<void(int page)>;
    PageLines(PrintJob& job, double firstY, double step, double lastY, Frame frame);

    // Prints the frame of page 1 (the job's current page).
    void begin();
    // The top of the next line, starting a new page when it would pass lastY.
    double next();
    int page() const { return page_; }

private:
    PrintJob& job_;
    double firstY_;
    double step_;
    double lastY_;
    Frame frame_;
    std::optional<double> y_;
    int page_ = 0;
};

// ---- documents of several copies -------------------------------------------------------------

// Prints one copy of a document: all its pages, on a job whose current page is a fresh one.
// Page numbers count from 1 within each call.
using CopyPrinter = std::function<void(PrintJob& job)>;

// Prints `copies` copies, each as a print job of its own on the device that deviceForJob hands
// out for it (0-based copy number), `deviceFailed` telling whether that device failed its job.
// Returns false, and stops, when a job cannot start or end.
bool PrintCopies(int copies, const std::function<QPagedPaintDevice*(int copy)>& deviceForJob,
                 const CopyPrinter& printCopy,
                 const std::function<bool(QPagedPaintDevice& device)>& deviceFailed = {});

// A document as it is handed to be printed, previewed or saved.
struct PrintRequest {
    QString title;        // the print job's name
    QString pdfName;      // the file name proposed by Save as PDF
    QString messageTitle; // title of a failure's message; empty: the program's own title
    int copies = 1;
    CopyPrinter printCopy;
};

} // namespace kdt
