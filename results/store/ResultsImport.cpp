/*
 * Turns a results file into rows of Losplaats, Wedstrijd and WedstrijdDetail, or says what that
 * would do. check and store share run, whose first pass resolves the category, pigeon and race of
 * the lines in memory and collects refusals. It then compares the races with the stored ones and
 * goes on to write only for a store without refusals. The writing pass works from the per-line
 * lists the first pass filled, so it needs a race and a pigeon for each line. In a store one
 * transaction spans the reads and the writes up to the commit.
 */
#include "results/store/ResultsImport.h"

#include "results/store/ResultsTexts.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace kdt {

namespace {

// A name as compared: small letters and digits only, accents dropped.
QString plainKey(const QString& text) {
    // Form D splits an accented letter into its base letter and a combining mark, and the mark is
    // then dropped as no letter or digit. "Kleine fond" and "KLEINE-FOND" both give "kleinefond".
    // A text without ASCII letters or digits gives an empty key.
    QString key;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128)
            key += c.toLower();
    return key;
}

// run composes the same form, country|year|ring, from a line's pigeon reference. The two must
// change together, or no band of a file would be found.
QString bandKey(const QString& country, const QString& year, const QString& ring) {
    return country.trimmed().toUpper() + QLatin1Char('|') + year.trimmed() + QLatin1Char('|') +
           ring.trimmed().toUpper();
}

// Tells the races of the file apart. The site is compared in capitals, so "Orleans" and "ORLEANS"
// on one date and in one category are one race.
QString raceKeyText(const QDate& date, const QString& site, int category) {
    return date.toString(Qt::ISODate) + QLatin1Char('|') + site.toUpper() + QLatin1Char('|') +
           QString::number(category);
}

// The category is part of a site's identity: one name under categories 2 and 3 stands for two rows
// of Losplaats. Blanks at the ends are dropped and runs of blanks inside become one.
QString siteKey(const QString& site, int category) {
    return site.simplified().toUpper() + QLatin1Char('|') + QString::number(category);
}

// The stored pigeons by band and by transponder code; a band or code two pigeons share is
// marked 0 (it names no single pigeon).
struct PigeonIndex {
    QHash<QString, qint32> byBand;
    QHash<QString, qint32> byTransponder;

    // Pigeon numbers 5, 9 and 5 under one key leave 5, then 0, then 0: once marked as shared, a
    // key stays so, because a later number differs from 0 again.
    static void add(QHash<QString, qint32>& map, const QString& key, qint32 id) {
        auto found = map.find(key);
        if (found == map.end())
            map.insert(key, id);
        else if (*found != id)
            *found = 0;
    }
    void load(const Database& database) {
        QSqlQuery query = database.run(
            QStringLiteral("SELECT IDDuif, Landcode, Jaar, RingCode, ELCode FROM Duiven"));
        while (query.next()) {
            const qint32 id = query.value(0).toInt();
            const QString ring = query.value(3).toString().trimmed();
            // Blank bands and codes stay out of the maps; otherwise the pigeons without one would
            // share the empty key.
            if (!ring.isEmpty())
                add(byBand, bandKey(query.value(1).toString(), query.value(2).toString(), ring),
                    id);
            const QString code = query.value(4).toString().trimmed().toUpper();
            if (!code.isEmpty())
                add(byTransponder, code, id);
        }
    }
};

struct StoredRace {
    QList<qint32> ids; // the Wedstrijd rows of this date and site (normally one)
};

// A missing value becomes a null variant of type double, which keeps "not given" apart from a real
// 0.
QVariant optionalNumber(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

} // namespace

QString RaceKey::shown() const {
    return QStringLiteral("%1 %2 (%3)").arg(date.toString(Qt::ISODate), site).arg(category);
}

// run locks these tables, in this order, before its first read. A table that run comes to write
// must be added here too, or it would be written without its lock.
QStringList resultsWrittenTables() {
    return {QStringLiteral("Losplaats"), QStringLiteral("Wedstrijd"),
            QStringLiteral("WedstrijdDetail")};
}

// The columns PigeonIndex::load selects from Duiven; keep the two lists in step.
QStringList resultsPigeonColumns() {
    return {QStringLiteral("IDDuif"), QStringLiteral("Landcode"), QStringLiteral("Jaar"),
            QStringLiteral("RingCode"), QStringLiteral("ELCode")};
}

