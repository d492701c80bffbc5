#include "clients/store/ClientStore.h"

#include "clients/store/ClientNumber.h"
#include "core/RecordIdentity.h"

#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QVariantMap>
#include <algorithm>

namespace kdt {

namespace {
const QString kTable = QStringLiteral("KLANTEN");

// Empty texts are stored as Null, as the record screens have always left them.
QVariant textValue(const QString& text) {
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// Binds the values to the placeholders in list order, so the list must follow the order of the
// question marks in the text. Forward-only is set before the statement is prepared, as Qt
// requires; callers can then only step through the result with next().
QSqlQuery forwardQuery(Database& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DbError(query.lastError().text());
    for (const QVariant& value : values)
        query.addBindValue(value);
    db.exec(query);
    return query;
}

// The next free client number under a prefix as an expression of a statement: the lowest n from 1
// up whose prefix + n (six digits at least) no row holds. The lowest free n is 1 or follows a
// taken one, so the candidates are 1 and each number under the prefix plus one; numbers of more
// than nine digits are passed over (a free one lies below them long before). A candidate taken
// from a row that is not a well-formed number only adds one more that is checked, so it cannot
// be chosen over the lowest free one. Its values are clientNumberValues().
QString clientNumberExpression(const Database& db) {
    const QString digitsOnly = db.engine() == Engine::PostgreSQL
                                   ? QStringLiteral("SUBSTR(klantnummer, ?) ~ '^[0-9]+$'")
                                   : QStringLiteral("SUBSTR(klantnummer, ?) NOT GLOB '*[^0-9]*'");
    const QString written =
        QStringLiteral("CASE WHEN %1 < 1000000 THEN SUBSTR(CAST(%1 + 1000000 AS TEXT), 2) "
                       "ELSE CAST(%1 AS TEXT) END");
    return QStringLiteral(
               "(SELECT ? || %1 FROM (SELECT MIN(c.n) AS n FROM ("
               "SELECT 1 AS n UNION ALL "
               "SELECT CAST(SUBSTR(klantnummer, ?) AS BIGINT) + 1 FROM Klanten "
               "WHERE klantnummer >= ? AND klantnummer <= ? "
               "AND LENGTH(klantnummer) BETWEEN ? AND ? AND %2) c "
               "WHERE NOT EXISTS (SELECT 1 FROM Klanten h WHERE h.klantnummer = ? || %3)) m)")
        .arg(written.arg(QStringLiteral("m.n")), digitsOnly, written.arg(QStringLiteral("c.n")));
}

QVariantList clientNumberValues(const QString& prefix) {
    const int digitsFrom = int(prefix.size()) + 1;
    return {prefix,
            digitsFrom,
            prefix + QStringLiteral("0"),
            prefix + QStringLiteral("99999999"),
            digitsFrom + 5,
            digitsFrom + 8,
            digitsFrom,
            prefix};
}

// A text compared with a column read through COALESCE(column, ''): never bound as Null.
QVariant nonNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

QString clientNumberPrefix(const ClientRecord& record) {
    return ClientNumberPrefix(record.naam, record.voornaam);
}

// The columns a save writes. klantnummer and geOpend are left out on purpose of the save's logic:
// the number is written by its own statement, and the mark in the row stays as it is. A
// tussenpersoon of 0 goes in as Null, which readRow turns back into 0.
QVariantMap boundFields(const Database& db, const ClientRecord& r) {
    return {
        {QStringLiteral("Kontakt"), r.kontakt},
        {QStringLiteral("Naam"), textValue(r.naam)},
        {QStringLiteral("Voornaam"), textValue(r.voornaam)},
        {QStringLiteral("Adres"), textValue(r.adres)},
        {QStringLiteral("Postcode"), textValue(r.postcode)},
        {QStringLiteral("Gemeente"), textValue(r.gemeente)},
        {QStringLiteral("Provincie"), textValue(r.provincie)},
        {QStringLiteral("Land"), textValue(r.land)},
        {QStringLiteral("Email"), textValue(r.email)},
        {QStringLiteral("Prive"), textValue(r.prive)},
        {QStringLiteral("Telefoon"), textValue(r.telefoon)},
        {QStringLiteral("Fax"), textValue(r.fax)},
        {QStringLiteral("GSM"), textValue(r.gsm)},
        {QStringLiteral("Taal"), textValue(r.taal)},
        {QStringLiteral("GeboorteDatum"), db.dateValue(r.geboorteDatum)},
        {QStringLiteral("Intekening"), db.dateValue(r.intekening)},
        {QStringLiteral("BetaalKaart"), textValue(r.betaalKaart)},
        {QStringLiteral("KredietKaart"), textValue(r.kredietKaart)},
        {QStringLiteral("Bankrekening"), textValue(r.bankrekening)},
        {QStringLiteral("BankNaam"), textValue(r.bankNaam)},
        {QStringLiteral("BankAdres"), textValue(r.bankAdres)},
        {QStringLiteral("Opmerking"), textValue(r.opmerking)},
        {QStringLiteral("Reclamebord"), r.reclamebord},
        {QStringLiteral("Stuurkaart"), r.stuurkaart},
        {QStringLiteral("Tussenpersoon"),
         r.tussenpersoon > 0 ? QVariant(r.tussenpersoon) : QVariant(QMetaType::fromType<int>())},
    };
}

// Writes just the given columns of one row. The keys go into the SQL text as they stand, so they
// must be column names fixed in the code, and there must be at least one. Kontakt and klantnummer,
// for example, give "SET Kontakt = ?, klantnummer = ?".
void updateRow(Database& db, qint32 id, const QVariantMap& fields) {
    QStringList assignments;
    QVariantList values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        assignments << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    // The id comes last because its placeholder stands in the WHERE, after all the assignments.
    values << id;
    QSqlQuery query = db.run(
        QStringLiteral("UPDATE Klanten SET %1 WHERE IDklant = ?").arg(assignments.join(", ")),
        values);
    if (query.numRowsAffected() == 0)
        throw ClientRemoved();
}

// The values a save writes over: everything but the mark of a row being serviced elsewhere.
bool sameStoredValues(ClientRecord a, ClientRecord b) {
    // Both records are copies, so clearing the mark does not reach the caller's. The comparison
    // covers all the other members, the client number included, and takes in a member added to
    // ClientRecord later.
    a.geOpend = b.geOpend = false;
    return a == b;
}
} // namespace

ClientRemoved::ClientRemoved()
    : DbError(QCoreApplication::translate("ClientStore",
                                          "The client was removed at another workstation.")) {}

ClientChanged::ClientChanged() : DbError(ClientChangedText()) {}

// COALESCE lets a Null name sort as an empty one. IDklant makes the order total: without it,
// clients of the same name would have equal keys, and reading on from one of them would skip the
// others.
QList<GridQuery::Key> ClientStore::clientOrder() {
    return {{QStringLiteral("UPPER(COALESCE(Naam, ''))"), true},
            {QStringLiteral("UPPER(COALESCE(Voornaam, ''))"), true},
            {QStringLiteral("IDklant"), false}};
}

GridQuery ClientStore::clientListQuery(qint32 kontakt) {
    return {QStringLiteral("Naam, Voornaam, Land, klantnummer, IDklant"),
            QStringLiteral("Klanten"),
            QStringLiteral("Kontakt = ?"),
            {kontakt},
            clientOrder()};
}

GridQuery ClientStore::chooserQuery(qint32 kontakt) {
    return {QStringLiteral("Naam, Voornaam, IDklant"),
            QStringLiteral("Klanten"),
            QStringLiteral("Kontakt = ?"),
            {kontakt},
            clientOrder()};
}

GridQuery ClientStore::clientIdQuery(qint32 kontakt) {
    return {QStringLiteral("IDklant"),
            QStringLiteral("Klanten"),
            QStringLiteral("Kontakt = ?"),
            {kontakt},
            clientOrder()};
}

namespace {
const QString kChooserColumns = QStringLiteral("Naam, Voornaam, klantnummer, Gemeente, IDklant");
constexpr int kChooserWidth = 8; // the five columns and the three order keys

// Only the text keys are passed through textByCharacterCode; the record number stays a plain
// column. Every chooser statement takes its keys from here, so a bound key is compared by the same
// expression that sorts the rows.
QStringList orderKeys(const Database& db) {
    QStringList keys;
    for (const GridQuery::Key& key : ClientStore::clientOrder())
        keys << (key.text ? db.textByCharacterCode(key.expression) : key.expression);
    return keys;
}

// The columns and the order keys named k1, k2, k3 (so that a compound statement orders by them),
// and, when given, one more column: how many rows of the list come before the rows read, counted
// on the index under `rankCondition` (its values are bound first).
QString chooserSelect(const Database& db, const QString& rankCondition = QString()) {
    QStringList keys = orderKeys(db);
    for (int k = 0; k < keys.size(); ++k)
        keys[k] += QStringLiteral(" AS k%1").arg(k + 1);
    const QString rank =
        rankCondition.isEmpty()
            ? QString()
            : QStringLiteral(", (SELECT COUNT(*) FROM Klanten WHERE Kontakt = ? AND %1) AS r")
                  .arg(rankCondition);
    return QStringLiteral("SELECT %1, %2%3 FROM Klanten")
        .arg(kChooserColumns, keys.join(", "), rank);
}

// The rows before (comparison "<") or from (">=") the row whose order keys are bound, on the
// first key alone as well, so that SQLite seeks on it.
QString keysCondition(const QStringList& keys, const char* comparison) {
    const QLatin1String tuple(comparison);
    const QString first =
        tuple.startsWith(QLatin1Char('<')) ? QStringLiteral("<=") : QStringLiteral(">=");
    return QStringLiteral("%1 %2 ? AND (%3) %4 (?, ?, ?)")
        .arg(keys.first(), first, keys.join(QStringLiteral(", ")), tuple);
}

// DESC applies only to the key it follows, so each key needs its own.
QString descending(const QStringList& keys) {
    QStringList order;
    for (const QString& key : keys)
        order << key + QStringLiteral(" DESC");
    return order.join(QStringLiteral(", "));
}

ClientStore::ChooserRows readChooserRows(QSqlQuery& query, int width) {
    ClientStore::ChooserRows rows;
    while (query.next()) {
        QVector<QVariant> row(width);
        for (int column = 0; column < width; ++column)
            row[column] = query.value(column);
        rows.append(std::move(row));
    }
    return rows;
}

// Takes the rank column, the one after the order keys, off the rows read into the stretch.
void takeRank(ClientStore::ChooserStretch& stretch) {
    for (QVector<QVariant>& row : stretch.from)
        stretch.rank = row.takeLast().toLongLong();
}
} // namespace

ClientStore::ChooserStretch ChooserSearch::around(qint32 kontakt, const QString& upperName,
                                                  int before, int from) {
    // An empty text is bound as text, not as Null (which no name is at or after).
    const QString name = upperName.isNull() ? QStringLiteral("") : upperName;
    ClientStore::ChooserStretch stretch;
    if (before <= 0)
        return readFrom(kontakt, name, from);
    QSqlQuery& query = prepared(aroundQuery_, [this] {
        // Two seeks on the index in one statement: backwards from the name, and on from it.
        const QStringList keys = orderKeys(db_);
        return QStringLiteral(
                   "SELECT * FROM (SELECT 0 AS side, b.* FROM (%1 WHERE Kontakt = ? AND %2 < ? "
                   "ORDER BY %3 LIMIT ?) b "
                   "UNION ALL SELECT 1 AS side, f.* FROM (%1 WHERE Kontakt = ? AND %2 >= ? "
                   "ORDER BY %4 LIMIT ?) f) s ORDER BY side, k1, k2, k3")
            .arg(chooserSelect(db_), keys.first(), descending(keys),
                 keys.join(QStringLiteral(", ")));
    });
    run(aroundQuery_, {kontakt, name, before, kontakt, name, from});
    while (query.next()) {
        QVector<QVariant> row(kChooserWidth);
        for (int column = 0; column < kChooserWidth; ++column)
            row[column] = query.value(column + 1);
        (query.value(0).toInt() == 0 ? stretch.before : stretch.from).append(std::move(row));
    }
    query.finish(); // no read stays open
    return stretch;
}

QString ChooserSearch::seekStatement(const Database& database) {
    const QStringList keys = orderKeys(database);
    return QStringLiteral("%1 WHERE Kontakt = ? AND %2 >= ? ORDER BY %3 LIMIT ?")
        .arg(chooserSelect(database, QStringLiteral("%1 >= ? AND %1 < ?").arg(keys.first())),
             keys.first(), keys.join(QStringLiteral(", ")));
}

namespace {
const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

bool isMarkLetter(QChar letter) {
    return letter >= QLatin1Char('A') && letter <= QLatin1Char('Z');
}
} // namespace

QMap<QString, qint64> ChooserSearch::countBetweenMarks(qint32 kontakt, const QString& prefix,
                                                       const QString& end, bool openEnd) {
    // The marks are the prefix and the prefix with each letter after it, up to `end`; they are
    // made by the statement from the alphabet bound once: a value bound for each would cost more
    // than the counting. Each count runs on the index from one mark to the next.
    const QString key = orderKeys(db_).first();
    QString statement =
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?), "
            "marks(mark) AS (SELECT ? || substr(?, i, 1) FROM n UNION ALL SELECT ? "
            "UNION ALL SELECT ?), "
            "bounds(lo, hi) AS (SELECT mark, LEAD(mark) OVER (ORDER BY %2) FROM marks) "
            "SELECT lo, (SELECT COUNT(*) FROM Klanten WHERE Kontakt = ? AND %1 >= lo AND %1 < hi) "
            "FROM bounds WHERE hi IS NOT NULL")
            .arg(key, db_.textByCharacterCode(QStringLiteral("mark")));
    QVariantList values{qint32(kAlphabet.size()), prefix, kAlphabet, prefix, end, kontakt};
    if (openEnd) {
        // The last mark bound as a value: PostgreSQL plans that open stretch on the index only
        // when it sees how few names lie past it.
        statement += QStringLiteral(" UNION ALL SELECT lo, (SELECT COUNT(*) FROM Klanten WHERE "
                                    "Kontakt = ? AND %1 >= ?) FROM bounds WHERE hi IS NULL")
                         .arg(key);
        values << kontakt << end;
    }
    QSqlQuery query = forwardQuery(db_, statement, values);
    QMap<QString, qint64> between; // in the order of the marks, as the database orders them
    while (query.next())
        between.insert(query.value(0).toString(), query.value(1).toLongLong());
    return between;
}

