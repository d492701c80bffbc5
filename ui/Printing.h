#pragma once

#include "documents/PrintJob.h"
#include "ui/PrintQueue.h"

#include <QMarginsF>
#include <QString>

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

// Prints `copies` copies on one printer, each as a print job of its own; false, and stops, when a
// job cannot start or the printer fails it.
bool PrintCopies(QPrinter& printer, int copies, const CopyPrinter& printCopy);
// Whether the printer failed the job it was given (refused, aborted).
bool PrinterFailed(const QPrinter& printer);

// How a printed document leaves the program.
enum class PrintRoute {
    Printer, // the copies go to the current printer
    Preview, // a preview of the copies first, from which they are printed or saved as PDF
    Pdf,     // one copy saved as a PDF file chosen in a file dialog
};
// The route staff chose with the setting "Printers"/"Preview": "1" preview, "2" save as PDF,
// anything else (and no setting) prints.
PrintRoute PrintRouteSetting();

// Prints a document by the route. Printer: the copies on the current printer's queue (false
// when there is none, or the print system refused, aborted or cancelled a job; `queue` tells
// which, and whether the jobs wait in a stopped queue). Preview: a preview window with Print (the
// copies on the current printer), Save as PDF and Close. Pdf: asks for the file, proposing
// pdfName in the documents folder, and saves one copy in the current printer's page layout (A4
// without margins when none is selected). Returns whether the document was printed, saved or
// handed to a queue where it waits.
bool PrintDocument(const PrintRequest& request, PrintRoute route, QWidget* parent = nullptr,
                   QueueOutcome* queue = nullptr);
// The copies on the current printer's queue, as the Printer route prints them; Refused with no
// printer named when none is selected.
QueueOutcome PrintOnCurrentPrinter(const PrintRequest& request);

// Asks for a PDF file name (proposed: pdfName in the documents folder) and saves one copy there.
// False when the dialog was cancelled or the file could not be written.
bool SaveAsPdf(const PrintRequest& request, QWidget* parent = nullptr);

// A file name made of words that any file system takes: characters that are not allowed in a
// file name become "_".
QString SafeFileName(const QString& name);

} // namespace kdt
