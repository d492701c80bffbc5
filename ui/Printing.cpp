#include "ui/Printing.h"

#include "core/Settings.h"
#include "ui/PrintPreviewDialog.h"
#include "ui/ShowMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <memory>

namespace kdt {

namespace {

// Lines are drawn a fifth of a millimetre wide: thin, yet clear on paper and in a preview.
constexpr double kLineWidthMm = 0.2;

// The printer SelectPrinter made current. It is let go before the application object goes, while
// the print system's plugin is still there.
std::unique_ptr<QPrinter>& currentPrinterSlot() {
    static std::unique_ptr<QPrinter> printer;
    static const bool cleanupAdded = [] {
        qAddPostRoutine([] { currentPrinterSlot().reset(); });
        return true;
    }();
    Q_UNUSED(cleanupAdded);
    return printer;
}

void makeCurrent(const QPrinterInfo& info) {
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Portrait);
    currentPrinterSlot() = std::move(printer);
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

} // namespace

// ---- the current printer ---------------------------------------------------------------------

bool SelectPrinter(const QString& deviceName) {
    if (deviceName.isEmpty() || deviceName == NoPrinterName)
        return false;
    QPrinterInfo found;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (info.printerName() == deviceName)
            found = info; // the last of several with the name wins
    if (found.isNull())
        return false;
    makeCurrent(found);
    return true;
}

bool SelectDefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    makeCurrent(info);
    return true;
}

QPrinter* CurrentPrinter() {
    return currentPrinterSlot().get();
}

void ClearCurrentPrinter() {
    currentPrinterSlot().reset();
}

void SetUpPdfPrinter(QPrinter& printer, const QString& fileName, const QMarginsF& margins) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                      QPageLayout::Millimeter));
}

// ---- one print job ---------------------------------------------------------------------------

PrintJob::PrintJob(QPagedPaintDevice& device) : device_(device) {
    if (!painter_.begin(&device))
        return;
    pages_ = 1;
    unitsPerMm_ = device.logicalDpiY() / 25.4;
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    widthMm_ = printable.width();
    heightMm_ = printable.height();
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setBrush(Qt::NoBrush);
}

PrintJob::~PrintJob() {
    if (painter_.isActive())
        end();
}

bool PrintJob::end() {
    if (!painter_.isActive())
        return false;
    const bool ended = painter_.end();
    if (auto* printer = dynamic_cast<QPrinter*>(&device_))
        return ended && printer->printerState() != QPrinter::Error &&
               printer->printerState() != QPrinter::Aborted;
    return ended;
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
    painter_.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
}

const QFontMetricsF& PrintJob::useFont(const QString& name, float size, bool bold, bool italic,
                                       bool underline) {
    FontKey key{name, size, bold, italic, underline};
    if (fontKey_ && *fontKey_ == key)
        return metrics_;
    // The family is asked of the font system, which substitutes one it has for a family it lacks
    // ("Tahoma", "Arial"): the measures below are those of the family really printed.
    QFont font(name);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter_.setFont(font);
    metrics_ = QFontMetricsF(painter_.font(), &device_);
    fontKey_ = std::move(key);
    return metrics_;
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
    double left = job.toDevice(x);
    if (alignment == AlignRightAt)
        left -= metrics.horizontalAdvance(text);
    else if (alignment == AlignCentredAt)
        left -= metrics.horizontalAdvance(text) / 2;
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
    if (page_ == 0)
        begin();
    if (!y_) {
        y_ = firstY_;
        return *y_;
    }
    double y = *y_ + step_;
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
                 const CopyPrinter& printCopy) {
    for (int copy = 0; copy < copies; ++copy) {
        QPagedPaintDevice* device = deviceForJob(copy);
        if (!device)
            return false;
        PrintJob job(*device);
        if (!job.isActive())
            return false;
        printCopy(job);
        if (!job.end())
            return false;
    }
    return true;
}

bool PrintCopies(QPrinter& printer, int copies, const CopyPrinter& printCopy) {
    return PrintCopies(
        copies, [&printer](int) { return &printer; }, printCopy);
}

PrintRoute PrintRouteSetting() {
    const QString value =
        Settings::value(QStringLiteral("Printers"), QStringLiteral("Preview")).trimmed();
    if (value == QLatin1String("1"))
        return PrintRoute::Preview;
    if (value == QLatin1String("2"))
        return PrintRoute::Pdf;
    return PrintRoute::Printer;
}

bool PrintDocument(const PrintRequest& request, PrintRoute route, QWidget* parent) {
    switch (route) {
    case PrintRoute::Printer: {
        QPrinter* printer = CurrentPrinter();
        if (!printer)
            return false;
        printer->setDocName(request.title);
        return PrintCopies(*printer, request.copies, request.printCopy);
    }
    case PrintRoute::Preview: {
        PrintPreviewDialog preview(request, parent);
        return preview.exec() == QDialog::Accepted;
    }
    case PrintRoute::Pdf:
        return SaveAsPdf(request, parent);
    }
    return false;
}

bool SaveAsPdf(const PrintRequest& request, QWidget* parent) {
    const QString proposed = QDir(documentsFolder()).filePath(SafeFileName(request.pdfName));
    QString file = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("Printing", "Save as PDF"), proposed,
        QCoreApplication::translate("Printing", "PDF files (*.pdf)"));
    if (file.isEmpty())
        return false;
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QLatin1String(".pdf");
    QPrinter pdf(QPrinter::HighResolution);
    SetUpPdfPrinter(pdf, file);
    // The file shows the page as the receipt printer would print it.
    if (QPrinter* printer = CurrentPrinter())
        pdf.setPageLayout(printer->pageLayout());
    pdf.setDocName(request.title);
    if (PrintCopies(pdf, 1, request.printCopy))
        return true;
    ShowMessage(
        QCoreApplication::translate("Printing", "The PDF file could not be written:\r%1").arg(file),
        MsgExclamation, request.messageTitle);
    return false;
}

QString SafeFileName(const QString& name) {
    QString safe;
    for (const QChar c : name)
        safe +=
            (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    return safe.trimmed();
}

} // namespace kdt