qint64 ChooserSearch::countList(qint32 kontakt) {
    // At the opening the marks are the letters ("A" ... "Z"): names before "A" fall to the
    // list's start, those after "Z" to "[". The two-letter marks of a letter ("VA" ... "VZ") are
    // counted when a search first needs them, a text of two letters or more: a few short counts
    // within that letter, where counting them all would hold up the opening.
    const QMap<QString, qint64> between =
        countBetweenMarks(kontakt, QStringLiteral(""), QStringLiteral("["), true);
    marks_.clear();
    marksRank_.clear();
    splitLetters_.clear();
    qint64 before = 0;
    for (auto mark = between.cbegin(); mark != between.cend(); ++mark) {
        marks_ << mark.key();
        marksRank_ << before;
        before += mark.value();
    }
    markedKontakt_ = kontakt;
    return before;
}

void ChooserSearch::splitLetter(qint32 kontakt, QChar letter) {
    const QString mark(letter);
    const auto at = std::lower_bound(marks_.begin(), marks_.end(), mark);
    if (at == marks_.end() || *at != mark)
        return;
    const int index = int(at - marks_.begin());
    const QMap<QString, qint64> between =
        countBetweenMarks(kontakt, mark, QString(QChar(letter.unicode() + 1)), false);
    QStringList marks;
    QVector<qint64> ranks;
    qint64 before = marksRank_.at(index);
    for (auto split = between.cbegin(); split != between.cend(); ++split) {
        marks << split.key();
        ranks << before;
        before += split.value();
    }
    // The letter's own mark is the first of them: it takes its place, the others follow it.
    marks_.remove(index);
    marksRank_.remove(index);
    for (int i = int(marks.size()) - 1; i >= 0; --i) {
        marks_.insert(index, marks.at(i));
        marksRank_.insert(index, ranks.at(i));
    }
    splitLetters_.insert(letter);
}

