/*
 * Writes a table view to a semicolon-separated text file that a spreadsheet can open.
 * ExportGridToCsv drives it: the file name is asked first, then ReadGridTable copies the shown
 * cells into a CsvTable, CsvBytes turns that into bytes and WriteWholeFile puts them on disk. The
 * whole table is in memory before the target is touched, so a failed read leaves an older file as
 * it was. Failures come back as false or as a text that is empty on success, and ExportGridToCsv
 * tells the user the outcome.
 */
#include "ui/CsvExport.h"

#include "core/Settings.h"
#include "ui/BusyPointer.h"
#include "ui/MessageTitles.h"
#include "ui/Printing.h"
#include "ui/ShowMessage.h"
#include "ui/SqlGridModel.h"
#include "ui/TextResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kdt {

namespace {

const QString kSeparator = QStringLiteral(";");
const QString kLineEnd = QStringLiteral("\r\n");

// A number as our amounts and counts are shown: an optional sign, digits, perhaps grouped by
// three, and decimals. A spreadsheet reads it as a number, never as a formula.
bool isPlainNumber(const QString& text) {
    // "1.234.567,89" passes as 1, the groups .234 and .567, and the decimals ,89; "1.2.3" fails,
    // as its groups are not three digits long. Built once, at the first call.
    static const QRegularExpression number(QStringLiteral(
        "^[+-]?(?:[0-9]+|[0-9]{1,3}(?:[ .,\\x{00A0}\\x{202F}][0-9]{3})+)(?:[.,][0-9]+)?$"));
    return number.match(text).hasMatch();
}

// Looks at the first character alone, so "-12,50" is caught here too; CsvField lets it through by
// asking isPlainNumber as well. The empty test must come first, since front() needs at least one
// character.
bool startsLikeAFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}

QString csvLine(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields)
        written << CsvField(field);
    return written.join(kSeparator) + kLineEnd;
}

// The text a cell shows: what its delegate draws (numbers and dates in the grid's locale).
QString shownText(const QTableView* grid, const QModelIndex& index) {
    const QVariant value = index.data(Qt::DisplayRole);
    if (!value.isValid())
        return QString();
    // displayText is virtual, so a delegate with its own formatting is followed too. Delegates of
    // another kind fall through to the plain text of the value.
    if (const auto* delegate =
            qobject_cast<const QStyledItemDelegate*>(grid->itemDelegateForIndex(index)))
        return delegate->displayText(value, grid->locale()).trimmed();
    return value.toString().trimmed();
}

// Reads on until the model holds every row; false when a read failed.
bool fetchEveryRow(QAbstractItemModel* model) {
    if (auto* paged = qobject_cast<SqlGridModel*>(model)) {
        paged->fetchAll(); // one statement for all that is left
        return !paged->readFailed();
    }
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    return true;
}

QString defaultFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

// The remembered folder may be gone by now, so it counts only while it exists; next come the
// documents folder and then the home folder.
QString exportFolder() {
    const QString remembered = Settings::value(kExportSection, kExportFolderKey);
    if (!remembered.isEmpty() && QDir(remembered).exists())
        return remembered;
    return defaultFolder();
}

// Asks where the file goes; empty when the user cancels. Replacing a file is asked in the
// program's own box, like every other question; No opens the save dialog again.
QString askFileName(const QString& proposedName, QWidget* parent) {
    QString proposed = QDir(exportFolder()).filePath(SafeFileName(proposedName));
    for (;;) {
        QFileDialog dialog(parent, QCoreApplication::translate("CsvExport", "Export to a CSV file"),
                           proposed, QCoreApplication::translate("CsvExport", "CSV files (*.csv)"));
        // Our own dialog on every desktop: the same keys everywhere, and tests can answer it.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The dialog's own question would be about the name as typed. The one below comes after
        // the suffix is added: for "list.txt" it asks about "list.txt.csv", the file that is
        // really replaced.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        QString file = dialog.selectedFiles().constFirst();
        // "list.txt" becomes "list.txt.csv".
        if (!file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            file += QLatin1String(".csv");
        if (!QFileInfo::exists(file) ||
            ShowMessage(QCoreApplication::translate(
                            "CsvExport", "%1 already exists.\rDo you want to replace it ?")
                            .arg(QDir::toNativeSeparators(file)),
                        MsgYesNo | MsgQuestion, programMessageTitle()) == MsgYes)
            return file;
        // After No the dialog opens again on the name just chosen, so the user can change it
        // rather than type it anew.
        proposed = file;
    }
}

} // namespace

