/*
 * Reads each table of the layout once and does two things in that pass: it computes the SHA-256 of
 * the content and finds the first value that does not fit its column. checkContent feeds
 * ContentHash value by value and asks fitsSurely about each; only what that cannot settle becomes
 * a QVariant for valueProblem. The bytes fed to the hash are a fixed format: a change to a marker,
 * the order or the way a number is written gives other checksums for the same content.
 */
#include "backup/Checksum.h"

#include "backup/SqliteRows.h"
#include "backup/ValueRules.h"

#include <QCryptographicHash>
#include <QDate>
#include <QTime>
#include <charconv>
#include <cmath>
#include <cstring>

namespace kdt::backup {

namespace {

// The checksum of a backup: SHA-256 over what BackupInfo says of it and over every value of every
// table of the layout, table by table in key order, each value with its kind (Null, whole number,
// real, text, bytes) and the length of a text, so that no two different contents give one stream.
class ContentHash {
public:
    // The order of these fields is part of the stream. info.checksum is left out, as a checksum
    // cannot cover itself.
    explicit ContentHash(const BackupInfo& info) {
        addValue(info.version);
        addValue(info.sourceEngine);
        addValue(info.source);
        addValue(info.takenUtc);
    }
    // The name is hashed even when the table has no rows.
    void startTable(const QString& name) {
        feed("\x1eTABLE");
        addValue(name);
    }
    void startRow() { feed("\x1dROW"); }
    // A value straight from the engine, added as addValue adds the one Qt's driver makes of it.
    void addColumn(const SqliteStatement& row, int column, int type, qint64 whole) {
        sqlite3_stmt* statement = row.get();
        switch (type) {
        case SQLITE_NULL:
            feed("N");
            return;
        case SQLITE_INTEGER:
            addWhole(whole);
            return;
        case SQLITE_FLOAT:
            // 17 significant digits tell any two different doubles apart; 0.1 goes in as
            // "R19:0.10000000000000001".
            add('R', QByteArray::number(sqlite3_column_double(statement, column), 'g', 17));
            return;
        case SQLITE_BLOB:
            // The bytes are not copied, which works because add uses them up before the statement
            // moves on.
            add('B', QByteArray::fromRawData(
                         static_cast<const char*>(sqlite3_column_blob(statement, column)),
                         sqlite3_column_bytes(statement, column)));
            return;
        default:
            add('T', row.textBytes(column));
        }
    }
    void addValue(const QVariant& value) {
        if (value.isNull()) {
            feed("N");
            return;
        }
        // The integer types all end as 'I' with decimal digits, so the same number hashes alike
        // whichever of them carries it, and like a whole number in addColumn.
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            addWhole(value.toLongLong());
            return;
        case QMetaType::Double:
        case QMetaType::Float:
            add('R', QByteArray::number(value.toDouble(), 'g', 17));
            return;
        case QMetaType::QByteArray:
            add('B', value.toByteArray());
            return;
        default:
            add('T', value.toString().toUtf8());
        }
    }
    // To be called after the last value; without the flush the bytes still in the buffer would be
    // missing from the result.
    QString hex() {
        flush();
        return QString::fromLatin1(hash_.result().toHex());
    }

private:
    // The stream goes to the hash in large pieces: a million rows make ten million small ones.
    void feed(QByteArrayView bytes) {
        // With 65000 bytes waiting, a piece of 1000 does not fit in the 65536: the buffer is
        // flushed and the piece starts it anew. A piece of 70000 goes straight to the hash, after
        // the flush so that the order holds.
        if (used_ + bytes.size() > qsizetype(sizeof buffer_)) {
            flush();
            if (bytes.size() > qsizetype(sizeof buffer_)) {
                hash_.addData(bytes);
                return;
            }
        }
        std::memcpy(buffer_ + used_, bytes.data(), size_t(bytes.size()));
        used_ += bytes.size();
    }
    void flush() {
        hash_.addData(QByteArrayView(buffer_, used_));
        used_ = 0;
    }
    void add(char kind, QByteArrayView bytes) {
        // Writes kind, length and a colon before the bytes: the text "abc" becomes "T3:abc", the
        // number 42 "I2:42". The longest head, one letter, 19 digits and the colon, fits in 32.
        char head[32];
        head[0] = kind;
        char* end = std::to_chars(head + 1, head + sizeof head - 1, bytes.size()).ptr;
        *end++ = ':';
        feed(QByteArrayView(head, end - head));
        feed(bytes);
    }
    void addWhole(qint64 number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        add('I', QByteArrayView(digits, end - digits));
    }
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    char buffer_[1 << 16];
    qsizetype used_ = 0;
};

// Answers -1 at the first byte that is no digit, signs and blanks included. There is no overflow
// check; the callers here ask for six digits at most.
int digits(const unsigned char* at, int count) {
    int number = 0;
    for (int i = 0; i < count; ++i) {
        if (at[i] < '0' || at[i] > '9')
            return -1;
        number = number * 10 + (at[i] - '0');
    }
    return number;
}

// "yyyy-MM-dd" of a real day.
bool isPlainDate(const unsigned char* at) {
    // Reads ten bytes without asking for the size, so the caller has to make sure of them. Year
    // 0000 and days such as 2023-02-29 fail.
    const int year = digits(at, 4), month = digits(at + 5, 2), day = digits(at + 8, 2);
    return at[4] == '-' && at[7] == '-' && year > 0 && month > 0 && day > 0 &&
           QDate::isValid(year, month, day);
}

// A date, or a date and a time to the minute, the second or a fraction of a second.
bool isPlainMoment(const unsigned char* at, int size) {
    if (size < 10 || !isPlainDate(at))
        return false;
    if (size == 10)
        return true;
    if (size < 16 || (at[10] != ' ' && at[10] != 'T') || at[13] != ':')
        return false;
    const int hour = digits(at + 11, 2), minute = digits(at + 14, 2);
    int second = 0;
    int rest = 16;
    if (size >= 19 && at[16] == ':') {
        second = digits(at + 17, 2);
        rest = 19;
    }
    // For "2024-05-01 14:30:05.250" the size is 23 and rest is 19, so the fraction has 23 - 19 - 1
    // = 3 digits. Anything else after the time, such as a "Z", fails here and is left to
    // valueProblem.
    if (rest < size) {
        const int fraction = size - rest - 1;
        if (at[rest] != '.' || fraction < 1 || fraction > 6 || digits(at + rest + 1, fraction) < 0)
            return false;
    }
    return hour >= 0 && minute >= 0 && second >= 0 && QTime::isValid(hour, minute, second);
}

// Counts the bytes that do not continue a character: "Müller" has 7 bytes and gives 6. This holds
// only for valid UTF-8, so fitsSurely calls isUtf8 first.
qsizetype codePoints(const unsigned char* at, int size) {
    qsizetype count = 0;
    for (int i = 0; i < size; ++i)
        count += (at[i] & 0xc0) != 0x80;
    return count;
}

// Whether the value surely fits its column, judged from the engine's value without a QVariant:
// the common cases only. Anything else goes to valueProblem, which decides and names the fault.
bool fitsSurely(const SqliteStatement& row, int column, int type, qint64 whole,
                const ColumnRule& rule) {
    sqlite3_stmt* statement = row.get();
    if (type == SQLITE_NULL)
        return !rule.required;
    switch (rule.kind) {
    case ColumnRule::Other:
        return true;
    case ColumnRule::Flag:
    case ColumnRule::Whole: {
        if (type != SQLITE_INTEGER)
            return false;
        const qint64 number = whole;
        return rule.kind == ColumnRule::Flag ? (number == 0 || number == 1)
                                             : (number >= rule.lowest && number <= rule.highest);
    }
    case ColumnRule::Real: {
        // A whole number in a column of single precision is left to valueProblem.
        if (type == SQLITE_INTEGER)
            return !rule.single;
        if (type != SQLITE_FLOAT)
            return false;
        // The bounds for single precision lie a little inside what a float can hold: 2e38 would
        // still fit but is left to valueProblem.
        const double number = std::fabs(sqlite3_column_double(statement, column));
        return std::isfinite(number) &&
               (!rule.single || number == 0 || (number >= 1e-37 && number <= 1e38));
    }
    default:
        break;
    }
    if (type != SQLITE_TEXT)
        return false;
    // The text is fetched before its size, so that the size is that of the UTF-8 text. The pointer
    // holds only until the statement moves on.
    const auto* text = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    switch (rule.kind) {
    case ColumnRule::Text:
        // A text never has more characters than bytes, so counting is needed only when the bytes
        // exceed the limit: 22 bytes with three two-byte letters are 19 characters and fit a limit
        // of 20.
        return std::memchr(text, 0, size_t(size)) == nullptr &&
               isUtf8(reinterpret_cast<const char*>(text), size) &&
               (rule.maxCharacters < 0 || size <= rule.maxCharacters ||
                codePoints(text, size) <= rule.maxCharacters);
    case ColumnRule::Date:
        return size == 10 && isPlainDate(text);
    case ColumnRule::Moment:
        return isPlainMoment(text, size);
    default:
        return false;
    }
}

} // namespace

