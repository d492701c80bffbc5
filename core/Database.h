#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kdt {

enum class Engine { SQLite, PostgreSQL };

// A failed statement: carries the engine's own message, which the screens show to the user.
// When the connection itself is gone the message says so ("The database cannot be reached: ...")
// and connectionLost() is true: the handle opens it again at the next statement.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, bool connectionLost = false)
        : std::runtime_error(message.toStdString()), connectionLost_(connectionLost) {}
    QString message() const { return QString::fromStdString(what()); }
    bool connectionLost() const { return connectionLost_; }

private:
    bool connectionLost_ = false;
};

// What the "Database" setting names: a file path (SQLite) or
// postgresql://user@host:port/dbname (PostgreSQL; the password comes from libpq's ~/.pgpass or
// PGPASSWORD, never from the setting).
struct DatabaseTarget {
    Engine engine = Engine::SQLite;
    QString path;
    QString user;
    QString host;
    int port = 5432;
    QString databaseName;

    static bool parse(const QString& setting, DatabaseTarget* target, QString* error);
    QString describe() const;
};

// The program's database handle. Opened once; every store receives it by reference.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the database the setting names and checks that it is one of ours.
    bool open(const QString& setting, QString* error);
    // Opens without checking the contents (used by the tool that creates a database).
    bool openRaw(const DatabaseTarget& target, QString* error);
    void close();
    bool isOpen() const;

    Engine engine() const { return target_.engine; }
    // Whether the file lies on a network file system (NFS, SMB/CIFS and the like), judged by
    // the file system of its folder.
    static bool onNetworkFileSystem(const QString& path);
    const DatabaseTarget& target() const { return target_; }
    QSqlDatabase connection() const;
    int schemaVersion() const;

    // Prepared statements with bound values only; a failure throws DbError.
    QSqlQuery prepare(const QString& sql) const;
    void exec(QSqlQuery& query) const;
    QSqlQuery run(const QString& sql, const QVariantList& values = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;

    // Inside a Transaction: runs a statement that is prepared once and reused until the
    // transaction ends (a list of rows written together prepares each insert once). Outside one
    // it is prepared for this run only.
    void runPrepared(const QString& sql, const QVariantList& values);
    // Runs a statement the program sends again and again with other values (a numbered insert):
    // prepared once for as long as the connection lasts, so that a run is one exchange with the
    // server. Returns the first row it hands back (RETURNING), empty when none.
    QVariantList runKept(const QString& sql, const QVariantList& values);
    // Prepares the statement runKept will run, when it is not yet: a desk that goes on to take a
    // lock prepares first, and holds the lock for the run alone.
    void keep(const QString& sql);
    // Keeps other workstations from writing the table until the transaction ends (PostgreSQL
    // locks it, once per transaction; SQLite holds the file's write lock since BEGIN IMMEDIATE).
    // Readers go on. Call inside a Transaction; `table` comes from the program, never from input.
    void lockForWriting(const QString& table);
    // Keeps other workstations from numbering the table (adding rows, or handing out another
    // value that must be unique in it) until the transaction ends, while they go on changing
    // its rows: PostgreSQL's lock that excludes only itself and the write lock above (which
    // includes it); SQLite holds the file's write lock since BEGIN IMMEDIATE. Call inside a
    // Transaction; `table` comes from the program, never from input.
    void lockForNumbering(const QString& table);
    // Before a transaction locks rows of the table to change them: takes the table's lock for row
    // changes first (PostgreSQL), as the change itself would. A writer holding the table locked
    // is then waited for before any row is held, so it can never be waiting for one of ours
    // (a deadlock). Other writers of other rows go on. Call inside a Transaction.
    void lockForRowWrites(const QString& table);
    // The next record number of a table that this transaction holds locked: computed by
    // `highestPlusOne` the first time, then counted on, since no one else can add rows meanwhile.
    // Outside a transaction it is computed every time.
    qint32 nextNumber(const QString& table, const std::function<qint32()>& highestPlusOne);
    // A row numbered `id` was added to the table by a statement that numbered it itself: a count
    // of nextNumber already under way goes on after it.
    void numberTaken(const QString& table, qint32 id);
    // Runs `work` inside the outermost open transaction just before it commits, in the order
    // given (at once outside a transaction); a failure of it undoes the whole change. A table
    // locked there is locked last, by a desk that then waits for nothing else before it commits.
    void beforeCommit(std::function<void()> work);

    // Prepares the engine for the delivered script: PostgreSQL gets the collation "binary" (byte
    // order, SQLite's built-in BINARY), which the script names for a column searched by prefix
    // ranges. Nothing to do on SQLite.
    void installCollations() const;
    // Adds a column the engine computes from others of its row on every write. PostgreSQL
    // stores it; SQLite can add only one computed on reading to an existing table (an index on it
    // is stored all the same). `type` and `expression` come from the program, never typed text.
    void addGeneratedColumn(const QString& table, const QString& column, const QString& type,
                            const QString& expression) const;

    // Makes every write to the tables (a row added, changed or removed, on PostgreSQL a table
    // emptied as well) add one to `counterColumn` of `counterTable`, a table of one row, in the
    // same transaction as the write, whichever program or role writes. A reader that reads the
    // counter before the tables knows its copy of them is current while the counter stands.
    // SQLite counts each row; PostgreSQL counts once per transaction, at its first write
    // statement, taking the counter's row before the statement touches any row of its own (two
    // writers then queue at the counter, never holding rows the other one waits for). Names
    // come from the program, never typed text.
    void countWrites(const QStringList& tables, const QString& counterTable,
                     const QString& counterColumn) const;
    // Writes to the tables count no more (until countWrites is called again); the counter keeps
    // its value.
    void stopCountingWrites(const QStringList& tables, const QString& counterTable) const;

    // A text expression that sorts and compares by character code on every engine (SQLite does
    // so by itself; PostgreSQL would otherwise follow the database's language rules, which pass
    // over blanks and punctuation), so that lists come in the same order on both.
    QString textByCharacterCode(const QString& expression) const;

    // Appended to a SELECT of one row that the transaction goes on to change: PostgreSQL locks
    // the row until the end of the transaction; SQLite holds the whole database already.
    QString lockRowsClause() const;

    // Values written to and read from date and date-time columns, the same on both engines.
    QVariant dateValue(const QDate& date) const;
    QVariant dateTimeValue(const QDateTime& dateTime) const;
    static QDate toDate(const QVariant& value);
    static QDateTime toDateTime(const QVariant& value);

    // Undoes whatever transaction is still open (after a failure that escaped its screen).
    void rollbackAll();

    // How many statements have run on the connection so far.
    quint64 statementsRun() const { return statementsRun_; }

    // One action at the desk, while the guard lives: the first statement of the action that
    // finds the connection dead (a server restarted while the desk stood idle, a connection
    // closed under the program) is sent once more on a new connection, since nothing of the
    // action has reached the database then. Nothing else of the action is repeated: a dialog it
    // opened is not opened again. Later statements, and any inside a transaction, fail as ever.
    class ActionGuard {
    public:
        explicit ActionGuard(Database& database);
        ~ActionGuard();
        ActionGuard(const ActionGuard&) = delete;
        ActionGuard& operator=(const ActionGuard&) = delete;

    private:
        Database& db_;
    };

    // The program's own handle, set by start-up.
    static Database& current();
    static Database* currentOrNull();
    static void setCurrent(Database* database);

private:
    friend class Transaction;
    friend class ReadSnapshot;
    void beginTransaction();
    void beginReadSnapshot();
    void sendBegin();
    void commitTransaction();
    void rollbackTransaction();
    bool prepareConnection(QSqlDatabase& db, QString* error);
    bool chooseJournal(QString* error);
    // Opens a lost connection again before the next statement; never inside a transaction,
    // whose first part went with the old connection.
    void reconnectIfLost() const;
    [[noreturn]] void fail(const QSqlError& error) const;

    // What the outermost open transaction keeps until it ends.
    struct TransactionScope {
        QSet<QString> locked;
        QHash<QString, qint32> nextNumbers;
        std::vector<std::function<void()>> beforeCommit;
        std::map<QString, std::unique_ptr<QSqlQuery>> statements;
    };
    void endTransactionScope();
    void runBeforeCommit();

    QString connectionName_;
    DatabaseTarget target_;
    int transactionDepth_ = 0;
    bool rollbackOnly_ = false;
    std::unique_ptr<TransactionScope> scope_;
    // The statements runKept prepared on the connection, released with it.
    mutable std::map<QString, std::unique_ptr<QSqlQuery>> kept_;

    mutable bool lost_ = false;
    mutable quint64 statementsRun_ = 0;
    // The action under way (ActionGuard): its first statement may be sent again once.
    bool mayResendFirst() const;
    bool resendable(const QSqlError& error) const;
    void reconnectForStatement() const;
    int actionDepth_ = 0;
    quint64 actionStart_ = 0;
    mutable bool actionResent_ = false;
};

// All or nothing: the rows written while a Transaction lives are kept only when commit() is
// called; leaving the scope otherwise (an exception, an early return) rolls them back. Nested
// guards join the outer one. On SQLite the write lock is taken at the start, so reading the
// highest record number and inserting the next one cannot interleave with another workstation.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& database_;
    bool done_ = false;
};

// One read that sees a single moment of the database from its first statement to its last,
// while other workstations go on writing (PostgreSQL: a read-only transaction at repeatable read;
// SQLite: a read transaction, which holds its snapshot from the first read on). It must be the
// outermost: inside a Transaction it throws DbError. end() closes it; leaving the scope
// otherwise ends it all the same, and a statement that wrote inside it fails (PostgreSQL).
class ReadSnapshot {
public:
    explicit ReadSnapshot(Database& database);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;
    void end();

private:
    Database& database_;
    bool done_ = false;
};

} // namespace kdt
