/*
 * Turns the bytes of a results file into typed lines and a list of refusals with line numbers,
 * without touching the database. The bytes are first checked as UTF-8, then the separator is
 * guessed from the first row and the text is split into records. The first record that is not
 * blank must be the header, which fixes where each column stands; the records after it go one by
 * one through LineReader, which adds either a result line or one refusal. A faulty line does not
 * stop the reading, so good lines and refusals can stand side by side in the result. A faulty
 * header or an open quote leaves refusals only.
 */
#include "results/store/ResultsFile.h"

#include "results/store/ResultsTexts.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTime>
#include <charconv>
#include <functional>
#include <optional>

namespace kdt {

namespace {

// The values serve as indexes into the list of column positions, and Count gives that list its
// size, so it has to stay last.
enum class Column {
    Date,
    Site,
    Category,
    Band,
    Country,
    Year,
    Transponder,
    Place,
    KdtPlace,
    Points,
    Arrival,
    Speed,
    Distance,
    Count
};

// A header as compared: small letters and digits only, accents dropped, a unit in brackets
// ("Speed (m/min)") left off.
QString headerKey(const QString& header) {
    // The same function makes the keys of headerNames and those of the file's headers, so both
    // sides always fold alike: "Année" becomes "annee" and "KDT-Plaats" becomes "kdtplaats".
    QString text = header;
    const qsizetype bracket = text.indexOf(QLatin1Char('('));
    // A bracket at the very start is not cut off, since that would leave no key at all: "(Points)"
    // still gives "points".
    if (bracket > 0)
        text.truncate(bracket);
    QString key;
    // Form D splits an accented letter into its base letter and a separate mark; the test for
    // codes below 128 then drops the mark and keeps the letter.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            key += c.toLower();
    }
    return key;
}

// Built once, on first use. A key belongs to one column only: insert replaces an earlier entry, so
// a spelling listed under two columns would silently go to the later one.
const QHash<QString, Column>& headerNames() {
    static const QHash<QString, Column> names = [] {
        QHash<QString, Column> map;
        const auto add = [&map](Column column, std::initializer_list<const char*> spellings) {
            for (const char* spelling : spellings)
                map.insert(headerKey(QString::fromUtf8(spelling)), column);
        };
        add(Column::Date, {"date", "race date", "datum", "wedstrijddatum", "date du concours"});
        add(Column::Site, {"release site", "site", "losplaats", "lieu de lâcher", "lâcher"});
        add(Column::Category, {"category", "categorie", "catégorie", "codering"});
        add(Column::Band, {"band", "band number", "ring", "ringnummer", "ringcode", "ringcompleet",
                           "bague", "numéro de bague"});
        add(Column::Country, {"country", "land", "landcode", "pays"});
        add(Column::Year, {"year", "jaar", "année"});
        add(Column::Transponder, {"transponder", "transponder code", "elcode", "chip", "puce"});
        add(Column::Place, {"place", "plaats"});
        add(Column::KdtPlace, {"kdt place", "kdt plaats", "kdtplaats", "place kdt"});
        // "points" and "kdt points" lead to the same column, so a file that has both headers is
        // refused by readHeader as having two columns of one kind.
        add(Column::Points,
            {"kdt points", "kdt punten", "kdtpunten", "points kdt", "points", "punten"});
        add(Column::Arrival,
            {"arrival", "arrival time", "aankomst", "aankomsttijd", "arrivée", "heure d'arrivée"});
        add(Column::Speed, {"speed", "snelheid", "vitesse"});
        add(Column::Distance, {"distance", "afstand"});
        return map;
    }();
    return names;
}

// The words shown to the user inside refusals, apart from the spellings the header may use. Count
// is no real column and gives an empty string.
QString columnName(Column column) {
    switch (column) {
    case Column::Date:
        return ResultsTexts::tr("race date");
    case Column::Site:
        return ResultsTexts::tr("release site");
    case Column::Category:
        return ResultsTexts::tr("category");
    case Column::Band:
        return ResultsTexts::tr("band");
    case Column::Country:
        return ResultsTexts::tr("country");
    case Column::Year:
        return ResultsTexts::tr("year");
    case Column::Transponder:
        return ResultsTexts::tr("transponder");
    case Column::Place:
        return ResultsTexts::tr("place");
    case Column::KdtPlace:
        return ResultsTexts::tr("KDT place");
    case Column::Points:
        return ResultsTexts::tr("KDT points");
    case Column::Arrival:
        return ResultsTexts::tr("arrival time");
    case Column::Speed:
        return ResultsTexts::tr("speed");
    case Column::Distance:
        return ResultsTexts::tr("distance");
    case Column::Count:
        break;
    }
    return {};
}

// One record of the file: its fields and the line it starts on.
struct Record {
    int line = 0;
    QStringList fields;
};

// The first line (from 1) that is not UTF-8 text: a NUL byte or a byte sequence UTF-8 does not
// allow. 0 when the whole file is text.
int firstLineNotText(const QByteArray& bytes) {
    // The whole file is tested at once, so an ordinary file skips the search by line below, which
    // only runs to find the line number.
    if (!bytes.contains('\0') && QUtf8StringView(bytes).isValidUtf8())
        return 0;
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        // Cutting at the byte '\n' cannot split a character, because in UTF-8 that byte does not
        // occur inside a longer sequence.
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView piece(bytes.constData() + start, end - start);
        if (piece.contains('\0'))
            return line;
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // decode() returns a lazy result, and the conversion to QString is what runs the decoder.
        // Without this variable hasError() would have nothing to report.
        const QString decoded = decoder.decode(piece);
        Q_UNUSED(decoded);
        if (decoder.hasError())
            return line;
        ++line;
        start = end + 1;
    }
    return 0;
}

