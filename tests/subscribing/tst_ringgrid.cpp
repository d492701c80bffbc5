// The band-number grid's typing rules without a window: what a key, leaving a cell, Enter and
// the confirmation before a save make of the rows, as a table of cases.
#include "subscribing/RingGrid.h"
#include "tests/support/TestEnvironment.h"

#include <QTest>

using namespace kdt;

Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// The day the cases run on: the current year's two digits are "26".
const QDate kToday(2026, 5, 1);

// A grid of rows given as "FED|YEAR|BAND|FULL".
RingGrid gridOf(const QStringList& rows) {
    RingGrid grid;
    for (int row = 1; row <= rows.size(); ++row) {
        if (row > 1)
            grid.appendRow();
        const QStringList cells = rows[row - 1].split(QLatin1Char('|'));
        for (int col = 0; col < RingGrid::kColumns; ++col)
            grid.setCell(row, col, cells.value(col));
    }
    return grid;
}

QStringList rowsOf(const RingGrid& grid) {
    QStringList rows;
    for (int row = 1; row <= grid.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < RingGrid::kColumns; ++col)
            cells << grid.cell(row, col);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class TestRingGrid : public QObject {
    Q_OBJECT

    // One case: the grid before, what happens in a cell, the grid after and what the step
    // answered (for "type": whether the character was taken; "leave" and "confirm": whether a
    // full band number was composed; "enter": the row the cursor goes to, 0 to stay).
    static void addCase(const char* name, const QStringList& before, const char* action, int row,
                        int col, const QString& typed, const QStringList& after, int answer) {
        QTest::newRow(name) << before << QString::fromLatin1(action) << row << col << typed << after
                            << answer;
    }

private slots:
    void rules_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("answer");
        const QStringList empty{"|||"};
        // Typing: the column's rule, upper case, at most 10 characters.
        addCase("country in upper case", empty, "type", 1, 0, "be", {"BE|||"}, 1);
        addCase("letter refused in the year", {"|0||"}, "type", 1, 1, "a", {"|0||"}, 0);
        addCase("digit taken in the year", {"|0||"}, "type", 1, 1, "4", {"|04||"}, 1);
        addCase("letter refused in the band number", {"||12|"}, "type", 1, 2, "a", {"||12|"}, 0);
        addCase("slash taken in the band number", {"||12|"}, "type", 1, 2, "/", {"||12/|"}, 1);
        addCase("hyphen taken in the band number", {"||12|"}, "type", 1, 2, "-", {"||12-|"}, 1);
        addCase("band number cut to 10", {"||1234567890|"}, "type", 1, 2, "1", {"||1234567890|"},
                1);
        addCase("full band number takes nothing", empty, "type", 1, 3, "1", empty, 0);
        addCase("backspace", {"||123|"}, "backspace", 1, 2, "", {"||12|"}, 0);
        addCase("backspace on an empty cell", empty, "backspace", 1, 2, "", empty, 0);
        // Leaving a cell.
        addCase("country of four letters keeps the last three", {"BELG|||"}, "leave", 1, 0, "",
                {"ELG|||"}, 0);
        addCase("empty country in row 1 becomes three spaces", empty, "leave", 1, 0, "", {"   |||"},
                0);
        addCase("empty country further down is the one above", {"BE|04|1|BE-04-1", "|||"}, "leave",
                2, 0, "", {"BE|04|1|BE-04-1", "BE|||"}, 0);
        addCase("year of four digits keeps the last two", {"|2004||"}, "leave", 1, 1, "", {"|04||"},
                0);
        addCase("year of one digit in row 1 is this year", {"|7||"}, "leave", 1, 1, "", {"|26||"},
                0);
        addCase("short year further down is the one above", {"BE|04|1|BE-04-1", "|7||"}, "leave", 2,
                1, "", {"BE|04|1|BE-04-1", "|04||"}, 0);
        addCase("band number composes the full one", {"BE|04|123|"}, "leave", 1, 2, "",
                {"BE|04|123|BE-04-123"}, 1);
        addCase("empty band number composes nothing", {"BE|04||"}, "leave", 1, 2, "", {"BE|04||"},
                0);
        addCase("emptied band number empties the full one", {"BE|04|1|BE-04-1", "BE|04||BE-04-1"},
                "leave", 2, 2, "", {"BE|04|1|BE-04-1", "BE|04||"}, 0);
        addCase("first pass in a new row: no country and year yet", {"BE|04|1|BE-04-1", "||2|"},
                "leave", 2, 2, "", {"BE|04|1|BE-04-1", "||2|--2"}, 1);
        addCase("second pass takes country and year from above", {"BE|04|1|BE-04-1", "||2|--2"},
                "leave", 2, 2, "", {"BE|04|1|BE-04-1", "BE|04|2|BE-04-2"}, 1);
        addCase("full band number column: nothing", {"BE|04|1|X"}, "leave", 1, 3, "", {"BE|04|1|X"},
                0);
        // Enter.
        addCase("enter on the last row appends one", {"BE|04|123|"}, "enter", 1, 2, "",
                {"BE|04|123|BE-04-123", "|||"}, 2);
        addCase("enter without a band number stays", {"BE|04||"}, "enter", 1, 0, "", {"BE|04||"},
                0);
        addCase("enter above the last row moves down only", {"BE|04|1|BE-04-1", "BE|04|2|"},
                "enter", 1, 2, "", {"BE|04|1|BE-04-1", "BE|04|2|"}, 2);
        // The confirmation before a save: as Enter, both passes.
        addCase("confirm a band number typed in a new row", {"BE|04|1|BE-04-1", "||202|"},
                "confirm", 2, 2, "", {"BE|04|1|BE-04-1", "BE|04|202|BE-04-202"}, 1);
        addCase("confirm a year being typed", {"BE|4|1|"}, "confirm", 1, 1, "", {"BE|26|1|"}, 0);
        addCase("confirm row 1 without country", {"||5|"}, "confirm", 1, 2, "", {"||5|--5"}, 1);
    }
    void rules() {
        QFETCH(QStringList, before);
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(int, answer);
        RingGrid grid = gridOf(before);
        int answered = 0;
        if (action == QLatin1String("type")) {
            answered = 1;
            for (QChar c : typed)
                answered = grid.typeCharacter(row, col, c) ? answered : 0;
        } else if (action == QLatin1String("backspace"))
            grid.backspace(row, col);
        else if (action == QLatin1String("leave"))
            answered = grid.processLeftCell(row, col, kToday);
        else if (action == QLatin1String("enter"))
            answered = grid.enter(row, col, kToday);
        else if (action == QLatin1String("confirm"))
            answered = grid.confirm(row, col, kToday);
        QCOMPARE(rowsOf(grid), after);
        QCOMPARE(answered, answer);
    }

    // The duplicate check's first pass: the other rows with the same full band number.
    void sameFullNumber() {
        const RingGrid grid = gridOf(
            {"BE|04|5|BE-04-5", "NL|04|5|NL-04-5", "BE|04|5|BE-04-5", "|||", "BE|04|5|BE-04-5"});
        QCOMPARE(grid.rowsWithSameFullNumber(1), (QList<int>{3, 5}));
        QCOMPARE(grid.rowsWithSameFullNumber(2), QList<int>());
        QCOMPARE(grid.rowsWithSameFullNumber(5), (QList<int>{1, 3}));
    }

    // What a save stores and the list prints; a list is printed only with a band number in row 1.
    void rowsSavedAndPrinted() {
        RingGrid grid = gridOf({"   ||| ", "BE|04|2|BE-04-2"});
        QVERIFY(!grid.firstRowHasBand());
        QCOMPARE(grid.fullNumbers(), (QStringList{" ", "BE-04-2"}));
        const QList<RingRow> rows = grid.rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].landcode, QStringLiteral("BE"));
        QCOMPARE(rows[1].ringcompleet, QStringLiteral("BE-04-2"));
        grid.setCell(1, RingGrid::Band, QStringLiteral("1"));
        QVERIFY(grid.firstRowHasBand());
        grid.clear();
        QCOMPARE(rowsOf(grid), QStringList{"|||"});
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestRingGrid)
#include "tst_ringgrid.moc"
