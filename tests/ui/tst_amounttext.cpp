/*
 * Checks the two date functions against each other and against fixed tables. typedDates_data feeds
 * typedDates one row per spelling, where an invalid QDate as the expected result means the text
 * must be refused, so accepted and refused spellings run through the same comparison. shownDates
 * covers the opposite direction, from date to text, and the way back.
 */
#include "core/AmountText.h"
#include "tests/support/TestEnvironment.h"

#include <QDate>

using namespace kdt;

// The one reading of a date typed into a "/D " box, used by the client screen and the ledger's
// entry dialog alike.
class TestAmountText : public QObject {
    Q_OBJECT

    static void accepted(const char* name, const char* typed, QDate date) {
        QTest::newRow(name) << QString::fromLatin1(typed) << date;
    }
    // Expecting an invalid date works because two default-built QDate values compare equal.
    static void refused(const char* name, const char* typed) {
        QTest::newRow(name) << QString::fromLatin1(typed) << QDate();
    }

private slots:
    void typedDates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date"); // invalid: refused
        accepted("day/month/year", "14/03/2026", QDate(2026, 3, 14));
        accepted("hyphens", "14-03-2026", QDate(2026, 3, 14));
        accepted("one-digit day and month", "5/3/1961", QDate(1961, 3, 5));
        accepted("blanks around", " 05/03/1961 ", QDate(1961, 3, 5));
        // This row and the next pin both sides of the century boundary: 29 gives 2029 and 30 gives
        // 1930. Moving the boundary by a year either way breaks one of them.
        accepted("two-digit year 29 is 2029", "1/1/29", QDate(2029, 1, 1));
        accepted("two-digit year 30 is 1930", "1/1/30", QDate(1930, 1, 1));
        accepted("two-digit year 00", "29-02-00", QDate(2000, 2, 29));
        accepted("year first", "2026-03-14", QDate(2026, 3, 14));
        accepted("year first with slashes", "2026/3/4", QDate(2026, 3, 4));
        accepted("leap day", "29/02/2024", QDate(2024, 2, 29));
        refused("empty", "");
        refused("blank", "   ");
        // A text with the right shape must still name a day in the calendar.
        refused("no leap day", "29/02/2023");
        refused("31 February", "31/02/1970");
        refused("month 13", "01/13/2026");
        refused("day 0", "0/1/2026");
        refused("mixed separators", "14/03-2026");
        refused("one-digit year", "1/1/5");
        refused("three-digit year", "1/1/205");
        refused("five-digit year", "1/1/20260");
        refused("no year", "14/03");
        refused("three-digit day", "140/3/2026");
        refused("full stops", "14.03.2026");
        refused("letters", "14 March 2026");
        refused("trailing text", "14/03/2026x");
    }
    void typedDates() {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QCOMPARE(dateFromText(typed), date);
    }

    void shownDates() {
        QCOMPARE(shortDate(QDate(2026, 3, 4)), QStringLiteral("04/03/2026"));
        // An invalid date is shown as an empty text.
        QCOMPARE(shortDate(QDate()), QString());
        // What is shown reads back as the same date.
        QCOMPARE(dateFromText(shortDate(QDate(1961, 12, 31))), QDate(1961, 12, 31));
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestAmountText)
#include "tst_amounttext.moc"