// Counts both candidates in the first row, outside quotes. A tie goes to the semicolon, so
// "Date;Points, KDT" is split at ";". A row with neither gives the comma.
QChar separatorOf(QStringView text) {
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote inside a quoted field flips the state twice and so leaves it as it was.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('\n'))
            break;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
    }
    return semicolons >= commas && semicolons > 0 ? QLatin1Char(';') : QLatin1Char(',');
}

// Splits the text into records; a quoted field may hold separators, doubled quotes and line
// breaks. A quote left open refuses the file at the line where its field began.
// Each record goes to `take` as soon as it is read (a season is not held twice in memory).
void splitRecords(QStringView text, QChar separator, QList<ResultsRefusal>& refusals,
                  const std::function<void(const Record&)>& take) {
    Record record;
    QString field;
    int line = 1;
    record.line = 1;
    bool quoted = false;
    bool fieldWasQuoted = false;
    int quoteLine = 0;
    const auto endField = [&] {
        // Blanks around an unquoted field are dropped, while those inside quotes belong to the
        // value.
        record.fields << (fieldWasQuoted ? field : field.trimmed());
        field.clear();
        fieldWasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        // An empty line ends as one empty field and is not passed on. This also covers the empty
        // rest after the last line break of the file.
        const bool blank = record.fields.size() == 1 && record.fields.first().isEmpty();
        if (!blank)
            take(record);
        record.fields.clear();
        // The caller has already counted the line break, so this is the line the next record
        // starts on. With breaks inside quotes a record can span several lines, and refusals name
        // its first.
        record.line = line;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes stand for one: "a ""b""" in quotes yields a "b", and the extra ++i
                // steps over the second of the pair.
                if (i + 1 < size && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                // A CR directly before LF is left out, so a line break inside a quoted field is
                // kept as a single LF.
                if (c != QLatin1Char('\r') || i + 1 >= size || text[i + 1] != QLatin1Char('\n'))
                    field += c;
            }
            continue;
        }
        const auto special = [&](QChar x) {
            return x == separator || x == QLatin1Char('\n') || x == QLatin1Char('\r') ||
                   x == QLatin1Char('"');
        };
        if (!special(c)) {
            // The plain run up to the next separator, line end or quote, taken at once.
            qsizetype end = i + 1;
            while (end < size && !special(text[end]))
                ++end;
            field += text.mid(i, end - i);
            // The loop adds one itself, so i stops on the last character of the run and the
            // special character after it is looked at next.
            i = end - 1;
            continue;
        }
        // A quote opens a quoted field only while nothing but blanks has been read for it; those
        // blanks are discarded. In 12"34 the quote is plain text.
        if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            quoted = true;
            fieldWasQuoted = true;
            quoteLine = line;
            field.clear();
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            ++line;
            endRecord();
        } else if (c != QLatin1Char('\r')) {
            field += c; // a quote inside an unquoted field is taken as it is
        }
    }
    // Records before the open quote have already gone to `take`, so the caller has to discard what
    // it collected when this refusal appears.
    if (quoted) {
        refusals << ResultsRefusal{quoteLine, ResultsTexts::tr("a quoted field is not closed")};
        return;
    }
    // The last line may lack a line break, and its record is still waiting here.
    endRecord();
}