std::pair<QString, qint64> ChooserSearch::markBefore(qint32 kontakt, const QString& name) {
    if (kontakt != markedKontakt_ || marks_.isEmpty())
        return {QStringLiteral(""), 0};
    if (name.size() > 1 && isMarkLetter(name.at(0)) && !splitLetters_.contains(name.at(0)))
        splitLetter(kontakt, name.at(0));
    // The marks are plain letters: compared with a name as the database compares them.
    const int at = int(std::upper_bound(marks_.begin(), marks_.end(), name) - marks_.begin()) - 1;
    return {marks_.at(at), marksRank_.at(at)};
}

ClientStore::ChooserStretch ChooserSearch::readFrom(qint32 kontakt, const QString& name,
                                                    int limit) {
    QSqlQuery& query = prepared(fromQuery_, [this] { return seekStatement(db_); });
    const auto [mark, markRank] = markBefore(kontakt, name);
    run(fromQuery_, {kontakt, mark, name, kontakt, name, limit});
    ClientStore::ChooserStretch stretch;
    stretch.from = readChooserRows(query, kChooserWidth + 1);
    query.finish();
    takeRank(stretch);
    if (stretch.rank >= 0)
        stretch.rank += markRank;
    return stretch;
}

// The text is passed as a function so that it is built only when there is no prepared statement:
// at the first search, or after run has dropped a failed one.
QSqlQuery& ChooserSearch::prepared(std::optional<QSqlQuery>& query,
                                   const std::function<QString()>& statement) {
    if (!query) {
        query = db_.prepare(statement());
        query->setForwardOnly(true);
    }
    return *query;
}

