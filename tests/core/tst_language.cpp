/*
 * These tests check how a workstation's language number becomes installed translators, and how
 * texts, dates and amounts come out in a given language. Most go through the stored
 * "Systeem"/"Taal" setting, which takes effect only once InstallProgramLanguage() has run, so
 * writing the setting and installing form a pair. TextsIn is tested beside that, because it takes
 * a language code of its own. The setting and the installed translators are shared by the whole
 * process, so each test leaves state that has to be reset.
 */
#include "core/Language.h"
#include "core/Settings.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDate>

using namespace kdt;

namespace {
// The setting is written before installing because the installation reads it; in the other order
// the previous language would stay in force.
void setWorkstation(int taal) {
    Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"), QString::number(taal));
    InstallProgramLanguage();
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, even a failed one, so no row
    // starts with the translators of the one before.
    void cleanup() { setWorkstation(0); }

    void theListHoldsTheThreeLanguages() {
        QStringList codes;
        for (const Language& language : Languages())
            codes << QStringLiteral("%1=%2").arg(language.setting).arg(language.code);
        // The list comparison also fixes the order, and ties each stored number to its code.
        QCOMPARE(codes, QStringList({"1=en", "2=nl", "3=fr"}));
    }

    void workstationLanguage_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("code");
        QTest::newRow("built-in texts") << "0"
                                        << "";
        QTest::newRow("English") << "1"
                                 << "en";
        QTest::newRow("Dutch") << "2"
                               << "nl";
        QTest::newRow("French") << "3"
                                << "fr";
        // Numbers outside the list, such as 7 or -3, and text that is no number all give the empty
        // code, the same as 0.
        QTest::newRow("a number without a language") << "7"
                                                     << "";
        QTest::newRow("negative") << "-3"
                                  << "";
        QTest::newRow("not a number") << "NL"
                                      << "";
        QTest::newRow("blanks around") << " 2 "
                                       << "nl";
    }
    void workstationLanguage() {
        QFETCH(QString, setting);
        QFETCH(QString, code);
        // The raw text is stored here instead of calling setWorkstation(), whose int could not
        // carry "NL" or " 2 ".
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"), setting);
        InstallProgramLanguage();
        QCOMPARE(WorkstationLanguage(), code);
    }

    // The installed language holds until the next start, whatever the setting says meanwhile.
    void aChangedSettingWaitsForTheNextStart() {
        setWorkstation(2);
        // Only the setting changes to 3; without a new installation both the code and the
        // translated texts stay Dutch.
        Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("3"));
        QCOMPARE(WorkstationLanguage(), QStringLiteral("nl"));
        QCOMPARE(QCoreApplication::translate("TextTable", "Date", "1000"), QStringLiteral("Datum"));
    }

    void languageForTaal_data() {
        QTest::addColumn<int>("workstation");
        QTest::addColumn<QString>("taal");
        QTest::addColumn<QString>("code");
        const struct {
            const char* taal;
            const char* code;
        } spellings[] = {{"N", "nl"},     {"NL", "nl"},       {"NED", "nl"}, {"nl", "nl"},
                         {" ned ", "nl"}, {"F", "fr"},        {"FR", "fr"},  {"FRA", "fr"},
                         {"fra", "fr"},   {"Français", "fr"}, {"E", "en"},   {"EN", "en"},
                         {"ENG", "en"},   {"eng", "en"}};
        // The char pointers are read as UTF-8 into the QString columns, which "Français" depends
        // on.
        for (const auto& s : spellings)
            QTest::addRow("%s on a Dutch desk", s.taal) << 2 << s.taal << s.code;
        // Anything the list does not know gives the workstation's language.
        for (const char* other : {"D", "DE", "", "  ", "X", "NLD-BE"}) {
            QTest::addRow("'%s' on a Dutch desk", other) << 2 << other << "nl";
            QTest::addRow("'%s' on a French desk", other) << 3 << other << "fr";
            // With setting 0 there is no workstation language to fall back on, so an unknown taal
            // gives the empty code.
            QTest::addRow("'%s' on a built-in desk", other) << 0 << other << "";
        }
        // A known taal wins over the desk: "F" gives "fr" even where nothing is installed.
        QTest::newRow("French client at a built-in desk") << 0 << "F"
                                                          << "fr";
    }
    void languageForTaal() {
        QFETCH(int, workstation);
        QFETCH(QString, taal);
        QFETCH(QString, code);
        setWorkstation(workstation);
        QCOMPARE(LanguageForTaal(taal), code);
    }

    // The desk's translators follow the setting; a language's texts are at hand without them.
    void installedTextsAndTextsIn() {
        setWorkstation(2);
        QCOMPARE(QCoreApplication::translate("TextTable", "Close [F12]", "1016"),
                 QStringLiteral("Sluiten [F12]"));
        const TextsIn french(QStringLiteral("fr"));
        QCOMPARE(french.code(), QStringLiteral("fr"));
        QCOMPARE(french.text("TextTable", "Close [F12]", "1016"), QStringLiteral("Fermer [F12]"));
        // Asked again after the French lookup, to show that a TextsIn object leaves the
        // application's own translators alone.
        QCOMPARE(QCoreApplication::translate("TextTable", "Close [F12]", "1016"),
                 QStringLiteral("Sluiten [F12]"));
        setWorkstation(0);
        // Installing 0 must also remove the Dutch translator, or "Sluiten [F12]" would still
        // appear.
        QCOMPARE(QCoreApplication::translate("TextTable", "Close [F12]", "1016"),
                 QStringLiteral("Close [F12]"));
    }

    void textsInWithoutALanguageGivesTheSource_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("built-in") << "";
        QTest::newRow("no file") << "de";
        QTest::newRow("unknown") << "xx";
    }
    void textsInWithoutALanguageGivesTheSource() {
        QFETCH(QString, code);
        const TextsIn texts(code);
        // An unusable code is not kept: "de" and "xx" read back as empty.
        QCOMPARE(texts.code(), QString());
        QCOMPARE(texts.text("TextTable", "Close [F12]", "1016"), QStringLiteral("Close [F12]"));
        QCOMPARE(texts.text("NoSuchContext", "Anything"), QStringLiteral("Anything"));
        QCOMPARE(texts.date(QDate(2026, 3, 6)), QStringLiteral("06/03/2026"));
    }

    void datesAndAmountsOnPaper_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("amount");
        QTest::newRow("English") << "en"
                                 << "06/03/2026"
                                 << "-1,234,567.13";
        QTest::newRow("Dutch") << "nl"
                               << "6/03/2026"
                               << "-1.234.567,13";
        // French groups thousands with a narrow no-break space.
        QTest::newRow("French") << "fr"
                                << "6/03/2026" << QStringLiteral("-1\u202F234\u202F567,13");
    }
    void datesAndAmountsOnPaper() {
        QFETCH(QString, code);
        QFETCH(QString, date);
        QFETCH(QString, amount);
        const TextsIn texts(code);
        QCOMPARE(texts.date(QDate(2026, 3, 6)), date);
        // The fraction .125 is exact in binary, so this is a true tie: it must give .13, where
        // rounding half to even would give .12.
        QCOMPARE(texts.amount(-1234567.125), amount);
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestLanguage)
#include "tst_language.moc"
