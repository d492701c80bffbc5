// The data of the band-entry program: new pigeons from the band-number grid, the duplicate
// check, the fancier's address, and the linking of electronic rings to stored pigeons.
#include "tests/subscribing/BandFixture.h"

#include <QProcess>
#include <QSemaphore>
#include <QThread>

using namespace kdt;
using test::BandFixture;
using test::kNull;

namespace {

// Builds a grid row as the window fills it: "BE", "04", "123" gives the full number "BE-04-123",
// and a row without a band number has no full number either.
RingRow row(const QString& fed, const QString& year, const QString& band) {
    return {fed, year, band, band.isEmpty() ? QString() : fed + "-" + year + "-" + band};
}

} // namespace

// Each test builds its own fixture, so numbering and counts start from a known state and fixed
// numbers can be expected. Results of a save are read back with plain SQL, not through BandStore,
// so that a mistake in the store cannot hide itself.
class TestBandStore : public QObject {
    Q_OBJECT
private slots:
    // Rows 2 and 4 of a grid hold a band number, rows 1 and 3 do not: two pigeons with the next
    // consecutive numbers, two ownership rows, blank cells as a single space, no change message.
    void rowsWithABandNumberBecomePigeons_data() { test::addEngineRows(); }
    // Four rows go in, and only the second and fourth may come out as pigeons; the returned
    // numbers must follow the order of the grid.
    void rowsWithABandNumberBecomePigeons() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        const qint32 other = f.addClient("MAES", "Ann");
        // Earlier pigeons and ownership rows: the numbering goes on after the highest.
        const qint32 earlier = f.addPigeon(other, "NL", "03", "5");
        // Ownership number 4 is set by hand, so the highest ownership number differs from the
        // highest pigeon number. The new ownership rows must then get 5 and 6, counted separately
        // from the pigeons.
        f.db().run("INSERT INTO Eigenaar (IDEigenaar, IDDuif, IDklant) VALUES (4, ?, ?)",
                   {earlier, other});

        // The date is taken before and after the save, because a run across midnight may store
        // either day.
        const QDate before = QDate::currentDate();
        BandStore store(f.db());
        // The third row has only spaces as band number and must be skipped although its full
        // number is filled in. The fourth lacks country and year but has a band number, so it is
        // stored.
        const QList<qint32> ids = store.saveRingNumbers(client, {row("BE", "04", ""),
                                                                 row("BE", "04", "123"),
                                                                 {"BE", "04", "  ", "BE-04-"},
                                                                 {"   ", "", "124", "   --124"}});
        const QDate after = QDate::currentDate();
        QCOMPARE(ids, QList<qint32>({earlier + 1, earlier + 2}));