// Takes the optional and not the query in it, so that it can drop the statement on failure.
// prepared must have filled it before, and the values must match the placeholders in number and
// order.
void ChooserSearch::run(std::optional<QSqlQuery>& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values.at(i));
    try {
        db_.exec(*query);
    } catch (const DbError&) {
        query.reset(); // prepared again at the next search (the connection may be new)
        throw;
    }
}

// The pages after and before a row name its first key alone as well: SQLite seeks on that
// term, where it would only filter on the row comparison.
ClientStore::ChooserRows ClientStore::chooserRowsAfter(qint32 kontakt, const QVariantList& keys,
                                                       int limit) const {
    const QStringList orderBy = orderKeys(db_);
    // The first key is bound twice, once for the seek and once in the row comparison, so `keys`
    // must hold exactly the three order keys. After SMITH, ANN, 7 the seek starts at the first
    // SMITH, and the comparison drops the rows up to and including number 7; SMITH, ANN, 8 may
    // follow.
    QSqlQuery query = forwardQuery(
        db_,
        QStringLiteral("%1 WHERE Kontakt = ? AND %2 >= ? AND (%3) > (?, ?, ?) ORDER BY %3 LIMIT ?")
            .arg(chooserSelect(db_), orderBy.first(), orderBy.join(QStringLiteral(", "))),
        QVariantList{kontakt, keys.value(0)} + keys + QVariantList{limit});
    return readChooserRows(query, kChooserWidth);
}

