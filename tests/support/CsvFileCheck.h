#pragma once

// What the screen tests of Export need: answering the save dialog, reading the written file back
// and the grid as the user sees it, each written independently of the program's own writer.

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace kdt::test {

// The save dialog as the user found it: its folder and the name proposed.
struct SaveDialogSeen {
    bool shown = false;
    QString folder;
    QString proposedName;
    QStringList filters;
};

// Puts the file's full name into the next save dialog and presses Enter; or, with an empty
// target, presses Escape.
inline void answerSaveDialog(const QString& target, SaveDialogSeen* seen) {
    whenModal([target, seen](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(files, "the dialog is no file dialog");
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY2(name, "the file dialog is a native one");
        seen->shown = true;
        seen->folder = files->directory().absolutePath();
        seen->proposedName = name->text();
        seen->filters = files->nameFilters();
        if (target.isEmpty()) {
            QTest::keyClick(name, Qt::Key_Escape);
            return;
        }
        // Set rather than typed: the completer's list of the folder's files, shown while typing
        // a name that begins like one of them, would take the Enter.
        name->setText(target);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// A written file, taken apart: its byte order mark, its lines and their fields.
struct CsvRead {
    bool bom = false;
    bool crlfOnly = true; // every line ends in CR LF, none in a bare LF
    QList<QStringList> lines;
};

// Parses semicolon-separated fields, quoted fields with doubled quotes and line breaks inside.
inline CsvRead readCsv(const QByteArray& bytes) {
    CsvRead read;
    read.bom = bytes.startsWith("\xEF\xBB\xBF");
    const QString text = QString::fromUtf8(read.bom ? bytes.mid(3) : bytes);
    QStringList line;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c == QLatin1Char('"') && at + 1 < text.size() && text[at + 1] == QLatin1Char('"')) {
                field += c;
                ++at;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            line << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && at + 1 < text.size() &&
                   text[at + 1] == QLatin1Char('\n')) {
            line << field;
            read.lines << line;
            line.clear();
            field.clear();
            ++at;
        } else {
            if (c == QLatin1Char('\n'))
                read.crlfOnly = false;
            field += c;
        }
    }
    if (!field.isEmpty() || !line.isEmpty()) {
        line << field;
        read.lines << line;
        read.crlfOnly = false; // the last line has no line end
    }
    return read;
}

inline CsvRead readCsvFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readCsv(file.readAll());
}

// The grid as the user sees it once scrolled to its end: the header row, then every row, of the
// columns not hidden, each cell's text without its surrounding blanks.
inline QList<QStringList> gridAsShown(QTableView* grid) {
    QAbstractItemModel* model = grid->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QList<int> columns;
    for (int visual = 0; visual < grid->horizontalHeader()->count(); ++visual) {
        const int column = grid->horizontalHeader()->logicalIndex(visual);
        if (!grid->isColumnHidden(column))
            columns << column;
    }
    QList<QStringList> shown;
    QStringList header;
    for (int column : columns)
        header << model->headerData(column, Qt::Horizontal).toString().trimmed();
    shown << header;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column : columns)
            cells << model->index(row, column).data().toString().trimmed();
        shown << cells;
    }
    return shown;
}

// The file's cells with the apostrophe that keeps a formula from running taken off again, to
// compare them with the grid.
inline QList<QStringList> withoutFormulaGuard(QList<QStringList> lines) {
    for (QStringList& line : lines)
        for (QString& cell : line)
            if (cell.size() > 1 && cell.front() == QLatin1Char('\'') &&
                QStringLiteral("=+-@").contains(cell.at(1)))
                cell.remove(0, 1);
    return lines;
}

} // namespace kdt::test
