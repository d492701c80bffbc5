/*
 * Turns the declared type of a column into a rule and tests single values against it, so that a
 * misfit can be named in words. The type's opening letters decide which kind of rule is filled in;
 * the check then takes that rule with a QVariant and returns the first problem it meets, or an
 * empty text. Numbers are judged by the type the QVariant holds, dates and times by the exact form
 * of their text. No value is changed or corrected here, and nothing but the compiled patterns is
 * kept between calls.
 */
#include "backup/ValueRules.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cfloat>
#include <cmath>
#include <limits>

namespace kdt::backup {

// Compares in upper case and without outer spaces, so " varchar(40) " is read as "VARCHAR(40)". A
// type that no branch knows, such as NUMERIC or a VARCHAR without a length, keeps the kind Other,
// and valueProblem then checks nothing but the required flag.
ColumnRule ruleFor(const QString& declared, bool required) {
    static const QRegularExpression sized(QStringLiteral("^(VAR)?CHAR(ACTER)?\\s*\\((\\d+)\\)"));
    ColumnRule rule;
    rule.required = required;
    const QString type = declared.trimmed().toUpper();
    // Both limits belong to the range: SMALLINT accepts -32768 and 32767 themselves.
    const auto whole = [&](qint64 lowest, qint64 highest) {
        rule.kind = ColumnRule::Whole;
        rule.lowest = lowest;
        rule.highest = highest;
    };
    if (type.startsWith(QLatin1String("BIGINT")))
        whole(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    else if (type.startsWith(QLatin1String("SMALLINT")))
        whole(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    else if (type.startsWith(QLatin1String("INT")))
        whole(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    else if (type.startsWith(QLatin1String("REAL")) || type.startsWith(QLatin1String("FLOAT")) ||
             type.startsWith(QLatin1String("DOUBLE"))) {
        rule.kind = ColumnRule::Real;
        rule.single = type.startsWith(QLatin1String("REAL"));
    } else if (const QRegularExpressionMatch match = sized.match(type); match.hasMatch()) {
        rule.kind = ColumnRule::Text;
        // The length is group 3, because the optional VAR and ACTER hold groups 1 and 2 even when
        // they are absent.
        rule.maxCharacters = match.captured(3).toLongLong();
    } else if (type.startsWith(QLatin1String("TEXT"))) {
        // maxCharacters stays at -1, so no length is checked.
        rule.kind = ColumnRule::Text;
    } else if (type.startsWith(QLatin1String("TIMESTAMP"))) {
        rule.kind = ColumnRule::Moment;
    } else if (type.startsWith(QLatin1String("DATE"))) {
        rule.kind = ColumnRule::Date;
    } else if (type.startsWith(QLatin1String("BOOL"))) {
        rule.kind = ColumnRule::Flag;
    }
    return rule;
}

// Goes by the type held, not the content: the text "12", the double 12.0 and a bool all give
// false.
bool isWholeNumber(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::ULongLong ||
           id == QMetaType::UInt;
}

namespace {

bool isNumber(const QVariant& value) {
    const int id = value.metaType().id();
    return isWholeNumber(value) || id == QMetaType::Double || id == QMetaType::Float;
}

// QString counts UTF-16 units, and a character beyond U+FFFF takes two of them. Leaving out the
// low half of each pair counts it once: a letter followed by one emoji has size 3 and gives 2.
qsizetype characterCount(const QString& text) {
    qsizetype count = text.size();
    for (const QChar c : text)
        if (c.isLowSurrogate())
            --count;
    return count;
}

// The pattern demands the full width, so 2024-5-1 fails; QDate then refuses days that do not
// exist, such as 2023-02-30.
bool isDateText(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return form.match(text).hasMatch() &&
           QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

// A date, or a date and a time to the minute, second or fraction of a second ("T" or a space
// between them), as both engines read it.
bool isMomentText(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4}-\\d{2}-\\d{2})(?:[ T](\\d{2}:\\d{2}(?::\\d{2})?)(?:\\.\\d{1,6})?)?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || !isDateText(match.captured(1)))
        return false;
    // The fraction lies outside the captured group: "2024-05-01 12:30:15.25" leaves "12:30:15"
    // here. A date alone leaves an empty text.
    const QString time = match.captured(2);
    if (time.isEmpty())
        return true;
    // The pattern lets through only 5 or 8 characters, so the length picks the format. QTime
    // refuses what the digits alone allow, such as 25:00.
    return QTime::fromString(time, time.size() == 5 ? QStringLiteral("HH:mm")
                                                    : QStringLiteral("HH:mm:ss"))
        .isValid();
}

} // namespace

QString valueProblem(const QVariant& value, const ColumnRule& rule) {
    // Must come first: the checks below would report a null as a wrong type even in a column that
    // may be empty.
    if (value.isNull())
        return rule.required
                   ? QCoreApplication::translate("Backup", "empty where a value is required")
                   : QString();
    if (value.metaType() == QMetaType::fromType<QByteArray>() && rule.kind != ColumnRule::Other)
        return QCoreApplication::translate("Backup", "binary data");
    switch (rule.kind) {
    case ColumnRule::Flag:
        // The type test comes before the value test, so the text "1" and a bool are refused too.
        return isWholeNumber(value) && (value.toLongLong() == 0 || value.toLongLong() == 1)
                   ? QString()
                   : QCoreApplication::translate("Backup", "not a yes/no flag (0 or 1)");
    case ColumnRule::Whole: {
        // A double is refused whatever its value, so 3.0 gets the message about a fraction as
        // well.
        if (!isWholeNumber(value))
            return isNumber(value)
                       ? QCoreApplication::translate("Backup",
                                                     "a number with a fraction where a whole "
                                                     "number belongs")
                       : QCoreApplication::translate("Backup", "text where a number belongs");
        const qint64 number = value.toLongLong();
        if (number < rule.lowest || number > rule.highest)
            return QCoreApplication::translate("Backup",
                                               "%1, outside the range of the column (%2 to %3)")
                .arg(number)
                .arg(rule.lowest)
                .arg(rule.highest);
        return QString();
    }
    case ColumnRule::Real: {
        if (!isNumber(value))
            return QCoreApplication::translate("Backup", "text where a number belongs");
        const double number = value.toDouble();
        // Catches NaN as well as both infinities, before the range is compared.
        if (!std::isfinite(number))
            return QCoreApplication::translate("Backup", "an infinite number");
        // Such numbers would become infinite or zero in single precision: 1e39 is too large and
        // 1e-50 too small. Zero itself fits, hence the separate test.
        if (rule.single && (std::fabs(number) > double(FLT_MAX) ||
                            (number != 0 && std::fabs(number) < double(FLT_TRUE_MIN))))
            return QCoreApplication::translate(
                "Backup", "a number outside the range of a single-precision number");
        return QString();
    }
    case ColumnRule::Text: {
        // Numbers are accepted here and measured by their text: 12345 counts as 5 characters and
        // does not fit a VARCHAR(3).
        const QString text = value.toString();
        // PostgreSQL cannot store this character in a text column.
        if (text.contains(QChar(0)))
            return QCoreApplication::translate("Backup", "text holding a NUL character");
        const qsizetype length = characterCount(text);
        if (rule.maxCharacters >= 0 && length > rule.maxCharacters)
            return QCoreApplication::translate("Backup", "%1 characters where at most %2 fit")
                .arg(length)
                .arg(rule.maxCharacters);
        return QString();
    }
    case ColumnRule::Date:
        // Only a text passes; a QVariant holding a QDate is refused.
        return value.metaType() == QMetaType::fromType<QString>() && isDateText(value.toString())
                   ? QString()
                   : QCoreApplication::translate("Backup", "not a date (year-month-day)");
    case ColumnRule::Moment:
        return value.metaType() == QMetaType::fromType<QString>() && isMomentText(value.toString())
                   ? QString()
                   : QStringLiteral("not a date and time");
    case ColumnRule::Other:
        break;
    }
    return QString();
}

} // namespace kdt::backup