ClientStore::ChooserRows ClientStore::chooserRowsBefore(qint32 kontakt, const QVariantList& keys,
                                                        int limit) const {
    // Mirrors chooserRowsAfter with both comparisons turned round and the order descending, so
    // that LIMIT keeps the nearest rows. Before the tenth row, a limit of 2 gives the ninth and
    // then the eighth; a caller showing them in list order has to reverse them.
    const QStringList orderBy = orderKeys(db_);
    QSqlQuery query = forwardQuery(
        db_,
        QStringLiteral("%1 WHERE Kontakt = ? AND %2 <= ? AND (%3) < (?, ?, ?) ORDER BY %4 LIMIT ?")
            .arg(chooserSelect(db_), orderBy.first(), orderBy.join(QStringLiteral(", ")),
                 descending(orderBy)),
        QVariantList{kontakt, keys.value(0)} + keys + QVariantList{limit});
    return readChooserRows(query, kChooserWidth);
}

ClientStore::ChooserStretch
ClientStore::chooserRowsFromKeys(qint32 kontakt, const QVariantList& keys, int limit) const {
    const QStringList orderBy = orderKeys(db_);
    QSqlQuery query =
        forwardQuery(db_,
                     QStringLiteral("%1 WHERE Kontakt = ? AND %2 ORDER BY %3 LIMIT ?")
                         .arg(chooserSelect(db_, keysCondition(orderBy, "<")),
                              keysCondition(orderBy, ">="), orderBy.join(QStringLiteral(", "))),
                     QVariantList{kontakt, keys.value(0)} + keys +
                         QVariantList{kontakt, keys.value(0)} + keys + QVariantList{limit});
    ChooserStretch stretch;
    stretch.from = readChooserRows(query, kChooserWidth + 1);
    takeRank(stretch);
    return stretch;
}

