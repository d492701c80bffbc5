#pragma once

#include "subscribing/store/BandStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kdt {

// What the band-number grid holds and its typing rules, without the widget that shows it: data
// rows 1 to rowCount() (row 0 is the header and holds nothing here), each of four cells. All cell
// texts are upper case. The screen calls these as keys come and shows the result.
class RingGrid {
public:
    enum Column { Fed = 0, Year = 1, Band = 2, Full = 3 };
    static constexpr int kColumns = 4;

    RingGrid() { clear(); }

    // One empty data row; all further rows go.
    void clear();
    int rowCount() const { return int(rows_.size()); }
    // The text of a cell; empty text outside the grid.
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    // An empty data row after the last.
    void appendRow();

    // The rule of a column for typed characters: none for the country, digits for the year,
    // digits, "/" and "-" for the band number.
    static QString typingRule(int col);
    // A character typed into a cell: passed through the column's rule, appended as the rule
    // may have changed it, the cell cut to 10 characters. The full band number takes no
    // characters. True when the cell took the character.
    bool typeCharacter(int row, int col, QChar typed);
    // Backspace: the cell's last character goes.
    void backspace(int row, int col);

    // The rules of the cell being left. The country keeps its last 3 characters and an empty one
    // becomes three spaces in row 1 and the country of the row above further down; the year
    // keeps its last 2 and one of fewer becomes this year's two digits in row 1 and the year of
    // the row above further down; the band number composes the full band number (country, "-",
    // year, "-", band number), taking an empty country and year from the row above once the row
    // was composed before; an empty band number leaves the full one empty. True when a full band
    // number was composed: its duplicate check is due.
    bool processLeftCell(int row, int col, const QDate& today);

    // Enter on a cell, before the cursor moves: the cell is processed. Returns the row the cursor
    // goes to, one down, with a row appended when the cell was in the last; 0 when the band number
    // of the row is empty and the cursor stays. `composed` as processLeftCell says.
    int enter(int row, int col, const QDate& today, bool* composed = nullptr);
    // The cell processed as Enter processes it: once for the key and once more as it is left (so
    // a band number typed in a new row gets the country and year of the row above), without the
    // move. True when a full band number was composed.
    bool confirm(int row, int col, const QDate& today);

    // The other data rows whose full band number equals that of `row` (exact text), in order.
    QList<int> rowsWithSameFullNumber(int row) const;

    // Every data row as it is handed to the save, and the full band numbers the rows show.
    QList<RingRow> rows() const;
    QStringList fullNumbers() const;
    // Whether row 1 has a band number (blank after trimming counts as none): only then is a
    // list printed.
    bool firstRowHasBand() const;

private:
    std::array<QString, kColumns>* row(int row);
    QList<std::array<QString, kColumns>> rows_;
};

} // namespace kdt
