#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTableView;
class QWidget;

namespace kdt {

// A grid as a spreadsheet gets it: the captions of the shown columns and the shown rows, as text.
struct CsvTable {
    QStringList header;
    QList<QStringList> rows;
};

// One field as the file holds it. Text that a spreadsheet would take for a formula (starting with
// = + - @, a tab or a carriage return, and not a plain number such as -12,50) gets a leading
// apostrophe, so a typed name never runs as a formula; a field holding ; " CR or LF is put
// between double quotes, its inner quotes doubled.
QString CsvField(const QString& text);

// The whole file: UTF-8 with a byte order mark (a spreadsheet set to a Belgian locale then reads
// accented names right), the header row, then the rows; fields apart by semicolons, lines ended by
// CR LF.
QByteArray CsvBytes(const CsvTable& table);

// Reads every row the grid lists, not only those loaded so far, and gives the shown columns in the
// order the user sees them, with their captions, and each cell's text as the grid shows it (leading
// and trailing blanks dropped). False when the rows could not all be read; the grid has told why.
bool ReadGridTable(QTableView* grid, CsvTable* table);

// Writes the bytes to FILE.part and renames it to the file once all is written, replacing an
// older file of that name. Returns an empty text on success; otherwise why it failed, with
// nothing left behind.
QString WriteWholeFile(const QString& fileName, const QByteArray& bytes);

// The export of a grid: asks for the file (proposing `proposedName` in the folder used last),
// reads every row, writes the file and tells the user how many rows went where, or why nothing
// was written. Returns the rows written, or -1 when cancelled or failed.
int ExportGridToCsv(QTableView* grid, const QString& proposedName, QWidget* parent);

// The settings that remember the folder of the last export.
inline const QString kExportSection = QStringLiteral("Export");
inline const QString kExportFolderKey = QStringLiteral("Folder");

} // namespace kdt