// Names held in the database come before the built-in ones. storedNames also holds each category
// number as text, so "3" is found in the same lookup as a name.
int ResultsImport::categoryOf(const QString& written, const QHash<QString, int>& storedNames) {
    static const QHash<QString, int> builtIn = [] {
        QHash<QString, int> names;
        // The spellings pass through plainKey just as the file's text does, so they can stand here
        // in readable form.
        const auto add = [&names](int category, std::initializer_list<const char*> spellings) {
            for (const char* spelling : spellings)
                names.insert(plainKey(QString::fromUtf8(spelling)), category);
        };
        add(1, {"Speed", "Snelheid", "Vitesse"});
        add(2, {"Light Fond", "Small Fond", "Kleine fond", "Lichte fond", "Petit fond"});
        add(3, {"Fond"});
        add(4, {"Large Fond", "Grote fond", "Grand fond"});
        return names;
    }();
    const QString key = plainKey(written);
    if (const auto stored = storedNames.constFind(key); stored != storedNames.constEnd())
        return *stored;
    // value gives 0 for a key it does not hold. "Vitesse" gives 1, which then counts if "1" is
    // among the stored numbers.
    const int named = builtIn.value(key);
    // A built-in name counts only for a category the database holds.
    return named != 0 && storedNames.contains(QString::number(named)) ? named : 0;
}

ResultsReport ResultsImport::check(const QByteArray& bytes, const ResultsProgress& progress) {
    return run(bytes, false, progress);
}

ResultsReport ResultsImport::store(const QByteArray& bytes, const ResultsProgress& progress) {
    return run(bytes, true, progress);
}

