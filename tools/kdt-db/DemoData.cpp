/*
 * Fills a newly created database with rows in two ways: a small demo set built row by row from a
 * fixed client list, and a large benchmark set that the engine generates from one recursive number
 * sequence. Both begin with the same housing and race sites, so that facilities 1 to 5 and races 1
 * to 8 exist before pigeons and results refer to them. Keys are chosen here, by counters or
 * sequence numbers, so the tables must not hold them yet. Most other values follow from a key by
 * modulo, which gives the same mix of cases on each run. Each fill is one transaction, committed
 * at its end.
 */
#include "tools/kdt-db/DemoData.h"

#include <QDate>
#include <QStringList>

namespace kdt {

namespace {

struct DemoClient {
    const char* naam;
    const char* voornaam;
    const char* adres;
    const char* postcode;
    const char* gemeente;
    const char* provincie;
    const char* land;
    const char* taal;
    const char* gsm;
    // 0 makes the row a full client with a number, subscriptions and pigeons; any other value
    // gives it a Klanten row and nothing more.
    int kontakt;
};

// The position decides the key: the first row becomes client 1. The twelve full clients come
// before the four rows with kontakt 1, so client ids 1 to 12 line up with the twelve country codes
// below.
const DemoClient kClients[] = {
    {"PEETERS", "Jan", "Kerkstraat 12", "2000", "Antwerpen", "Antwerpen", "Belgium", "NL",
     "0475 12 34 56", 0},
    {"JANSSENS", "Maria", "Stationsplein 4", "3000", "Leuven", "Vlaams-Brabant", "Belgium", "NL",
     "0476 22 10 01", 0},
    {"DUBOIS", "Pierre", "Rue de la Gare 8", "5000", "Namur", "Namur", "Belgium", "FR",
     "0477 30 40 50", 0},
    {"VAN DEN BERG", "Kees", "Dorpsstraat 33", "5611 AB", "Eindhoven", "Noord-Brabant",
     "Netherlands", "NL", "06 1234 5678", 0},
    {"SCHMIDT", "Klaus", "Hauptstrasse 101", "47051", "Duisburg", "Nordrhein-Westfalen", "Germany",
     "DE", "0171 555 1234", 0},
    {"WANG", "Li", "88 Renmin Road", "200001", "Shanghai", "Shanghai", "China", "EN",
     "+86 139 0000 1111", 0},
    {"NOWAK", "Piotr", "ul. Dluga 5", "00-950", "Warszawa", "Mazowieckie", "Poland", "EN",
     "+48 601 234 567", 0},
    {"MAES", "Ann", "Molenweg 7", "8000", "Brugge", "West-Vlaanderen", "Belgium", "NL",
     "0478 98 76 54", 0},
    {"SMITH", "Robert", "12 Loft Lane", "ST4 7AB", "Stoke-on-Trent", "Staffordshire",
     "United Kingdom", "EN", "07700 900123", 0},
    {"GARCIA", "Luis", "Calle Mayor 21", "28013", "Madrid", "Madrid", "Spain", "EN",
     "+34 612 345 678", 0},
    {"CLAES", "Dirk", "Hoogstraat 2", "9000", "Gent", "Oost-Vlaanderen", "Belgium", "NL",
     "0479 11 22 33", 0},
    {"MULLER", "Anna", "Bahnhofweg 9", "4051", "Basel", "Basel-Stadt", "Switzerland", "DE",
     "+41 79 123 45 67", 0},
    {"TANAKA", "Hiro", "3-1 Chiyoda", "100-0001", "Tokyo", "Tokyo", "Japan", "EN",
     "+81 90 1234 5678", 1},
    {"ROSSI", "Marco", "Via Roma 14", "00184", "Roma", "Lazio", "Italy", "EN", "+39 333 123 4567",
     1},
    {"LEFEVRE", "Sophie", "Avenue Louise 200", "1050", "Brussel", "Brussel", "Belgium", "FR",
     "0470 55 66 77", 1},
    {"OLIVEIRA", "Joao", "Rua Augusta 50", "1100-053", "Lisboa", "Lisboa", "Portugal", "EN",
     "+351 912 345 678", 1},
};

// Ring country per client, looked up by client id minus 1; it is not derived from the client's
// land.
const char* kCountryCodes[] = {"BE", "NL", "DE", "GB", "CN", "PL",
                               "BE", "BE", "GB", "ES", "BE", "CH"};

// Joins the initials of last and first name to a six-digit sequence number: PEETERS, Jan with
// sequence 1 gives PJ000001. Without a first name the first two letters of the last name stand in,
// so the prefix keeps its two letters.
QString clientNumber(const DemoClient& client, int sequence) {
    const QString last = QString::fromUtf8(client.naam).trimmed();
    const QString first = QString::fromUtf8(client.voornaam).trimmed();
    const QString prefix = first.isEmpty() ? last.left(2) : last.left(1) + first.left(1);
    return (prefix + QStringLiteral("%1").arg(sequence, 6, 10, QLatin1Char('0'))).toUpper();
}

// Facility keys run from 1 to 5. Both fills place pigeons with 1 + id % 4, which reaches 1 to 4
// and so leaves the fifth empty; a facility added or moved here must keep to that.
void addHousing(Database& db) {
    // The last facility houses no pigeon, so that it can be deleted.
    const QStringList rows{"LOFT A|YOUNG BIRDS|1", "LOFT A|QUARANTINE|0", "LOFT B|RACE TEAM|1",
                           "LOFT B|RESERVES|2", "LOFT C|SPARE|0"};
    int id = 1;
    for (const QString& row : rows) {
        // The parts are number, section and floor. Each row needs all three, as they are read
        // below without checking the count.
        const QStringList f = row.split('|');
        db.run(QStringLiteral(
                   "INSERT INTO Hok (IDHok, HokNummer, Afdeling, Verdieping) VALUES (?, ?, ?, ?)"),
               {id++, f[0], f[1], f[2]});
    }
}

// Site and race share a key, so race 3 is flown from site 3. The category i / 2 + 1 gives each of
// the four categories two neighbouring sites: sites 5 and 6 get category 3, which the demo results
// rely on for pigeons that fly one category.
void addRaceSites(Database& db) {
    const QStringList sites{"QUIEVRAIN", "NOYON", "ORLEANS", "CHATEAUROUX",
                            "LIMOGES",   "BRIVE", "PAU",     "BARCELONA"};
    for (int i = 0; i < sites.size(); ++i) {
        db.run(
            QStringLiteral("INSERT INTO Losplaats (IDLosplaats, Naam, Codering) VALUES (?, ?, ?)"),
            {i + 1, sites[i], i / 2 + 1});
        // Follows the insert of its site, to which IDLocation refers. The races are two weeks
        // apart: race 1 is on 2 May 2026 and race 8, 98 days later, on 8 August.
        db.run(QStringLiteral(
                   "INSERT INTO Wedstrijd (IDWedstrijd, IDLocation, Datum) VALUES (?, ?, ?)"),
               {i + 1, i + 1, db.dateValue(QDate(2026, 5, 2).addDays(14 * i))});
    }
}

// Hands the given id back, so that the caller can store it as Info in the ledger entry that
// belongs to the subscription. One reserve is recorded as soon as a pigeon was entered, none for a
// subscription still unused.
int addSubscription(Database& db, int id, int clientId, const QDateTime& when, int bought,
                    int entered, float price) {
    db.run(QStringLiteral(
               "INSERT INTO Inschrijving (IDInschrijving, IDklant, Datum, Duiven, "
               "Reserve, Prijs, Btw, DuivenIn, ReserveIn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {id, clientId, db.dateTimeValue(when), bought, entered == 0 ? 0 : 1, price, 21.0f,
            entered, 0});
    return id;
}

// Race categories as the dialogs keep them: KDT Choice alone, or one or more distances.
qint32 demoCategories(int pigeonId) {
    if (pigeonId % 5 == 0)
        return 128;
    // One of the bits 0 to 3, with bit 2 added when the id divides by 3. Pigeon 9 gets 2 | 4 = 6,
    // two distances; pigeon 6 gets 4 | 4 = 4, so the same bit twice is still one distance. The
    // value 128 is returned alone above and is not mixed with these.
    return (1 << (pigeonId % 4)) | (pigeonId % 3 == 0 ? 4 : 0);
}

// Writes one ledger line, not yet processed. For a subscription info holds the subscription's id;
// for a payment it is 0.
void addEntry(Database& db, int id, int clientId, const QDate& day, const QString& description,
              float debet, float credit, const QString& code, int info) {
    db.run(
        QStringLiteral("INSERT INTO RekeningCourant (IDrekening, IDklant, Datum, Omschrijving, "
                       "Debet, Credit, Code, Info, Verwerkt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, clientId, db.dateValue(day), description, debet, credit, code, info, false});
}

} // namespace

// Goes client by client: the client row, its subscriptions and ledger entries, then its pigeons,
// each with an owner row and race results. Rows are written parent first, so each key exists
// before another row names it.
void fillDemoData(Database& db) {
    Transaction transaction(db);
    addHousing(db);
    addRaceSites(db);
    const QDate today = QDate::currentDate();
    // These counters run on across all clients and are raised before use, so keys start at 1 and
    // do not restart with the next client.
    int clientId = 0;
    int subscriptionId = 0;
    int entryId = 0;
    int pigeonId = 0;
    int resultId = 0;
    // Counts apart from clientId, because rows with kontakt 1 take a client id but no client
    // number.
    int numberSequence = 0;
    for (const DemoClient& client : kClients) {
        ++clientId;
        const bool isClient = client.kontakt == 0;
        // A contact gets a typed NULL as klantnummer instead of an empty text. The mail name drops
        // spaces, so VAN DEN BERG becomes vandenberg. The birth day is clientId + 5, at most 21
        // for sixteen rows and valid in any month; from client 24 on it would pass 28, and client
        // 25 would ask for 30 February.
        db.run(QStringLiteral("INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam, Voornaam, "
                              "Adres, Postcode, "
                              "Gemeente, Provincie, Land, Email, GSM, Taal, GeboorteDatum, "
                              "Intekening, Reclamebord, "
                              "Stuurkaart, Tussenpersoon, geOpend) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {clientId, client.kontakt,
                isClient ? QVariant(clientNumber(client, ++numberSequence))
                         : QVariant(QMetaType::fromType<QString>()),
                QString::fromUtf8(client.naam), QString::fromUtf8(client.voornaam),
                QString::fromUtf8(client.adres), QString::fromUtf8(client.postcode),
                QString::fromUtf8(client.gemeente), QString::fromUtf8(client.provincie),
                QString::fromUtf8(client.land),
                QStringLiteral("%1.%2@example.org")
                    .arg(QString::fromUtf8(client.voornaam).toLower(),
                         QString::fromUtf8(client.naam).toLower().remove(' ')),
                QString::fromUtf8(client.gsm), QString::fromUtf8(client.taal),
                db.dateValue(QDate(1950 + clientId * 3, clientId % 12 + 1, clientId + 5)),
                db.dateValue(today.addDays(-30 * clientId)), clientId % 3 == 0, clientId % 2 == 0,
                1, false});
        // Contacts stop here, without subscription, ledger or pigeons.
        if (!isClient)
            continue;

        // Between 4 and 8 pigeons are bought.
        const int bought = 4 + clientId % 5;
        // Zero to two of the bought pigeons are still missing, so some subscriptions are full and
        // others not: client 3 enters 7 of 7, client 5 only 2 of 4. With at least 4 bought, the
        // count cannot drop below 2.
        const int entered = bought - clientId % 3;
        const float price = 25.0f;
        // Every fourth client paid nothing in advance. The amount is booked as credit on the
        // subscription's own ledger line.
        const float advance = clientId % 4 == 0 ? 0.0f : 50.0f;
        // The client id also serves as the minute of the time, which holds for ids up to 59.
        const int sold = addSubscription(
            db, ++subscriptionId, clientId,
            QDateTime(today.addDays(-60 + clientId), QTime(10, clientId)), bought, entered, price);
        addEntry(db, ++entryId, clientId, today.addDays(-60 + clientId),
                 QStringLiteral("PIGEON SUBSCRIPTION (%1)").arg(bought), bought * price, advance,
                 QStringLiteral("C001"), sold);
        // Odd clients pay the rest of this subscription: client 1 owes 5 * 25 = 125, paid 50 in
        // advance and now pays 75. Even clients keep a balance: client 2 still owes 150 - 50 =
        // 100.
        if (clientId % 2 == 1)
            addEntry(db, ++entryId, clientId, today.addDays(-20 + clientId),
                     QStringLiteral("PAYMENT"), 0.0f, bought * price - advance,
                     QStringLiteral("C002"), 0);
        // A second, still open subscription for every third client: room for new pigeons.
        if (clientId % 3 == 0) {
            // Three bought and none entered. The 3 also stands in the description and the amount
            // of the ledger line below, and the three must change together.
            const int open =
                addSubscription(db, ++subscriptionId, clientId,
                                QDateTime(today.addDays(-5), QTime(9, 30)), 3, 0, price);
            addEntry(db, ++entryId, clientId, today.addDays(-5),
                     QStringLiteral("PIGEON SUBSCRIPTION (3)"), 3 * price, 0.0f,
                     QStringLiteral("C001"), open);
        }

        // The modulo keeps the index inside the twelve codes.
        const QString country = QString::fromLatin1(kCountryCodes[(clientId - 1) % 12]);
        // Runs to entered, so that the number of pigeons written equals DuivenIn of the first
        // subscription.
        for (int p = 0; p < entered; ++p) {
            ++pigeonId;
            // Each client has a block of 1000 ring numbers: client 1 gets 1001000, 1001037 and so
            // on. Eight pigeons reach an offset of 7 * 37 = 259, so the blocks do not meet.
            const QString ring = QStringLiteral("%1").arg(1000000 + clientId * 1000 + p * 37, 7, 10,
                                                          QLatin1Char('0'));
            // The ring is stored alone and, as Ringcompleet, with country and year. ELCode is
            // eight hexadecimal digits, unique through the pigeon id: pigeon 1 gets 3A001EEF. The
            // first and then every third pigeon of a client has a name, and every eleventh pigeon
            // overall has status 2.
            db.run(
                QStringLiteral(
                    "INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, RingCode, "
                    "Ringcompleet, ELCode, Naam, "
                    "GeboorteDatum, IDGeslacht, IDKleur, IDstatus, IDHok, InzetWedstrijd, "
                    "ReserveDuif, Sinds, "
                    "LaatsteWijziging) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {pigeonId, clientId, country, QStringLiteral("26"), ring,
                 country + QStringLiteral("26-") + ring,
                 QStringLiteral("%1")
                     .arg(0x3A000000u + unsigned(pigeonId) * 7919u, 8, 16, QLatin1Char('0'))
                     .toUpper(),
                 p % 3 == 0 ? QStringLiteral("BLUE %1").arg(pigeonId) : QString(),
                 db.dateValue(QDate(2026, 1, 10).addDays(pigeonId)), 1 + pigeonId % 2,
                 1 + pigeonId % 10, pigeonId % 11 == 0 ? 2 : 1, 1 + pigeonId % 4,
                 demoCategories(pigeonId), false, db.dateValue(today.addDays(-50)),
                 db.dateValue(today.addDays(-50))});
            // Each pigeon gets one owner row, so its id can serve as the key here too. The client
            // must be the one in IDEigenaar above; Verkoop stays NULL.
            db.run(QStringLiteral("INSERT INTO Eigenaar (IDEigenaar, IDDuif, IDklant, Datum, "
                                  "Verkoop) VALUES (?, ?, ?, ?, ?)"),
                   {pigeonId, pigeonId, clientId, db.dateValue(today.addDays(-50)),
                    QVariant(QMetaType::fromType<QString>())});
            // Results in races of every category; not every pigeon flew every race, a few
            // flew none, and the first pigeon of a few clients flew only Fond races (5 and 6).
            // A pigeon not placed has place 0, one outside the KDT ranking KDT place 999999.
            if (pigeonId % 7 == 0)
                continue;
            // True for the first pigeon of clients 2, 6 and 10.
            const bool onlyFond = p == 0 && clientId % 4 == 2;
            for (int race = 1; race <= 8; ++race) {
                // Other pigeons miss each race where id plus race divides by 3: pigeon 1 skips
                // races 2, 5 and 8.
                if (onlyFond ? (race != 5 && race != 6) : (pigeonId + race) % 3 == 0)
                    continue;
                const bool placed = (pigeonId + race) % 11 != 0;
                // Places run from 1 to 400 and may repeat within a race; they are spread out, not
                // ranked.
                const int place = placed ? 1 + (pigeonId * 13 + race * 7) % 400 : 0;
                // Place 21 gives KDT place 1 + 21 / 3 = 8, and place 300 gives 101. An unplaced
                // pigeon, or one beyond place 300, gets 999999.
                const int kdtPlace = placed && place <= 300 ? 1 + place / 3 : 999999;
                // Points fall by one for every four places: place 21 earns 100 - 5 = 95, place 400
                // earns 0.
                db.run(QStringLiteral("INSERT INTO WedstrijdDetail (IDWedstrijdDetail, "
                                      "IDWedstrijd, IDDuif, Plaats, "
                                      "KDTPLaats, KDTPunten) VALUES (?, ?, ?, ?, ?, ?)"),
                       {++resultId, race, pigeonId, place, kdtPlace,
                        placed ? float(std::max(0, 100 - place / 4)) : 0.0f});
            }
        }
    }
    transaction.commit();
}

namespace {
// The numbers 1..N as a row source, written once for both engines.
const char* kSequence =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ";
// A six-digit, zero-padded text of an integer expression below one million.
QString padded6(const QString& expression) {
    // Adds a million and cuts off the leading 1: 42 becomes 1000042 and then 000042. From one
    // million on, the digits would start over.
    return QStringLiteral("substr(CAST(1000000 + %1 AS VARCHAR(10)), 2, 6)").arg(expression);
}
// Four letters picked by i, then N and i itself, which keeps the names unique: i = 1 gives HOMEN1.
// Each modulus equals the length of its letter string, so a change to one needs the other.
const char* kLastName =
    "(substr('ABCDEFGHIJKLMNOPRSTUVWZ', (i * 7) % 23 + 1, 1) || "
    "substr('AEIOUY', (i * 3) % 6 + 1, 1) || substr('NRSTLMKDV', (i * 5) % 9 + 1, 1) || "
    "substr('AEIOU', (i * 11) % 5 + 1, 1) || 'N' || CAST(i AS VARCHAR(10)))";
// Total number of races, including the eight from addRaceSites; the insert below therefore adds
// 792, with ids 9 to 800. It is also the number of results that go to pigeon 1.
constexpr int kBenchRaces = 800;
const char* kFirstName = "(substr('ABCDEFGHIJKLMNOPRSTUVWZ', (i * 13) % 23 + 1, 1) || 'arel')";
} // namespace

// Every generated insert starts with the sequence, whose limit is the first placeholder, so the
// row count comes first in each list of values.
void fillBenchData(Database& db, const BenchSizes& sizes) {
    // Owners are chosen with a modulo by this count, so zero would divide by zero and leave rows
    // without a client to belong to.
    const int clients = std::max(1, sizes.clients);
    const int pigeons = sizes.pigeons;
    Transaction transaction(db);
    addHousing(db);
    addRaceSites(db);
    const QString seq = QLatin1String(kSequence);
    // Every tenth row is a contact without a number; row 1 gets HN000001, built as clientNumber
    // does it. The space after each SQL modulo sign matters: % directly followed by a digit would
    // be taken by arg() as a place marker.
    db.run(
        seq + QStringLiteral(
                  "INSERT INTO Klanten (IDklant, Kontakt, klantnummer, Naam, Voornaam, Adres, "
                  "Postcode, Gemeente, "
                  "Land, Taal, Reclamebord, Stuurkaart, Tussenpersoon, geOpend) "
                  "SELECT i, CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, "
                  "CASE WHEN i % 10 = 0 THEN NULL ELSE substr(%1, 1, 1) || substr(%2, 1, 1) || %3 "
                  "END, "
                  "%1, %2, 'Kerkstraat ' || CAST(i % 200 AS VARCHAR(10)), CAST(1000 + i % 8000 AS "
                  "VARCHAR(10)), "
                  "'Gemeente ' || CAST(i % 500 AS VARCHAR(10)), 'Belgium', 'NL', ?, ?, 1, ? FROM n")
                  .arg(QLatin1String(kLastName), QLatin1String(kFirstName),
                       padded6(QStringLiteral("i"))),
        {clients, false, false, false});
    // The sequence yields its first row whatever the limit is, so a count of zero must skip the
    // statement; otherwise one row would still be written. The checks on the other sizes serve the
    // same end.
    if (pigeons > 0) {
        // Pigeons are dealt out to the clients in turn: with 20000 clients, pigeon 20001 belongs
        // to client 1 again. Pigeon 42 gets ring 9000042 and Ringcompleet BE26-9000042.
        // InzetWedstrijd runs from 1 to 15, so each mix of the four distance bits occurs and none
        // is empty.
        db.run(seq + QStringLiteral("INSERT INTO Duiven (IDDuif, IDEigenaar, Landcode, Jaar, "
                                    "RingCode, Ringcompleet, ELCode, "
                                    "IDGeslacht, IDKleur, IDstatus, IDHok, InzetWedstrijd, "
                                    "ReserveDuif, Sinds, LaatsteWijziging) "
                                    "SELECT i, (i - 1) % ? + 1, CASE i % 3 WHEN 0 THEN 'BE' WHEN 1 "
                                    "THEN 'NL' ELSE 'DE' END, "
                                    "'26', '9' || %1, CASE i % 3 WHEN 0 THEN 'BE' WHEN 1 THEN 'NL' "
                                    "ELSE 'DE' END || '26-9' || %1, "
                                    "CAST(10000000 + i AS VARCHAR(10)), 1 + i % 2, 1 + i % 10, 1, "
                                    "1 + i % 4, 1 + i % 15, ?, ?, ? "
                                    "FROM n")
                         .arg(padded6(QStringLiteral("i"))),
               {pigeons, clients, false, db.dateValue(QDate(2026, 3, 1)),
                db.dateValue(QDate(2026, 3, 1))});
        // The owner formula must stay the same as in the insert above, so that both tables name
        // the same client.
        db.run(seq + QStringLiteral("INSERT INTO Eigenaar (IDEigenaar, IDDuif, IDklant, Datum) "
                                    "SELECT i, i, (i - 1) % ? + 1, ? FROM n"),
               {pigeons, clients, db.dateValue(QDate(2026, 3, 1))});
    }
    // Five pigeons are entered out of 5 to 14 bought, so no subscription holds more than it paid
    // for.
    if (sizes.subscriptions > 0)
        db.run(seq + QStringLiteral(
                         "INSERT INTO Inschrijving (IDInschrijving, IDklant, Datum, Duiven, "
                         "Reserve, Prijs, "
                         "Btw, DuivenIn, ReserveIn) "
                         "SELECT i, (i - 1) % ? + 1, ?, 5 + i % 10, i % 3, 25, 21, 5, 0 FROM n"),
               {sizes.subscriptions, clients,
                db.dateTimeValue(QDateTime(QDate(2026, 2, 1), QTime(10, 0)))});
    // The first 1,000 entries belong to client 1, so one ledger is long.
    if (sizes.entries > 0)
        db.run(seq + QStringLiteral(
                         "INSERT INTO RekeningCourant (IDrekening, IDklant, Datum, Omschrijving, "
                         "Debet, Credit, Code, "
                         "Info, Verwerkt) "
                         "SELECT i, CASE WHEN i <= 1000 THEN 1 ELSE (i - 1) % ? + 1 END, ?, "
                         "CASE i % 2 WHEN 1 THEN 'PIGEON SUBSCRIPTION (5)' ELSE 'PAYMENT' END, "
                         "CASE i % 2 WHEN 1 THEN 125 ELSE 0 END, CASE i % 2 WHEN 1 THEN 25 ELSE "
                         "100 END, "
                         "CASE i % 2 WHEN 1 THEN 'C001' ELSE 'C002' END, 0, ? FROM n"),
               {sizes.entries, clients, db.dateValue(QDate(2026, 2, 1)), false});
    // 800 races, 200 of each category (race r flies from site (r - 1) % 8 + 1). Pigeon 1 flies
    // every race; the other results are spread over the other pigeons, each in races of its
    // own. Place 0 is a pigeon not placed, KDT place 999999 one outside the ranking.
    db.run(seq + QStringLiteral("INSERT INTO Wedstrijd (IDWedstrijd, IDLocation, Datum) "
                                "SELECT i + 8, (i + 7) % 8 + 1, ? FROM n"),
           {kBenchRaces - 8, db.dateValue(QDate(2026, 6, 1))});
    // After the first 800 rows the results go round pigeons 2 and up, and each full round shifts
    // the race by seven more. With 200000 pigeons, row 801 is pigeon 2 in race 2 and row 200800,
    // its next turn, is pigeon 2 in race 8. The lower bound of 1 on pigeons - 1 avoids a division
    // by zero when there is a single pigeon, which then gets every result.
    if (sizes.results > 0 && pigeons > 0)
        db.run(seq +
                   QStringLiteral(
                       "INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, IDDuif, "
                       "Plaats, KDTPLaats, KDTPunten) "
                       "SELECT i, CASE WHEN i <= ? THEN i ELSE ((i - ?) / ? * 7 + i) % ? + 1 END, "
                       "CASE WHEN i <= ? OR ? = 1 THEN 1 ELSE (i - ? - 1) % ? + 2 END, "
                       "i % 500, CASE WHEN i % 97 = 0 THEN 999999 ELSE 1 + i % 300 END, "
                       "(i % 1000) / 10.0 FROM n"),
               {sizes.results, kBenchRaces, kBenchRaces + 1, std::max(1, pigeons - 1), kBenchRaces,
                kBenchRaces, pigeons, kBenchRaces, std::max(1, pigeons - 1)});
    transaction.commit();
}

} // namespace kdt
