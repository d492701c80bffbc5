/*
 * Reads the program's list of languages and finds the one that a stored number, a code or a
 * spelling stands for. These lookups share one list, kept from its first use.
 * InstallProgramLanguage puts the workstation's language in force for the whole program, and
 * WorkstationLanguage then keeps answering with it, even when the setting changes, until the next
 * install. TextsIn loads a catalogue of its own instead, so a text can be made in another language
 * while the program's stays as it is.
 */
#include "core/Language.h"

#include "core/Settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <optional>
#include <vector>

namespace kdt {

namespace {

const QString kListFile = QStringLiteral(":/i18n/languages.txt");

QString catalogueOf(const QString& code) {
    return QStringLiteral(":/i18n/kdt_%1.qm").arg(code);
}

// One line per language: setting, code, locale, name, then the Taal spellings; '#' starts a
// comment line.
QList<Language> readList() {
    QList<Language> languages;
    QFile file(kListFile);
    if (!file.open(QIODevice::ReadOnly))
        return languages;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // A line "2 de de_DE Deutsch D DUITS" gives setting 2 and the spellings D and DUITS.
        // Blanks part the fields, so a name cannot hold one.
        const QStringList fields = trimmed.split(blanks, Qt::SkipEmptyParts);
        bool ok = false;
        Language language;
        language.setting = fields.value(0).toInt(&ok);
        if (!ok || fields.size() < 4 || language.setting == 0)
            continue;
        language.code = fields.at(1).toLower();
        language.localeName = fields.at(2);
        language.name = fields.at(3);
        for (const QString& spelling : fields.mid(4))
            language.taal << spelling.toUpper();
        if (QFile::exists(catalogueOf(language.code)))
            languages << language;
    }
    return languages;
}

// The codes InstallProgramLanguage() put in force, and its translators.
std::optional<QString> installedCode;
std::vector<std::unique_ptr<QTranslator>> installedTranslators;

} // namespace

QList<Language> Languages() {
    static const QList<Language> languages = readList();
    return languages;
}

Language LanguageOfCode(const QString& code) {
    for (const Language& language : Languages())
        if (!code.isEmpty() && language.code == code)
            return language;
    return {};
}

QString LanguageForSetting(int setting) {
    for (const Language& language : Languages())
        if (setting != 0 && language.setting == setting)
            return language.code;
    return {};
}

QString WorkstationLanguage() {
    // An installed empty code counts too: it means that no translation is in force, not that
    // nothing was chosen yet.
    if (installedCode)
        return *installedCode;
    const QString setting =
        Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("0"));
    // Text that is no number becomes 0, which finds no language.
    return LanguageForSetting(setting.trimmed().toInt());
}

QString LanguageForTaal(const QString& taal) {
    const QString spelling = taal.trimmed().toUpper();
    if (!spelling.isEmpty())
        for (const Language& language : Languages())
            if (language.taal.contains(spelling))
                return language.code;
    return WorkstationLanguage();
}

void InstallProgramLanguage() {
    for (const auto& translator : installedTranslators)
        QCoreApplication::removeTranslator(translator.get());
    installedTranslators.clear();
    // Must come before WorkstationLanguage(), which would otherwise return the old code and not
    // read a changed setting.
    installedCode.reset();
    const QString code = WorkstationLanguage();
    installedCode = code;
    if (code.isEmpty())
        return;
    auto own = std::make_unique<QTranslator>();
    // The application keeps only a pointer, so the vector has to own the translator for as long as
    // it is installed.
    if (own->load(catalogueOf(code)) && QCoreApplication::installTranslator(own.get()))
        installedTranslators.push_back(std::move(own));
    // Qt's own texts (standard buttons, file and print dialogs) where the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
        installedTranslators.push_back(std::move(qt));
}

TextsIn::TextsIn(const QString& code) : translator_(std::make_unique<QTranslator>()) {
    const Language language = LanguageOfCode(code.toLower());
    // When either test fails code_ stays empty, which makes text() return the source and date()
    // use its fixed format.
    if (!language.code.isEmpty() && translator_->load(catalogueOf(language.code))) {
        code_ = language.code;
        locale_ = QLocale(language.localeName);
    }
}

TextsIn::~TextsIn() = default;

QString TextsIn::text(const char* context, const char* source, const char* disambiguation) const {
    if (!code_.isEmpty()) {
        const QString translated = translator_->translate(context, source, disambiguation);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

QLocale TextsIn::locale() const {
    return locale_;
}

QString TextsIn::date(const QDate& date) const {
    if (code_.isEmpty())
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    QString format = locale_.dateFormat(QLocale::ShortFormat);
    // Gives years four digits: dd.MM.yy becomes dd.MM.yyyy. A format that has them already is left
    // alone, since replacing each yy in it would make eight.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale_.toString(date, format);
}

QString TextsIn::amount(double amount) const {
    // Two decimals with the locale's own separators: 1234.5 becomes 1.234,50 in German.
    return locale_.toString(amount, 'f', 2);
}

} // namespace kdt
