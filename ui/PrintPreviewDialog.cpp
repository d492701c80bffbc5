/*
 * Lets the user look through a document's copies before they are printed or saved. The constructor
 * chooses the printer whose page layout the preview follows, and the preview widget calls
 * paintCopies when it needs the pages. Printing and saving draw the document anew from the same
 * request. Both accept the dialog only on success, so after a refusal or a cancelled file choice
 * it stays open.
 */
#include "ui/PrintPreviewDialog.h"

#include "ui/ui_PrintPreviewDialog.h"

#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

namespace kdt {

PrintPreviewDialog::PrintPreviewDialog(PrintRequest request, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PrintPreviewDialog>()),
      request_(std::move(request)) {
    ui_->setupUi(this);
    cmdPrint = ui_->cmdPrint;
    cmdPdf = ui_->cmdPdf;
    cmdClose = ui_->cmdClose;
    lblPages = ui_->lblPages;
    if (!request_.title.isEmpty())
        setWindowTitle(tr("Preview - %1").arg(request_.title));

    // The pages are laid out for the printer that will print them.
    QPrinter* printer = CurrentPrinter();
    if (!printer) {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetUpPdfPrinter(*ownPrinter_, QString());
        printer = ownPrinter_.get();
    }
    preview_ = new QPrintPreviewWidget(printer, this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    ui_->layPreview->addWidget(preview_);
    // The button is set only here, so print() checks the printer again for itself.
    cmdPrint->setEnabled(CurrentPrinter() != nullptr);

    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewDialog::paintCopies);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] {
        // All copies are drawn as one job, so the page count covers them all: a two-page document
        // in three copies shows 6 pages and 3 copies.
        lblPages->setText(
            tr("%1 page(s), %2 copy(ies)").arg(preview_->pageCount()).arg(request_.copies));
    });
    ConnectAction(cmdPrint, this, [this] { print(); });
    ConnectAction(cmdPdf, this, [this] { saveAsPdf(); });
    ConnectAction(cmdClose, this, [this] { reject(); });
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

void PrintPreviewDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    preview_->setFocus();
}

void PrintPreviewDialog::keyPressEvent(QKeyEvent* event) {
    const bool plain =
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (plain && event->key() == Qt::Key_F10) {
        // The key goes round the button, so it must respect the disabled state itself; it is
        // swallowed either way.
        if (cmdPrint->isEnabled())
            print();
        return;
    }
    if (plain && event->key() == Qt::Key_F9) {
        saveAsPdf();
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes
}

// The preview holds the copies one after the other, each from its page 1, as the printer gets
// them in separate jobs.
void PrintPreviewDialog::paintCopies(QPrinter* printer) {
    PrintJob job(*printer, [printer] { return PrinterFailed(*printer); });
    if (!job.isActive())
        return;
    for (int copy = 0; copy < request_.copies; ++copy) {
        // A break comes only between copies: three copies take two, leaving no blank page before
        // the first or after the last.
        if (copy > 0)
            job.newPage();
        request_.printCopy(job);
    }
    job.end();
}

void PrintPreviewDialog::print() {
    const QString title =
        request_.messageTitle.isEmpty() ? programMessageTitle() : request_.messageTitle;
    // Checked first, since PrintOnCurrentPrinter without a printer gives a refusal with an empty
    // name and reason, and the message below would show gaps.
    if (!CurrentPrinter()) {
        ShowMessage(ResText(tr("The document printer is not available !"), 2005), MsgExclamation,
                    title);
        return;
    }
    const QueueOutcome outcome = PrintOnCurrentPrinter(request_);
    if (outcome.state == QueueOutcome::Refused) {
        // The preview stays: the clerk prints again, saves a PDF or closes it.
        ShowMessage(tr("The printer \"%1\" did not print the document: %2.")
                        .arg(outcome.printer, outcome.reason),
                    MsgExclamation, title);
        return;
    }
    // A waiting job is already in the queue, so the dialog closes: printing again would add the
    // document a second time.
    if (outcome.state == QueueOutcome::Waiting)
        ShowMessage(tr("The document waits in the queue of the printer \"%1\": %2. It is printed "
                       "when the printer goes on again.")
                        .arg(outcome.printer, outcome.reason),
                    MsgInformation, title);
    accept();
}

void PrintPreviewDialog::saveAsPdf() {
    // False covers a cancelled file choice and a failed write, which SaveAsPdf has reported
    // itself.
    if (SaveAsPdf(request_, this))
        accept();
}

} // namespace kdt