ContentCheck checkContent(const QSqlDatabase& backup, const QList<LayoutTable>& tables,
                          const BackupInfo& info) {
    sqlite3* db = sqliteHandle(backup);
    ContentHash hash(info);
    ContentCheck check;
    for (const LayoutTable& table : tables) {
        hash.startTable(table.name);
        // Worked out once per table, in the order of the selected columns, so that rules[c]
        // belongs to result column c.
        QList<ColumnRule> rules;
        for (qsizetype c = 0; c < table.columns.size(); ++c)
            rules << ruleFor(table.types[c], table.required[c]);
        SqliteStatement rows(db, selectStatement(table));
        const int columns = int(table.columns.size());
        while (rows.next()) {
            hash.startRow();
            for (int c = 0; c < columns; ++c) {
                const int type = rows.type(c);
                const qint64 whole =
                    type == SQLITE_INTEGER ? sqlite3_column_int64(rows.get(), c) : 0;
                // Hashed before the check and also after a problem was found, so the checksum
                // covers the whole content either way.
                hash.addColumn(rows, c, type, whole);
                // Only the first problem is kept; from then on the loop just hashes.
                if (!check.problem.isEmpty() || fitsSurely(rows, c, type, whole, rules[c]))
                    continue;
                // An empty answer means the value is fine after all and fitsSurely merely could
                // not tell.
                const QString problem = valueProblem(rows.value(c), rules[c]);
                if (!problem.isEmpty())
                    check.problem = QStringLiteral("table %1, row %2 %3, column %4: %5")
                                        .arg(table.name, table.columns.value(0),
                                             shownSafely(rows.value(0).toString(), 20),
                                             table.columns[c], problem);
            }
        }
    }
    // A problem is returned beside the checksum, not thrown, and the checksum is not compared with
    // info.checksum here; both are left to the caller.
    check.checksum = hash.hex();
    return check;
}

} // namespace kdt::backup
