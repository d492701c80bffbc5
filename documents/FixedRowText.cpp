/*
 * Translates the stored texts of fixed table rows by finding them in a built-in list of English
 * sources. A booking text is first parted from a count at its end, then looked up, translated, put
 * in capitals if it was stored so, and joined to its count again. The overload that takes a
 * language code keeps the loaded texts for later calls and passes them to the other one.
 */
#include "documents/FixedRowText.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <memory>

namespace kdt {

namespace {

constexpr char kContext[] = "FixedRows";

// Each text with its table's name as the translators' disambiguation: "Fond" or "Correction"
// may mean another thing elsewhere.
struct FixedRow {
    const char* source;
    const char* table;
};

// The macro yields a brace pair of source and table, which fills one FixedRow. The source must
// stay equal to the stored text apart from case, or the row is no longer found.
constexpr FixedRow kRows[] = {
    QT_TRANSLATE_NOOP3("FixedRows", "Cock", "Geslacht"),
    QT_TRANSLATE_NOOP3("FixedRows", "Hen", "Geslacht"),
    QT_TRANSLATE_NOOP3("FixedRows", "Unknown", "Geslacht"),
    QT_TRANSLATE_NOOP3("FixedRows", "Blue", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Blue Bar", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Blue Chequer", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Dark Chequer", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Red Chequer", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Mealy", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Grizzle", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Pied", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "White", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Black", "Kleur"),
    QT_TRANSLATE_NOOP3("FixedRows", "Active", "Status"),
    QT_TRANSLATE_NOOP3("FixedRows", "Lost", "Status"),
    QT_TRANSLATE_NOOP3("FixedRows", "Dead", "Status"),
    QT_TRANSLATE_NOOP3("FixedRows", "Sold", "Status"),
    QT_TRANSLATE_NOOP3("FixedRows", "Withdrawn", "Status"),
    QT_TRANSLATE_NOOP3("FixedRows", "Pigeon subscription", "BoekingCodes"),
    QT_TRANSLATE_NOOP3("FixedRows", "Payment", "BoekingCodes"),
    QT_TRANSLATE_NOOP3("FixedRows", "Reserve entry", "BoekingCodes"),
    QT_TRANSLATE_NOOP3("FixedRows", "Prize money", "BoekingCodes"),
    QT_TRANSLATE_NOOP3("FixedRows", "Correction", "BoekingCodes"),
};

const char* tableName(FixedTable table) {
    switch (table) {
    case FixedTable::Sex:
        return "Geslacht";
    case FixedTable::Colour:
        return "Kleur";
    case FixedTable::Status:
        return "Status";
    case FixedTable::BookingCode:
        return "BoekingCodes";
    }
    // Reached only by a value outside the enumeration; the empty name matches no row.
    return "";
}

const FixedRow* rowOf(FixedTable table, const QString& text) {
    const QLatin1String name(tableName(table));
    for (const FixedRow& row : kRows)
        if (name == QLatin1String(row.table) &&
            text.compare(QLatin1String(row.source), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// True only with at least one letter and no lower-case one: "BLUE 2" counts as capitals, "Blue"
// and "12" do not.
bool inCapitals(const QString& text) {
    bool letters = false;
    for (const QChar c : text) {
        if (c.isLower())
            return false;
        letters = letters || c.isLetter();
    }
    return letters;
}

} // namespace

QString fixedRowText(FixedTable table, const QString& storedText, const TextsIn& texts) {
    QString text = storedText.trimmed();
    QString count;
    if (table == FixedTable::BookingCode) {
        // "PAYMENT (12)" parts into "PAYMENT" and "(12)"; the count is later joined with exactly
        // one blank, however many stood there.
        static const QRegularExpression counted(QStringLiteral("^(.*\\S)\\s*(\\(\\d+\\))$"));
        const QRegularExpressionMatch match = counted.match(text);
        if (match.hasMatch()) {
            text = match.captured(1);
            count = QLatin1Char(' ') + match.captured(2);
        }
    }
    const FixedRow* row = rowOf(table, text);
    // An unknown text, or any text without a language code, returns exactly as stored, with its
    // blanks and count.
    if (!row || texts.code().isEmpty())
        return storedText;
    // Looks up the row's own spelling, since the stored one may differ in case and would miss the
    // translation.
    QString shown = texts.text(kContext, row->source, row->table);
    if (inCapitals(text))
        shown = texts.locale().toUpper(shown);
    return shown + count;
}

QString fixedRowText(FixedTable table, const QString& storedText, const QString& language) {
    // Shared by all callers, so the lock guards it; entries are never removed, and each language
    // is loaded once.
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const TextsIn>> loaded;
    std::shared_ptr<const TextsIn> texts;
    {
        const QMutexLocker locked(&lock);
        // This reference is valid only under the lock, as another insertion may move the entries.
        // The copied pointer keeps the texts usable after unlocking.
        std::shared_ptr<const TextsIn>& slot = loaded[language];
        if (!slot)
            slot = std::make_shared<const TextsIn>(language);
        texts = slot;
    }
    return fixedRowText(table, storedText, *texts);
}

// The sources come in the order of kRows.
QStringList fixedRowSources(FixedTable table) {
    QStringList sources;
    for (const FixedRow& row : kRows)
        if (QLatin1String(row.table) == QLatin1String(tableName(table)))
            sources << QString::fromLatin1(row.source);
    return sources;
}

} // namespace kdt
