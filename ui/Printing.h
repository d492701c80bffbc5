#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace kdt {

// The device name that stands for no printer at all: it matches no installed printer.
inline const QString NoPrinterName = QStringLiteral("(No Printer)");

// ---- the current printer ---------------------------------------------------------------------

// Makes the installed printer (a print queue as the print system lists it) with this device name
// the current printer; when several carry the name, the last one listed. Returns whether one was
// found. "(No Printer)" and a name that is not installed match none: the current printer then
// stays as it was. The system's default printer is never taken in place of the name.
bool SelectPrinter(const QString& deviceName);
// Makes the system's default printer current, for documents that go there; false when the system
// has none.
bool SelectDefaultPrinter();
// The current printer (high resolution, portrait), or nullptr while none was selected.
QPrinter* CurrentPrinter();
// Forgets the current printer (tests start each case without one).
void ClearCurrentPrinter();

// Sets a printer up to write a PDF file: A4 portrait, high resolution, the given margins in
// millimetres (none by default), so the printable area is the page less the margins.
void SetUpPdfPrinter(QPrinter& printer, const QString& fileName, const QMarginsF& margins = {});

// ---- one print job ---------------------------------------------------------------------------

// One print job on a paged device (a printer, or a PDF writer): its pages are drawn through one
// QPainter, and every position is in millimetres from the top left corner of the printable area.
// The job begins with its first page started; it ends with end() or when the object goes.
class PrintJob {
public:
    explicit PrintJob(QPagedPaintDevice& device);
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

    // The font and its metrics at the device's resolution; the last one is kept, since a page
    // sets the same few fonts over and over.
    const QFontMetricsF& useFont(const QString& name, float size, bool bold, bool italic,
                                 bool underline);

private:
    QPagedPaintDevice& device_;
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
    std::optional<FontKey> fontKey_;
    QFontMetricsF metrics_{QFont()};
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
// out for it (0-based copy number). Returns false, and stops, when a job cannot start or end.
bool PrintCopies(int copies, const std::function<QPagedPaintDevice*(int copy)>& deviceForJob,
                 const CopyPrinter& printCopy);
// The same, every job on one printer.
bool PrintCopies(QPrinter& printer, int copies, const CopyPrinter& printCopy);

// How a printed document leaves the program.
enum class PrintRoute {
    Printer, // the copies go to the current printer
    Preview, // a preview of the copies first, from which they are printed or saved as PDF
    Pdf,     // one copy saved as a PDF file chosen in a file dialog
};
// The route staff chose with the setting "Printers"/"Preview": "1" preview, "2" save as PDF,
// anything else (and no setting) prints.
PrintRoute PrintRouteSetting();

struct PrintRequest {
    QString title;   // the print job's name
    QString pdfName; // the file name proposed by Save as PDF
    QString messageTitle = QStringLiteral("KDT Subscriptions"); // title of a failure's message
    int copies = 1;
    CopyPrinter printCopy;
};

// Prints a document by the route. Printer: the copies on the current printer (false when there
// is none, or a job failed). Preview: a preview window with Print (the copies on the current
// printer), Save as PDF and Close. Pdf: asks for the file, proposing pdfName in the documents
// folder, and saves one copy in the current printer's page layout (A4 without margins when none
// is selected). Returns whether the document was printed or saved.
bool PrintDocument(const PrintRequest& request, PrintRoute route, QWidget* parent = nullptr);

// Asks for a PDF file name (proposed: pdfName in the documents folder) and saves one copy there.
// False when the dialog was cancelled or the file could not be written.
bool SaveAsPdf(const PrintRequest& request, QWidget* parent = nullptr);

// A file name made of words that any file system takes: characters that are not allowed in a
// file name become "_".
QString SafeFileName(const QString& name);

} // namespace kdt
