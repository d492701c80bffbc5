#pragma once

#include "core/Database.h"
#include "core/GridQuery.h"

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace kdt {

// One row of Klanten as the client screen shows and writes it.
struct ClientRecord {
    qint32 id = 0;
    qint32 kontakt = 0; // 0 client, 1 contact
    QString klantnummer;
    QString naam;
    QString voornaam;
    QString adres;
    QString postcode;
    QString gemeente;
    QString provincie;
    QString land;
    QString email;
    QString prive;
    QString telefoon;
    QString fax;
    QString gsm;
    QString taal;
    QDate geboorteDatum;
    QDate intekening;
    QString betaalKaart;
    QString kredietKaart;
    QString bankrekening;
    QString bankNaam;
    QString bankAdres;
    QString opmerking;
    bool reclamebord = false;
    bool stuurkaart = false;
    qint32 tussenpersoon = 0; // IDVT of the representative, 0 for none
    bool geOpend = false;

    bool operator==(const ClientRecord&) const = default;
};

// A save of a client that another workstation deleted meanwhile: nothing was written.
class ClientRemoved : public DbError {
public:
    ClientRemoved();
};

// A save of a client that another workstation changed since it was read: nothing was written.
class ClientChanged : public DbError {
public:
    ClientChanged();
};
inline QString ClientChangedText() {
    return QCoreApplication::translate(
        "ClientStore", "The client was changed at another workstation meanwhile: nothing was "
                       "saved. It is shown again as it is now.");
}

// The SQL of the client records: the list of one database, reading and writing a row with its
// change message, deleting, turning a contact into a client, and client numbers.
// A client as a page or document addressed to them names them: name, address and language, no
// other column (no numbers, cards, bank or phone).
struct ClientAddressee {
    QString naam;
    QString voornaam;
    QString adres;
    QString postcode;
    QString gemeente;
    QString provincie;
    QString land;
    QString taal;
};

class ClientStore {
public:
    explicit ClientStore(Database& database) : db_(database) {}

    // The one order of clients and contacts on every screen: last name, then first name, both
    // without regard to case, then the record number.
    static QList<GridQuery::Key> clientOrder();
    // The subscription screen's grid: Naam, Voornaam, Land, klantnummer, IDklant of the rows of
    // the database (Kontakt value).
    static GridQuery clientListQuery(qint32 kontakt);
    // The chooser's grid: Naam, Voornaam, klantnummer, Gemeente, IDklant; its first order key is
    // the upper-case last name, on which the chooser positions.
    static GridQuery chooserQuery(qint32 kontakt);

    // Rows of the chooser's list (Kontakt value), each Naam, Voornaam, klantnummer, Gemeente,
    // IDklant and then its three order keys; every read is a seek on the index of the client
    // order.
    using ChooserRows = QVector<QVector<QVariant>>;
    struct ChooserStretch {
        ChooserRows before; // up to `before` rows whose upper-case last name is below the text
        ChooserRows from;   // up to `from` rows from the first at or after it
        // How many rows of the list come before the first of `from`, when it was counted (with
        // rows from; -1 otherwise).
        qint64 rank = -1;
    };
    // The rows after (or, nearest first, before) the row whose order keys are given.
    ChooserRows chooserRowsAfter(qint32 kontakt, const QVariantList& keys, int limit) const;
    ChooserRows chooserRowsBefore(qint32 kontakt, const QVariantList& keys, int limit) const;
    // Up to `limit` rows from the row whose order keys are given, that row included, with their
    // rank, in one statement.
    ChooserStretch chooserRowsFromKeys(qint32 kontakt, const QVariantList& keys, int limit) const;
    // The order keys of the client, when the list (Kontakt value) holds it.
    std::optional<QVariantList> chooserKeysOf(qint32 kontakt, qint32 id) const;
    // The order keys of the row with `rank` rows before it (the last row when the list is shorter
    // than that: none only for an empty list).
    std::optional<QVariantList> chooserKeysAtRank(qint32 kontakt, qint64 rank) const;

    // The client screen's way through the records: the IDklant of the rows of the database
    // (Kontakt value).
    static GridQuery clientIdQuery(qint32 kontakt);
    // The representatives (Vertegenwoordiger) in name order, run: Adres, Commisie, Gemeente,
    // IDVT, Naam.
    QSqlQuery representatives() const;
    std::optional<ClientRecord> read(qint32 id) const;
    std::optional<ClientAddressee> addressee(qint32 id) const;
    // Whether the row is being serviced at another workstation.
    bool isOpenElsewhere(qint32 id) const;
    // The client's Taal field (the language of the documents printed for it); "" when the field
    // is empty or the row is gone.
    QString taal(qint32 id) const;

    // Writes the record with its "A" (new) or "U" change message in one transaction. A new row
    // gets the next IDklant; a client (kontakt 0) without a number gets a new one. The record
    // comes back with its id and number. An existing row is written only while it is as
    // `asRead` (the row as the editor read it): under the row's lock it is read again and
    // compared (all but the geOpend mark). Throws ClientRemoved when it is gone, ClientChanged
    // when it differs.
    void save(ClientRecord& record, bool isNew, const std::optional<ClientRecord>& asRead = {});
    // Deletes the row with its portal access codes and writes its "D" change message; throws
    // DbError when the database refuses (data still connected to the client), leaving
    // everything as it was.
    void remove(qint32 id);
    // Turns the contact into a client with a fresh client number and writes its "U" change
    // message. Returns the number.
    QString transferToClients(qint32 id);

    // A row of Klanten (client or contact, other than `exceptId`) with the same last name, first
    // name and postcode, case and surrounding blanks ignored: the person may be in already.
    std::optional<ClientRecord> samePerson(const QString& naam, const QString& voornaam,
                                           const QString& postcode, qint32 exceptId = 0) const;

    // The next free client number under the prefix: the lowest n from 1 up whose
    // prefix + n (six digits) no row of Klanten holds, found with one query (the same rule the
    // saves give numbers by, in the statement that writes them).
    QString nextClientNumber(const QString& prefix) const;

private:
    std::optional<ClientRecord> readRow(qint32 id, bool lockRow) const;
    // The row under its lock, when it is as the editor read it; throws ClientRemoved or
    // ClientChanged otherwise.
    ClientRecord rowAsRead(qint32 id, const std::optional<ClientRecord>& asRead) const;
    void insertNew(ClientRecord& record);
    void updateKeepingNumber(ClientRecord& record, const std::optional<ClientRecord>& asRead);
    void updateGivingNumber(ClientRecord& record, const std::optional<ClientRecord>& asRead);
    Database& db_;
};

// The chooser's search: the rows around the first name at or after a text, two seeks on the index
// of the client order in one statement, prepared once and run again at every search.
class ChooserSearch {
public:
    explicit ChooserSearch(Database& database) : db_(database) {}
    // Up to `before` rows whose upper-case last name is below the upper-case text and up to
    // `from` rows from the first at or after it (an empty text: the list's first rows). Without
    // rows before, it is one seek, which counts the rows before the found one on the index too.
    ClientStore::ChooserStretch around(qint32 kontakt, const QString& upperName, int before,
                                       int from);
    // How many rows the list holds, counted with how many come before each mark ("A" ... "Z",
    // and "AA" ... "ZZ" within a letter once a search needs them): from then on a search counts
    // its rank from the mark at or before its text, a few names, where it would count every name
    // before it.
    qint64 countList(qint32 kontakt);
    // The statement of a search without rows before: Kontakt, the mark and the upper-case text
    // (for the count of the rows between), Kontakt, the upper-case text, the rows.
    static QString seekStatement(const Database& database);

private:
    ClientStore::ChooserStretch readFrom(qint32 kontakt, const QString& name, int limit);
    // The last mark at or before the name (the list's start without marks counted) and how many
    // rows come before it.
    std::pair<QString, qint64> markBefore(qint32 kontakt, const QString& name);
    // How many rows lie between each mark from `prefix` (the prefix, then the prefix with each
    // letter) and the next, the last up to `end`, and past `end` too when `openEnd`.
    QMap<QString, qint64> countBetweenMarks(qint32 kontakt, const QString& prefix,
                                            const QString& end, bool openEnd);
    // Puts the letter's two-letter marks in the place of its own mark.
    void splitLetter(qint32 kontakt, QChar letter);
    QSqlQuery& prepared(std::optional<QSqlQuery>& query, const std::function<QString()>& statement);
    void run(std::optional<QSqlQuery>& query, const QVariantList& values);

    Database& db_;
    std::optional<QSqlQuery> aroundQuery_;
    std::optional<QSqlQuery> fromQuery_;
    qint32 markedKontakt_ = -1;
    QStringList marks_;         // in order, the first "" (the list's start)
    QVector<qint64> marksRank_; // how many rows come before each mark
    QSet<QChar> splitLetters_;  // the letters whose two-letter marks are counted
};

} // namespace kdt
