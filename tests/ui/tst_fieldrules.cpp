/*
 * Tests the rules a box's "tag" property puts on what may be typed in it. Tables call
 * FieldRules(), ZeroIfEmpty() and NumberFromText() directly, each with its own decimal separator.
 * Further tests build a window, call InstallFieldRules() on it and send keys, to see the same
 * rules at work through events and changes of focus. The separator is a global that the functions
 * read, so tests that depend on it set it through SeparatorScope before the first call.
 */
#include "core/ProgramState.h"
#include "tests/support/TestSupport.h"
#include "ui/FieldRules.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace kdt;

namespace {
// Sets the decimal separator for one test and puts the previous one back.
struct SeparatorScope {
    // The old value is taken in the initialiser, before the body overwrites the global.
    explicit SeparatorScope(QChar separator) : saved(DecimalSeparator) {
        DecimalSeparator = separator;
    }
    // A failing QCOMPARE returns from the test at once; the destructor still runs, so the next row
    // does not inherit this separator.
    ~SeparatorScope() { DecimalSeparator = saved; }
    QChar saved;
};

// The characters travel as texts of one character. A null result becomes an empty text, which
// means refused; QString(QChar()) would not do, as it holds one null character and is not empty.
void addFilterRow(const char* name, const QString& tag, const QString& text, int selection,
                  QChar typed, QChar separator, QChar result) {
    QTest::newRow(name) << tag << text << selection << QString(typed) << QString(separator)
                        << (result.isNull() ? QString() : QString(result));
}
// The result is given apart from the typed character because a rule may change it, such as a to A.
// Without further arguments the box is empty, nothing is selected and the comma is the separator.
void taken(const char* name, const QString& tag, QChar typed, QChar result,
           const QString& text = {}, int selection = 0, QChar separator = QLatin1Char(',')) {
    addFilterRow(name, tag, text, selection, typed, separator, result);
}
// The null QChar marks the row as refused.
void refused(const char* name, const QString& tag, QChar typed, const QString& text = {},
             int selection = 0, QChar separator = QLatin1Char(',')) {
    addFilterRow(name, tag, text, selection, typed, separator, QChar());
}

// A small screen with tagged boxes, shown and active so that focus and keys behave as typed.
struct Screen {
    // Declared first, so that it exists when the boxes below are made with it as parent. It owns
    // them and deletes them with itself.
    QWidget window;
    QLineEdit* amount = new QLineEdit(&window);
    QLineEdit* code = new QLineEdit(&window);
    QLineEdit* count = new QLineEdit(&window);
    QLineEdit* plain = new QLineEdit(&window);
    QLineEdit* untagged = new QLineEdit(&window);
    Screen() {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* box : {amount, code, count, plain, untagged})
            layout->addWidget(box);
        // Each marker ends in a space, the last one too; without it the marker is not recognised.
        amount->setProperty("tag", QStringLiteral("/S /DP2 "));
        code->setProperty("tag", QStringLiteral("/> /NS "));
        count->setProperty("tag", QStringLiteral("/N "));
        plain->setProperty("tag", QStringLiteral("/TL0157 /FT "));
        // One call on the window covers its boxes, including those added afterwards, as
        // boxesAddedLaterAreCovered() checks.
        InstallFieldRules(&window);
        window.show();
    }
};
} // namespace

