/*
 * Lets the user pick a race results file, checks it against the database, lists the refused lines
 * and stores the results on request. ImportRaceResults reads the file into memory and opens the
 * dialog on its bytes; the check starts by itself once the dialog is up. Check and store each hand
 * their report to show(), which decides whether storing is possible. Both work on the same bytes,
 * so a change of the file on disk in between has no effect.
 */
#include "results/frmResultsImport.h"

#include "results/store/ResultsReportText.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"
#include "ui_frmResultsImport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace kdt {

frmResultsImport::frmResultsImport(Database& database, const QString& fileName, QByteArray bytes,
                                   QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmResultsImport>()), db_(database),
      bytes_(std::move(bytes)) {
    ui_->setupUi(this);
    lblFile = ui_->lblFile;
    lblSummary = ui_->lblSummary;
    txtRefused = ui_->txtRefused;
    prgImport = ui_->prgImport;
    cmdStore = ui_->cmdStore;
    cmdClose = ui_->cmdClose;
    lblFile->setText(QDir::toNativeSeparators(fileName));
    // Stays off until show() has a report that was accepted.
    cmdStore->setEnabled(false);
    txtRefused->hide();
    ConnectAction(cmdStore, this, [this] { store(); },
                  {tr("The race results were not stored"), tr("The file is as it was."), {}});
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog is the parent and deletes it.
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_F5, cmdStore, ScreenKeys::OnPress);
    // The file is checked once the dialog is on the screen, so that its progress shows.
    ScreenActionLater(0, this, [this] { check(); },
                      {tr("The race results file was not checked"), {}, {}});
}

frmResultsImport::~frmResultsImport() = default;

// The returned function holds `this`, so it may be called only while the dialog exists. Both
// numbers are capped at 1 << 30 because the progress bar takes an int.
ResultsProgress frmResultsImport::progress() {
    return [this](qint64 done, qint64 total) {
        prgImport->setMaximum(int(std::min<qint64>(total, 1 << 30)));
        prgImport->setValue(int(std::min<qint64>(done, 1 << 30)));
        // Lets the bar repaint during the work. Clicks and keys are held back, so the user cannot
        // start or close anything halfway.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void frmResultsImport::show(const ResultsReport& report) {
    // Kept because store() decides by the last report whether it may run.
    report_ = report;
    // Fills the bar even when the work ended before its last progress call.
    prgImport->setValue(prgImport->maximum());
    lblSummary->setText(reportSummary(report).join(QLatin1Char('\n')));
    const QStringList refused = reportRefusals(report);
    txtRefused->setPlainText(refused.join(QLatin1Char('\n')));
    txtRefused->setVisible(!refused.isEmpty());
    cmdStore->setEnabled(report.accepted() && !report.stored);
    (cmdStore->isEnabled() ? static_cast<QWidget*>(cmdStore) : cmdClose)->setFocus();
}

void frmResultsImport::check() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back on every way out, also when the check throws.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    show(ResultsImport(db_).check(bytes_, progress()));
}

void frmResultsImport::store() {
    // Does nothing before an accepted check, or once the results are stored.
    if (!report_.accepted() || report_.stored)
        return;
    ResultsReport report;
    {
        // This block ends before the report is shown, so the wait cursor is gone when the message
        // box opens.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        report = ResultsImport(db_).store(bytes_, progress());
    }
    // Also after a failed store: the new report replaces the one from the check and switches the
    // button accordingly.
    show(report);
    if (!report.stored)
        return; // the database changed since the check: the refused lines are listed
    ShowMessage(reportSummary(report).join(QLatin1Char('\n')), MsgInformation, windowTitle());
    accept();
}

void ImportRaceResults(QWidget* parent, Database& database) {
    QFileDialog files(parent, frmResultsImport::tr("Race results file"), QDir::homePath(),
                      frmResultsImport::tr("Results files (*.csv *.txt);;All files (*)"));
    files.setObjectName(QStringLiteral("dlgResultsFile"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling ends quietly, without a message.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    const QString fileName = files.selectedFiles().first();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(frmResultsImport::tr("The file %1 cannot be read: %2")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()),
                    MsgExclamation, frmResultsImport::tr("RACE RESULTS"));
        return;
    }
    frmResultsImport report(database, fileName, file.readAll(), parent);
    report.exec();
}

} // namespace kdt
