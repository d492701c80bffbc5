/*
 * Tests the life of a client's portal code against a real temporary database: issuing, looking up,
 * replacing, revoking, deletion with the client, and the upgrade that adds the table. Codes are
 * issued and looked up through PortalAccessStore, while the helpers read the PortalAccess table
 * with their own SQL, so what the store answers is checked against what is actually stored. Each
 * case builds its own database, so expected row counts are absolute. A code appears in two forms:
 * grouped with dashes as shown to people, and without dashes as it is hashed.
 */
#include "clients/store/ClientStore.h"
#include "clients/store/PortalAccessStore.h"
#include "core/Schema.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestRows.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace kdt;

namespace {
// Four groups of four from 32 characters: the digits 2 to 9 (8), A to H (8), J to N (5) and P to Z
// (11). The anchors make a longer text containing a code fail.
const QRegularExpression kShownCode(
    QStringLiteral("^[2-9A-HJ-NP-Z]{4}-[2-9A-HJ-NP-Z]{4}-[2-9A-HJ-NP-Z]{4}-[2-9A-HJ-NP-Z]{4}$"));

using test::addClient;

// Every row of the access table, each column as text.
QStringList accessRows(Database& db) {
    QStringList rows;
    QSqlQuery query = db.run(QStringLiteral(
        "SELECT IDPortalAccess, IDklant, CodeHash, IssuedAt, RevokedAt FROM PortalAccess "
        "ORDER BY IDPortalAccess"));
    while (query.next()) {
        QStringList columns;
        // A NULL becomes an empty text, so the row of a code still valid ends in a bare '|'.
        for (int c = 0; c < query.record().count(); ++c)
            columns << query.value(c).toString();
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

// Asks the table rather than the store, so it also shows a second unrevoked row, which a yes or no
// from HasValidCode would hide.
int validCodes(Database& db, qint32 client) {
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess WHERE IDklant = ? AND "
                               "RevokedAt IS NULL"),
                {client})
        .toInt();
}

// Gives 64 lower-case hex digits. The caller must take the dashes out first, since they would
// change the hash.
QString sha256(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha256).toHex());
}
} // namespace

class TestPortalAccess : public QObject {
    Q_OBJECT
private slots:
    // A code is shown grouped and found again however it is typed; the table holds its hash and
    // never the code; a second issue revokes the first; revoking leaves the client without a
    // valid code and another client's code as it was.
    void issueFindReplaceAndRevoke_data() { test::addEngineRows(); }
    void issueFindReplaceAndRevoke() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        const qint32 anna = addClient(db, QStringLiteral("Dubois"));
        const qint32 bert = addClient(db, QStringLiteral("Peeters"));
        PortalAccessStore store(db);
        QVERIFY(!store.HasValidCode(anna));