// The first tests call the functions on their own; those that use Screen check the same rules with
// real keys and focus.
class TestFieldRules : public QObject {
    Q_OBJECT
private slots:
    void filter_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        // The number of selected characters, not a position: a full selection means that the typed
        // character replaces the whole text.
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("result"); // empty: refused
        // An apostrophe is turned into this accent, U+00B4, even when the tag asks for nothing.
        const QChar acute(0x00B4);
        taken("apostrophe without markers", QString(), '\'', acute);
        taken("apostrophe with caption marker", "/TL0157 /FT ", '\'', acute);
        refused("apostrophe becomes accent before the set check", "/N ", '\'');
        taken("upper case", "/> ", 'a', 'A');
        taken("upper case outside A-Z", "/> ", QChar(0xE9), QChar(0xC9));
        // The closing space is part of the marker. It keeps "/N " apart from "/N- ", "/NS ", "/NC
        // ", "/NP " and "/NEG ", which start alike.
        taken("marker without its space applies nothing", "/N", 'a', 'a');
        taken("no rule of its own", "/REK ", 'x', 'x');
        taken("tel digit", "/TEL ", '5', '5');
        taken("tel plus", "/TEL ", '+', '+');
        taken("tel space", "/TEL ", ' ', ' ');
        refused("tel letter", "/TEL ", 'a');
        taken("time colon", "/TIME ", ':', ':');
        refused("time full stop", "/TIME ", '.');
        // "/BTW " accepts capitals and does not make them itself. Together with "/> " the b
        // becomes B first and then passes, as the next row shows.
        refused("vat small letter compared as typed", "/BTW ", 'b');
        taken("vat small letter upper-cased first", "/> /BTW ", 'b', 'B');
        taken("vat hyphen", "/BTW ", '-', '-');
        taken("email small letter left as typed", "/EMAIL ", 'a', 'a');
        taken("email at", "/EMAIL ", '@', '@');
        taken("email underscore", "/EMAIL ", '_', '_');
        refused("email hyphen", "/EMAIL ", '-');
        taken("letters small", "/K ", 'x', 'x');
        refused("letters digit", "/K ", '1');
        taken("hex small letter", "/HEX ", 'f', 'f');
        refused("hex g", "/HEX ", 'g');
        taken("hex upper-cased", "/> /HEX ", 'a', 'A');
        taken("card hyphen", "/KK ", '-', '-');
        refused("card space", "/KK ", ' ');
        taken("name plate space", "/NP ", ' ', ' ');
        taken("name plate small letter", "/NP ", 'z', 'z');
        refused("name plate hyphen", "/NP ", '-');
        taken("number digit", "/N ", '7', '7');
        refused("number letter", "/N ", 'a');
        refused("number minus", "/N ", '-');
        taken("date slash", "/D ", '/', '/');
        refused("date full stop", "/D ", '.');
        taken("nc bracket", "/NC ", '(', '(');
        refused("nc letter", "/NC ", 'a');
        refused("no space", "/NS ", ' ');
        taken("no space letter", "/NS ", 'x', 'x');
        refused("c space", "/C ", ' ');
        taken("q question mark", "/Q ", '?', '?');
        refused("q letter", "/Q ", 'a');
        refused("decimal letter", "/S ", 'a');
        // The full stop comes back unchanged although the separator is a comma. Turning it into a
        // comma happens outside this function: decimalBoxDrivenWithKeys() types "12.34" and sees
        // "12,34".
        taken("decimal full stop into whole number", "/S ", '.', '.', "12");
        // One separator is enough: once the text holds one, both the full stop and the comma are
        // refused.
        refused("second separator as full stop", "/S ", '.', "12,5");
        refused("second separator as comma", "/S ", ',', "12,5");
        refused("second separator under full stop", "/S ", ',', "12.5", 0, '.');
        // Under a comma the full stop in "12.5" is not a separator, so the box still counts as
        // having none.
        taken("full stop kept in text under comma", "/S ", '.', '.', "12.5", 0, ',');
        // All 4 characters are selected, so the old comma disappears and a new separator may come.
        taken("whole text selected replaces separator", "/S ", '.', '.', "12,5", 4);
        taken("decimals not yet complete", "/S /DP2 ", '4', '4', "12,3");
        refused("two decimals complete", "/S /DP2 ", '5', "12,34");
        // 2 of the 5 characters are selected; a part does not lift the rule, a full selection
        // does, as the next row shows.
        refused("two decimals complete, part selected", "/S /DP2 ", '5', "12,34", 2);
        taken("two decimals complete, all selected", "/S /DP2 ", '5', '5', "12,34", 5);
        // The rule refuses when the count equals the limit. "12,345" has three decimals, not two,
        // so the digit passes.
        taken("more decimals than the rule only counts exactly", "/S /DP2 ", '6', '6', "12,345");
        refused("two decimals under full stop", "/S /DP2 ", '9', "1.25", 0, '.');
        // With the full stop as separator, the comma in "1,25" starts no decimals and there is
        // nothing to count.
        taken("comma is no separator under full stop", "/DP2 ", '9', '9', "1,25", 0, '.');
        refused("nine decimals", "/DP9 ", '1', "1.123456789", 0, '.');
        taken("one decimal rule with two wanted", "/S /DP1 ", '1', '1', "1,", 0);
        refused("one decimal complete", "/S /DP1 ", '1', "1,2", 0);
        taken("minus numbers", "/N- ", '-', '-');
        refused("minus numbers letter", "/N- ", 'a');
        taken("negative into empty box", "/NEG ", '-', '-');
        // Blanks do not count as content, so a minus may still start the number.
        taken("negative into blank box", "/NEG ", '-', '-', "  ");
        refused("negative after a digit", "/NEG ", '-', "5");
        // "/NEG " judges the minus sign and leaves other characters to the other markers.
        taken("negative letter", "/NEG ", 'a', 'a', "5");
    }
    void filter() {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(int, selection);
        QFETCH(QString, typed);
        QFETCH(QString, separator);
        QFETCH(QString, result);
        // FieldRules() reads the global separator, so it is set before the call.
        SeparatorScope scope(separator.at(0));
        // FieldRules() changes this character in place, so it cannot be const.
        QChar c = typed.at(0);
        const bool isTaken = FieldRules(text, tag, c, selection);
        QCOMPARE(isTaken, !result.isEmpty());
        // A refusal is reported twice: by the return value and by the character being set to null.
        QCOMPARE(c, result.isEmpty() ? QChar(0) : result.at(0));
    }

    void zeroIfEmpty_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number empty") << "/N "
                                      << ""
                                      << ","
                                      << "0";
        // A number box counts blanks as empty, whereas the "/S " box further down keeps them.
        QTest::newRow("number blank") << "/N "
                                      << "   "
                                      << ","
                                      << "0";
        QTest::newRow("number kept") << "/N "
                                     << "5"
                                     << ","
                                     << "5";
        QTest::newRow("decimal empty") << "/S /DP2 "
                                       << ""
                                       << ","
                                       << "0";
        // The separator without a digit is no number, so it becomes 0; this holds for the
        // separator in force, and a lone full stop under a comma stays.
        QTest::newRow("decimal separator alone") << "/S "
                                                 << ","
                                                 << ","
                                                 << "0";
        QTest::newRow("decimal other separator alone") << "/S "
                                                       << "."
                                                       << ","
                                                       << ".";
        QTest::newRow("decimal point alone") << "/S "
                                             << "."
                                             << "."
                                             << "0";
        QTest::newRow("decimal blank kept") << "/S "
                                            << " "
                                            << ","
                                            << " ";
        QTest::newRow("decimal kept") << "/S "
                                      << "1,5"
                                      << ","
                                      << "1,5";
        QTest::newRow("text box") << "/> "
                                  << ""
                                  << ","
                                  << "";
        // As in the filter, the marker does not work without its closing space.
        QTest::newRow("marker without space") << "/N"
                                              << ""
                                              << ","
                                              << "";
    }
    void zeroIfEmpty() {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, shown);
        // What counts as a lone separator depends on the global, so it is set first.
        SeparatorScope scope(separator.at(0));
        QCOMPARE(ZeroIfEmpty(text, tag), shown);
    }

    void numberFromText_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<float>("number");
        QTest::newRow("null") << QVariant() << "," << 0.0f;
        QTest::newRow("empty") << QVariant(QString()) << "." << 0.0f;
        QTest::newRow("separator alone") << QVariant(",") << "," << 0.0f;
        QTest::newRow("comma") << QVariant("12,5") << "," << 12.5f;
        // Under a comma the full stop is taken as a group sign and dropped, so "1.234,5" gives
        // 1234.5.
        QTest::newRow("comma with group") << QVariant("1.234,5") << "," << 1234.5f;
        QTest::newRow("comma, not a number") << QVariant("abc") << "," << 0.0f;
        // The number at the start is used and the rest ignored; a text without one gives 0, not an
        // error.
        QTest::newRow("comma, leading number") << QVariant("3,5 kg") << "," << 3.5f;
        QTest::newRow("point") << QVariant("12.5") << "." << 12.5f;
        QTest::newRow("point negative") << QVariant("-3.25") << "." << -3.25f;
        QTest::newRow("point leading number") << QVariant("12.5abc") << "." << 12.5f;
        // Under a full stop the comma is not a group sign: reading stops there, and "12,5" gives
        // 12.
        QTest::newRow("point stops at comma") << QVariant("12,5") << "." << 12.0f;
        QTest::newRow("point exponent") << QVariant("1e3") << "." << 1000.0f;
        QTest::newRow("point no number") << QVariant("abc") << "." << 0.0f;
        QTest::newRow("point leading spaces") << QVariant("  7") << "." << 7.0f;
        // A value that is already a number is not read as typed text: there the point of 12.5
        // would pass for a group sign and give 125.
        QTest::newRow("stored number, comma") << QVariant(12.5) << "," << 12.5f;
        QTest::newRow("stored whole number") << QVariant(40) << "," << 40.0f;
        // Neither a comma nor a full stop is in force here, and the result is 0 although the text
        // starts with digits.
        QTest::newRow("other separator") << QVariant("12;5") << ";" << 0.0f;
    }
    void numberFromText() {
        QFETCH(QVariant, value);
        QFETCH(QString, separator);
        QFETCH(float, number);
        SeparatorScope scope(separator.at(0));
        // QCOMPARE allows a small relative difference between floats, so rounding in the
        // conversion does no harm.
        QCOMPARE(NumberFromText(value), number);
    }

    void textOrDefaultAndDigits() {
        QCOMPARE(TextOrDefault(QVariant()), QString());
        QCOMPARE(TextOrDefault(QVariant(), QStringLiteral("-")), QStringLiteral("-"));
        // Blanks count as no text, so the default is used.
        QCOMPARE(TextOrDefault(QVariant(QStringLiteral("  ")), QStringLiteral("-")),
                 QStringLiteral("-"));
        // Blanks are ignored when deciding, but a text that is kept is not trimmed.
        QCOMPARE(TextOrDefault(QVariant(QStringLiteral(" a ")), QStringLiteral("-")),
                 QStringLiteral(" a "));
        QCOMPARE(TextOrDefault(QVariant(12)), QStringLiteral("12"));
        // Letters, blanks, hyphen and slash are dropped, and the digits keep their order.
        QCOMPARE(DigitsOnly(QStringLiteral("BE 12-34/5x")), QStringLiteral("12345"));
        QCOMPARE(DigitsOnly(QString()), QString());
    }

    void decimalBoxDrivenWithKeys() {
        SeparatorScope scope(QLatin1Char(','));
        Screen screen;
        // Focus and its events need an active window, so the test waits for that before sending
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        screen.amount->setFocus();
        QTRY_VERIFY(screen.amount->hasFocus());
        // The typed full stop arrives as the separator in force, the comma.
        QTest::keyClicks(screen.amount, QStringLiteral("12.34"));
        QCOMPARE(screen.amount->text(), QStringLiteral("12,34"));
        QTest::keyClick(screen.amount, Qt::Key_5);
        QCOMPARE(screen.amount->text(), QStringLiteral("12,34"));
        // With the cursor at the start the 5 would land in the whole part, yet it is refused: the
        // rule looks at the text, not at the cursor.
        QTest::keyClick(screen.amount, Qt::Key_Home);
        QTest::keyClick(screen.amount, Qt::Key_5);
        QCOMPARE(screen.amount->text(), QStringLiteral("12,34"));
        // A second separator is refused wherever it is typed.
        QTest::keyClick(screen.amount, Qt::Key_Comma);
        QCOMPARE(screen.amount->text(), QStringLiteral("12,34"));
        QTest::keyClick(screen.amount, Qt::Key_End);
        // Editing keys pass the rules, so a full box can still be corrected.
        QTest::keyClick(screen.amount, Qt::Key_Backspace);
        QCOMPARE(screen.amount->text(), QStringLiteral("12,3"));
        // Shortcuts pass the rules: Ctrl+A selects the full box, so 5 replaces it.
        QTest::keyClick(screen.amount, Qt::Key_A, Qt::ControlModifier);
        // The 4 characters of "12,3" are all selected, so the 5 takes their place.
        QTest::keyClick(screen.amount, Qt::Key_5);
        QCOMPARE(screen.amount->text(), QStringLiteral("5"));
        // Only the separator left: the box shows 0 once the focus moves on.
        screen.amount->setText(QStringLiteral(","));
        // Leaving the box is what brings in the zero, by the same rule as ZeroIfEmpty(); setText()
        // alone does not show it.
        screen.code->setFocus();
        QTRY_VERIFY(screen.code->hasFocus());
        QCOMPARE(screen.amount->text(), QStringLiteral("0"));
    }

    void decimalPointSystemTakesCommaAsPoint() {
        SeparatorScope scope(QLatin1Char('.'));
        Screen screen;
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        screen.amount->setFocus();
        QTRY_VERIFY(screen.amount->hasFocus());
        // The comma becomes the full stop in force, and the typed full stop after it is then a
        // second separator and is refused: "7,5." leaves "7.5".
        QTest::keyClicks(screen.amount, QStringLiteral("7,5."));
        QCOMPARE(screen.amount->text(), QStringLiteral("7.5"));
    }

    void textBoxesDrivenWithKeys() {
        SeparatorScope scope(QLatin1Char(','));
        Screen screen;
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        screen.code->setFocus();
        QTRY_VERIFY(screen.code->hasFocus());
        // Both markers work on one box: the letters become capitals and the blank is dropped.
        QTest::keyClicks(screen.code, QStringLiteral("ab c"));
        QCOMPARE(screen.code->text(), QStringLiteral("ABC"));

        screen.count->setText(QStringLiteral("12"));
        screen.count->setFocus();
        QTRY_VERIFY(screen.count->hasFocus());
        QCOMPARE(screen.count->selectedText(), QStringLiteral("12")); // all selected on focus
        // Ends the selection made on focus. Otherwise the first Backspace would clear the whole
        // box, and the two below would not show that they delete one character each.
        QTest::keyClick(screen.count, Qt::Key_End);
        QTest::keyClick(screen.count, Qt::Key_A);
        QCOMPARE(screen.count->text(), QStringLiteral("12"));
        QTest::keyClick(screen.count, Qt::Key_Backspace);
        QTest::keyClick(screen.count, Qt::Key_Backspace);
        QCOMPARE(screen.count->text(), QString());

        screen.plain->setFocus(); // the empty number box now shows 0
        QTRY_VERIFY(screen.plain->hasFocus());
        QCOMPARE(screen.count->text(), QStringLiteral("0"));
        // The tag of this box restricts no characters, but the apostrophe is still replaced by the
        // accent.
        QTest::keyClicks(screen.plain, QStringLiteral("O'Neil"));
        QCOMPARE(screen.plain->text(), QStringLiteral("O\u00B4Neil"));

        // A box without a tag keeps the plain behaviour.
        screen.untagged->setFocus();
        QTRY_VERIFY(screen.untagged->hasFocus());
        // FieldRules() itself changes an apostrophe even for an empty tag, as filter_data() shows.
        // That the box keeps it means the installed rules pass over boxes without a tag.
        QTest::keyClicks(screen.untagged, QStringLiteral("O'Neil"));
        QCOMPARE(screen.untagged->text(), QStringLiteral("O'Neil"));
    }

    void boxesAddedLaterAreCovered() {
        // InstallFieldRules() has already run in the constructor, before the new box exists.
        Screen screen;
        auto* later = new QLineEdit(&screen.window);
        later->setProperty("tag", QStringLiteral("/N "));
        screen.window.layout()->addWidget(later);
        // Shown at once, since a hidden box cannot take the focus.
        later->show();
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        later->setFocus();
        QTRY_VERIFY(later->hasFocus());
        QTest::keyClicks(later, QStringLiteral("4x2"));
        QCOMPARE(later->text(), QStringLiteral("42"));
    }

    void screenWithoutRulesIsLeftAlone() {
        // The counterpart of the test above: the tag is the same, but InstallFieldRules() is not
        // called, so the x stays. The tag does nothing by itself.
        QWidget window;
        auto* box = new QLineEdit(&window);
        box->setProperty("tag", QStringLiteral("/N "));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("4x"));
        QCOMPARE(box->text(), QStringLiteral("4x"));
    }

    void sendKeyStrokeTabMovesOn() {
        Screen screen;
        QVERIFY(QTest::qWaitForWindowActive(&screen.window));
        screen.amount->setFocus();
        QTRY_VERIFY(screen.amount->hasFocus());
        // No widget is passed: the key goes to whatever has the focus. The Tab moves from the
        // amount to the code box, so the x below lands there.
        SendKeyStroke(QLatin1Char('\t'));
        QTRY_VERIFY(screen.code->hasFocus());
        SendKeyStroke(QLatin1Char('x'));
        QCOMPARE(screen.code->text(), QStringLiteral("X")); // through the box's rules
    }
};

KDT_TEST_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
