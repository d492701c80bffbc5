/*
 * Checks that a screen text asked for by number comes out in the language in force, both one at a
 * time through ResText and for a whole screen through ApplyCaptions. The tests turn a language on
 * in two ways. Setting LanguageSetting alone gives the table's text as filed, while
 * switchWorkstation also stores the setting and installs the program language, so the same entry
 * comes out translated or proofread. Both ways change state that outlives a test, so cleanup puts
 * language 0 back, and the tests that expect built-in texts depend on that.
 */
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "tests/support/TestSupport.h"
#include "ui/TextResources.h"
#include "ui/TextTableSources.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace kdt;

namespace {
// A screen whose controls carry caption markers and built-in captions.
struct CaptionScreen {
    // Must stay the first member: members are initialised in the order of declaration, and each
    // control below takes &screen as its parent. The parent also deletes them, so the raw pointers
    // need no delete.
    QWidget screen;
    QLabel* title = new QLabel(QStringLiteral("built-in title"), &screen);
    QPushButton* exit = new QPushButton(QStringLiteral("built-in exit"), &screen);
    QLineEdit* box = new QLineEdit(QStringLiteral("built-in box"), &screen);
    QGroupBox* frame = new QGroupBox(QStringLiteral("built-in frame"), &screen);
    QCheckBox* check = new QCheckBox(QStringLiteral("built-in check"), &screen);
    QLabel* rulesOnly = new QLabel(QStringLiteral("rules only"), &screen);
    QLabel* missing = new QLabel(QStringLiteral("missing entry"), &screen);
    QLabel* inTooltip = new QLabel(QStringLiteral("tooltip marker"), &screen);
    QSpinBox* otherKind = new QSpinBox(&screen);
    CaptionScreen() {
        // The digits after /TL are the entry number: 0158 is entry 158, expected as SUBSCRIPTIONS
        // in English and INSCRIPTIONS in French.
        title->setProperty("tag", QStringLiteral("/TL0158 /FT "));
        exit->setProperty("tag", QStringLiteral("/TL0169 /FT "));
        // Entry 0 is a real one ("Date"), so a marker of zeros must not be taken for a missing
        // marker, which CaptionTag reports as -1.
        box->setProperty("tag", QStringLiteral("/TL0000"));
        frame->setProperty("tag", QStringLiteral("/TL0117 /FT "));
        check->setProperty("tag", QStringLiteral("/TL0146"));
        // A tag without a /TL marker: the label has to keep its own text.
        rulesOnly->setProperty("tag", QStringLiteral("/> "));
        // The marker is well formed but the table has no entry 138, so the built-in text has to
        // survive instead of being blanked.
        missing->setProperty("tag", QStringLiteral("/TL0138 /FT "));
        // Entry 158 exists, but here the marker stands in the tooltip and not in the tag property,
        // so it must have no effect on the text.
        inTooltip->setToolTip(QStringLiteral("/TL0158 /FT "));
        // A valid marker on a kind of control that has no caption to replace: the value 7 has to
        // come through ApplyCaptions unchanged.
        otherKind->setProperty("tag", QStringLiteral("/TL0158 /FT "));
        otherKind->setValue(7);
    }
};
} // namespace