// The digits of text[from, from + count) as a number; -1 when one is not a digit.
int digitsAt(const QString& text, qsizetype from, qsizetype count) {
    // A range that runs outside the text also gives -1. There is no overflow check, so callers
    // keep the count at nine digits or fewer.
    if (from < 0 || from + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

std::optional<QDate> readDate(const QString& text) {
    // The form results programs write most, read without a pattern: 2026-05-02.
    if (text.size() == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
        if (date.isValid())
            return date;
        return std::nullopt;
    }
    // The longer route takes one-digit months and days. The side on which the four-digit year
    // stands decides the order: 2026-5-2 and 2-5-2026 are both 2 May 2026.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})$"));
    QString value = text;
    // A spreadsheet may write a date with a time of midnight after it.
    static const QRegularExpression midnight(QStringLiteral("\\s+0?0:00(:00)?$"));
    // "2026-05-02 00:00:00" is too long for the quick form above and matches once the time is
    // gone. Any other time of day stays, and the value then fits neither pattern.
    value.remove(midnight);
    QDate date;
    if (const auto m = iso.match(value); m.hasMatch())
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    else if (const auto d = dayFirst.match(value); d.hasMatch())
        date = QDate(d.captured(3).toInt(), d.captured(2).toInt(), d.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> readWhole(const QString& text) {
    // Nine digits at most, since 999999999 still fits an int and ten digits might not. Signs and
    // decimals are refused, and 0 is accepted.
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    const int value = digitsAt(text, 0, text.size());
    if (value < 0)
        return std::nullopt;
    return value;
}

// A number of digits with at most one decimal point or comma.
std::optional<double> readNumber(const QString& text) {
    qsizetype separator = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            // The separator needs a digit on both sides and may occur once: "1234,5" is 1234.5,
            // while ".5", "5." and "1.234,5" are refused. Thousands marks are thus not read as
            // decimals next to a second separator.
            if (separator >= 0 || i == 0 || i + 1 == text.size())
                return std::nullopt;
            separator = i;
        } else if (c.unicode() < u'0' || c.unicode() > u'9') {
            return std::nullopt;
        }
    }
    // The limit equals the size of the buffer below, so the two have to change together.
    if (text.isEmpty() || text.size() > 22)
        return std::nullopt;
    // Digits and one point need no locale: from_chars reads them as exactly as
    // QString::toDouble does, for a fraction of its cost on every line of a season.
    char digits[22];
    // The loop above has let through only ASCII digits and one separator, so the narrowing to char
    // loses nothing, and a comma becomes the point from_chars expects.
    for (qsizetype i = 0; i < text.size(); ++i)
        digits[i] = i == separator ? '.' : char(text[i].unicode());
    double number = 0;
    const auto [end, error] = std::from_chars(digits, digits + text.size(), number);
    if (error != std::errc() || end != digits + text.size())
        return std::nullopt;
    return number;
}

// Seconds may be missing and count as 0, and fractions of a second are dropped: "7:05" gives
// "07:05:00" and "14:03:27.8" gives "14:03:27". An hour of 24 fits the pattern but fails
// isValid().
std::optional<QString> readTime(const QString& text) {
    static const QRegularExpression clock(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:[.,]\\d+)?$"));
    const auto m = clock.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// The composed band: country (letters, may be absent), year of two digits, "-" and the band
// number, with or without a "-" between country and year.
std::optional<PigeonReference> readComposedBand(const QString& text) {
    // Read by hand: it is the one field of every line, and a pattern costs more than the rest.
    QString value = text.toUpper();
    value.remove(QLatin1Char(' '));
    const auto isLetter = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype at = 0;
    while (at < value.size() && at < 3 && isLetter(value[at]))
        ++at;
    PigeonReference pigeon;
    pigeon.country = value.left(at);
    // The country is already stored, so only the position moves past the dash. In BE-08-1234567
    // the position goes from 2 to 3, the year is 08 and the ring starts at 6. A dash with no
    // country before it is refused.
    if (at < value.size() && value[at] == QLatin1Char('-') && at > 0)
        ++at;
    // The length test comes first because the three reads after it, two digits and a dash, would
    // otherwise go past the end.
    if (at + 3 > value.size() || !isDigit(value[at]) || !isDigit(value[at + 1]) ||
        value[at + 2] != QLatin1Char('-'))
        return std::nullopt;
    pigeon.year = value.mid(at, 2);
    pigeon.ring = value.mid(at + 3);
    if (pigeon.ring.isEmpty() || pigeon.ring.size() > 20)
        return std::nullopt;
    for (const QChar c : pigeon.ring)
        if (!isLetter(c) && !isDigit(c))
            return std::nullopt;
    return pigeon;
}

// Turns one record into a ResultLine. It keeps references to the column positions and the result
// file, so both must outlive it, and record_ points to the caller's record, which is only good
// during read().
class LineReader {
public:
    LineReader(const QList<int>& columns, ResultsFile& file) : columns_(columns), file_(file) {}

    // The first fault ends the line with one refusal, and the line is appended only at the very
    // end, so a half-read line does not reach file_.lines.
    void read(const Record& record) {
        record_ = &record;
        ResultLine result;
        result.line = record.line;
        if (const auto date = readDate(field(Column::Date)))
            result.date = *date;
        else
            return refuse(ResultsTexts::tr("the race date \"%1\" is not a date (write it "
                                           "2026-05-02 or 02/05/2026)")
                              .arg(field(Column::Date)));
        result.site = field(Column::Site).simplified();
        if (result.site.isEmpty())
            return refuse(ResultsTexts::tr("the release site is empty"));
        result.category = field(Column::Category);
        if (result.category.isEmpty())
            return refuse(ResultsTexts::tr("the category is empty"));
        if (!readPigeon(result.pigeon))
            return;
        if (const auto place = readWhole(field(Column::Place)))
            result.place = *place;
        else
            return notNumber(Column::Place);
        if (const auto place = readWhole(field(Column::KdtPlace)))
            result.kdtPlace = *place;
        else
            return notNumber(Column::KdtPlace);
        if (const auto points = readNumber(field(Column::Points)))
            result.points = *points;
        else
            return notNumber(Column::Points);
        if (!field(Column::Arrival).isEmpty()) {
            result.arrival = readTime(field(Column::Arrival));
            if (!result.arrival)
                return refuse(ResultsTexts::tr("the arrival time \"%1\" is not a time of day")
                                  .arg(field(Column::Arrival)));
        }
        // Speed and distance may be empty or have no column, and then stay unset. A value that is
        // present but unreadable refuses the line all the same.
        for (const auto& [column, value] :
             {std::pair{Column::Speed, &result.speed}, {Column::Distance, &result.distance}}) {
            if (field(column).isEmpty())
                continue;
            *value = readNumber(field(column));
            if (!*value)
                return notNumber(column);
        }
        file_.lines.append(std::move(result));
    }

private:
    // A missing column and a record too short to reach it both give an empty string, so required
    // values are reported as empty without a separate check.
    QString field(Column column) const {
        const int at = columns_[int(column)];
        return at >= 0 && at < record_->fields.size() ? record_->fields[at] : QString();
    }
    bool has(Column column) const { return columns_[int(column)] >= 0; }

    void refuse(const QString& reason) { file_.refusals << ResultsRefusal{record_->line, reason}; }
    void notNumber(Column column) {
        const QString value = field(column);
        refuse(
            value.isEmpty()
                ? ResultsTexts::tr("the %1 is empty").arg(columnName(column))
                : ResultsTexts::tr("the %1 \"%2\" is not a number").arg(columnName(column), value));
    }

    bool readPigeon(PigeonReference& pigeon) {
        const QString band = field(Column::Band).toUpper().remove(QLatin1Char(' '));
        if (!band.isEmpty()) {
            // With columns for both country and year the band field holds the ring alone: BE, 2008
            // and 1234567 become BE, 08 and 1234567. With only one of them the band must be in the
            // composed form and that column is not used.
            if (has(Column::Country) && has(Column::Year)) {
                pigeon.country = field(Column::Country).toUpper().remove(QLatin1Char(' '));
                pigeon.year = bandYear(field(Column::Year));
                pigeon.ring = band;
                if (pigeon.year.isEmpty()) {
                    refuse(ResultsTexts::tr("the year \"%1\" of the band is not a year")
                               .arg(field(Column::Year)));
                    return false;
                }
                return true;
            }
            if (const auto composed = readComposedBand(band)) {
                pigeon = *composed;
                return true;
            }
            refuse(ResultsTexts::tr("the band \"%1\" is not a band number (write it "
                                    "BE08-1234567 or BE-08-1234567)")
                       .arg(field(Column::Band)));
            return false;
        }
        // The transponder counts only when the band is empty; on a line with both, the band
        // decides and the transponder is not kept.
        pigeon.transponder = field(Column::Transponder).trimmed().toUpper();
        if (pigeon.transponder.isEmpty()) {
            refuse(ResultsTexts::tr("the line names no pigeon (no band and no transponder)"));
            return false;
        }
        return true;
    }

    const QList<int>& columns_;
    ResultsFile& file_;
    const Record* record_ = nullptr;
};

// The columns the header row names; false (with the refusals) when it lacks one the lines need.
bool readHeader(const Record& header, QList<int>& columns, QList<ResultsRefusal>& refusals) {
    // Remembering the count lets the faults pile up, so the user sees all missing and doubled
    // columns at once, and any growth means the header is refused.
    const qsizetype before = refusals.size();
    for (int i = 0; i < header.fields.size(); ++i) {
        const auto known = headerNames().constFind(headerKey(header.fields[i]));
        // An unknown header is ignored, so extra columns do no harm.
        if (known == headerNames().constEnd())
            continue;
        if (columns[int(*known)] >= 0) {
            refusals << ResultsRefusal{
                header.line, ResultsTexts::tr("two columns are headed %1").arg(columnName(*known))};
            continue;
        }
        columns[int(*known)] = i;
    }
    for (const Column required : {Column::Date, Column::Site, Column::Category, Column::Place,
                                  Column::KdtPlace, Column::Points}) {
        if (columns[int(required)] < 0)
            refusals << ResultsRefusal{
                header.line, ResultsTexts::tr("no column is headed %1").arg(columnName(required))};
    }
    // Either way of naming the pigeon is enough for the header; whether a given line really fills
    // one in is tested by readPigeon.
    if (columns[int(Column::Band)] < 0 && columns[int(Column::Transponder)] < 0)
        refusals << ResultsRefusal{
            header.line, ResultsTexts::tr("no column names the pigeon (band or transponder)")};
    return refusals.size() == before;
}

} // namespace

QString PigeonReference::shown() const {
    if (byTransponder())
        return transponder;
    return country + year + QLatin1Char('-') + ring;
}

// Keeps the last two digits, padded with a zero: 2008 and 8 both give "08", and 1999 gives "99".
// Anything but one to four digits gives an empty string, which readPigeon takes as a refusal.
QString bandYear(const QString& written) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
    const QString value = written.trimmed();
    if (!digits.match(value).hasMatch())
        return {};
    return QStringLiteral("%1").arg(value.toInt() % 100, 2, 10, QLatin1Char('0'));
}

ResultsFile readResultsFile(const QByteArray& bytes) {
    ResultsFile file;
    if (const int line = firstLineNotText(bytes); line > 0) {
        file.refusals << ResultsRefusal{line, ResultsTexts::tr("the file is not text (a byte that "
                                                               "UTF-8 text does not hold)")};
        return file;
    }
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in place would count as text of the first field, and a quote after it
    // would no longer open a quoted header.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QChar separator = separatorOf(text);
    QList<int> columns(int(Column::Count), -1);
    bool headerRead = false;
    // Stays empty when the header is refused; the later records are then skipped, since without
    // known columns they would only add misleading refusals.
    std::optional<LineReader> reader;
    // The number of line breaks is a close guess at the number of lines and saves the list from
    // growing step by step.
    file.lines.reserve(bytes.count('\n'));
    // Kept apart from file.refusals so that an open quote can replace the refusals collected up to
    // then.
    QList<ResultsRefusal> unclosed;
    splitRecords(text, separator, unclosed, [&](const Record& record) {
        if (headerRead) {
            if (reader)
                reader->read(record);
            return;
        }
        headerRead = true;
        if (readHeader(record, columns, file.refusals))
            reader.emplace(columns, file);
    });
    if (!unclosed.isEmpty()) {
        // A quote left open swallows the rest of the file: that alone is said.
        file.lines.clear();
        file.refusals = unclosed;
        return file;
    }
    if (!headerRead)
        file.refusals << ResultsRefusal{0, ResultsTexts::tr("the file holds no header row")};
    return file;
}

} // namespace kdt
