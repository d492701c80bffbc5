#pragma once

#include "core/Database.h"
#include "pigeons/store/CurrentPigeonsStore.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace kdt::portal {

// Statements prepared once on the database's connection and run again with new values: a page
// asked for by a crowd costs the engine an execution only, not a preparation each time. A kept
// statement that no longer runs (the connection was opened again meanwhile) is prepared anew.
class KeptStatements {
public:
    explicit KeptStatements(Database& database) : db_(database) {}

    // The rows of a run, read forward; released when this goes (no read is left open, so an
    // SQLite reader holds back no writer and the next run sees what was stored meanwhile).
    class Rows {
    public:
        explicit Rows(QSqlQuery& query) : query_(query) {}
        ~Rows() { query_.finish(); }
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;
        bool next() { return query_.next(); }
        QVariant value(int column) const { return query_.value(column); }

    private:
        QSqlQuery& query_;
    };

    Rows run(const QString& sql, const QVariantList& values);

private:
    Database& db_;
    // Each statement in a place of its own: the rows of one run stay valid while another runs.
    std::map<QString, std::unique_ptr<QSqlQuery>> kept_;
};

struct FancierRow {
    QString name; // last name and first name
    QString taal;
    bool operator==(const FancierRow&) const = default;
};

// A pigeon of the fancier's pages with its results per category (an empty category: not
// flown). Sex, colour, housing and status may be not given (empty).
struct PortalPigeon {
    qint32 id = 0;
    QString landcode;
    QString jaar;
    QString ringCode;
    QString naam;
    QString geslacht;
    QString kleur;
    QString hokNummer;
    QString afdeling;
    QString status;
    QString geboorteDatum; // as the receipt prints it, DD/MM/YYYY; empty when none
    QDate sinds;
    qint32 inzetWedstrijd = 0;
    std::optional<qint32> subscriptionId; // the subscription it was entered on, when known
    PigeonResults results;
    bool operator==(const PortalPigeon&) const = default;
};

// The pigeons page's rows: the fancier (none when the client is gone), the race tables' count of
// writes read with them, and the pigeons.
struct PigeonsPageRows {
    std::optional<FancierRow> fancier;
    qint64 changes = 0;
    QList<PortalPigeon> pigeons;
};

struct LedgerRow {
    QDate date;
    QString code;
    QString description;
    double debit = 0;
    double credit = 0;
};

struct LedgerSums {
    int entries = 0;
    double debit = 0;
    double credit = 0;
};

// The portal's reads, each limited to one client and each one statement kept prepared. Every
// list of pigeons holds the pigeons whose sex, colour, housing or status is not given; a pigeon
// that names a row that does not exist stays out.
class PortalStore {
public:
    explicit PortalStore(Database& database) : db_(database), statements_(database) {}

    std::optional<FancierRow> fancier(qint32 clientId);
    // The race tables' count of writes, as RaceResultsStore::changes() reads it.
    qint64 raceChanges();
    // The pigeons in the desk's order (country, ring code), with their results.
    QList<PortalPigeon> pigeons(qint32 clientId);
    // What the pigeons page shows, in one statement while nothing was stored in the race tables
    // since this connection last added the fancier's results up: the fancier, and their pigeons
    // with band, sex, colour, housing, status and results (nothing else of PortalPigeon).
    PigeonsPageRows pigeonsPage(qint32 clientId);
    // The same pigeons without their results, as a receipt lists them.
    QList<PortalPigeon> receiptPigeons(qint32 clientId);
    LedgerSums ledgerSums(qint32 clientId);
    // Entries newest first, `count` of them from `offset`.
    QList<LedgerRow> ledgerRows(qint32 clientId, int offset, int count);

private:
    // A fancier's pigeons with their results, drawn in one read of one moment.
    QList<PortalPigeon> pigeonsWithResults(qint32 clientId);
    // Gives each pigeon its results kept at `changes`; false when some pigeon has none kept (or
    // the count moved on since).
    bool fillKeptResults(qint32 clientId, qint64 changes, QList<PortalPigeon>& pigeons);
    void keepResults(qint32 clientId, qint64 changes, const QList<PortalPigeon>& added);

    Database& db_;
    KeptStatements statements_;
    // The results of a fancier's pigeons as last added up on this connection, with the race
    // tables' count of writes they were added up at: used while the count stands, so a page
    // adds them up again only after something was stored in the race tables.
    struct KeptResults {
        qint64 changes = 0;
        QHash<qint32, PigeonResults> byPigeon; // every pigeon the fancier had then
    };
    QHash<qint32, KeptResults> results_;
};

} // namespace kdt::portal