        const QString first = store.IssueCode(anna);
        QVERIFY2(kShownCode.match(first).hasMatch(), qPrintable(first));
        // remove() changes the string it is called on, so it works on a copy and the grouped form
        // stays available for the lookups below.
        const QString plain = QString(first).remove(QLatin1Char('-'));
        QStringList rows = accessRows(db);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows[0].contains(sha256(plain)), qPrintable(rows[0]));
        QVERIFY2(!rows[0].contains(plain, Qt::CaseInsensitive), qPrintable(rows[0]));
        QVERIFY(store.HasValidCode(anna));

        QString spaced = plain.toLower();
        // The plain code has 16 characters, so index 8 is its middle: "k7qf2m9x  ht4cpb8n". The
        // loop adds a leading space as well.
        spaced.insert(8, QStringLiteral("  "));
        for (const QString& typed : {first, plain, first.toLower(), QStringLiteral(" ") + spaced})
            QCOMPARE(store.ClientForCode(typed), std::optional<qint32>(anna));

        // Issued between the two codes of the first client, so a replacement or revocation that
        // ignored IDklant would end this one and fail the last lookup.
        const QString bertCode = store.IssueCode(bert);
        const QString second = store.IssueCode(anna);
        QVERIFY(second != first);
        QCOMPARE(store.ClientForCode(first), std::nullopt);
        QCOMPARE(store.ClientForCode(second), std::optional<qint32>(anna));
        QCOMPARE(validCodes(db, anna), 1);
        // The replaced code keeps its row and hash and is only marked as revoked.
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess WHERE IDklant = ? "
                                          "AND RevokedAt IS NOT NULL AND CodeHash = ?"),
                           {anna, sha256(plain)})
                     .toInt(),
                 1);

        // The result counts codes that were still valid: 1 although this client has two rows, then
        // 0 on the repeated call.
        QCOMPARE(store.RevokeCodes(anna), 1);
        QCOMPARE(store.ClientForCode(second), std::nullopt);
        QVERIFY(!store.HasValidCode(anna));
        QCOMPARE(store.RevokeCodes(anna), 0);
        QCOMPARE(store.ClientForCode(bertCode), std::optional<qint32>(bert));
        // Two rows of the first client and one of the second: revoking deletes nothing.
        QCOMPARE(accessRows(db).size(), 3);
    }

    // What cannot be a code is nobody's, without an error: wrong lengths, the letters left out of
    // the alphabet, other characters, a statement typed as a code.
    void typedTextsThatAreNoCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("dashes only") << "----";
        // 15 characters without the dashes; the next row has 17.
        QTest::newRow("one short") << "K7QF-2M9X-HT4C-PB8";
        QTest::newRow("one long") << "K7QF-2M9X-HT4C-PB8NN";
        // From here to the accented row the length is right, 16 characters, so only the last
        // character can make the text fail.
        QTest::newRow("zero") << "K7QF-2M9X-HT4C-PB80";
        QTest::newRow("letter O") << "K7QF-2M9X-HT4C-PB8O";
        QTest::newRow("one") << "K7QF-2M9X-HT4C-PB81";
        QTest::newRow("letter I") << "K7QF-2M9X-HT4C-PB8I";
        QTest::newRow("accented") << "K7QF-2M9X-HT4C-PB8É";
        QTest::newRow("statement") << "' OR 1=1 --";
    }
    void typedTextsThatAreNoCode() {
        QFETCH(QString, typed);
        QCOMPARE(PortalAccessStore::NormalizedCode(typed), QString());
        test::TempDatabase temp(QStringLiteral("sqlite"));
        KDT_VERIFY_DB(temp);
        PortalAccessStore store(temp.db());
        // With a valid code in the table, finding no client means the typed text was turned down,
        // not that there was nothing to find.
        store.IssueCode(addClient(temp.db(), QStringLiteral("Dubois")));
        QCOMPARE(store.ClientForCode(typed), std::nullopt);
    }

    // Codes are random: a hundred issued codes are all different and use every letter of the
    // alphabet (each letter is expected fifty times).
    void codesAreRandomOverTheWholeAlphabet() {
        test::TempDatabase temp(QStringLiteral("sqlite"));
        KDT_VERIFY_DB(temp);
        PortalAccessStore store(temp.db());
        QSet<QString> codes;
        QSet<QChar> letters;
        // 100 codes of 16 characters give 1600 draws over 32 characters, 50 for each, so a missing
        // one by pure chance is practically impossible. A new client each time means no code
        // replaces another.
        for (int i = 0; i < 100; ++i) {
            const QString code = store.IssueCode(addClient(temp.db(), QStringLiteral("N")));
            codes.insert(code);
            for (const QChar c : code)
                if (c != QLatin1Char('-'))
                    letters.insert(c);
        }
        QCOMPARE(codes.size(), 100);
        QCOMPARE(letters.size(), 32);
    }

    // A deleted client's codes go with it; a delete the database refuses (the client has a
    // subscription) keeps them valid.
    void deletingAClientTakesItsCodes_data() { test::addEngineRows(); }
    void deletingAClientTakesItsCodes() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine);
        KDT_VERIFY_DB(temp);
        Database& db = temp.db();
        const qint32 kept = addClient(db, QStringLiteral("Dubois"));
        const qint32 gone = addClient(db, QStringLiteral("Peeters"));
        // This row refers to the client and is what makes the database refuse the delete below.
        db.run(QStringLiteral("INSERT INTO Inschrijving (IDInschrijving, IDklant) VALUES (1, ?)"),
               {kept});
        PortalAccessStore store(db);
        const QString keptCode = store.IssueCode(kept);
        const QString goneCode = store.IssueCode(gone);
        // Leaves this client one revoked and one valid row. The count after the delete does not
        // filter on RevokedAt, so both must be gone.
        store.IssueCode(gone);

        ClientStore clients(db);
        QVERIFY_THROWS_EXCEPTION(DbError, clients.remove(kept));
        QCOMPARE(store.ClientForCode(keptCode), std::optional<qint32>(kept));
        clients.remove(gone);
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM PortalAccess WHERE IDklant = ?"), {gone})
                .toInt(),
            0);
        QCOMPARE(store.ClientForCode(goneCode), std::nullopt);
    }

    // A database of the layout before the access codes gets their table by the upgrade.
    void upgradeAddsTheAccessTable_data() { test::addEngineRows(); }
    void upgradeAddsTheAccessTable() {
        QFETCH(QString, engine);
        test::TempDatabase temp(engine, true, 4);
        KDT_VERIFY_DB(temp);
        // Added before the upgrade, so the code issued at the end belongs to a client that was
        // already in the old layout.
        const qint32 client = addClient(temp.db(), QStringLiteral("Dubois"));
        const SchemaUpgrade upgrade = upgradeSchema(temp.db());
        QVERIFY2(upgrade.conflicts.isEmpty(), qPrintable(upgrade.conflicts.join('\n')));
        QCOMPARE(temp.db().schemaVersion(), kSchemaVersion);
        PortalAccessStore store(temp.db());
        // Issuing and finding a code writes and reads the new table, which shows more than the
        // version number does.
        QCOMPARE(store.ClientForCode(store.IssueCode(client)), std::optional<qint32>(client));
    }
};

// The class has Q_OBJECT and is defined in a .cpp, so its moc output has to be included here,
// after the class.
KDT_TEST_MAIN_NO_SCREEN(TestPortalAccess)
#include "tst_portalaccess.moc"