std::optional<QVariantList> ClientStore::chooserKeysOf(qint32 kontakt, qint32 id) const {
    QSqlQuery query =
        forwardQuery(db_,
                     QStringLiteral("SELECT %1 FROM Klanten WHERE IDklant = ? AND Kontakt = ?")
                         .arg(orderKeys(db_).join(QStringLiteral(", "))),
                     {id, kontakt});
    if (!query.next())
        return std::nullopt;
    return QVariantList{query.value(0), query.value(1), query.value(2)};
}

std::optional<QVariantList> ClientStore::chooserKeysAtRank(qint32 kontakt, qint64 rank) const {
    const QString keys = orderKeys(db_).join(QStringLiteral(", "));
    QSqlQuery query = forwardQuery(
        db_,
        QStringLiteral("SELECT %1 FROM Klanten WHERE Kontakt = ? ORDER BY %1 LIMIT 1 OFFSET ?")
            .arg(keys),
        {kontakt, std::max<qint64>(0, rank)});
    if (!query.next())
        return std::nullopt;
    return QVariantList{query.value(0), query.value(1), query.value(2)};
}

QSqlQuery ClientStore::representatives() const {
    QSqlQuery query = db_.prepare(QStringLiteral(
        "SELECT Adres, Commisie, Gemeente, IDVT, Naam FROM Vertegenwoordiger ORDER BY Naam, IDVT"));
    db_.exec(query);
    return query;
}

std::optional<ClientRecord> ClientStore::read(qint32 id) const {
    return readRow(id, false);
}

std::optional<ClientAddressee> ClientStore::addressee(qint32 id) const {
    QSqlQuery q = db_.run(QStringLiteral("SELECT Naam, Voornaam, Adres, Postcode, Gemeente, "
                                         "Provincie, Land, Taal FROM Klanten WHERE IDklant = ?"),
                          {id});
    if (!q.next())
        return std::nullopt;
    // The members are filled by position, so the columns selected must stay in the order in which
    // ClientAddressee declares them.
    return ClientAddressee{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                           q.value(6).toString(), q.value(7).toString()};
}

// With lockRow the row is read under the database's row lock, which is of use only inside a
// transaction, as in save. Null texts come back empty and a Null number as 0, so a field saved
// empty compares equal when it is read again.
std::optional<ClientRecord> ClientStore::readRow(qint32 id, bool lockRow) const {
    QSqlQuery q = forwardQuery(
        db_,
        QStringLiteral("SELECT IDklant, Kontakt, klantnummer, Naam, Voornaam, Adres, Postcode, "
                       "Gemeente, Provincie, Land, Email, Prive, Telefoon, Fax, GSM, Taal, "
                       "GeboorteDatum, Intekening, BetaalKaart, KredietKaart, Bankrekening, "
                       "BankNaam, BankAdres, Opmerking, Reclamebord, Stuurkaart, Tussenpersoon, "
                       "geOpend FROM Klanten WHERE IDklant = ?") +
            (lockRow ? db_.lockRowsClause() : QString()),
        {id});
    if (!q.next())
        return std::nullopt;
    ClientRecord r;
    int c = 0;
    // Every read moves `c` on by one column, so the assignments below must keep the order of the
    // SELECT; a column added in one place only would shift all fields after it.
    auto text = [&q, &c] { return q.value(c++).toString(); };
    r.id = q.value(c++).toInt();
    r.kontakt = q.value(c++).toInt();
    r.klantnummer = text();
    r.naam = text();
    r.voornaam = text();
    r.adres = text();
    r.postcode = text();
    r.gemeente = text();
    r.provincie = text();
    r.land = text();
    r.email = text();
    r.prive = text();
    r.telefoon = text();
    r.fax = text();
    r.gsm = text();
    r.taal = text();
    r.geboorteDatum = Database::toDate(q.value(c++));
    r.intekening = Database::toDate(q.value(c++));
    r.betaalKaart = text();
    r.kredietKaart = text();
    r.bankrekening = text();
    r.bankNaam = text();
    r.bankAdres = text();
    r.opmerking = text();
    r.reclamebord = q.value(c++).toBool();
    r.stuurkaart = q.value(c++).toBool();
    r.tussenpersoon = q.value(c++).toInt();
    r.geOpend = q.value(c++).toBool();
    return r;
}

