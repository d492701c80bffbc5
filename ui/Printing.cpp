/*
 * Holds the program's one current printer and brings a document out by one of three routes: the
 * print queue, the preview dialog or a PDF file. The printer is selected beforehand; the queue
 * route is refused without it, while preview and PDF fall back to A4. The preview is a detour, as
 * its buttons come back to PrintOnCurrentPrinter and SaveAsPdf. The queue gets only the printer's
 * name and page layout, so the QPrinter kept here is not drawn on for that route.
 */
#include "ui/Printing.h"

#include "core/Settings.h"
#include "ui/MessageTitles.h"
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

// The printer SelectPrinter made current. It is let go before the application object goes, while
// the print system's plugin is still there.
std::unique_ptr<QPrinter>& currentPrinterSlot() {
    static std::unique_ptr<QPrinter> printer;
    // The initialiser of a static runs once, so the first call adds the routine and later calls do
    // not.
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
    // This destroys the printer selected before, so a pointer taken from CurrentPrinter() must not
    // be kept across a selection.
    currentPrinterSlot() = std::move(printer);
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that does not exist; the home folder then takes its
    // place.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

} // namespace

// ---- the current printer ---------------------------------------------------------------------

bool SelectPrinter(const QString& deviceName) {
    // An empty name, NoPrinterName or a name not found leaves the earlier selection in place.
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

bool PrinterFailed(const QPrinter& printer) {
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

bool PrintCopies(QPrinter& printer, int copies, const CopyPrinter& printCopy) {
    return PrintCopies(
        copies, [&printer](int) { return &printer; }, printCopy,
        [&printer](QPagedPaintDevice&) { return PrinterFailed(printer); });
}

// Any value but 1 or 2 means the printer: " 2 " is trimmed and gives Pdf, while "01" or an empty
// value gives Printer.
PrintRoute PrintRouteSetting() {
    const QString value =
        Settings::value(QStringLiteral("Printers"), QStringLiteral("Preview")).trimmed();
    if (value == QLatin1String("1"))
        return PrintRoute::Preview;
    if (value == QLatin1String("2"))
        return PrintRoute::Pdf;
    return PrintRoute::Printer;
}

QueueOutcome PrintOnCurrentPrinter(const PrintRequest& request) {
    QPrinter* printer = CurrentPrinter();
    if (!printer)
        return {QueueOutcome::Refused, {}, {}};
    return PrintOnQueue(printer->printerName(), printer->pageLayout(), request);
}

// The outcome is filled in only on the Printer route; Preview and Pdf leave it untouched. True
// also covers a document still waiting in the queue, so a caller that must tell waiting from
// printed needs the outcome.
bool PrintDocument(const PrintRequest& request, PrintRoute route, QWidget* parent,
                   QueueOutcome* queue) {
    switch (route) {
    case PrintRoute::Printer: {
        const QueueOutcome outcome = PrintOnCurrentPrinter(request);
        if (queue)
            *queue = outcome;
        return outcome.reachedQueue();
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

// Writes one copy whatever the request's count. False means cancelled, without a message, or
// failed, with one.
bool SaveAsPdf(const PrintRequest& request, QWidget* parent) {
    const QString proposed = QDir(documentsFolder()).filePath(SafeFileName(request.pdfName));
    QString file = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("Printing", "Save as PDF"), proposed,
        QCoreApplication::translate("Printing", "PDF files (*.pdf)"));
    if (file.isEmpty())
        return false;
    // A typed "list" becomes "list.pdf", while "list.PDF" stays as it is.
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
        MsgExclamation,
        request.messageTitle.isEmpty() ? programMessageTitle() : request.messageTitle);
    return false;
}

// Each character below code 32 and each one in the list becomes one underscore: "List 3/12: A"
// gives "List 3_12_ A". Left in, a slash would make QDir::filePath take part of the name for a
// folder.
QString SafeFileName(const QString& name) {
    QString safe;
    for (const QChar c : name)
        safe +=
            (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    return safe.trimmed();
}

} // namespace kdt
