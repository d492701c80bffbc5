#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

// The languages of the desk. The texts of the programs are English in the source; each further
// language is a Qt translation file i18n/kdt_<code>.ts, compiled into the programs, and one line
// of i18n/languages.txt that gives its number for the "Systeem"/"Taal" setting, its code, the
// locale of its dates and amounts, its name and the spellings of the client record's Taal field
// that mean it.
namespace kdt {

struct Language {
    int setting = 0;    // the value of "Systeem"/"Taal" that switches the desk to it
    QString code;       // "nl": names the translation file kdt_nl
    QString localeName; // "nl_BE": dates and amounts on paper
    QString name;       // "Nederlands", as a chooser shows it
    QStringList taal;   // upper-case spellings of the client's Taal field: "N", "NL", "NED"
};

// The languages of the list that have a compiled translation file, in the list's order.
QList<Language> Languages();

// The language of a code ("nl"), or a Language with an empty code when there is none.
Language LanguageOfCode(const QString& code);

// The code of the language that a value of the "Systeem"/"Taal" setting switches on: "" for 0
// (the built-in texts), and for a number the list does not hold or whose file is missing.
QString LanguageForSetting(int setting);

// The language code in force at this desk ("" = the built-in texts, "en", "nl", "fr"): the one
// InstallProgramLanguage() installed, or else the one the "Systeem"/"Taal" setting names.
QString WorkstationLanguage();

// The code for a client's Taal field ("N", "NL", "NED", "F", "FR", "FRA", "E", "EN", "ENG" and
// the like, case and surrounding blanks ignored). Anything unknown, empty, or a language without
// a translation file gives WorkstationLanguage().
QString LanguageForTaal(const QString& taal);

// Installs the translators of the workstation language into the application: every program
// calls it at start-up, before any window is built. Called again (a test), it replaces them.
void InstallProgramLanguage();

// The texts of one language without switching the program: documents printed in a client's
// language. The code "" (or a language without a file) gives the source texts.
class TextsIn {
public:
    explicit TextsIn(const QString& code);
    ~TextsIn();
    TextsIn(const TextsIn&) = delete;
    TextsIn& operator=(const TextsIn&) = delete;

    // The code of the language whose file was loaded; "" for the source texts.
    QString code() const { return code_; }
    // The text in this language; the source where the file has none. Sources are marked in the
    // code with QT_TRANSLATE_NOOP(context, "text") so that lupdate finds them.
    QString text(const char* context, const char* source,
                 const char* disambiguation = nullptr) const;
    // The locale of this language's dates and amounts; the system's for the source texts.
    QLocale locale() const;
    // A date as this language writes it on paper, with four-digit years ("16/12/2026",
    // "16.12.2026"); with the source texts "DD/MM/YYYY".
    QString date(const QDate& date) const;
    // An amount with two decimals and grouped thousands as this language writes it
    // ("1.234,50"); with the source texts as the system writes it.
    QString amount(double amount) const;

private:
    QString code_;
    QLocale locale_;
    std::unique_ptr<QTranslator> translator_;
};

} // namespace kdt
