#include "core/Database.h"

#include "core/Schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>
#include <sys/vfs.h>

namespace kdt {

namespace {
// Not owned: whoever calls setCurrent keeps the object alive for as long as it is current.
Database* g_current = nullptr;
// Qt keeps connections in a registry by name, and adding a name again replaces the older
// connection. Counting up ("kdt-0", "kdt-1") gives each opening its own.
std::atomic<int> g_connectionCounter{0};

QString errorText(const QSqlError& error) {
    QString text = error.text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("Database", "Unknown database error")
                          : text;
}
} // namespace

// Anything without one of the two prefixes counts as a SQLite path, so a mistyped scheme is not
// reported here but by open(), as a file that does not exist.
bool DatabaseTarget::parse(const QString& setting, DatabaseTarget* target, QString* error) {
    const QString text = setting.trimmed();
    if (text.isEmpty()) {
        *error = QCoreApplication::translate("Database", "No database is set.");
        return false;
    }
    if (!text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        target->engine = Engine::SQLite;
        target->path = text;
        return true;
    }
    const QUrl url(text, QUrl::StrictMode);
    // The path keeps its leading slash: "/" has size 1 and names no database, while "/kdt" passes
    // and becomes "kdt" below.
    if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2) {
        *error = QCoreApplication::translate("Database",
                                             "The database address \"%1\" is not of the form "
                                             "postgresql://user@host:port/dbname.")
                     .arg(text);
        return false;
    }
    if (!url.password().isEmpty()) {
        *error = QCoreApplication::translate(
            "Database", "The database address must not hold a password; put it in "
                        "~/.pgpass or PGPASSWORD.");
        return false;
    }
    target->engine = Engine::PostgreSQL;
    target->user = url.userName();
    target->host = url.host();
    target->port = url.port(5432);
    target->databaseName = url.path().mid(1);
    return true;
}

QString DatabaseTarget::describe() const {
    if (engine == Engine::SQLite)
        return path;
    return QStringLiteral("postgresql://%1%2%3:%4/%5")
        .arg(user, user.isEmpty() ? QString() : QStringLiteral("@"), host)
        .arg(port)
        .arg(databaseName);
}

Database::~Database() {
    close();
}

bool Database::openRaw(const DatabaseTarget& target, QString* error) {
    close();
    target_ = target;
    connectionName_ = QStringLiteral("kdt-%1").arg(g_connectionCounter.fetch_add(1));
    const bool opened = [&] {
        const bool sqlite = target.engine == Engine::SQLite;
        QSqlDatabase db = QSqlDatabase::addDatabase(
            sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), connectionName_);
        if (sqlite) {
            db.setDatabaseName(target.path);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
        } else {
            db.setHostName(target.host);
            db.setPort(target.port);
            db.setUserName(target.user);
            db.setDatabaseName(target.databaseName);
            // The session's settings travel with the connection request: no round trip of
            // their own after it (notices below warnings stay out of the engine's messages).
            db.setConnectOptions(
                QStringLiteral("connect_timeout=10;options='-c client_min_messages=warning'"));
        }
        if (!db.open()) {
            *error = errorText(db.lastError());
            return false;
        }
        return prepareConnection(db, error);
    }();
    if (!opened)
        close();
    return opened;
}

bool Database::prepareConnection(QSqlDatabase& db, QString* error) {
    if (target_.engine == Engine::SQLite) {
        QSqlQuery setup(db);
        if (!setup.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
            *error = errorText(setup.lastError());
            return false;
        }
        // A SQLite built without foreign keys accepts the pragma and ignores it: the deletes of
        // rows still referred to would then go through unguarded.
        if (!(setup.exec(QStringLiteral("PRAGMA foreign_keys")) && setup.next() &&
              setup.value(0).toInt() == 1)) {
            *error = QCoreApplication::translate(
                "Database", "The database engine cannot guard the links between "
                            "records (foreign keys are not switched on).");
            return false;
        }
    }
    lost_ = false;
    return true;
}