bool ClientStore::isOpenElsewhere(qint32 id) const {
    const QVariant open =
        db_.scalar(QStringLiteral("SELECT geOpend FROM Klanten WHERE IDklant = ?"), {id});
    return open.toBool();
}

QString ClientStore::taal(qint32 id) const {
    return db_.scalar(QStringLiteral("SELECT Taal FROM Klanten WHERE IDklant = ?"), {id})
        .toString();
}

void ClientStore::save(ClientRecord& record, bool isNew,
                       const std::optional<ClientRecord>& asRead) {
    if (isNew)
        insertNew(record);
    else if (record.kontakt == 0 && (!asRead || asRead->klantnummer.trimmed().isEmpty()))
        updateGivingNumber(record, asRead);
    else
        updateKeepingNumber(record, asRead);
}

void ClientStore::insertNew(ClientRecord& record) {
    const QVariantMap fields = boundFields(db_, record);
    QStringList names{QStringLiteral("IDklant"), QStringLiteral("klantnummer")};
    QStringList marks{nextIdExpression(Numbered::Klanten)};
    QVariantList values;
    if (record.kontakt == 0) {
        marks << clientNumberExpression(db_);
        values << clientNumberValues(clientNumberPrefix(record));
    } else {
        marks << QStringLiteral("NULL");
    }
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
        values << it.value();
    }
    const QString insert =
        QStringLiteral("INSERT INTO Klanten (%1) VALUES (%2) RETURNING IDklant, klantnummer")
            .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    Transaction transaction(db_);
    // Record number and client number are given by the insert itself, so the numbering lock is
    // held for that one statement and the commit.
    db_.keep(insert);
    lockForNumbering(db_, Numbered::Klanten);
    const QVariantList inserted = db_.runKept(insert, values);
    if (inserted.size() < 2)
        throw DbError(QStringLiteral("The client's insert handed back no row."));
    record.id = inserted[0].toInt();
    record.klantnummer = inserted[1].toString();
    LogChange(db_, record.id, kTable, false, false, QStringLiteral("A"));
    transaction.commit();
}

void ClientStore::updateKeepingNumber(ClientRecord& record,
                                      const std::optional<ClientRecord>& asRead) {
    Transaction transaction(db_);
    // No number is given: the row's lock is enough, taken after the table's lock for row changes
    // so that a desk giving a number never waits for this row while this desk waits for it.
    db_.lockForRowWrites(QStringLiteral("Klanten"));
    const ClientRecord now = rowAsRead(record.id, asRead);
    updateRow(db_, record.id, boundFields(db_, record));
    record.klantnummer = now.klantnummer;
    LogChange(db_, record.id, kTable, false, false, QStringLiteral("U"));
    transaction.commit();
}

void ClientStore::updateGivingNumber(ClientRecord& record,
                                     const std::optional<ClientRecord>& asRead) {
    Transaction transaction(db_);
    // The number is chosen and written under the lock new rows take, so no other workstation can
    // hand out the same one in between; taken before the row is, as by every other writer.
    lockForNumbering(db_, Numbered::Klanten);
    rowAsRead(record.id, asRead);
    QVariantList values;
    QStringList assignments;
    const QVariantMap fields = boundFields(db_, record);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        assignments << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    assignments << QStringLiteral("klantnummer = ") + clientNumberExpression(db_);
    values << clientNumberValues(clientNumberPrefix(record)) << record.id;
    QSqlQuery updated =
        db_.run(QStringLiteral("UPDATE Klanten SET %1 WHERE IDklant = ? RETURNING klantnummer")
                    .arg(assignments.join(QStringLiteral(", "))),
                values);
    if (!updated.next())
        throw ClientRemoved();
    record.klantnummer = updated.value(0).toString();
    updated.finish();
    LogChange(db_, record.id, kTable, false, false, QStringLiteral("U"));
    transaction.commit();
}

