#pragma once

#include "core/Database.h"
#include "results/store/ResultsImport.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace Ui {
class frmResultsImport;
}

namespace kdt {

// The report of a race-results file: it checks the file when shown (a progress bar runs for a
// large file), says what it would store or lists the refused lines with their reasons, and on
// "Store [F5]" stores it, checked again, in one transaction.
class frmResultsImport : public QDialog {
    Q_OBJECT
public:
    frmResultsImport(Database& database, const QString& fileName, QByteArray bytes,
                     QWidget* parent = nullptr);
    ~frmResultsImport() override;

    const ResultsReport& report() const { return report_; }

    QLabel* lblFile = nullptr;
    QLabel* lblSummary = nullptr;
    QPlainTextEdit* txtRefused = nullptr;
    QProgressBar* prgImport = nullptr;
    QPushButton* cmdStore = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void check();
    void store();
    void show(const ResultsReport& report);
    ResultsProgress progress();

    std::unique_ptr<Ui::frmResultsImport> ui_;
    Database& db_;
    QByteArray bytes_;
    ResultsReport report_;
};

// "Race Results [F7]" of the menu: a file dialog chooses the results file, then its report
// shows, from which the clerk stores it.
void ImportRaceResults(QWidget* parent, Database& database);

} // namespace kdt