QString CsvField(const QString& text) {
    QString field = text;
    // The apostrophe goes in before the quoting, so that it ends up inside the quotes: =A;B
    // becomes '=A;B and then "'=A;B".
    if (startsLikeAFormula(field) && !isPlainNumber(field))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'))) {
        // Inner quotes are doubled before the outer pair is added, else the outer ones would be
        // doubled too: 5" ring;red becomes "5"" ring;red".
        field.replace(QLatin1String("\""), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QByteArray CsvBytes(const CsvTable& table) {
    QString text = csvLine(table.header);
    for (const QStringList& row : table.rows)
        text += csvLine(row);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

bool ReadGridTable(QTableView* grid, CsvTable* table) {
    QAbstractItemModel* model = grid->model();
    *table = CsvTable();
    // A grid without a model counts as read: the table is already emptied and stays so.
    if (!model)
        return true;
    // Has to come before rowCount() is asked below, as that counts only the rows loaded so far.
    if (!fetchEveryRow(model))
        return false;
    const QHeaderView* columns = grid->horizontalHeader();
    QList<int> shownColumns;
    for (int visual = 0; visual < columns->count(); ++visual) {
        // Turns a place on the screen into the model's column. With columns 0, 1, 2, where 2 was
        // dragged to the front and 1 is hidden, shownColumns becomes 2, 0. Captions and cells both
        // follow this list, which keeps them under each other.
        const int column = columns->logicalIndex(visual);
        if (!grid->isColumnHidden(column))
            shownColumns << column;
    }
    for (int column : shownColumns)
        table->header
            << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    const QHeaderView* rows = grid->verticalHeader();
    const int rowCount = model->rowCount();
    table->rows.reserve(rowCount);
    for (int visual = 0; visual < rowCount; ++visual) {
        // The header's order is used only when it knows as many rows as the model; otherwise the
        // rows go out in model order.
        const int row = rows->count() == rowCount ? rows->logicalIndex(visual) : visual;
        if (grid->isRowHidden(row))
            continue;
        QStringList cells;
        cells.reserve(shownColumns.size());
        for (int column : shownColumns)
            cells << shownText(grid, model->index(row, column));
        table->rows << cells;
    }
    return true;
}

QString WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    // The part file lies in the same folder as the target, so the rename stays within one file
    // system. A part file left from an earlier run is overwritten.
    const QString partName = fileName + QLatin1String(".part");
    QFile part(partName);
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return part.errorString();
    // Each step runs only if the one before succeeded. The flush hands Qt's buffer to the system,
    // without which the fsync below could miss bytes.
    bool written = part.write(bytes) == bytes.size() && part.flush();
#ifdef Q_OS_UNIX
    // On the disk before it takes the file's name: a crash never leaves a short file behind it.
    written = written && ::fsync(part.handle()) == 0;
#endif
    // Taken before close(), which can clear the error text.
    QString reason = written ? QString() : part.errorString();
    part.close();
    // Closing can fail as well; such a file must not take the target's name.
    if (written && part.error() != QFileDevice::NoError) {
        written = false;
        reason = part.errorString();
    }
    if (!written) {
        QFile::remove(partName);
        return reason;
    }
    std::error_code error;
    // Unlike QFile::rename, this replaces an existing file. The error_code form reports a failure
    // without throwing, so the part file can still be removed.
    std::filesystem::rename(QFile::encodeName(partName).toStdString(),
                            QFile::encodeName(fileName).toStdString(), error);
    if (error) {
        QFile::remove(partName);
        return QString::fromLocal8Bit(error.message());
    }
    return QString();
}

// An empty grid is no failure: it gives a file with just the header line and returns 0, apart from
// the -1 of a cancelled or failed export.
int ExportGridToCsv(QTableView* grid, const QString& proposedName, QWidget* parent) {
    const QString fileName = askFileName(proposedName, parent);
    if (fileName.isEmpty())
        return -1;
    const QString shownName = QDir::toNativeSeparators(fileName);
    QString failure;
    int rows = 0;
    {
        // The inner block ends the busy pointer before a message box waits for the user.
        const BusyPointer busy;
        CsvTable table;
        if (!ReadGridTable(grid, &table))
            failure = QCoreApplication::translate(
                "CsvExport", "The list could not be read whole from the database.");
        else {
            rows = int(table.rows.size());
            failure = WriteWholeFile(fileName, CsvBytes(table));
        }
    }
    if (!failure.isEmpty()) {
        // Both texts go in with one arg() call, so a file name that itself holds %2 is shown as it
        // is.
        ShowMessage(QCoreApplication::translate("CsvExport", "The file was not written:\r%1\r%2")
                        .arg(shownName, failure),
                    MsgExclamation, programMessageTitle());
        return -1;
    }
    // The next export proposes the folder that worked.
    Settings::setValue(kExportSection, kExportFolderKey, QFileInfo(fileName).absolutePath());
    const QString written =
        rows == 1 ? QCoreApplication::translate("CsvExport", "1 row written to\r%1").arg(shownName)
                  : QCoreApplication::translate("CsvExport", "%1 rows written to\r%2")
                        .arg(QString::number(rows), shownName);
    ShowMessage(written, MsgInformation, programMessageTitle());
    return rows;
}

} // namespace kdt