bool Database::open(const QString& setting, QString* error) {
    DatabaseTarget target;
    if (!DatabaseTarget::parse(setting, &target, error))
        return false;
    if (target.engine == Engine::SQLite) {
        const QFileInfo info(target.path);
        if (!info.exists()) {
            *error = QCoreApplication::translate("Database", "The file does not exist.");
            return false;
        }
        if (!info.isFile() || !info.isReadable()) {
            *error = QCoreApplication::translate("Database", "The file cannot be read.");
            return false;
        }
    }
    if (!openRaw(target, error))
        return false;
    // The layout is read before anything is written: a database refused for its layout is left
    // exactly as it was (choosing the journal writes the file's header).
    const int version = schemaVersion();
    if (version <= 0) {
        *error = QCoreApplication::translate("Database",
                                             "This is not a database of the registration desk "
                                             "(an old or foreign file).");
        close();
        return false;
    }
    if (version < kSchemaVersion) {
        *error = QCoreApplication::translate(
                     "Database", "The database has layout version %1 and this release needs "
                                 "version %2. Upgrade it first with: kdt-db upgrade %3")
                     .arg(version)
                     .arg(kSchemaVersion)
                     .arg(target.describe());
        close();
        return false;
    }
    if (version > kSchemaVersion) {
        *error = QCoreApplication::translate(
                     "Database", "The database has layout version %1, newer than this release "
                                 "knows (version %2): use the programs of the release that ran "
                                 "kdt-db upgrade on it.")
                     .arg(version)
                     .arg(kSchemaVersion);
        close();
        return false;
    }
    if (target.engine == Engine::SQLite && !chooseJournal(error)) {
        close();
        return false;
    }
    return true;
}

// Asks about the folder that holds the file. If statfs fails, the file counts as local.
bool Database::onNetworkFileSystem(const QString& path) {
    // The magic numbers of statfs(2) for the file systems of other hosts.
    static const QSet<quint64> network{
        0x6969,     // NFS
        0x517B,     // SMB
        0xFF534D42, // CIFS
        0xFE534D42, // SMB2
        0x564C,     // NCP
        0x5346414F, // AFS
        0x6B414653, // kAFS
        0x73757245, // Coda
        0x01021997, // 9P
        0x00C36400, // Ceph
        0x0BD00BD0, // Lustre
        0x65735546, // FUSE (sshfs and other remote mounts)
    };
    struct statfs info {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::statfs(folder.constData(), &info) != 0)
        return false;
    // f_type may be signed, and its width differs between platforms. Narrowing to 32 bits first
    // prevents sign extension: a negative value for CIFS would otherwise become 0xFFFFFFFFFF534D42
    // and miss the 0xFF534D42 in the set.
    return network.contains(quint64(quint32(info.f_type)));
}

// Several programs of one desk write the file at once. With write-ahead logging a reader (a
// backup, a finder listing) never holds up a save, nor a save a reader; but its index lives in
// memory shared by the programs of one host, so a file on a network file system keeps the
// rollback journal. The mode is kept in the file: the first program to open it sets it.
bool Database::chooseJournal(QString* error) {
    const bool network = onNetworkFileSystem(target_.path);
    const QString wanted = network ? QStringLiteral("delete") : QStringLiteral("wal");
    QSqlQuery query(connection());
    // A file already in the mode is left alone: asking is a read, setting it takes the file's lock.
    if (query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next() &&
        query.value(0).toString().toLower() == wanted)
        return true;
    const bool set = query.exec(QStringLiteral("PRAGMA journal_mode = ") + wanted) &&
                     query.next() && query.value(0).toString().toLower() == wanted;
    if (set || !network)
        return true; // a file that cannot take the log (read-only) works on with its journal
    *error = QCoreApplication::translate(
        "Database", "The database lies on a network file system, where it needs its "
                    "rollback journal, but it is in write-ahead mode and another program "
                    "holds it open. Close the programs on it and start again.");
    return false;
}

void Database::close() {
    if (connectionName_.isEmpty())
        return;
    scope_.reset();
    kept_.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    transactionDepth_ = 0;
    rollbackOnly_ = false;
}

