#pragma once

#include "ui/Printing.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace Ui {
class PrintPreviewDialog;
}

namespace kdt {

// Shows every page of a document's copies as the current printer would print them (A4 without
// margins when no printer is selected). Print [F10] sends the copies to the current printer,
// Save as PDF [F9] saves one copy, Close [ESC] prints nothing. The dialog is accepted when the
// document was printed or saved.
class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreviewDialog(PrintRequest request, QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    QPrintPreviewWidget* preview() const { return preview_; }
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPdf = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblPages = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void paintCopies(QPrinter* printer);
    void print();
    void saveAsPdf();

    std::unique_ptr<Ui::PrintPreviewDialog> ui_;
    PrintRequest request_;
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrintPreviewWidget* preview_ = nullptr;
};

} // namespace kdt