class TestTextResources : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also after a failed one, so a
    // language left on cannot reach the next row. The stored setting is put back as well as the
    // two globals.
    void cleanup() {
        LanguageSetting = 0;
        LanguageOffset = 0;
        switchWorkstation(0);
    }

    // The desk's language as start-up puts it in force.
    static void switchWorkstation(int taal) {
        // The setting is stored before InstallProgramLanguage, which is given no language as an
        // argument. Qt Test does not run this slot as a test, because it takes a parameter.
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"),
                           QString::number(taal));
        InstallProgramLanguage();
        // Set separately, since ResText returns the built-in text while this is 0, whatever the
        // table holds.
        LanguageSetting = taal;
    }

    // The sources the translation files are made from are the table's entries, one for one.
    void translatableEntriesAgreeWithTheTable() {
        ResText(QString(), 0); // loads the table's resource
        QFile file(QStringLiteral(":/ui/texts/strings.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList table;
        // Comment lines and blank lines are left out. Trimming serves only the test for emptiness:
        // the line itself is kept with its spaces, which are part of some captions.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (!line.startsWith(QLatin1Char('#')) && !line.trimmed().isEmpty())
                table << line;
        QStringList sources;
        for (int i = 0; i < kTextTableSourceCount; ++i) {
            const TextTableSource& entry = kTextTableSources[i];
            // The disambiguation is the entry number as text. It keeps two entries with the same
            // English wording apart, so that each can have its own translation.
            QCOMPARE(QByteArray(entry.text.disambiguation), QByteArray::number(entry.number));
            // Rebuilds a line as the table writes it, such as 2031 "Exit Subscription Module ?".
            // The text is filled in last, so a percent sign with a digit in it is not taken for a
            // place marker.
            sources << QStringLiteral("%1 \"%2\"")
                           .arg(entry.number)
                           .arg(QString::fromUtf8(entry.text.source));
        }
        // Compares whole lists, so a missing, extra, changed or reordered entry fails.
        QCOMPARE(sources, table);
    }

    void resTextInTheWorkstationLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Dutch message") << 2 << 2031 << "Inschrijvingsmodule afsluiten ?";
        QTest::newRow("Dutch caption, its spaces kept") << 2 << 17 << " BOEKING TOEVOEGEN";
        QTest::newRow("French message") << 3 << 2001 << "Statut : ";
        QTest::newRow("French caption") << 3 << 169 << QStringLiteral("Quitter le programme [F12]");
        QTest::newRow("same English text, own entry") << 3 << 108 << "# Faits ";
        // English is the table proofread: its misspellings mended, no blank before "?" or "!".
        QTest::newRow("English proofread") << 1 << 76 << "Open Accounts [F2]";
        QTest::newRow("English proofread, message") << 1 << 2034 << "Delete housing facility [";
        QTest::newRow("English proofread, question") << 1 << 2031 << "Exit Subscription Module?";
        QTest::newRow("English, an entry without a misspelling") << 1 << 2001 << "Status : ";
        QTest::newRow("built-in texts: the table untouched") << 0 << 76 << "built-in";
        // No translation answers for 7, yet it is not 0, so the table is used and its blank before
        // the question mark stays; language 1 gives the same entry without that blank.
        QTest::newRow("a language number without a file: the table as filed")
            << 7 << 2031 << "Exit Subscription Module ?";
        QTest::newRow("Dutch, a number the table lacks") << 2 << 138 << "built-in";
    }
    void resTextInTheWorkstationLanguage() {
        QFETCH(int, language);
        QFETCH(int, number);
        QFETCH(QString, shown);
        switchWorkstation(language);
        QCOMPARE(ResText(QStringLiteral("built-in"), number), shown);
    }

    // The tags are read when ApplyCaptions runs, so the language has to be in force before that
    // call. The label with entry 138 shows that a gap in the table keeps the built-in text in a
    // translated language too.
    void applyCaptionsInFrench() {
        switchWorkstation(3);
        CaptionScreen s;
        ApplyCaptions(&s.screen);
        QCOMPARE(s.title->text(), QStringLiteral("INSCRIPTIONS"));
        QCOMPARE(s.exit->text(), QStringLiteral("Quitter le programme [F12]"));
        QCOMPARE(s.box->text(), QStringLiteral("Date"));
        QCOMPARE(s.frame->title(), QStringLiteral(" Général "));
        QCOMPARE(s.check->text(), QStringLiteral("Panneau publicitaire"));
        QCOMPARE(s.rulesOnly->text(), QStringLiteral("rules only"));
        QCOMPARE(s.missing->text(), QStringLiteral("missing entry"));
    }

    // Rows for the table without a translation: language 0, both ends of the captions (0 and 188)
    // and of the messages (2000 and 2043), and numbers that have no entry. Wherever an entry is
    // expected the built-in text is "x", so a fallback cannot pass for a hit.
    void resText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("shown");
        QTest::newRow("off: message") << 0 << 2031 << "built-in"
                                      << "built-in";
        QTest::newRow("off: caption") << 0 << 158 << "built-in"
                                      << "built-in";
        QTest::newRow("on: first caption") << 1 << 0 << "x"
                                           << "Date";
        QTest::newRow("on: caption kept with spaces") << 1 << 17 << "x"
                                                      << " ADD ACCOUNT ENTRY";
        QTest::newRow("on: last caption") << 1 << 188 << "x"
                                          << "Client Number";
        QTest::newRow("on: menu caption") << 1 << 163 << "x"
                                          << "Clients / Contact [F2]";
        QTest::newRow("on: first message")
            << 1 << 2000 << "x"
            << "There is no longer a pigeon with this transponder in the database !";
        QTest::newRow("on: exit message") << 1 << 2031 << "x"
                                          << "Exit Subscription Module ?";
        QTest::newRow("on: last message") << 1 << 2043 << "x"
                                          << "Transfer contact to clients?";
        QTest::newRow("on: absent 138") << 1 << 138 << "built-in"
                                        << "built-in";
        QTest::newRow("on: absent 161") << 1 << 161 << "built-in"
                                        << "built-in";
        QTest::newRow("on: beyond the table") << 1 << 5000 << "built-in"
                                              << "built-in";
        QTest::newRow("on: negative") << 1 << -1000 << "built-in"
                                      << "built-in";
        // Any value other than 0 turns the table on, a negative one included.
        QTest::newRow("any other language value") << -3 << 2031 << "x"
                                                  << "Exit Subscription Module ?";
    }
    void resText() {
        QFETCH(int, language);
        QFETCH(int, number);
        QFETCH(QString, builtIn);
        QFETCH(QString, shown);
        // Only the global is set and no translation is installed, so entry 2031 is expected as
        // filed, with the blank before its question mark.
        LanguageSetting = language;
        QCOMPARE(ResText(builtIn, number), shown);
    }

    // Sets no language itself: it relies on LanguageSetting being 0, as cleanup leaves it.
    void applyCaptionsWithLanguageOffChangesNothing() {
        CaptionScreen s;
        ApplyCaptions(&s.screen);
        QCOMPARE(s.title->text(), QStringLiteral("built-in title"));
        QCOMPARE(s.exit->text(), QStringLiteral("built-in exit"));
        QCOMPARE(s.box->text(), QStringLiteral("built-in box"));
        QCOMPARE(s.frame->title(), QStringLiteral("built-in frame"));
        QCOMPARE(s.check->text(), QStringLiteral("built-in check"));
    }

    void applyCaptionsWithLanguageOn() {
        LanguageSetting = 1;
        CaptionScreen s;
        ApplyCaptions(&s.screen);
        QCOMPARE(s.title->text(), QStringLiteral("SUBSCRIPTIONS"));
        QCOMPARE(s.exit->text(), QStringLiteral("Exit Program [F12]"));
        QCOMPARE(s.box->text(), QStringLiteral("Date"));
        QCOMPARE(s.frame->title(), QStringLiteral(" General "));
        QCOMPARE(s.check->text(), QStringLiteral("Advertisement Board"));
        QCOMPARE(s.rulesOnly->text(), QStringLiteral("rules only"));
        QCOMPARE(s.missing->text(), QStringLiteral("missing entry"));
        QCOMPARE(s.inTooltip->text(), QStringLiteral("tooltip marker"));
        QCOMPARE(s.otherKind->value(), 7);
    }

    // The marker may stand anywhere in the tag, the first one wins, and fewer than four digits are
    // accepted: "/TL12" gives 12. Without a marker, or with no digit after it, the result is -1,
    // because 0 is a valid entry.
    void captionTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("number");
        QTest::newRow("usual") << "/TL0157 /FT " << 157;
        QTest::newRow("after rules") << "/> /TL0012" << 12;
        QTest::newRow("first marker counts") << "/TL0001 /TL0002" << 1;
        QTest::newRow("none") << "/S /DP2 " << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("no digits") << "/TLabcd" << -1;
        QTest::newRow("short") << "/TL12" << 12;
    }
    void captionTag() {
        QFETCH(QString, tag);
        QFETCH(int, number);
        QCOMPARE(CaptionTag(tag), number);
    }
};

KDT_TEST_MAIN(TestTextResources)
#include "tst_textresources.moc"