        QSqlQuery pigeons = f.db().run(
            "SELECT IDDuif, Landcode, Jaar, RingCode, Ringcompleet, IDEigenaar, IDGeslacht, "
            "Sinds, LaatsteWijziging, ELCode FROM Duiven WHERE IDDuif > ? ORDER BY IDDuif",
            {earlier});
        // The country of three spaces and the empty year both come back as one space, while the
        // full number keeps its three leading spaces exactly as the grid gave it.
        const QList<QStringList> expected{{"BE", "04", "123", "BE-04-123"},
                                          {" ", " ", "124", "   --124"}};
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(pigeons.next());
            QCOMPARE(pigeons.value(0).toInt(), ids[i]);
            for (int c = 0; c < 4; ++c)
                QCOMPARE(pigeons.value(1 + c).toString(), expected[i][c]);
            QCOMPARE(pigeons.value(5).toInt(), client);
            // Sex 3 is "Unknown" in the list that choiceListsByName checks.
            QCOMPARE(pigeons.value(6).toInt(), 3);
            // Columns 7 and 8 are Sinds and LaatsteWijziging; both must hold the day of the save.
            for (int c : {7, 8}) {
                const QDate date = Database::toDate(pigeons.value(c));
                QVERIFY2(date >= before && date <= after, qPrintable(date.toString()));
            }
            // toString() gives an empty text for Null as well as for '', so either passes here,
            // but a single space would not.
            QCOMPARE(pigeons.value(9).toString(), QString());
        }
        QVERIFY(!pigeons.next());

        // The condition leaves out the ownership row 4 entered above.
        QSqlQuery owners = f.db().run("SELECT IDEigenaar, IDDuif, IDklant, Datum, Verkoop FROM "
                                      "Eigenaar WHERE IDEigenaar > 4 ORDER BY IDEigenaar");
        for (int i = 0; i < 2; ++i) {
            QVERIFY(owners.next());
            QCOMPARE(owners.value(0).toInt(), 5 + i);
            QCOMPARE(owners.value(1).toInt(), ids[i]);
            QCOMPARE(owners.value(2).toInt(), client);
            const QDate date = Database::toDate(owners.value(3));
            QVERIFY(date >= before && date <= after);
            // A new ownership row has no sale date or mark yet: Verkoop stays Null.
            QVERIFY(owners.value(4).isNull());
        }
        QVERIFY(!owners.next());
        QCOMPARE(f.count("SELECT COUNT(*) FROM InternetMessage"), 0);
    }

    void gridWithoutBandNumbersStoresNothing_data() { test::addEngineRows(); }
    void gridWithoutBandNumbersStoresNothing() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        BandStore store(f.db());
        // The first row has country and year but no band number, the second has nothing at all;
        // neither may leave a pigeon or an ownership row.
        QVERIFY(store.saveRingNumbers(client, {row("BE", "04", ""), row("", "", "")}).isEmpty());
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven"), 0);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Eigenaar"), 0);
    }

    // The third of four rows is refused by the database: the engine's message comes back and
    // none of the four is kept, and the next save works as usual.
    void failureMidSaveStoresNothing_data() { test::addEngineRows(); }
    void failureMidSaveStoresNothing() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        // The index makes the engine itself refuse a second equal full number, which gives a real
        // database error in the middle of a save.
        f.db().run("CREATE UNIQUE INDEX Test_Ringcompleet ON Duiven (Ringcompleet)");
        f.addPigeon(client, "BE", "04", "125");
        // addPigeon wrote "BE04-125", which would not collide with the grid's "BE-04-125". The
        // only pigeon in the table is brought into the grid's form so that the third row below is
        // refused.
        f.db().run("UPDATE Duiven SET Ringcompleet = 'BE-04-125'");
        BandStore store(f.db());
        try {
            store.saveRingNumbers(client, {row("BE", "04", "123"), row("BE", "04", "124"),
                                           row("BE", "04", "125"), row("BE", "04", "126")});
            QFAIL("the save was not refused");
        } catch (const DbError& e) {
            // The engines word their message differently, but each names the unique constraint;
            // SQLite writes the word in capitals, hence the comparison without case.
            QVERIFY2(e.message().contains("unique", Qt::CaseInsensitive), qPrintable(e.message()));
        }
        // The one pigeon left is the one entered beforehand: the first two rows, already accepted
        // when the third failed, were rolled back together with their ownership rows.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven"), 1);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Eigenaar"), 0);

        // The rolled-back save used up no numbers: pigeon 1 is the one entered beforehand, so the
        // next save gets 2 and 3. It also shows that no transaction was left open by the failure.
        QCOMPARE(store.saveRingNumbers(client, {row("BE", "04", "123"), row("BE", "04", "124")}),
                 QList<qint32>({2, 3}));
        QCOMPARE(f.count("SELECT COUNT(*) FROM Eigenaar"), 2);
    }

    // Three desks save grids at the same moment: every pigeon and ownership row has its own
    // number, and each grid's rows are numbered in one consecutive run.
    void desksSavingAtOnceNeverShareANumber_data() { test::addEngineRows(); }
    // Separate processes are used, each with its own connection, so the numbering has to be
    // guarded in the database and not by anything shared inside one program.
    void desksSavingAtOnceNeverShareANumber() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const int desks = 3;
        const int saves = 25;
        const int rowsEach = 3;
        QList<qint32> clients;
        for (int d = 0; d < desks; ++d)
            clients << f.addClient(QStringLiteral("DESK%1").arg(d), "Jan");
        // The worker program must be built into the same directory as this test.
        const QString worker = QCoreApplication::applicationDirPath() + "/kdt_band_worker";
        QList<QProcess*> processes;
        // All workers are started before the first wait, otherwise they would run one after
        // another and never compete for a number.
        for (int d = 0; d < desks; ++d) {
            auto* process = new QProcess(this);
            // These four arguments follow the order the worker reads them in: database, number of
            // saves, desk, client. With any other count it exits with 2.
            process->start(worker, {f.temp().setting(), QString::number(saves), QString::number(d),
                                    QString::number(clients[d])});
            processes << process;
        }
        for (QProcess* process : processes) {
            QVERIFY(process->waitForFinished(120000));
            QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                     process->readAllStandardError().constData());
        }
        // 3 desks * 25 saves * 3 rows = 225 pigeons. As many different numbers as the highest
        // number means that numbering from 1 left no gaps and gave no number twice.
        const int total = desks * saves * rowsEach;
        QCOMPARE(f.count("SELECT COUNT(DISTINCT IDDuif) FROM Duiven"), total);
        QCOMPARE(f.count("SELECT MAX(IDDuif) FROM Duiven"), total);
        QCOMPARE(f.count("SELECT COUNT(DISTINCT IDEigenaar) FROM Eigenaar"), total);
        // Joining on both the pigeon and the owner shows that each ownership row belongs to a
        // pigeon of the same client, so no desk's rows got mixed with another's.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Eigenaar e INNER JOIN Duiven d ON "
                         "d.IDDuif = e.IDDuif AND d.IDEigenaar = e.IDklant"),
                 total);
        // The worker writes band number desk * 100000 + save * 10 + row.
        struct Stored {
            int row;
            int idDuif;
            int idEigenaar;
        };
        QHash<int, QList<Stored>> bySave;
        QSqlQuery rows = f.db().run("SELECT d.RingCode, d.IDDuif, e.IDEigenaar FROM Duiven d "
                                    "INNER JOIN Eigenaar e ON e.IDDuif = d.IDDuif");
        while (rows.next()) {
            const int band = rows.value(0).toInt();
            // Dividing by 10 gives a key for one save of one desk, the remainder gives the row.
            // Desk 2, save 7, row 1 is band 200071: key 20007, row 1. With 25 saves the last part
            // stays below 250, so desks cannot share a key.
            bySave[band / 10].append({band % 10, rows.value(1).toInt(), rows.value(2).toInt()});
        }
        QCOMPARE(bySave.size(), desks * saves);
        for (QList<Stored>& stored : bySave) {
            QCOMPARE(stored.size(), rowsEach);
            // The query has no fixed order, so the rows are sorted by pigeon number; the grid row
            // must then equal the position.
            std::sort(stored.begin(), stored.end(),
                      [](const Stored& a, const Stored& b) { return a.idDuif < b.idDuif; });
            for (int r = 0; r < rowsEach; ++r) {
                QCOMPARE(stored[r].row, r);
                // Both numbers must rise by one from the first row of the save. A gap would mean
                // that another desk took a number in the middle of this grid.
                QCOMPARE(stored[r].idDuif, stored[0].idDuif + r);
                QCOMPARE(stored[r].idEigenaar, stored[0].idEigenaar + r);
            }
        }
    }

    void duplicateCheckLooksAtThisFancierOnly_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("ownPigeon");
        QTest::addColumn<QString>("full");
        QTest::addColumn<bool>("found");
        for (const QString& engine : test::engines()) {
            // Adds one case under a name that starts with the engine, so that a failure shows
            // which engine it happened on. ownPigeon chooses the fancier asked about: true for
            // PEETERS, who has BE-04-123, false for MAES, who has BE-04-999.
            auto add = [&](const char* name, bool own, const QString& full, bool found) {
                QTest::newRow(qPrintable(engine + ": " + name)) << engine << own << full << found;
            };
            add("own band", true, "BE-04-123", true);
            add("another fancier's band", false, "BE-04-123", false);
            add("another fancier's band of his own", false, "BE-04-999", true);
            // The whole full number must match, not a part of it, and on every engine with the
            // same case.
            add("only the end of the band", true, "04-123", false);
            add("lower case", true, "be-04-123", false);
            // The quote is part of the text to look for, and no pigeon has that number. Were the
            // text read as SQL, the OR condition would hold for any row and the result would be
            // true.
            add("quote in the band", true, "BE-04-123' OR '1'='1", false);
        }
    }
    void duplicateCheckLooksAtThisFancierOnly() {
        QFETCH(QString, engine);
        QFETCH(bool, ownPigeon);
        QFETCH(QString, full);
        QFETCH(bool, found);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        const qint32 other = f.addClient("MAES", "Ann");
        BandStore store(f.db());
        store.saveRingNumbers(client, {row("BE", "04", "123")});
        store.saveRingNumbers(other, {row("BE", "04", "999")});
        // Both pigeons are stored in every case; only the fancier and the number asked for change.
        QCOMPARE(store.ringInDatabase(ownPigeon ? client : other, full), found);
    }

    void fancierComesFromTheClientRecord_data() { test::addEngineRows(); }
    void fancierComesFromTheClientRecord() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan", "Antwerpen", "Belgium");
        BandStore store(f.db());
        const std::optional<Fancier> fancier = store.fancier(client);
        QVERIFY(fancier);
        QCOMPARE(QStringList({fancier->naam, fancier->voornaam, fancier->adres, fancier->postcode,
                              fancier->gemeente, fancier->land}),
                 QStringList({"PEETERS", "Jan", "Molenweg 7", "8000", "Antwerpen", "Belgium"}));
        // There is one client in this database, so the next number belongs to nobody.
        QVERIFY(!store.fancier(client + 1));
    }

    // The panel's pigeon and owner: texts Null or blank as empty, an owner of 0 (none) gives no
    // fancier lines, a pigeon that is gone gives nothing.
    void scanPigeonAndItsOwner_data() { test::addEngineRows(); }
    void scanPigeonAndItsOwner() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan", "Antwerpen", "Belgium");
        BandStore store(f.db());
        const qint32 owned = f.addPigeon(client, "BE", "04", "1234567", "0A1B2C3D");
        f.db().run("UPDATE Duiven SET IDKleur = 4, IDGeslacht = 2 WHERE IDDuif = ?", {owned});
        // This pigeon has no owner, a blank code and, after the update, no full number. addPigeon
        // sets no colour or sex, so those stay Null too.
        const qint32 ownerless = f.addPigeon(kNull, "NL", "05", "7654321", " ");
        f.db().run("UPDATE Duiven SET Ringcompleet = NULL WHERE IDDuif = ?", {ownerless});

        std::optional<ScanPigeon> pigeon = store.scanPigeon(owned);
        QVERIFY(pigeon);
        QCOMPARE(pigeon->idDuif, owned);
        QCOMPARE(pigeon->idEigenaar, client);
        // This is the fixture's own form without the first hyphen: the store returns the stored
        // text and does not rebuild it from country, year and band.
        QCOMPARE(pigeon->ringcompleet, QString("BE04-1234567"));
        QCOMPARE(pigeon->elCode, QString("0A1B2C3D"));
        QCOMPARE(pigeon->idKleur, 4);
        QCOMPARE(pigeon->idGeslacht, 2);
        const std::optional<ScanFancier> owner = store.scanFancier(pigeon->idEigenaar);
        QVERIFY(owner);
        // The panel puts the first name first, and the second text joins town and country.
        QCOMPARE(owner->fancier, QString("Jan PEETERS"));
        QCOMPARE(owner->country, QString("Antwerpen Belgium"));

        // Null colour, sex and owner arrive as 0 and the blank code as empty text, so the panel
        // has no Null to deal with.
        pigeon = store.scanPigeon(ownerless);
        QVERIFY(pigeon);
        QCOMPARE(pigeon->idEigenaar, 0);
        QCOMPARE(pigeon->ringcompleet, QString());
        QCOMPARE(pigeon->elCode, QString());
        QCOMPARE(pigeon->idKleur, 0);
        QCOMPARE(pigeon->idGeslacht, 0);
        QVERIFY(!store.scanFancier(pigeon->idEigenaar));
        QVERIFY(!store.scanFancier(client + 1));
        QVERIFY(!store.scanPigeon(ownerless + 1));
    }

    // "All / the fancier's" pigeons with a transponder code: the empty text is none, a single
    // space counts.
    void transponderCounts_data() { test::addEngineRows(); }
    void transponderCounts() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        BandStore store(f.db());
        // Without any pigeons the counts are still numbers, not an empty text.
        QCOMPARE(store.transponderCounts(1).text(), QString("0 / 0"));
        const qint32 client = f.addClient("PEETERS", "Jan");
        const qint32 other = f.addClient("MAES", "Ann");
        f.addPigeon(client, "BE", "04", "1", "0A1B2C3D");
        f.addPigeon(client, "BE", "04", "2", " ");
        f.addPigeon(client, "BE", "04", "3", "");
        f.addPigeon(other, "BE", "04", "4", "0A1B2C3E");
        f.addPigeon(other, "BE", "04", "5", "");
        f.addPigeon(kNull, "BE", "04", "6", "0A1B2C3F");
        // Four pigeons have a code: 1, 2 with its single space, 4 and 6. Two of them belong to
        // PEETERS and one to MAES. Pigeon 6 has no owner and counts only in the first number.
        QCOMPARE(store.transponderCounts(client).text(), QString("4 / 2"));
        QCOMPARE(store.transponderCounts(other).text(), QString("4 / 1"));
        // Fancier 0 means none chosen. The pigeon whose owner is Null must not be counted as his.
        QCOMPARE(store.transponderCounts(0).text(), QString("4 / 0"));
    }

    void choiceListsByName_data() { test::addEngineRows(); }
    void choiceListsByName() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        BandStore store(f.db());
        // The lists come with the fresh database; the fixture adds nothing to them.
        const QList<Choice> sexes = store.sexes();
        QCOMPARE(sexes.size(), 3);
        QCOMPARE(sexes[0].name, QString("Cock"));
        QCOMPARE(sexes[0].id, 1);
        QCOMPARE(sexes[2].name, QString("Unknown"));
        QCOMPARE(sexes[2].id, 3);
        const QList<Choice> colours = store.colours();
        // An equal size shows that no colour is left out, and the strict comparison below fails on
        // a wrong order as well as on a repeated name.
        QCOMPARE(colours.size(), f.count("SELECT COUNT(*) FROM Kleur"));
        for (int i = 1; i < colours.size(); ++i)
            QVERIFY(colours[i - 1].name < colours[i].name);
    }

    // Colour, sex and code written to the pigeon: no selection as 0, a blank code as a single
    // space (for any number of pigeons), the code trimmed, the pigeon's own code kept.
    void saveRingCombinationWritesTheThreeFields_data() { test::addEngineRows(); }
    void saveRingCombinationWritesTheThreeFields() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        BandStore store(f.db());
        const QList<qint32> ids = store.saveRingNumbers(
            client, {row("BE", "04", "1"), row("BE", "04", "2"), row("BE", "04", "3")});
        // The third pigeon already has the code it is saved with below, so the check for a taken
        // code has to leave out the pigeon itself.
        f.db().run("UPDATE Duiven SET IDKleur = 5, ELCode = 'AAAA0003' WHERE IDDuif = ?", {ids[2]});
        // A fixed day in the past, on all pigeons, makes visible whether a save touches
        // LaatsteWijziging: the day must still be there at the end.
        f.db().run("UPDATE Duiven SET LaatsteWijziging = ?", {f.db().dateValue(QDate(2025, 4, 1))});
        using R = BandStore::SaveResult;
        // The first two saves both end as a single space. The second must not be refused as taken
        // although the first pigeon then holds the same blank; the third matches its own code only
        // after trimming.
        QCOMPARE(store.saveRingCombination(ids[0], 0, 0, ""), R::Saved);
        QCOMPARE(store.saveRingCombination(ids[1], 7, 2, "   "), R::Saved);
        QCOMPARE(store.saveRingCombination(ids[2], 3, 1, " AAAA0003 "), R::Saved);

        QSqlQuery rows = f.db().run(
            "SELECT IDKleur, IDGeslacht, ELCode, LaatsteWijziging FROM Duiven ORDER BY IDDuif");
        const QList<QVariantList> expected{{0, 0, " "}, {7, 2, " "}, {3, 1, "AAAA0003"}};
        for (const QVariantList& values : expected) {
            QVERIFY(rows.next());
            QCOMPARE(rows.value(0).toInt(), values[0].toInt());
            QCOMPARE(rows.value(1).toInt(), values[1].toInt());
            QCOMPARE(rows.value(2).toString(), values[2].toString());
            QCOMPARE(Database::toDate(rows.value(3)), QDate(2025, 4, 1));
        }
        QCOMPARE(f.count("SELECT COUNT(*) FROM InternetMessage"), 0);
    }

    // A code that another pigeon carries is refused and nothing changes; a pigeon that is gone
    // is not written.
    void saveRingCombinationRefusesAnotherPigeonsCode_data() { test::addEngineRows(); }
    void saveRingCombinationRefusesAnotherPigeonsCode() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        const qint32 scanned = f.addPigeon(client, "BE", "04", "1", "");
        // Another desk stores the code on another pigeon after it was read from the antenna.
        const qint32 carrier = f.addPigeon(client, "BE", "04", "2", "");
        BandStore store(f.db());
        {
            // The other desk has its own connection, and its change comes after the store was
            // made. The save must therefore look the code up at that moment.
            Database desk;
            QString error;
            QVERIFY2(desk.open(f.temp().setting(), &error), qPrintable(error));
            desk.run("UPDATE Duiven SET ELCode = ? WHERE IDDuif = ?", {"0A1B2C3D", carrier});
        }
        QCOMPARE(store.saveRingCombination(scanned, 4, 1, "0A1B2C3D"),
                 BandStore::SaveResult::CodeTaken);
        // The empty code and the Null colour and sex are what addPigeon left: the refusal comes
        // before any of the three fields is written.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE IDDuif = ? AND ELCode = '' AND "
                         "IDKleur IS NULL AND IDGeslacht IS NULL",
                         {scanned}),
                 1);
        // The code is free here, so the answer can only come from the missing pigeon; the count
        // below shows that the code went nowhere else.
        QCOMPARE(store.saveRingCombination(scanned + 10, 4, 1, "0A1B2C3E"),
                 BandStore::SaveResult::NoPigeon);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE ELCode = '0A1B2C3E'"), 0);
    }

    // Another desk writes the same code while the save runs: the save waits for it and refuses
    // the code, so no two pigeons ever carry it.
    void saveRingCombinationWaitsForAnotherDesk_data() { test::addEngineRows(); }
    void saveRingCombinationWaitsForAnotherDesk() {
        QFETCH(QString, engine);
        BandFixture f(engine);
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        const qint32 scanned = f.addPigeon(client, "BE", "04", "1", "");
        const qint32 carrier = f.addPigeon(client, "BE", "04", "2", "");
        // Released once the other desk has written its code but not committed it, so that the save
        // below starts inside that open transaction.
        QSemaphore written;
        QString deskError;
        const QString setting = f.temp().setting();
        // The thread opens its own Database because Qt allows a connection to be used only in the
        // thread that made it.
        QThread* desk = QThread::create([&] {
            Database db;
            if (!db.open(setting, &deskError)) {
                // Without this release the test would wait forever for a desk that could not open
                // the database.
                written.release();
                return;
            }
            try {
                Transaction transaction(db);
                db.run("UPDATE Duiven SET ELCode = ? WHERE IDDuif = ?", {"0A1B2C3D", carrier});
                written.release();
                // Keeps the transaction open long enough for the save in the main thread to run
                // into it.
                QThread::msleep(400);
                transaction.commit();
            } catch (const DbError& e) {
                deskError = e.message();
            }
        });
        desk->start();
        written.acquire();
        BandStore store(f.db());
        const BandStore::SaveResult result = store.saveRingCombination(scanned, 4, 1, "0A1B2C3D");
        // The thread must have ended before deskError is read, as both threads use that variable
        // without a lock.
        QVERIFY(desk->wait(30000));
        delete desk;
        QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
        // A save that did not wait would not see the uncommitted code, would answer Saved, and two
        // pigeons would carry it.
        QCOMPARE(result, BandStore::SaveResult::CodeTaken);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE ELCode = '0A1B2C3D'"), 1);
    }

    // A desk is saving a change of another pigeon (its transaction still open): linking a ring
    // is saved at once, while that desk still holds its row (PostgreSQL; SQLite has one writer
    // at a time).
    void saveRingCombinationDoesNotWaitForAnotherPigeonBeingChanged() {
        if (!test::engines().contains("postgresql"))
            QSKIP("PostgreSQL is not available (KDT_TEST_PG)");
        BandFixture f("postgresql");
        KDT_VERIFY_DB(f.temp());
        const qint32 client = f.addClient("PEETERS", "Jan");
        const qint32 scanned = f.addPigeon(client, "BE", "04", "1", "");
        const qint32 other = f.addPigeon(client, "BE", "04", "2", "");
        // The first semaphore tells this thread that the desk has its row changed and uncommitted;
        // the second tells the desk that the save has returned.
        QSemaphore writing, saved;
        bool savedWhileWriting = false;
        QString deskError;
        const QString setting = f.temp().setting();
        QThread* desk = QThread::create([&] {
            Database db;
            if (!db.open(setting, &deskError)) {
                writing.release();
                return;
            }
            try {
                Transaction transaction(db);
                db.run("UPDATE Duiven SET ELCode = ? WHERE IDDuif = ?", {"0F0F0F0F", other});
                writing.release();
                // The transaction stays open until the save is done, for at most 20 seconds. If
                // the save is itself waiting for this transaction, the attempt times out with
                // false and the commit lets the save go on, so the test fails instead of hanging.
                savedWhileWriting = saved.tryAcquire(1, 20000);
                transaction.commit();
            } catch (const DbError& e) {
                deskError = e.message();
            }
        });
        desk->start();
        writing.acquire();
        // Starts as something other than Saved, so a save that throws cannot pass for a success.
        BandStore::SaveResult result = BandStore::SaveResult::NoPigeon;
        QString error;
        // The error is kept for later, because leaving the function here would skip the release
        // and the wait while the thread still uses the local variables.
        try {
            result = BandStore(f.db()).saveRingCombination(scanned, 4, 1, "0A1B2C3D");
        } catch (const DbError& e) {
            error = e.message();
        }
        saved.release();
        QVERIFY(desk->wait(30000));
        delete desk;
        // The error texts are checked first, since they tell more about a failure than the flag
        // and the result after them.
        QVERIFY2(deskError.isEmpty(), qPrintable(deskError));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(savedWhileWriting);
        QCOMPARE(result, BandStore::SaveResult::Saved);
        // Both changes must be in the database afterwards: neither desk's write may have undone
        // the other's.
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE IDDuif = ? AND ELCode = '0A1B2C3D'",
                         {scanned}),
                 1);
        QCOMPARE(f.count("SELECT COUNT(*) FROM Duiven WHERE IDDuif = ? AND ELCode = '0F0F0F0F'",
                         {other}),
                 1);
    }
};

KDT_TEST_MAIN_NO_SCREEN(TestBandStore)
#include "tst_bandstore.moc"