ResultsReport ResultsImport::run(const QByteArray& bytes, bool write,
                                 const ResultsProgress& progress) {
    ResultsReport report;
    const ResultsFile file = readResultsFile(bytes);
    report.lines = int(file.lines.size());
    report.refusals = file.refusals;
    if (file.lines.isEmpty()) {
        if (report.refusals.isEmpty())
            report.refusals << ResultsRefusal{0, ResultsTexts::tr("the file holds no results")};
        return report;
    }
    // A store goes over the lines twice, so 1000 lines count as 2000 steps and the writing pass
    // reports from 1000 on.
    const qint64 total = qint64(file.lines.size()) * (write ? 2 : 1);
    // A check reads without holding anything; a store holds the tables it writes from the
    // first read, so that what it checked is what it writes.
    std::optional<Transaction> transaction;
    // The transaction starts before the locks are taken. For a check the optional stays empty.
    if (write)
        transaction.emplace(database_);
    if (write)
        for (const QString& table : resultsWrittenTables())
            database_.lockForWriting(table);

    // A row with number 2 and name "Kleine Fond" adds two keys, "2" and "kleinefond", both leading
    // to 2. This is the form categoryOf expects.
    QHash<QString, int> categories; // by number and by name
    {
        QSqlQuery query =
            database_.run(QStringLiteral("SELECT IDCode, Omschrijving FROM LosplaatsCodering"));
        while (query.next()) {
            const int id = query.value(0).toInt();
            categories.insert(QString::number(id), id);
            const QString name = plainKey(query.value(1).toString());
            if (!name.isEmpty())
                categories.insert(name, id);
        }
    }
    PigeonIndex pigeons;
    pigeons.load(database_);

    // The races of the file and, per race, the pigeons met so far with their lines.
    QHash<QString, int> raceIndex;
    QList<QHash<qint32, int>> racePigeons;
    // -1 and 0 mark a line without race or pigeon. Each path that leaves them so also adds a
    // refusal, which ends run before the writing pass uses these values as an index or a pigeon
    // number.
    QList<int> raceOfLine(file.lines.size(), -1);
    QList<qint32> pigeonOfLine(file.lines.size(), 0);
    QHash<QString, int> categoryOfText; // each spelling looked up once
    int lastRace = -1;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        const ResultLine& line = file.lines[i];
        if (progress && i % 4096 == 0)
            progress(i, total);
        auto known = categoryOfText.constFind(line.category);
        if (known == categoryOfText.constEnd())
            known = categoryOfText.insert(line.category, categoryOf(line.category, categories));
        const int category = *known;
        if (category == 0) {
            report.refusals << ResultsRefusal{
                line.line, ResultsTexts::tr("the category \"%1\" is not known (1 to 4, or Speed, "
                                            "Light Fond, Fond, Large Fond)")
                               .arg(line.category)};
            continue;
        }
        const PigeonReference& ref = line.pigeon;
        // The reader hands the band on trimmed and in capitals already.
        const qint32 pigeon =
            ref.byTransponder()
                ? pigeons.byTransponder.value(ref.transponder, -1)
                : pigeons.byBand.value(
                      ref.country + QLatin1Char('|') + ref.year + QLatin1Char('|') + ref.ring, -1);
        // -1 comes from the lookup's default and means not stored; 0 is the index's mark for a
        // shared band or code. Both refuse the line, with different reasons.
        if (pigeon <= 0) {
            const QString reason =
                pigeon == 0
                    ? ResultsTexts::tr("two stored pigeons carry %1; the line cannot tell which")
                : ref.byTransponder()
                    ? ResultsTexts::tr("no pigeon is stored with the transponder %1")
                    : ResultsTexts::tr("no pigeon is stored with the band %1");
            report.refusals << ResultsRefusal{line.line, reason.arg(ref.shown())};
            continue;
        }
        // The lines of a race mostly follow one another: the race of the line before is tried
        // first.
        const bool sameRace = lastRace >= 0 && line.date == report.races[lastRace].date &&
                              category == report.races[lastRace].category &&
                              line.site == report.races[lastRace].site;
        if (!sameRace) {
            const QString key = raceKeyText(line.date, line.site, category);
            auto race = raceIndex.constFind(key);
            // A race met for the first time goes into raceIndex, report.races and racePigeons
            // together, so one index serves all three. Lines of races A, B, A get 0, 1, 0. The
            // spelling of the site in the race's first line is the one kept.
            if (race == raceIndex.constEnd()) {
                race = raceIndex.insert(key, int(report.races.size()));
                report.races << RaceKey{line.date, line.site, category};
                racePigeons << QHash<qint32, int>{};
            }
            lastRace = *race;
        }
        const int* race = &lastRace;
        QHash<qint32, int>& met = racePigeons[*race];
        // Compared by pigeon number, so a pigeon named once by band and once by transponder is
        // caught too. The first line stays the one on record: a third mention also points to it.
        if (const auto before = met.constFind(pigeon); before != met.constEnd()) {
            report.refusals << ResultsRefusal{
                line.line, ResultsTexts::tr("the pigeon %1 is in this race already (line %2)")
                               .arg(ref.shown())
                               .arg(*before)};
            continue;
        }
        met.insert(pigeon, line.line);
        raceOfLine[i] = *race;
        pigeonOfLine[i] = pigeon;
    }
    std::sort(report.refusals.begin(), report.refusals.end(),
              [](const ResultsRefusal& a, const ResultsRefusal& b) { return a.line < b.line; });

    // The release sites and races stored already.
    QHash<QString, qint32> sites;
    {
        QSqlQuery query = database_.run(QStringLiteral(
            "SELECT IDLosplaats, Naam, Codering FROM Losplaats ORDER BY IDLosplaats"));
        while (query.next()) {
            const QString key = siteKey(query.value(1).toString(), query.value(2).toInt());
            // Rows come by ascending number, so where several stored sites share a key the lowest
            // number is used.
            if (!sites.contains(key))
                sites.insert(key, query.value(0).toInt());
        }
    }
    QHash<QString, StoredRace> storedRaces; // by site id and date
    {
        QSqlQuery query = database_.run(QStringLiteral(
            "SELECT IDWedstrijd, IDLocation, Datum FROM Wedstrijd ORDER BY IDWedstrijd"));
        // Races of the same site and date gather under one key in ascending order, so the first
        // number in ids is the lowest.
        while (query.next())
            storedRaces[query.value(1).toString() + QLatin1Char('|') +
                        Database::toDate(query.value(2)).toString(Qt::ISODate)]
                    .ids
                << query.value(0).toInt();
    }
    QSet<QString> newSiteKeys;
    // 0 stays for a site that is not stored; the writing part takes it as the sign to add one.
    QList<qint32> raceSite(report.races.size(), 0);
    for (qsizetype r = 0; r < report.races.size(); ++r) {
        const RaceKey& race = report.races[r];
        const QString key = siteKey(race.site, race.category);
        if (const auto site = sites.constFind(key); site != sites.constEnd()) {
            raceSite[r] = *site;
            if (storedRaces.contains(QString::number(*site) + QLatin1Char('|') +
                                     race.date.toString(Qt::ISODate)))
                report.replaced << race;
        } else if (!newSiteKeys.contains(key)) {
            // Two races from the same new site name it once in the report.
            newSiteKeys.insert(key);
            report.newSites << QStringLiteral("%1 (%2)").arg(race.site).arg(race.category);
        }
    }
    if (!report.accepted() || !write)
        return report; // the transaction rolls back: nothing was written

    // On an empty table MAX gives null, which toInt turns into 0, so numbering starts at 1.
    const auto next = [this](const QString& table, const QString& column) {
        return database_.nextNumber(table, [&] {
            return database_.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table))
                       .toInt() +
                   1;
        });
    };
    QList<qint32> raceId(report.races.size(), 0);
    for (qsizetype r = 0; r < report.races.size(); ++r) {
        const RaceKey& race = report.races[r];
        if (raceSite[r] == 0) {
            const QString key = siteKey(race.site, race.category);
            if (!sites.contains(key)) {
                const qint32 id = next(QStringLiteral("Losplaats"), QStringLiteral("IDLosplaats"));
                database_.run(QStringLiteral("INSERT INTO Losplaats (IDLosplaats, Naam, Codering) "
                                             "VALUES (?, ?, ?)"),
                              {id, race.site, race.category});
                // Later races of the file from this new site find the number here and add no
                // second row.
                sites.insert(key, id);
            }
            raceSite[r] = sites.value(key);
        }
        const QString storedKey =
            QString::number(raceSite[r]) + QLatin1Char('|') + race.date.toString(Qt::ISODate);
        const QList<qint32> stored = storedRaces.value(storedKey).ids;
        if (stored.isEmpty()) {
            raceId[r] = next(QStringLiteral("Wedstrijd"), QStringLiteral("IDWedstrijd"));
            database_.run(QStringLiteral("INSERT INTO Wedstrijd (IDWedstrijd, IDLocation, Datum) "
                                         "VALUES (?, ?, ?)"),
                          {raceId[r], raceSite[r], database_.dateValue(race.date)});
            // Noted at once, so that another race of the file that comes to the same site number
            // and date takes this row.
            storedRaces[storedKey].ids << raceId[r];
            continue;
        }
        // A corrected file: the race keeps its number and gets the file's results alone.
        raceId[r] = stored.first();
        // With stored races 7 and 12, the results of both go, then race 12 itself, and 7 remains
        // for the file's results. Results go before their race so that none is left pointing at a
        // removed row.
        for (const qint32 id : stored)
            database_.run(QStringLiteral("DELETE FROM WedstrijdDetail WHERE IDWedstrijd = ?"),
                          {id});
        for (const qint32 id : stored.mid(1))
            database_.run(QStringLiteral("DELETE FROM Wedstrijd WHERE IDWedstrijd = ?"), {id});
    }
    // A server gets the results in batches of rows per statement: a season is a few hundred
    // statements, not a hundred thousand round trips. SQLite runs in this process and has no
    // round trip to spare; there a statement of many rows only costs more, as it keeps a journal
    // of its own (in a temporary file) to undo the rows it wrote should a later one fail.
    const int batch = database_.engine() == Engine::SQLite ? 1 : 200;
    // Each row takes nine placeholders, in the order of the column list; the writing loop must
    // append its values in that same order.
    const auto insertStatement = [](qsizetype rows) {
        QString sql = QStringLiteral(
            "INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, IDDuif, Plaats, "
            "KDTPLaats, KDTPunten, Aankomst, Snelheid, Afstand) VALUES ");
        for (qsizetype i = 0; i < rows; ++i)
            sql += i == 0 ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        return sql;
    };
    const QString fullBatch = insertStatement(batch);
    QVariantList values;
    values.reserve(batch * 9);
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (progress && i % 4096 == 0)
            progress(file.lines.size() + i, total);
        const ResultLine& line = file.lines[i];
        const qint32 id =
            next(QStringLiteral("WedstrijdDetail"), QStringLiteral("IDWedstrijdDetail"));
        values << id << raceId[raceOfLine[i]] << pigeonOfLine[i] << line.place << line.kdtPlace
               << line.points
               << (line.arrival ? QVariant(*line.arrival)
                                : QVariant(QMetaType::fromType<QString>()))
               << optionalNumber(line.speed) << optionalNumber(line.distance);
        const bool last = i + 1 == file.lines.size();
        // With batches of 200, 450 lines give two full statements of 1800 values and a last one of
        // 50 rows with 450 values. When the last line just fills a batch, the full statement is
        // used and nothing is left over.
        if (values.size() == batch * 9 || last) {
            database_.runPrepared(values.size() == batch * 9 ? fullBatch
                                                             : insertStatement(values.size() / 9),
                                  values);
            values.clear();
        }
    }
    // The commit comes before the final progress call and the stored flag, so neither announces
    // results that could still be undone.
    transaction->commit();
    if (progress)
        progress(total, total);
    report.stored = true;
    return report;
}

} // namespace kdt