bool Database::isOpen() const {
    return !connectionName_.isEmpty() && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase Database::connection() const {
    return QSqlDatabase::database(connectionName_, false);
}

// Queries directly instead of through run(), so a missing table or a file that is no database
// gives -1 here and not a DbError.
int Database::schemaVersion() const {
    QSqlQuery query(connection());
    // A file that is not SQLite at all fails here too ("file is not a database").
    if (!query.exec(QStringLiteral("SELECT Version, Product FROM SchemaInfo WHERE IDSchema = 1")))
        return -1;
    if (!query.next() || query.value(1).toString() != QLatin1String("KDT"))
        return -1;
    return query.value(0).toInt();
}

namespace {
bool connectionGone(const QSqlDatabase& db, const QSqlError& error, Engine engine);
} // namespace

Database::ActionGuard::ActionGuard(Database& database) : db_(database) {
    if (db_.actionDepth_++ == 0) {
        db_.actionStart_ = db_.statementsRun_;
        db_.actionResent_ = false;
    }
}

Database::ActionGuard::~ActionGuard() {
    --db_.actionDepth_;
}

bool Database::mayResendFirst() const {
    return actionDepth_ > 0 && !actionResent_ && statementsRun_ == actionStart_ &&
           transactionDepth_ == 0;
}

// A statement that found the connection dead as the action's first: it is sent once more.
bool Database::resendable(const QSqlError& error) const {
    if (!mayResendFirst() || !connectionGone(connection(), error, target_.engine))
        return false;
    lost_ = true;
    actionResent_ = true;
    return true;
}

void Database::reconnectForStatement() const {
    if (!lost_ && !connectionName_.isEmpty() && !connection().isOpen() && mayResendFirst()) {
        // Closed under the program: the action's first statement opens it again.
        lost_ = true;
        actionResent_ = true;
    }
    reconnectIfLost();
}

QSqlQuery Database::prepare(const QString& sql) const {
    reconnectForStatement();
    QSqlQuery query(connection());
    if (!query.prepare(sql)) {
        if (!resendable(query.lastError()))
            fail(query.lastError());
        reconnectIfLost();
        query = QSqlQuery(connection());
        if (!query.prepare(sql))
            fail(query.lastError());
    }
    return query;
}

void Database::exec(QSqlQuery& query) const {
    if (!query.exec()) {
        if (!resendable(query.lastError()))
            fail(query.lastError());
        const QString sql = query.lastQuery();
        const QVariantList values = query.boundValues();
        reconnectIfLost();
        QSqlQuery again(connection());
        if (!again.prepare(sql))
            fail(again.lastError());
        for (int i = 0; i < values.size(); ++i)
            again.bindValue(i, values[i]);
        if (!again.exec())
            fail(again.lastError());
        query = std::move(again);
    }
    ++statementsRun_;
}

QSqlQuery Database::run(const QString& sql, const QVariantList& values) const {
    if (values.isEmpty()) {
        // Statements without values run directly: PostgreSQL cannot prepare DDL or LOCK.
        reconnectForStatement();
        QSqlQuery query(connection());
        if (!query.exec(sql)) {
            if (!resendable(query.lastError()))
                fail(query.lastError());
            reconnectIfLost();
            query = QSqlQuery(connection());
            if (!query.exec(sql))
                fail(query.lastError());
        }
        ++statementsRun_;
        return query;
    }
    QSqlQuery query = prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    exec(query);
    return query;
}

// No row gives an invalid QVariant, and a NULL column a null one; isNull() is true for both.
QVariant Database::scalar(const QString& sql, const QVariantList& values) const {
    QSqlQuery query = run(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

// Within a transaction a statement is prepared once for each SQL text and then only bound again,
// which saves the parsing when many rows are written. The text is the key, so values belong in the
// list and not in the text. Outside a transaction this is a plain run().
void Database::runPrepared(const QString& sql, const QVariantList& values) {
    if (!scope_) {
        run(sql, values);
        return;
    }
    std::unique_ptr<QSqlQuery>& statement = scope_->statements[sql];
    if (!statement)
        statement = std::make_unique<QSqlQuery>(prepare(sql));
    for (int i = 0; i < values.size(); ++i)
        statement->bindValue(i, values[i]);
    exec(*statement);
}

void Database::keep(const QString& sql) {
    if (kept_.count(sql) == 0) {
        QSqlQuery statement = prepare(sql); // may open a lost connection, dropping the others
        kept_[sql] = std::make_unique<QSqlQuery>(std::move(statement));
    }
}

QVariantList Database::runKept(const QString& sql, const QVariantList& values) {
    keep(sql);
    // Out of the list while it runs: a run that opens the connection anew drops the list.
    std::unique_ptr<QSqlQuery> statement = std::move(kept_[sql]);
    kept_.erase(sql);
    for (int i = 0; i < values.size(); ++i)
        statement->bindValue(i, values[i]);
    exec(*statement); // a failure leaves it out: prepared again at the next run
    QVariantList first;
    if (statement->isSelect() && statement->next())
        for (int column = 0; column < statement->record().count(); ++column)
            first << statement->value(column);
    statement->finish();
    kept_[sql] = std::move(statement);
    return first;
}

// On PostgreSQL this mode shuts out other writers of the table, and others asking for the same
// lock, while plain reads go on. SQLite needs nothing here, since BEGIN IMMEDIATE already holds
// its single write lock. The lock lasts until the transaction ends, so scope_ remembers it and
// asks once.
void Database::lockForWriting(const QString& table) {
    if (target_.engine != Engine::PostgreSQL)
        return;
    if (scope_ && scope_->locked.contains(table))
        return;
    run(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    if (scope_)
        scope_->locked.insert(table);
}

void Database::lockForNumbering(const QString& table) {
    if (target_.engine != Engine::PostgreSQL)
        return;
    const QString numbering = table + QStringLiteral(" numbering");
    if (scope_ && (scope_->locked.contains(table) || scope_->locked.contains(numbering)))
        return;
    run(QStringLiteral("LOCK TABLE %1 IN SHARE UPDATE EXCLUSIVE MODE").arg(table));
    if (scope_)
        scope_->locked.insert(numbering);
}

// Takes the lock that INSERT, UPDATE and DELETE take anyway, only earlier. Holders do not block
// each other, but they wait for a holder of lockForWriting.
void Database::lockForRowWrites(const QString& table) {
    if (target_.engine != Engine::PostgreSQL)
        return;
    // Kept under a key of its own, so that a later lockForWriting on the table still takes its
    // stronger lock; the stronger one, once held, covers this one.
    const QString rowWrites = table + QStringLiteral(" rows");
    if (scope_ && (scope_->locked.contains(table) || scope_->locked.contains(rowWrites)))
        return;
    run(QStringLiteral("LOCK TABLE %1 IN ROW EXCLUSIVE MODE").arg(table));
    if (scope_)
        scope_->locked.insert(rowWrites);
}

// Asks the database once per table and transaction and counts on from there: if the callback gives
// 42, this call returns 42 and stores 43 for the next. The count knows nothing of rows added by
// others or by statements that bypass it, so the table has to be locked against other writers
// beforehand.
qint32 Database::nextNumber(const QString& table, const std::function<qint32()>& highestPlusOne) {
    if (!scope_)
        return highestPlusOne();
    const auto known = scope_->nextNumbers.constFind(table);
    const qint32 next = known != scope_->nextNumbers.cend() ? *known : highestPlusOne();
    scope_->nextNumbers.insert(table, next + 1);
    return next;
}

void Database::numberTaken(const QString& table, qint32 id) {
    if (!scope_)
        return;
    const auto known = scope_->nextNumbers.find(table);
    if (known != scope_->nextNumbers.end() && *known <= id)
        *known = id + 1;
}

// Work handed over in a nested transaction waits for the outermost commit; without a transaction
// it runs at once.
void Database::beforeCommit(std::function<void()> work) {
    if (!scope_) {
        work();
        return;
    }
    scope_->beforeCommit.push_back(std::move(work));
}

void Database::runBeforeCommit() {
    try {
        // The work may itself call beforeCommit and so make the list grow and move. Hence the
        // index, the size read anew on each pass and the copy of the function; work added this way
        // runs in the same loop.
        for (std::size_t i = 0; scope_ && i < scope_->beforeCommit.size(); ++i) {
            const std::function<void()> work = scope_->beforeCommit[i];
            work();
        }
    } catch (...) {
        // Undoes all levels before the exception goes on; with the depth at 0, the Transaction
        // objects still on the stack then have nothing left to roll back.
        rollbackAll();
        throw;
    }
}

void Database::endTransactionScope() {
    // The statements are released after COMMIT or ROLLBACK, when the connection takes them.
    scope_.reset();
}

// BINARY is a collation built into SQLite. Creating one of that name from "C" lets the same
// COLLATE clause work on PostgreSQL, which folds an unquoted name to lower case.
void Database::installCollations() const {
    if (target_.engine == Engine::PostgreSQL)
        run(QStringLiteral("CREATE COLLATION IF NOT EXISTS \"binary\" FROM \"C\""));
}

// SQLite can add a generated column to an existing table only as VIRTUAL, hence the two keywords.
// The arguments go into the statement as they are, so they must be SQL and not user text.
void Database::addGeneratedColumn(const QString& table, const QString& column, const QString& type,
                                  const QString& expression) const {
    run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 GENERATED ALWAYS AS (%4) %5")
            .arg(table, column, type, expression,
                 target_.engine == Engine::PostgreSQL ? QStringLiteral("STORED")
                                                      : QStringLiteral("VIRTUAL")));
}

void Database::countWrites(const QStringList& tables, const QString& counterTable,
                           const QString& counterColumn) const {
    const QString count =
        QStringLiteral("UPDATE %1 SET %2 = %2 + 1").arg(counterTable, counterColumn);
    if (target_.engine == Engine::SQLite) {
        // SQLite's triggers run for each row; there is no statement trigger.
        for (const QString& table : tables)
            for (const char* event : {"INSERT", "UPDATE", "DELETE"})
                run(QStringLiteral("CREATE TRIGGER %1_%2_%3 AFTER %3 ON %1 BEGIN %4; END")
                        .arg(table, counterTable, QLatin1String(event), count));
        return;
    }
    // Once per transaction: a row changed again and again in one transaction leaves a version
    // per change that every further change walks past, so a program writing row by row would
    // slow down with every row. The mark is the transaction's own and goes with it (or with a
    // savepoint rolled back, together with the count it made).
    const QString function = counterTable + QStringLiteral("_Count");
    const QString mark =
        QStringLiteral("kdt.") + counterTable.toLower() + QStringLiteral("_counted");
    run(QStringLiteral(
            "CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF COALESCE(current_setting('%3', true), '') <> '1' THEN %2; "
            "PERFORM set_config('%3', '1', true); END IF; RETURN NULL; END $$")
            .arg(function, count, mark));
    for (const QString& table : tables)
        run(QStringLiteral("CREATE TRIGGER %1_%2 BEFORE INSERT OR UPDATE OR DELETE OR TRUNCATE ON "
                           "%1 FOR EACH STATEMENT EXECUTE FUNCTION %3()")
                .arg(table, counterTable, function));
}

void Database::stopCountingWrites(const QStringList& tables, const QString& counterTable) const {
    if (target_.engine == Engine::SQLite) {
        for (const QString& table : tables)
            for (const char* event : {"INSERT", "UPDATE", "DELETE"})
                run(QStringLiteral("DROP TRIGGER IF EXISTS %1_%2_%3")
                        .arg(table, counterTable, QLatin1String(event)));
        return;
    }
    for (const QString& table : tables)
        run(QStringLiteral("DROP TRIGGER IF EXISTS %1_%2 ON %1").arg(table, counterTable));
}

// PostgreSQL otherwise sorts by the database's locale, where "a" may come before "B"; under "C"
// the order is that of the bytes, with "B" first, as SQLite does by default.
QString Database::textByCharacterCode(const QString& expression) const {
    if (target_.engine == Engine::SQLite)
        return expression;
    return QLatin1Char('(') + expression + QStringLiteral(") COLLATE \"C\"");
}

QString Database::lockRowsClause() const {
    // The row's changes leave its record number as it is: other desks may go on adding rows
    // that refer to it (a subscription for the client being edited) without waiting.
    return target_.engine == Engine::PostgreSQL ? QStringLiteral(" FOR NO KEY UPDATE") : QString();
}

// An invalid date becomes a typed null, so the column gets NULL. For SQLite the date is text with
// the year first, which sorts and compares in date order.
QVariant Database::dateValue(const QDate& date) const {
    if (!date.isValid())
        return QVariant(QMetaType::fromType<QDate>());
    if (target_.engine == Engine::SQLite)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return date;
}

QVariant Database::dateTimeValue(const QDateTime& dateTime) const {
    if (!dateTime.isValid())
        return QVariant(QMetaType::fromType<QDateTime>());
    if (target_.engine == Engine::SQLite)
        return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return dateTime;
}

// Accepts what either driver returns. Of a text the first ten characters are tried, so "2026-12-16
// 09:30:00" gives its day; then the whole text as "16/12/2026". Anything else gives an invalid
// date.
QDate Database::toDate(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate();
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return date;
}

// Tries seconds, then minutes, then a bare date at the start of its day. "2026-12-16T02:00:00Z" is
// cut to "2026-12-16 02:00:00": the zone mark is dropped and the time is read as local.
QDateTime Database::toDateTime(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime();
    if (value.metaType() == QMetaType::fromType<QDate>())
        return value.toDate().startOfDay();
    QString text = value.toString().trimmed();
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    QDateTime dateTime =
        QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dateTime.isValid())
        dateTime = QDateTime::fromString(text.left(16), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!dateTime.isValid()) {
        const QDate date = toDate(value);
        if (date.isValid())
            dateTime = date.startOfDay();
    }
    return dateTime;
}

// Needs an earlier setCurrent; where there may be none yet, currentOrNull is the call to use.
Database& Database::current() {
    Q_ASSERT(g_current);
    return *g_current;
}

Database* Database::currentOrNull() {
    return g_current;
}

void Database::setCurrent(Database* database) {
    g_current = database;
}

void Database::beginTransaction() {
    if (transactionDepth_ > 0) {
        ++transactionDepth_;
        return;
    }
    rollbackOnly_ = false;
    try {
        sendBegin();
    } catch (const DbError& error) {
        // A connection that died while the desk stood idle (a server restart) is found here,
        // before anything of the change was sent: BEGIN once more, on a new connection.
        if (!error.connectionLost())
            throw;
        sendBegin();
    }
    transactionDepth_ = 1;
    scope_ = std::make_unique<TransactionScope>();
}

void Database::sendBegin() {
    reconnectIfLost();
    QSqlQuery query(connection());
    const QString begin = target_.engine == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                                           : QStringLiteral("BEGIN");
    if (!query.exec(begin))
        fail(query.lastError());
    ++statementsRun_;
}

void Database::beginReadSnapshot() {
    if (transactionDepth_ > 0)
        throw DbError(QStringLiteral("A read snapshot cannot start inside a transaction."));
    reconnectIfLost();
    rollbackOnly_ = false;
    QSqlQuery query(connection());
    const QString begin = target_.engine == Engine::SQLite
                              ? QStringLiteral("BEGIN DEFERRED")
                              : QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
    if (!query.exec(begin))
        fail(query.lastError());
    transactionDepth_ = 1;
    scope_ = std::make_unique<TransactionScope>();
}

// Ends every level at once. A commitTransaction by an outer level afterwards throws, and a
// rollbackTransaction does nothing.
void Database::rollbackAll() {
    if (transactionDepth_ <= 0)
        return;
    transactionDepth_ = 0;
    rollbackOnly_ = false;
    if (!lost_)
        QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
    endTransactionScope();
}

namespace {
// Whether a failure means the connection itself is gone rather than the statement refused:
// PostgreSQL's connection classes (08: connection exception, 57P01-57P03: the server shut down
// or not yet accepting), or a failure libpq made up itself without a server's code (the server
// went away mid-statement, or there is no connection at all).
// (SQLite's driver files every failed step, a busy database too, as a connection error: there
// only a closed handle counts.)
bool connectionGone(const QSqlDatabase& db, const QSqlError& error, Engine engine) {
    if (!db.isOpen())
        return true;
    if (engine != Engine::PostgreSQL)
        return false;
    const QString code = error.nativeErrorCode();
    // A duplicate key (23505) stays an error of the statement, while 08006, 57P01 or an empty code
    // marks the connection as gone.
    return error.type() == QSqlError::ConnectionError || code.isEmpty() ||
           code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P"));
}

QString unreachable(const QString& cause) {
    return QCoreApplication::translate("Database", "The database cannot be reached: %1").arg(cause);
}
} // namespace

void Database::fail(const QSqlError& error) const {
    if (connectionGone(connection(), error, target_.engine)) {
        lost_ = true;
        // The server undoes an open transaction whose connection goes.
        const QString undone =
            transactionDepth_ > 0
                ? QLatin1Char(' ') +
                      QCoreApplication::translate("Database",
                                                  "The change was undone: nothing of it was kept.")
                : QString();
        throw DbError(unreachable(errorText(error)) + undone, true);
    }
    throw DbError(errorText(error));
}

void Database::reconnectIfLost() const {
    if (connectionName_.isEmpty())
        throw DbError(unreachable(QStringLiteral("the database is not open.")), true);
    if (!lost_) {
        if (connection().isOpen())
            return;
        // Closed under the program: say so now, open it again at the next action.
        lost_ = true;
        throw DbError(unreachable(QStringLiteral("the connection was closed.")), true);
    }
    if (transactionDepth_ > 0)
        throw DbError(unreachable(QStringLiteral("the connection was lost during the change; "
                                                 "nothing of it was kept.")),
                      true);
    kept_.clear(); // prepared on the connection that went
    QSqlDatabase db = connection();
    db.close();
    QString error;
    if (!db.open())
        throw DbError(unreachable(errorText(db.lastError())), true);
    if (!const_cast<Database*>(this)->prepareConnection(db, &error))
        throw DbError(unreachable(error), true);
}

void Database::commitTransaction() {
    // Rolled back already by rollbackAll(): nothing of the change is there to keep.
    if (transactionDepth_ <= 0)
        throw DbError(QCoreApplication::translate(
            "Database", "The change was undone because a part of it failed."));
    // The depth is still 1 while the work runs, so a transaction opened inside it goes to 2 and
    // back and commits nothing by itself. If one is rolled back there, rollbackOnly_ is set and
    // caught below.
    if (transactionDepth_ == 1 && !rollbackOnly_)
        runBeforeCommit(); // still inside the transaction: the work joins it
    if (--transactionDepth_ > 0)
        return;
    if (rollbackOnly_) {
        QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
        endTransactionScope();
        rollbackOnly_ = false;
        throw DbError(QCoreApplication::translate(
            "Database", "The change was undone because a part of it failed."));
    }
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("COMMIT"))) {
        // Taken before the rollback; fail() comes last because it throws, and the scope must have
        // ended by then.
        const QSqlError error = query.lastError();
        QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
        endTransactionScope();
        fail(error);
    }
    endTransactionScope();
}

void Database::rollbackTransaction() {
    if (transactionDepth_ <= 0)
        return;
    if (--transactionDepth_ > 0) {
        // An inner level cannot be undone alone, so it condemns the whole: at depth 2 nothing is
        // sent, and the outer commit then rolls back and throws.
        rollbackOnly_ = true;
        return;
    }
    rollbackOnly_ = false;
    QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
    endTransactionScope();
}

// If BEGIN throws, the object was never constructed and its destructor does not run, so the depth
// stays balanced.
Transaction::Transaction(Database& database) : database_(database) {
    database_.beginTransaction();
}

Transaction::~Transaction() {
    if (!done_)
        database_.rollbackTransaction();
}

void Transaction::commit() {
    // Set first, because commitTransaction gives up its level even when it throws. Otherwise the
    // destructor would roll back once more and hit an outer transaction.
    done_ = true;
    database_.commitTransaction();
}

ReadSnapshot::ReadSnapshot(Database& database) : database_(database) {
    database_.beginReadSnapshot();
}

ReadSnapshot::~ReadSnapshot() {
    if (!done_)
        database_.rollbackTransaction();
}

void ReadSnapshot::end() {
    done_ = true;
    database_.commitTransaction();
}

} // namespace kdt
