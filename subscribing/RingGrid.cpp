/*
 * Keeps the band-number rows as upper-case text and applies the rules for typing in, leaving and
 * confirming a cell. Callers count rows from 1 while rows_ counts from 0, so row() and cell() do
 * the conversion and the range check. enter() and confirm() both go through processLeftCell(),
 * which composes the full number. When it reports true, the caller is expected to look for twins
 * with rowsWithSameFullNumber().
 */
#include "subscribing/RingGrid.h"

#include "ui/FieldRules.h"

namespace kdt {

namespace {
constexpr int kLongestCell = 10;
} // namespace

void RingGrid::clear() {
    rows_.clear();
    appendRow();
}

// Null outside the grid. The pointer must not be kept across appendRow() or clear(), which can
// move or remove the rows.
std::array<QString, RingGrid::kColumns>* RingGrid::row(int row) {
    return row >= 1 && row <= rowCount() ? &rows_[row - 1] : nullptr;
}

QString RingGrid::cell(int row, int col) const {
    if (row < 1 || row > rowCount() || col < 0 || col >= kColumns)
        return {};
    return rows_.at(row - 1).at(col);
}

void RingGrid::setCell(int r, int col, const QString& text) {
    if (auto* cells = row(r); cells && col >= 0 && col < kColumns)
        (*cells)[col] = text.toUpper();
}

void RingGrid::appendRow() {
    rows_.append(std::array<QString, kColumns>{});
}

QString RingGrid::typingRule(int col) {
    switch (col) {
    case Year:
        return QStringLiteral("/N ");
    case Band:
        return QStringLiteral("/D ");
    default:
        return QString();
    }
}

bool RingGrid::typeCharacter(int row, int col, QChar typed) {
    if (col < Fed || col > Band || row < 1 || row > rowCount())
        return false;
    const QString text = cell(row, col);
    // The rule may replace `typed`, so it runs before the append; a null character is refused even
    // if the rule passes it.
    if (!FieldRules(text, typingRule(col), typed, 0) || typed.isNull())
        return false;
    // A cell that already has 10 characters loses the new one in the cut, yet the key still counts
    // as taken.
    setCell(row, col, (text + typed).left(kLongestCell));
    return true;
}

void RingGrid::backspace(int row, int col) {
    if (col >= Fed && col <= Band)
        setCell(row, col, cell(row, col).chopped(cell(row, col).isEmpty() ? 0 : 1));
}

bool RingGrid::processLeftCell(int row, int col, const QDate& today) {
    if (row < 1 || row > rowCount())
        return false;
    switch (col) {
    case Fed: {
        QString text = cell(row, Fed);
        if (text.size() > 3)
            text = text.right(3);
        // The three spaces are not empty text, so row 2 copies them from row 1 like a real
        // country.
        if (text.isEmpty())
            text = row == 1 ? QStringLiteral("   ") : cell(row - 1, Fed);
        setCell(row, Fed, text);
        return false;
    }
    case Year: {
        QString text = cell(row, Year);
        if (text.size() > 2)
            text = text.right(2);
        // In 2024 a lone "4" in row 1 becomes "24"; further down the lone digit gives way to the
        // year above.
        if (text.size() < 2)
            text = row == 1
                       ? QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0')).right(2)
                       : cell(row - 1, Year);
        setCell(row, Year, text);
        return false;
    }
    case Band:
        // A row composed before takes an empty country and year from the row above.
        if (!cell(row, Full).isEmpty() && row > 1) {
            if (cell(row, Fed).isEmpty())
                setCell(row, Fed, cell(row - 1, Fed));
            if (cell(row, Year).isEmpty())
                setCell(row, Year, cell(row - 1, Year));
        }
        // A band number emptied takes its full band number along: the row holds no pigeon.
        if (cell(row, Band).isEmpty()) {
            setCell(row, Full, QString());
            return false;
        }
        // "BEL", "04" and "1234567" give "BEL-04-1234567". A first pass in row 2 with empty
        // country and year gives "--1234567"; as the full number is then filled, a second pass
        // takes both from row 1.
        setCell(row, Full,
                cell(row, Fed) + QLatin1Char('-') + cell(row, Year) + QLatin1Char('-') +
                    cell(row, Band));
        return true;
    default:
        return false;
    }
}

int RingGrid::enter(int row, int col, const QDate& today, bool* composed) {
    const bool done = processLeftCell(row, col, today);
    if (composed)
        *composed = done;
    // Tested whatever column the cursor is in: Enter on the country of a row without a band number
    // also returns 0.
    if (cell(row, Band).isEmpty())
        return 0;
    if (row == rowCount())
        appendRow();
    return row + 1;
}

bool RingGrid::confirm(int row, int col, const QDate& today) {
    // Two separate statements, because `||` on the calls themselves would skip the second pass
    // once the first had composed.
    const bool first = processLeftCell(row, col, today);
    const bool second = processLeftCell(row, col, today);
    return first || second;
}

QList<int> RingGrid::rowsWithSameFullNumber(int row) const {
    QList<int> same;
    const QString full = cell(row, Full);
    for (int other = 1; other <= rowCount(); ++other) {
        if (other != row && cell(other, Full) == full)
            same << other;
    }
    return same;
}

QList<RingRow> RingGrid::rows() const {
    QList<RingRow> list;
    for (const auto& cells : rows_)
        list.append({cells[Fed], cells[Year], cells[Band], cells[Full]});
    return list;
}

QStringList RingGrid::fullNumbers() const {
    QStringList numbers;
    for (const auto& cells : rows_)
        numbers << cells[Full];
    return numbers;
}

bool RingGrid::firstRowHasBand() const {
    return !cell(1, Band).trimmed().isEmpty();
}

} // namespace kdt