ClientRecord ClientStore::rowAsRead(qint32 id, const std::optional<ClientRecord>& asRead) const {
    const std::optional<ClientRecord> now = readRow(id, true);
    if (!now)
        throw ClientRemoved();
    if (!asRead || !sameStoredValues(*now, *asRead))
        throw ClientChanged();
    return *now;
}

void ClientStore::remove(qint32 id) {
    Transaction transaction(db_);
    // The client's portal codes go with the client; a refused delete keeps them too.
    db_.run(QStringLiteral("DELETE FROM PortalAccess WHERE IDklant = ?"), {id});
    QSqlQuery query = db_.run(QStringLiteral("DELETE FROM Klanten WHERE IDklant = ?"), {id});
    // A row that is already gone is no error: nothing is logged, but the deletion of its codes is
    // still committed.
    if (query.numRowsAffected() > 0)
        LogChange(db_, id, kTable, false, false, QStringLiteral("D"));
    transaction.commit();
}

QString ClientStore::transferToClients(qint32 id) {
    std::optional<ClientRecord> contact = read(id);
    Transaction transaction(db_);
    for (int pass = 0;; ++pass) {
        if (!contact)
            throw DbError(QCoreApplication::translate(
                "ClientStore", "The contact was removed at another workstation."));
        // Transferred at another workstation meanwhile: the client keeps the number it was given.
        if (contact->kontakt == 0 && !contact->klantnummer.trimmed().isEmpty())
            return contact->klantnummer;
        // The number's prefix comes from the names as read: the row is changed only while it
        // is as read, and read anew when another desk changed it in between.
        const QString update =
            QStringLiteral("UPDATE Klanten SET Kontakt = 0, klantnummer = %1 WHERE IDklant = ? "
                           "AND COALESCE(Naam, '') = ? AND COALESCE(Voornaam, '') = ? "
                           "AND Kontakt = ? AND COALESCE(klantnummer, '') = ? "
                           "RETURNING klantnummer")
                .arg(clientNumberExpression(db_));
        db_.keep(update);
        lockForNumbering(db_, Numbered::Klanten);
        QVariantList values = clientNumberValues(clientNumberPrefix(*contact));
        values << id << nonNull(contact->naam) << nonNull(contact->voornaam) << contact->kontakt
               << nonNull(contact->klantnummer);
        const QVariantList updated = db_.runKept(update, values);
        if (!updated.isEmpty()) {
            const QString number = updated[0].toString();
            LogChange(db_, id, kTable, false, false, QStringLiteral("U"));
            transaction.commit();
            return number;
        }
        if (pass >= 4)
            throw ClientChanged();
        contact = read(id);
    }
}

std::optional<ClientRecord> ClientStore::samePerson(const QString& naam, const QString& voornaam,
                                                    const QString& postcode,
                                                    qint32 exceptId) const {
    // Both sides go through the engine's own UPPER, so that they fold alike.
    const QVariant id =
        db_.scalar(QStringLiteral("SELECT MIN(IDklant) FROM Klanten WHERE IDklant <> ? "
                                  "AND UPPER(TRIM(COALESCE(Naam, ''))) = UPPER(?) "
                                  "AND UPPER(TRIM(COALESCE(Voornaam, ''))) = UPPER(?) "
                                  "AND UPPER(TRIM(COALESCE(Postcode, ''))) = UPPER(?)"),
                   {exceptId, naam.trimmed(), voornaam.trimmed(), postcode.trimmed()});
    if (id.isNull())
        return std::nullopt;
    return read(id.toInt());
}

QString ClientStore::nextClientNumber(const QString& prefix) const {
    return db_
        .scalar(QStringLiteral("SELECT ") + clientNumberExpression(db_), clientNumberValues(prefix))
        .toString();
}

} // namespace kdt
