/*
 * Checks the rules for ring numbers and race categories as plain functions, with no database or
 * dialog. Most tests are tables of input and expected result; one instead walks through the states
 * of the five category boxes and the clicks on them. The category values are bit masks, and the
 * tables mix named boxes with plain sums: Speed is 1, Fond 4, LargeFond 8 and KdtChoice 128.
 */
#include "pigeons/store/RaceCategories.h"
#include "pigeons/store/RingNumber.h"
#include "tests/support/TestEnvironment.h"

using namespace kdt;
namespace rc = kdt::RaceCategories;

// The band number's composed form and the race-categories rule both dialogs follow.
class TestPigeonTypes : public QObject {
    Q_OBJECT
private slots:
    void composedRingNumber_data() {
        QTest::addColumn<QVariant>("country");
        QTest::addColumn<QVariant>("year");
        QTest::addColumn<QVariant>("ring");
        QTest::addColumn<QString>("composed");
        // A Null that still has the type QString, as opposed to an empty string; both leave the
        // country out of the composed form.
        const QVariant null{QMetaType::fromType<QString>()};
        QTest::newRow("one-letter country")
            << QVariant("B") << QVariant("07") << QVariant("1234567") << "B07-1234567";
        QTest::newRow("two letters")
            << QVariant("BE") << QVariant("08") << QVariant("1234567") << "BE08-1234567";
        QTest::newRow("short ring")
            << QVariant("NL") << QVariant("07") << QVariant("123") << "NL07-123";
        QTest::newRow("empty country starts with the year")
            << QVariant("") << QVariant("07") << QVariant("123") << "07-123";
        QTest::newRow("null country") << null << QVariant("07") << QVariant("123") << "07-123";
        // The dash does not depend on the parts, so it is left standing alone.
        QTest::newRow("all null") << null << null << null << "-";
    }
    void composedRingNumber() {
        QFETCH(QVariant, country);
        QFETCH(QVariant, year);
        QFETCH(QVariant, ring);
        QFETCH(QString, composed);
        QCOMPARE(RingNumber::compose(country, year, ring), composed);
        // The struct is built from plain strings here, so rows with a Null are left to compose
        // alone. The extra parentheses keep the commas inside the braces from splitting the
        // macro's arguments.
        if (!country.isNull() && !year.isNull() && !ring.isNull())
            QCOMPARE((RingNumber{country.toString(), year.toString(), ring.toString()}.composed()),
                     composed);
    }

    // The rule behind the rows: take the leading digits, keep the last two, pad with zeros to two.
    // So "9x1" gives 9 and then "09", and an empty text gives "00".
    void storedYear_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two digits") << "07"
                                    << "07";
        QTest::newRow("one digit padded") << "7"
                                          << "07";
        QTest::newRow("four digits keep the last two") << "2008"
                                                       << "08";
        QTest::newRow("blanks around") << " 26 "
                                       << "26";
        QTest::newRow("empty") << ""
                               << "00";
        QTest::newRow("digits up to the first other character") << "9x1"
                                                                << "09";
        // These 21 digits are more than a 64-bit integer can hold, yet the last two still have to
        // come out as "01".
        QTest::newRow("a long number does not overflow") << "123456789012345678901"
                                                         << "01";
    }
    void storedYear() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(RingNumber::storedYear(typed), stored);
    }

    void clickRule_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("after");
        // `before` is the value of the boxes before the click; the click toggles `clicked`.
        QTest::newRow("Fond after KDT Choice") << int(rc::KdtChoice) << int(rc::Fond) << 4;
        QTest::newRow("clearing the last distance") << 4 << int(rc::Fond) << 128;
        QTest::newRow("clearing one of two distances") << 5 << int(rc::Speed) << 4;
        QTest::newRow("adding a distance") << 4 << int(rc::LargeFond) << 12;
        QTest::newRow("KDT Choice checked clears the distances") << 15 << int(rc::KdtChoice) << 128;
        QTest::newRow("KDT Choice cannot be cleared alone") << 128 << int(rc::KdtChoice) << 128;
    }
    void clickRule() {
        QFETCH(int, before);
        QFETCH(int, clicked);
        QFETCH(int, after);
        // The xor turns the state before the click into the state the rule is given. Fond after
        // KDT Choice: 128 ^ 4 = 132, and the rule drops 128 to leave 4. Clearing the last
        // distance: 4 ^ 4 = 0, which becomes 128.
        QCOMPARE(rc::afterClick(before ^ clicked, clicked), after);
    }

    // Every click from every state of the boxes keeps the invariant, and the rule run again for
    // each box it changed (the dialogs see those changes as clicks too) changes nothing more.
    void clickRuleKeepsTheInvariantAndSettles() {
        // Five boxes give 32 states, including those that break the invariant, such as no box
        // checked. A bit of `state` is an index into Boxes and not a box's value, since the values
        // have gaps.
        for (int state = 0; state < 32; ++state) {
            int before = 0;
            for (int box = 0; box < 5; ++box)
                if (state & (1 << box))
                    before |= rc::Boxes[box];
            for (const qint32 clicked : rc::Boxes) {
                const qint32 checked = before ^ clicked;
                const qint32 after = rc::afterClick(checked, clicked);
                // Two bools that differ mean exactly one holds: either KDT Choice or at least one
                // distance, not both and not neither.
                QVERIFY2(rc::has(after, rc::KdtChoice) != rc::has(after, rc::Distances),
                         qPrintable(QStringLiteral("%1 clicking %2 gave %3")
                                        .arg(before)
                                        .arg(clicked)
                                        .arg(after)));
                // `checked ^ after` holds the boxes the rule itself changed. With 4 set and KDT
                // Choice clicked, 132 becomes 128, so box 4 changed; running the rule for it on
                // 128 has to give 128 again.
                for (const qint32 changed : rc::Boxes)
                    if ((checked ^ after) & changed)
                        QCOMPARE(rc::afterClick(after, changed), after);
            }
        }
    }

    // With no click to decide, KDT Choice wins over a distance listed with it: 129 is shown as
    // 128. Nothing listed is shown as KDT Choice too, while distances alone stay as they are.
    void raceSettingsShowsAValue_data() {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("shown");
        QTest::newRow("KDT Choice with Speed") << 129 << 128;
        QTest::newRow("nothing") << 0 << 128;
        QTest::newRow("KDT Choice") << 128 << 128;
        QTest::newRow("Speed and Fond") << 5 << 5;
        QTest::newRow("all four distances") << 15 << 15;
    }
    void raceSettingsShowsAValue() {
        QFETCH(int, listed);
        QFETCH(int, shown);
        QCOMPARE(rc::shown(listed), shown);
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestPigeonTypes)
#include "tst_pigeontypes.moc"
