/*
 * Sends requests straight to the portal's handler, with no socket or browser, and checks the
 * answer's status, headers and body against the rows in the database. Tests get their state from a
 * PortalFixture: a database with the fanciers Anna and Bert, a portal over it and a clock, f.now,
 * that stands still until a test moves it. Qt Test calls a slot's _data function first and then
 * runs the slot once per row, in many cases one row per database engine. A typical test signs in,
 * keeps the cookie that comes back and sends it along with later requests. Small helpers turn
 * pages and PDF receipts into plain text, so that wording and figures can be compared without
 * their markup.
 */
#include "pigeons/store/CurrentPigeonsStore.h"
#include "pigeons/store/PigeonStore.h"
#include "portal/RequestParsing.h"
#include "results/store/RaceResultsStore.h"
#include "results/store/ResultsImport.h"
#include "subscribing/store/BandStore.h"
#include "tests/portal/PortalFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

using namespace kdt;
using test::PortalFixture;

namespace {

// The data of a fancier that must never reach another fancier's pages.
QStringList privateTextsOf(const test::FancierRows& f, PortalFixture& fx) {
    // The order of the columns is a contract with secretsOf, which drops the first three (Naam,
    // Voornaam, Adres) by position and keeps the last four. A column added or moved here changes
    // what counts as a secret there.
    QSqlQuery q = fx.db().run(QStringLiteral("SELECT Naam, Voornaam, Adres, Telefoon, GSM, "
                                             "KredietKaart, Bankrekening FROM Klanten WHERE "
                                             "IDklant = ?"),
                              {f.client});
    // A query stands before its first row after it has run, so this step is needed before value()
    // can read anything.
    q.next();
    // The bands come first, so the columns start at index bands.size(), which is where secretsOf
    // begins to count.
    QStringList texts = f.bands;
    // Seven is the number of columns selected above. All seven must be filled in the fixture: a
    // NULL or empty column gives an empty text, every page contains an empty text, and the
    // callers' checks that a text is absent would then fail.
    for (int i = 0; i < 7; ++i)
        texts << q.value(i).toString();
    return texts;
}

// Numbers and secrets a page of a fancier never shows, not even their own.
QStringList secretsOf(const test::FancierRows& f, PortalFixture& fx) {
    // Skips the bands and the three columns a fancier may see of themselves. With two bands the
    // list holds 2 + 7 = 9 texts and mid(5) leaves the last four: Telefoon, GSM, KredietKaart and
    // Bankrekening.
    return privateTextsOf(f, fx).mid(f.bands.size() + 3);
}

// A failed check inside a helper returns from the helper alone. The test is marked as failed, but
// the calling slot goes on with its next line.
void verifySafetyHeaders(const portal::Response& response) {
    // A part of the policy is looked for, not the whole value, so other directives can change
    // freely. On failure the complete header is printed.
    QVERIFY2(response.header("Content-Security-Policy").contains("frame-ancestors 'none'"),
             response.header("Content-Security-Policy").constData());
    QCOMPARE(response.header("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(response.header("Referrer-Policy"), QByteArray("no-referrer"));
    QCOMPARE(response.header("X-Frame-Options"), QByteArray("DENY"));
}

// The words of a receipt as the fancier downloads it.
QString receiptText(const portal::Response& receipt) {
    // The folder and the PDF in it are deleted when this goes out of scope, so the text has to be
    // read completely before the function returns.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("receipt.pdf"));
    QFile out(file);
    // An unwritable file gives an empty text. A check that a word is absent would pass on that, so
    // callers that check for absence also check that some other word is present.
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(receipt.body);
    // Closing writes out what is still buffered; the reader opens the file by its name and would
    // otherwise find it incomplete.
    out.close();
    QString error;
    QString text;
    // Pages are joined with a line break, so a phrase that runs over from one page to the next
    // does not match as one text.
    for (const test::PdfPage& page : test::readPdfWords(file, &error))
        text += page.text() + QLatin1Char('\n');
    // pdftotext may give "ff" as its ligature.
    return text.normalized(QString::NormalizationForm_KC);
}

// The text of a page as a browser shows it: no markup, entities read.
QString shownText(const QByteArray& body) {
    // Each tag becomes a blank instead of nothing, which keeps neighbouring cells apart:
    // "<td>5</td><td>10</td>" reads "5 10" and not "510". simplified() then reduces the runs of
    // blanks to one. The euro sign is the one entity turned into its character, so text with &amp;
    // or &#39; has to be compared in the raw body.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString::fromUtf8(body)
        .replace(tags, QStringLiteral(" "))
        .replace(QLatin1String("&euro;"), QLatin1String("€"))
        .simplified();
}

// Builds the entry for a band of Belgium, year 26, with the given badge: "3001" stands for
// BE26-3001. The defaults point at row 1 of the sex and colour tables, and sex row 1 is the cock.
ListedPigeon listed(const QString& badge, qint32 sexId = 1, qint32 colourId = 1) {
    ListedPigeon pigeon;
    pigeon.pigeon.countryCode = QStringLiteral("BE");
    pigeon.pigeon.year = QStringLiteral("26");
    pigeon.pigeon.badge = badge;
    pigeon.pigeon.sexId = sexId;
    pigeon.pigeon.colourId = colourId;
    return pigeon;
}

// Returns the new record number. Tests hand it to PigeonStore::subscribe and later compare it with
// IDInschrijving of the stored pigeons. The moment of purchase is a parameter because the order of
// the subscriptions decides their receipt numbers; the other figures are fixed fillers.
// dateTimeValue puts the moment in the form the engine in use stores.
qint32 addSubscription(PortalFixture& f, qint32 client, const QDateTime& bought) {
    return insertNumbered(f.db(), Numbered::Inschrijving,
                          {{QStringLiteral("IDklant"), client},
                           {QStringLiteral("Datum"), f.db().dateTimeValue(bought)},
                           {QStringLiteral("Duiven"), 5},
                           {QStringLiteral("DuivenIn"), 0},
                           {QStringLiteral("Prijs"), 25.0}});
}

} // namespace

// The portal's handling of requests, from sign-in to every page, on both engines: what a fancier
// sees, what an attacker does not, and what the database holds.
// A page with the cells' column headings (data-label, for narrow screens) taken out, so that a
// check reads the figures of a row one after the other.
QString withoutLabels(const QByteArray& page) {
    // The pattern takes the blank before the attribute too, so <td class="n" data-label="X">
    // becomes exactly <td class="n"> and a check can spell out a run of cells.
    static const QRegularExpression label(QStringLiteral(" data-label=\"[^\"]*\""));
    return QString::fromUtf8(page).remove(label);
}

// The class has no fields. Each slot builds its own fixture, so slots share no sessions, counted
// tries or clock and can be run singly or in another order.
class TestPortal : public QObject {
    Q_OBJECT

private slots:
    // Adds one row per engine under test. The slot of the same name without _data fetches the
    // engine's name from it and opens its fixture there.
    void aFancierSeesTheirOwnPagesInTheirLanguage_data() { test::addEngineRows(); }
    void aFancierSeesTheirOwnPagesInTheirLanguage() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);

        // Typed as a person does: small letters, blanks, the dashes left out.
        QString typed = f.anna.code.toLower();
        // A code written like ABCD-EFGH-JKLM-NPQR goes out as "abcd efghjklmnpqr". The portal has
        // to bring it back to the issued form before comparing, or a fancier copying the slip by
        // hand could not get in.
        typed.remove(QLatin1Char('-')).insert(4, QLatin1Char(' '));
        // The send helper adds the form token that the sign-in page would have given, as long as
        // withFormTokens is on. That is why this body can carry the code alone.
        const portal::Response signIn = f.send("POST", "/signin", {}, "code=" + typed.toUtf8());
        // A 303 makes the browser fetch the next page with GET, so reloading that page does not
        // post the code a second time.
        QCOMPARE(signIn.status, 303);
        QCOMPARE(signIn.header("Location"), QByteArray("/pigeons"));
        const QByteArray setCookie = signIn.header("Set-Cookie");
        QVERIFY(setCookie.startsWith("kdt_session="));
        for (const char* attribute : {"; HttpOnly", "; SameSite=Strict", "; Path=/"})
            QVERIFY2(setCookie.contains(attribute), setCookie.constData());
        QVERIFY(!setCookie.contains("Secure")); // plain HTTP on loopback
        // "kdt_session=" is 12 characters long, so the token runs from index 12 up to the first
        // semicolon, where the attributes begin.
        const QByteArray token = setCookie.mid(12, setCookie.indexOf(';') - 12);
        QVERIFY(token.size() >= 32); // at least 128 random bits
        // The database holds the session by the hash of its token, never the token.
        QCOMPARE(f.rows(QStringLiteral("PortalSession")), 1);
        // Reading IDklant without a WHERE is sound here because the line before has established
        // that the table holds exactly one row.
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT IDklant FROM PortalSession")).toInt(),
                 f.anna.client);
        QVERIFY(f.db()
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM PortalSession WHERE "
                                           "TokenHash = ?"),
                            {QString::fromLatin1(token)})
                    .toInt() == 0);
        // A browser sends back the bare name and value; attributes such as HttpOnly stay with it.
        // The later requests do the same.
        const QByteArray cookie = "kdt_session=" + token;

        // The pigeons as the desk's current pigeons store gives them.
        const portal::Response pigeons = f.send("GET", "/pigeons", cookie);
        QCOMPARE(pigeons.status, 200);
        verifySafetyHeaders(pigeons);
        // The cells' values as shown; each also carries its heading for a narrow screen.
        static const QRegularExpression labels(QStringLiteral(" data-label=\"[^\"]*\""));
        // With the labels gone, cells that follow each other can be checked as one unbroken string
        // further down.
        const QString page = QString::fromUtf8(pigeons.body).remove(labels);
        QVERIFY(page.contains(QLatin1String("<html lang=\"nl\"")));
        QVERIFY2(page.contains(QLatin1String("<h1>Uw duiven</h1>")), qPrintable(page.left(600)));
        // The expected figures are computed by the store the desk itself uses and not typed in, so
        // the test fails as soon as page and desk disagree.
        const CurrentPigeonsStore desk(f.db());
        for (int i = 0; i < f.anna.pigeons.size(); ++i) {
            // The number is filled in before the band is appended, so a percent sign in a band
            // could not be taken for a placeholder. Finding the whole heading proves that the
            // link's number and the band shown belong to the same pigeon.
            const qsizetype start =
                page.indexOf(QStringLiteral("<h2><a href=\"/pigeons/%1\">").arg(f.anna.pigeons[i]) +
                             f.anna.bands[i] + QLatin1String("</a></h2>"));
            // This has to come before the cut below: indexOf gives -1 when nothing is found, and
            // mid() from -1 would yield some other part of the page.
            QVERIFY(start >= 0);
            // Cutting from the heading to the end of its section keeps the figures of the next
            // pigeon from satisfying the checks for this one.
            const QString section =
                page.mid(start, page.indexOf(QLatin1String("</section>"), start) - start);
            // The four category rows in order, each with the panel's four figures.
            const PigeonResults results = desk.results(f.anna.pigeons[i]);
            // Carried from one category to the next, so each search starts where the previous row
            // was found. A row standing earlier in the section is not accepted for a later
            // category.
            qsizetype at = 0;
            for (int category = 0; category < 4; ++category) {
                // The expected row starts right after the heading cell and is closed with </tr> in
                // the search, so a figure too many on either side makes it fail as surely as a
                // wrong one.
                QString row = QStringLiteral("</th>");
                for (const QString& figure : ShownResultFigures(results[category]))
                    row += QLatin1String("<td class=\"n\">") + figure + QLatin1String("</td>");
                at = section.indexOf(row + QLatin1String("</tr>"), at);
                QVERIFY2(at >= 0, qPrintable(row));
            }
        }
        // Fond: points 82 (81.5 rounded), best KDT place 4, best place 12, one race; Speed: 10
        // points, outside the ranking and not placed.
        QVERIFY(page.contains(QLatin1String(">82</td><td class=\"n\">4</td><td class=\"n\">12</td>"
                                            "<td class=\"n\">1</td>")));
        QVERIFY(page.contains(QLatin1String(">10</td><td class=\"n\">-</td><td class=\"n\">-</td>"
                                            "<td class=\"n\">1</td>")));
        QVERIFY(page.contains(QLatin1String("H7 (NORTH)")));

        // The page is fetched and stripped in one step; its rows are then compared as runs of
        // plain cells, as on the pigeons page.
        const QString subscriptions =
            QString::fromUtf8(f.send("GET", "/subscriptions", cookie).body).remove(labels);
        QVERIFY2(
            subscriptions.contains(QLatin1String("<td class=\"n\">10</td><td class=\"n\">2</td>"
                                                 "<td class=\"n\">2</td><td class=\"n\">0</td>")),
            qPrintable(subscriptions));
        // The amount is written with a decimal comma, the Dutch way.
        QVERIFY(subscriptions.contains(QLatin1String("250,00")));
        // The number in a receipt's address counts the fancier's own subscriptions from 1 and is
        // not the record number. Bert's first receipt has the same address under his own session,
        // so the session decides whose receipt is drawn.
        QVERIFY(subscriptions.contains(QLatin1String("href=\"/receipt/1.pdf\"")));
        const QString account = QString::fromUtf8(f.send("GET", "/account", cookie).body);
        QVERIFY2(account.contains(QLatin1String("INSCHRIJVING DUIVEN (10)")), qPrintable(account));
        // Anna's account stands at 250 debited and 100 credited: 250 - 100 = 150,00 owed.
        QVERIFY2(account.contains(QStringLiteral("U bent 150,00 € verschuldigd")),
                 qPrintable(account));

        // Nothing of Bert, though his pigeon shares Anna's housing; none of Anna's numbers.
        for (const char* path : {"/pigeons", "/subscriptions", "/account"}) {
            // Bert's bands and all his columns must be absent, but of Anna's own data just the
            // four secrets, since her name and bands belong on her pages.
            const QString shown = QString::fromUtf8(f.send("GET", path, cookie).body);
            for (const QString& text : privateTextsOf(f.bert, f) + secretsOf(f.anna, f))
                QVERIFY2(!shown.contains(text), qPrintable(path + QLatin1Char(' ') + text));
        }

        // The receipt again, drawn by the desk's receipt code.
        const portal::Response receipt = f.send("GET", "/receipt/1.pdf", cookie);
        QCOMPARE(receipt.status, 200);
        QCOMPARE(receipt.header("Content-Type"), QByteArray("application/pdf"));
        // Named by the centre, the receipt's date (the day its pigeons were stored) and Anna.
        QCOMPARE(
            receipt.header("Content-Disposition"),
            QByteArray("attachment; filename=\"Ontvangstbewijs-KDT-2026-03-02-JANSSENS-Anna.pdf\"; "
                       "filename*=UTF-8''Ontvangstbewijs-KDT-2026-03-02-JANSSENS-Anna.pdf"));
        // The PDF goes through a file because the word reader takes a file name, not bytes.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("receipt.pdf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(receipt.body);
        out.close();
        QString error;
        const QList<test::PdfPage> pages = test::readPdfWords(file, &error);
        // When reading fails there are no pages and the reader's message is printed. The check
        // also guards pages[0] on the next line.
        QVERIFY2(pages.size() == 1, qPrintable(error));
        const QString text = pages[0].text();
        QVERIFY2(text.contains(QLatin1String("JANSSENS Anna")), qPrintable(text));
        // In Anna's language (Taal "NL"), as the desk prints it for her.
        QVERIFY2(text.contains(QLatin1String("ONTVANGSTBEWIJS")) &&
                     text.contains(QLatin1String("Ringnummer")),
                 qPrintable(text));
        // Anna's two badges stand on the receipt, and in the next check Bert's badge and surname
        // do not, although their pigeons share a housing.
        QVERIFY(text.contains(QLatin1String("1001")) && text.contains(QLatin1String("1002")));
        QVERIFY(!text.contains(QLatin1String("7007")) && !text.contains(QLatin1String("DUBOIS")));
        // Anna bought one subscription, so her second receipt does not exist. Bert's subscription
        // must not fill the gap.
        QCOMPARE(f.send("GET", "/receipt/2.pdf", cookie).status, 404);
    }

    // Codes that open nothing: each refused with the same words, no cookie, counted as a try.
    // The sign-in page speaks the first language of the browser's list that the desk has
    // (i18n/languages.txt), whatever the case and the region; else the portal's default.
    void signInPageSpeaksTheBrowsersLanguage_data() {
        // The header is passed as raw bytes, just as a browser would send it. An empty language
        // means that the portal's default is expected.
        QTest::addColumn<QByteArray>("accepted");
        QTest::addColumn<QString>("language");
        QTest::newRow("a region of a language the desk has") << QByteArray("fr-BE") << "fr";
        // German is passed over because the desk does not have it. "NL" matches in spite of its
        // capitals and comes before French, so the page is Dutch.
        QTest::newRow("the first the desk has, after one it lacks")
            << QByteArray("de-DE, NL;q=0.8, fr;q=0.5") << "nl";
        QTest::newRow("English") << QByteArray("en-GB,en;q=0.9") << "en";
        QTest::newRow("none the desk has") << QByteArray("de-DE, it") << "";
    }
    void signInPageSpeaksTheBrowsersLanguage() {
        QFETCH(QByteArray, accepted);
        QFETCH(QString, language);
        // The engine is fixed here, which is why the rows of this test have no engine column.
        PortalFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_PORTAL(f);
        // Takes the text between the first and second double quote of a page asked for without a
        // language header. This relies on lang="..." being the first quoted text of the page; a
        // quoted attribute or doctype placed before it would be read as the default language.
        const QString fallback =
            QString::fromUtf8(f.send("GET", "/").body).section(QLatin1Char('"'), 1, 1);
        // Extra headers are the last argument of send, so the empty cookie and body and the
        // client's address have to be spelled out before them.
        const portal::Response page = f.send("GET", "/", {}, {}, QStringLiteral("127.0.0.1"),
                                             {{"Accept-Language", accepted}});
        QCOMPARE(page.status, 200);
        const QString html = QString::fromUtf8(page.body);
        QVERIFY2(
            html.contains(
                QStringLiteral("<html lang=\"%1\"").arg(language.isEmpty() ? fallback : language)),
            qPrintable(html.left(200)));
    }

    void refusedCodes_data() {
        // Every engine is combined with the five kinds of code, and the row's name carries both,
        // so a failure tells at once which pair it was.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("which");
        for (const QString& engine : test::engines())
            for (const char* which : {"wrong", "revoked", "replaced", "empty", "injection"})
                QTest::addRow("%s %s", qPrintable(engine), which) << engine << QString(which);
    }
    void refusedCodes() {
        QFETCH(QString, engine);
        QFETCH(QString, which);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Stays empty for the "empty" row, which has no branch below.
        QString code;
        if (which == QLatin1String("wrong"))
            code = QStringLiteral("ABCD-EFGH-JKLM-NPQR");
        else if (which == QLatin1String("revoked")) {
            // The code opens the page until the next line withdraws it, so the refusal can only
            // come from the revocation.
            code = f.anna.code;
            PortalAccessStore(f.db()).RevokeCodes(f.anna.client);
        } else if (which == QLatin1String("replaced")) {
            // The old code is kept in hand while a new one is issued for the same fancier. Issuing
            // must put the old one out of use, or a lost slip would go on working.
            code = f.anna.code;
            PortalAccessStore(f.db()).IssueCode(f.anna.client);
        } else if (which == QLatin1String("injection"))
            code = QStringLiteral("' OR '1'='1' --");
        // Percent-encoding keeps the blanks, quotes and equals signs inside the one field, so the
        // portal receives the text exactly as it stands above.
        const portal::Response response =
            f.send("POST", "/signin", {}, "code=" + QUrl::toPercentEncoding(code));
        QCOMPARE(response.status, 401);
        // No cookie of any name is set on a refusal, so nothing in the headers differs between the
        // kinds of refused code.
        QVERIFY(response.header("Set-Cookie").isEmpty());
        QVERIFY2(response.body.contains("This code does not open a page"),
                 response.body.constData());
        verifySafetyHeaders(response);
        QCOMPARE(f.rows(QStringLiteral("PortalSession")), 0);
        // The same count holds for the empty code: it too is noted as a try.
        QCOMPARE(f.rows(QStringLiteral("PortalTry")), 2); // one for the address, one for the code
    }

    void triesAreLimitedPerAddressAndPerCode_data() { test::addEngineRows(); }
    // Three counts are tried in turn: many codes from one address, one code from many addresses,
    // and tries whose forwarded address is not to be believed. They share one fixture, so each
    // part uses addresses of its own to stay clear of the tries counted before.
    void triesAreLimitedPerAddressAndPerCode() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        const QString attacker = QStringLiteral("10.1.1.1");
        // Five different wrong codes give each code a single try, so it is the address that
        // reaches the limit of five, not a code.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.send("POST", "/signin", {}, "code=WRONG" + QByteArray::number(i), attacker)
                         .status,
                     401);
        // After the limit the right code waits too, and is told how long.
        f.now = f.now.addSecs(60);
        // The code is right and still the answer is 429. Were it let through, the limit would not
        // slow down someone who finally guesses well.
        const portal::Response refused =
            f.send("POST", "/signin", {}, "code=" + f.anna.code.toUtf8(), attacker);
        QCOMPARE(refused.status, 429);
        // The window is 15 minutes and one has passed since the first try: 15 - 1 = 14 minutes
        // still to wait.
        QVERIFY2(refused.body.contains("Too many tries, wait 14 minutes."),
                 refused.body.constData());
        QVERIFY(refused.header("Set-Cookie").isEmpty());
        // From the link of the slip as well.
        QCOMPARE(f.send("GET", "/signin?code=" + f.anna.code.toUtf8(), {}, {}, attacker).status,
                 429);
        // Another address is not held up.
        QVERIFY(!f.signIn(f.bert.code, QStringLiteral("10.2.2.2")).isEmpty());

        // One code tried from many addresses: held up per code.
        const QByteArray guessed = "code=K7QF-2M9X-HT4C-PB8N";
        // The reverse of the first loop: the same code each time, but each address tries once, so
        // only the count per code can reach five.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(
                f.send("POST", "/signin", {}, guessed, QStringLiteral("10.3.3.%1").arg(i)).status,
                401);
        // This address has no tries behind it, so the refusal comes from the code's own count.
        QCOMPARE(f.send("POST", "/signin", {}, guessed, QStringLiteral("10.4.4.4")).status, 429);

        // A proxy's forwarded address counts only when the proxy is trusted: tries forwarded by
        // anyone else count against the address they came from.
        for (int i = 0; i < 5; ++i)
            f.send("POST", "/signin", {}, "code=X" + QByteArray::number(i),
                   QStringLiteral("10.5.5.5"),
                   {{"X-Forwarded-For", "10.6.6." + QByteArray::number(i)}});
        QCOMPARE(f.send("POST", "/signin", {}, "code=" + f.anna.code.toUtf8(),
                        QStringLiteral("10.5.5.5"), {{"X-Forwarded-For", "10.7.7.7"}})
                     .status,
                 429);

        // Once the window has passed the right code opens the page again.
        f.now = f.now.addSecs(15 * 60);
        // The clock now stands 1 + 15 = 16 minutes after the first five tries, so they have
        // dropped out of the window and this address starts afresh.
        QVERIFY(!f.signIn(f.anna.code, attacker).isEmpty());
    }

    void sessionsEndEverywhere_data() { test::addEngineRows(); }
    // Sessions are ended in three ways here: by signing out, by revoking the code and by leaving
    // them unused. Each time the cookie itself stays intact, so it is the portal that has to
    // refuse it.
    void sessionsEndEverywhere() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Two portal processes over one database share the sessions.
        std::unique_ptr<portal::Portal> second = f.makePortal();
        // The sign-in goes to the fixture's own portal. The second one can learn of the session
        // only through the database.
        const QByteArray cookie = f.signIn(f.anna.code);
        QVERIFY(!cookie.isEmpty());
        // Requests to the second portal are built by hand because send talks to the fixture's
        // portal. The parts are method, target, headers, body and client address.
        portal::Request page{
            "GET", "/pigeons", {{"Cookie", cookie}}, {}, QStringLiteral("127.0.0.1")};
        QCOMPARE(second->handle(page).status, 200);

        // Signed out at the second: the cookie, kept by a thief, opens nothing at the first.
        portal::Request signOut{"POST",
                                "/signout",
                                {{"Cookie", cookie}},
                                PortalFixture::signOutForm(cookie),
                                QStringLiteral("127.0.0.1")};
        // The body holds the token that belongs to this very session; without it the sign-out
        // would be refused.
        const portal::Response out = second->handle(signOut);
        QCOMPARE(out.status, 303);
        // A Max-Age of zero makes the browser drop its cookie at once.
        QVERIFY(out.header("Set-Cookie").contains("Max-Age=0"));
        // A session that ends stays in the table with its end noted in Beeindigd; the row is not
        // deleted. There is just one row at this point, so no WHERE is needed.
        QVERIFY(!f.db().scalar(QStringLiteral("SELECT Beeindigd FROM PortalSession")).isNull());
        // The clock has not moved since the sign-out at the other portal, so the first one has to
        // notice it on the very next request.
        const portal::Response stolen = f.send("GET", "/pigeons", cookie);
        QCOMPARE(stolen.status, 303);
        QCOMPARE(stolen.header("Location"), QByteArray("/"));
        // A redirect can carry a body as well, and it must not hold the pigeons the visitor is
        // being turned away from.
        QVERIFY(!stolen.body.contains("1001"));

        // A code revoked at the desk ends its open session.
        const QByteArray again = f.signIn(f.anna.code);
        // Shows that the new session is open before the code is withdrawn; otherwise the 303 below
        // could have another cause.
        QCOMPARE(f.send("GET", "/account", again).status, 200);
        PortalAccessStore(f.db()).RevokeCodes(f.anna.client);
        QCOMPARE(
            second
                ->handle({"GET", "/account", {{"Cookie", again}}, {}, QStringLiteral("127.0.0.1")})
                .status,
            303);

        // A session not used for an hour is over.
        const QByteArray bert = f.signIn(f.bert.code);
        // 59 minutes without a request is within the hour and the page still opens. A further 61
        // minutes without one is past it.
        f.now = f.now.addSecs(59 * 60);
        QCOMPARE(f.send("GET", "/pigeons", bert).status, 200);
        f.now = f.now.addSecs(61 * 60);
        QCOMPARE(f.send("GET", "/pigeons", bert).status, 303);
    }

    // A process that keeps a valid session for a second hears of a sign-out elsewhere, or of a
    // revoked code, within that second; its own sign-out ends the session at once.
    void aSessionKeptValidBrieflyEndsWithinTheRecheckTime_data() { test::addEngineRows(); }
    // Two portals work on one database: "keeping" remembers a checked session for a second, while
    // the fixture's own portal does the signing in and out behind its back. The moment of the
    // first get() is where that second begins.
    void aSessionKeptValidBrieflyEndsWithinTheRecheckTime() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // The argument is the recheck time in seconds.
        std::unique_ptr<portal::Portal> keeping = f.makePortal(1);
        const auto get = [&](const QByteArray& cookie) {
            return keeping
                ->handle({"GET", "/pigeons", {{"Cookie", cookie}}, {}, QStringLiteral("127.0.0.1")})
                .status;
        };
        const QByteArray anna = f.signIn(f.anna.code);
        // This request makes the portal check the session and remember it. Without it there would
        // be nothing kept, and the 200 after the sign-out could not occur.
        QCOMPARE(get(anna), 200);
        // Goes to the other portal, so "keeping" is not told. The fixture adds the form token that
        // is missing from the call.
        f.send("POST", "/signout", anna);
        // One millisecond short of the second the kept session still counts; with the next
        // millisecond the second is full and the database is asked again. The pair pins the limit
        // to exactly 1000 ms.
        f.now = f.now.addMSecs(999);
        QCOMPARE(get(anna), 200);
        f.now = f.now.addMSecs(1);
        QCOMPARE(get(anna), 303);

        const QByteArray bert = f.signIn(f.bert.code);
        QCOMPARE(get(bert), 200);
        // A revocation at the desk takes the same road as a sign-out elsewhere: it is seen when
        // the second is over.
        PortalAccessStore(f.db()).RevokeCodes(f.bert.client);
        f.now = f.now.addSecs(1);
        QCOMPARE(get(bert), 303);

        const QByteArray again = f.signIn(f.anna.code);
        QCOMPARE(get(again), 200);
        // Signed out at the portal that keeps the session, and the clock stays where it is. The
        // 303 that follows shows that it forgets its own copy right away.
        keeping->handle({"POST",
                         "/signout",
                         {{"Cookie", again}},
                         PortalFixture::signOutForm(again),
                         QStringLiteral("127.0.0.1")});
        QCOMPARE(get(again), 303);
    }

    void theSlipsLinkSignsInAndLeavesAnAddressWithoutTheCode_data() { test::addEngineRows(); }
    void theSlipsLinkSignsInAndLeavesAnAddressWithoutTheCode() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // The link is a plain GET with the code in the query, so it works without the form token
        // that a posted sign-in needs.
        const portal::Response link = f.send("GET", "/signin?code=" + f.bert.code.toUtf8());
        QCOMPARE(link.status, 303);
        // The target is compared in full: a code left behind in it would stay in the address bar
        // and the browser's history.
        QCOMPARE(link.header("Location"), QByteArray("/pigeons"));
        QVERIFY(link.header("Set-Cookie").startsWith("kdt_session="));
        // Behind a trusted proxy that speaks TLS the cookie is Secure; the same header from
        // anyone else is not believed.
        const portal::HeaderList tls{{"X-Forwarded-Proto", "https"},
                                     {"X-Forwarded-For", "10.9.9.9"}};
        QVERIFY(f.send("GET", "/?code=" + f.bert.code.toUtf8(), {}, {}, QStringLiteral("127.0.0.9"),
                       tls)
                    .header("Set-Cookie")
                    .contains("; Secure"));
        QVERIFY(!f.send("GET", "/?code=" + f.bert.code.toUtf8(), {}, {},
                        QStringLiteral("127.0.0.1"), tls)
                     .header("Set-Cookie")
                     .contains("Secure"));
    }

    // The sign-in and sign-out forms are honoured only with the token their page gave: a form
    // posted from another site has neither the token nor, SameSite=Strict, the cookies.
    void formsAreHonouredOnlyWithTheirPagesToken_data() { test::addEngineRows(); }
    // Part one tries the sign-in form with one good token and five bad combinations, part two the
    // sign-out form with three bad bodies. After each part the proper form must still work, which
    // shows that the refusals did no lasting harm.
    void formsAreHonouredOnlyWithTheirPagesToken() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // From here on requests go out exactly as written. With the fixture adding tokens by
        // itself, the forged forms below would be repaired before they were sent.
        f.withFormTokens = false;
        const portal::Response form = f.send("GET", "/signin");
        QCOMPARE(form.status, 200);
        const QByteArray setCookie = form.header("Set-Cookie");
        QVERIFY2(setCookie.startsWith("kdt_form=") && setCookie.contains("; HttpOnly") &&
                     setCookie.contains("; SameSite=Strict"),
                 setCookie.constData());
        // "kdt_form=" is 9 characters long, so the token starts at index 9 and ends before the
        // first semicolon.
        const QByteArray token = setCookie.mid(9, setCookie.indexOf(';') - 9);
        QCOMPARE(token.size(), 64);
        // The page gives the same token twice, as a cookie and as a hidden field. A posted form
        // has to bring both back, and another site can neither read the page nor set the cookie's
        // value in the field.
        QVERIFY(form.body.contains("name=\"form\" value=\"" + token + "\""));
        // The form shown again (a wrong code) keeps the browser's token.
        const QByteArray formCookie = "kdt_form=" + token;
        const QByteArray code = "code=" + QUrl::toPercentEncoding(f.anna.code);
        // Token and cookie are in order and just the code is wrong. The answer is therefore 401,
        // the code's refusal, and not the 403 of a form that is not honoured.
        const portal::Response wrong =
            f.send("POST", "/signin", formCookie, "form=" + token + "&code=WRONG");
        QCOMPARE(wrong.status, 401);
        // No new cookie is set, so a second tab that shows the older form can still be posted.
        QVERIFY(wrong.header("Set-Cookie").isEmpty());
        QVERIFY(wrong.body.contains("value=\"" + token + "\""));

        struct Forged {
            const char* name;
            QByteArray cookie;
            QByteArray body;
        };
        // Every attempt carries Anna's right code, so the form token is the one thing that can
        // stop it. The made-up token has the proper length of 64. In the last case field and
        // cookie agree, which shows that being equal is not enough.
        const QList<Forged> forged{
            {"no token, no cookie", {}, code},
            {"token without its cookie", {}, "form=" + token + '&' + code},
            {"cookie without the token", formCookie, code},
            {"another token", formCookie, "form=" + QByteArray(64, 'b') + '&' + code},
            {"token and cookie alike but made up", "kdt_form=x", "form=x&" + code},
        };
        for (const Forged& attempt : forged) {
            // Field and cookie are sent as the attempt gives them; a sign-in that got through here
            // would answer 303.
            const portal::Response refused =
                f.send("POST", "/signin", attempt.cookie, attempt.body);
            QVERIFY2(refused.status == 403, attempt.name);
            // Just a session cookie is ruled out. The refused page may hand the browser a fresh
            // kdt_form cookie, so that the code can be typed again.
            QVERIFY2(!refused.header("Set-Cookie").startsWith("kdt_session"), attempt.name);
            QVERIFY2(refused.body.contains("The sign-in page had expired. Type the code again."),
                     attempt.name);
        }
        QCOMPARE(f.rows(QStringLiteral("PortalSession")), 0);
        // The forged posts left no tries behind. If they did, a page on another site could use up
        // a fancier's tries and lock them out.
        QCOMPARE(f.rows(QStringLiteral("PortalTry")), 2); // the one wrong code only
        // The token has already served the wrong code and some of the forged posts, so it is not
        // used up by being sent.
        const portal::Response signIn =
            f.send("POST", "/signin", formCookie, "form=" + token + '&' + code);
        QCOMPARE(signIn.status, 303);
        // Cut before the attributes, which leaves the name and value that go into a Cookie header.
        const QByteArray session =
            signIn.header("Set-Cookie").left(signIn.header("Set-Cookie").indexOf(';'));

        // Sign-out: the page carries its session's token; without it nothing ends.
        const QByteArray page = f.send("GET", "/pigeons", session).body;
        const QByteArray signOutField = PortalFixture::signOutForm(session);
        // signOutForm gives "form=" and the token; skipping those five characters leaves the bare
        // value that the page's hidden field should hold.
        QVERIFY(page.contains("name=\"form\" value=\"" + signOutField.mid(5) + "\""));
        // Switched on just long enough to sign Bert in the usual way, then off again for the
        // forged sign-outs.
        f.withFormTokens = true;
        const QByteArray other = f.signIn(f.bert.code);
        QVERIFY(!other.isEmpty());
        f.withFormTokens = false;
        // The three bodies are no token at all, the token of Bert's session and the token of the
        // sign-in form. A sign-out token is therefore tied to one session and cannot be swapped
        // for another valid one.
        for (const QByteArray& body :
             {QByteArray(), PortalFixture::signOutForm(other), "form=" + token}) {
            const portal::Response refused = f.send("POST", "/signout", session, body);
            QCOMPARE(refused.status, 403);
            QVERIFY(refused.header("Set-Cookie").isEmpty());
            // The refusal must leave the session as it was, so the page is asked for again after
            // each attempt.
            QCOMPARE(f.send("GET", "/pigeons", session).status, 200);
        }
        const portal::Response out = f.send("POST", "/signout", session, signOutField);
        QCOMPARE(out.status, 303);
        QVERIFY(out.header("Set-Cookie").contains("Max-Age=0"));
        QCOMPARE(f.send("GET", "/pigeons", session).status, 303);
        // Anna's sign-out ends her session alone; Bert's goes on.
        QCOMPARE(f.send("GET", "/pigeons", other).status, 200);
    }

    // Followed from another site, the slip's link lands on a page of the portal's own that moves
    // on to the pigeons, so the browser sends the SameSite=Strict cookie; from the slip's QR
    // code or the address bar it is redirected at once.
    void theSlipsLinkFollowedFromAnotherSiteStillOpensThePages_data() { test::addEngineRows(); }
    void theSlipsLinkFollowedFromAnotherSiteStillOpensThePages() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        const QByteArray link = "/signin?code=" + f.bert.code.toUtf8();
        // Browsers send Sec-Fetch-Site themselves; "cross-site" means that the link was followed
        // on another site.
        const portal::Response landing = f.send("GET", link, {}, {}, QStringLiteral("127.0.0.1"),
                                                {{"Sec-Fetch-Site", "cross-site"}});
        // A redirect will not do here: the browser would still regard the whole chain as coming
        // from the other site, hold back the strict cookie and end up at the sign-in. A page with
        // status 200 starts a new navigation from the portal itself.
        QCOMPARE(landing.status, 200);
        QVERIFY(landing.header("Location").isEmpty());
        const QByteArray setCookie = landing.header("Set-Cookie");
        QVERIFY(setCookie.startsWith("kdt_session=") && setCookie.contains("SameSite=Strict"));
        QVERIFY2(landing.body.contains("<meta http-equiv=\"refresh\" content=\"0; url=/pigeons\">"),
                 landing.body.constData());
        // The link is there for a browser that does not follow the refresh. No language was sent
        // with the request, so the French can only come from Bert's own setting.
        QVERIFY(landing.body.contains(
            "<a href=\"/pigeons\">Ouvrir vos pages</a>")); // Bert reads French
        // The landing page is shown and may be cached or saved, so the code that opened it must
        // not be in its text.
        QVERIFY(!landing.body.contains(f.bert.code.toUtf8()));
        QCOMPARE(f.send("GET", "/pigeons", setCookie.left(setCookie.indexOf(';'))).status, 200);

        // "none" is sent for an address typed or scanned, "same-origin" for a link on the portal
        // itself. Neither holds back the cookie, so the plain redirect is enough.
        for (const QByteArray& site : {QByteArray("none"), QByteArray("same-origin")}) {
            const portal::Response direct = f.send("GET", link, {}, {}, QStringLiteral("127.0.0.1"),
                                                   {{"Sec-Fetch-Site", site}});
            QCOMPARE(direct.status, 303);
            QCOMPARE(direct.header("Location"), QByteArray("/pigeons"));
        }
    }

    // One code keeps five sessions at most: a sixth sign-in ends the oldest.
    void aCodeKeepsAFewSessions_data() { test::addEngineRows(); }
    void aCodeKeepsAFewSessions() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        QList<QByteArray> cookies;
        // Seven good sign-ins from one address in seven minutes all succeed, so the limit of five
        // tries does not catch them. The clock moves a minute each time, which gives the sessions
        // a clear order of age.
        for (int i = 0; i < 7; ++i) {
            cookies << f.signIn(f.anna.code);
            QVERIFY(!cookies.last().isEmpty());
            f.now = f.now.addSecs(60);
        }
        const QByteArray bert = f.signIn(f.bert.code);
        // The sixth sign-in ends session 0 and the seventh ends session 1. Sessions 2 to 6 remain,
        // which makes five, all well within the hour without use.
        for (int i = 0; i < cookies.size(); ++i)
            QCOMPARE(f.send("GET", "/pigeons", cookies[i]).status, i < 2 ? 303 : 200);
        QCOMPARE(f.send("GET", "/pigeons", bert).status, 200);
        // Ended sessions keep their rows, so the open ones are those without an end in Beeindigd.
        QCOMPARE(f.db()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM PortalSession WHERE IDklant = ? "
                                            "AND Beeindigd IS NULL"),
                             {f.anna.client})
                     .toInt(),
                 5);
    }

    // The addresses of one IPv6 subscriber (a /64) count as one for the try limits.
    void anIPv6SubscribersAddressesCountTogether_data() { test::addEngineRows(); }
    void anIPv6SubscribersAddressesCountTogether() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Runs from 2001:db8:7:8::1 to ::5, five addresses with one try each and a different code
        // each time.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.send("POST", "/signin", {}, "code=WRONG" + QByteArray::number(i),
                            QStringLiteral("2001:db8:7:8::%1").arg(i + 1, 0, 16))
                         .status,
                     401);
        // The first four groups, 2001:db8:7:8, are the same, so this new address is already at the
        // limit although the code is right.
        QCOMPARE(f.send("POST", "/signin", {}, "code=" + f.anna.code.toUtf8(),
                        QStringLiteral("2001:db8:7:8:ffff:1:2:3"))
                     .status,
                 429);
        // The fourth group is 9 instead of 8, which makes it another subscriber. The same code now
        // works, so it was the address that was held up.
        QVERIFY(!f.signIn(f.anna.code, QStringLiteral("2001:db8:7:9::1")).isEmpty());
        // The rest of an IPv6 address is cut away. An IPv4 address written in IPv6 form counts
        // with its plain form, otherwise one visitor could be counted twice. A plain IPv4 address
        // stands for itself.
        const QList<QPair<QString, QString>> groups{
            {QStringLiteral("2001:db8:7:8:a:b:c:d"), QStringLiteral("2001:db8:7:8::/64")},
            {QStringLiteral("::ffff:10.1.2.3"), QStringLiteral("10.1.2.3")},
            {QStringLiteral("10.1.2.3"), QStringLiteral("10.1.2.3")},
        };
        for (const auto& [address, group] : groups)
            QCOMPARE(portal::addressGroup(address), group);
    }

    // A desk holding SQLite's write lock holds up no page and no style sheet (reads in
    // write-ahead mode do not wait for a writer; a session's use is noted later); a sign-in,
    // which must write, says so at once in the fancier's language.
    void aDesksWriteLockHoldsUpNoPage() {
        // The write lock tested here is SQLite's, so this test runs on that engine alone.
        PortalFixture f(QStringLiteral("sqlite"));
        KDT_VERIFY_PORTAL(f);
        const QByteArray anna = f.signIn(f.anna.code);
        QVERIFY(!anna.isEmpty());
        f.now = f.now.addSecs(10 * 60); // the session's use is due to be noted, pruning too
        // A new portal remembers nothing, so the pages asked for below have to be read from the
        // database while it is locked and cannot come from memory. It is made before the lock is
        // taken.
        f.portal = f.makePortal();

        // A connection of its own plays the desk; a lock taken on the portal's connection would
        // not stand in the portal's way.
        Database desk;
        QString error;
        QVERIFY2(desk.open(f.db().target().describe(), &error), qPrintable(error));
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. It is held until the ROLLBACK further down.
        desk.run(QStringLiteral("BEGIN IMMEDIATE"));
        desk.run(QStringLiteral("UPDATE Klanten SET Naam = Naam WHERE IDklant = ?"),
                 {f.bert.client});

        const portal::Response sheet = f.send("GET", "/style.css");
        QCOMPARE(sheet.status, 200);
        // Noting the session's use is due and cannot be done now. The page has to be served all
        // the same.
        QCOMPARE(f.send("GET", "/pigeons", anna).status, 200);
        // The code can still be read under the lock, so the portal knows it is Bert's and answers
        // in French even though the sign-in fails.
        const portal::Response busy = f.send("POST", "/signin", {}, "code=" + f.bert.code.toUtf8());
        QCOMPARE(busy.status, 503);
        QVERIFY2(QString::fromUtf8(busy.body).contains(
                     QStringLiteral("Le portail est occupé. Réessayez dans un instant.")),
                 busy.body.constData());
        QVERIFY(!busy.header("Set-Cookie").startsWith("kdt_session"));
        // A wrong code belongs to nobody, so the browser's language is used. The answer is 503 and
        // not 401, since the try could not be noted.
        const portal::Response wrong =
            f.send("POST", "/signin", {}, "code=WRONG", QStringLiteral("127.0.0.1"),
                   {{"Accept-Language", "nl"}});
        QCOMPARE(wrong.status, 503);
        QVERIFY(QString::fromUtf8(wrong.body)
                    .contains(
                        QStringLiteral("Het portaal is bezet. Probeer het zo dadelijk opnieuw.")));

        desk.run(QStringLiteral("ROLLBACK"));
        // With the lock gone both kinds of sign-in answer as usual, so the busy spell leaves
        // nothing behind in the portal.
        QVERIFY(!f.signIn(f.bert.code).isEmpty());
        QCOMPARE(f.send("POST", "/signin", {}, "code=WRONG").status, 401);
    }

    // An attacker signed in as Anna tries to reach Bert's data, or anyone's without a session.
    void anotherFanciersDataIsUnreachable_data() {
        // A row is a single request: method, target, body and whether it is sent with Anna's
        // session. The expectations are the same for all rows and stand in the test itself.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("signedIn");
        for (const QString& engine : test::engines()) {
            // Without further arguments a row has no body and is signed in. BERT and BERTSUB in a
            // target are placeholders, because the real numbers exist only once the fixture has
            // been built.
            const auto add = [&](const char* name, const char* method, const QByteArray& target,
                                 const QByteArray& body = {}, bool signedIn = true) {
                QTest::addRow("%s %s", qPrintable(engine), name)
                    << engine << QByteArray(method) << target << body << signedIn;
            };
            // Three likely parameter names at once; the page must go by the session and ignore
            // them all.
            add("client parameter", "GET", "/pigeons?client=BERT&IDklant=BERT&id=BERT");
            add("receipt of a second subscription", "GET", "/receipt/2.pdf");
            add("receipt zero", "GET", "/receipt/0.pdf");
            add("receipt negative", "GET", "/receipt/-1.pdf");
            // Uses the true record number of Bert's subscription, which would find his receipt if
            // the address were taken for a key of the table.
            add("receipt by record number", "GET", "/receipt/BERTSUB.pdf");
            // Twenty nines are more than a 64-bit number can hold, so the conversion fails or
            // overflows unless it is checked.
            add("receipt overflow", "GET", "/receipt/99999999999999999999.pdf");
            add("path traversal", "GET", "/receipt/../../etc/passwd");
            add("encoded traversal", "GET", "/%2e%2e/%2e%2e/etc/passwd");
            add("encoded slash", "GET", "/pigeons%2f..%2faccount");
            add("double slash", "GET", "//etc/passwd");
            add("backslash", "GET", "/..\\..\\etc\\passwd");
            add("NUL in path", "GET", "/pigeons%00.css");
            add("injection in path", "GET", "/pigeons'%20OR%20'1'='1");
            add("injection in query", "GET", "/pigeons?x=1'%3B%20DROP%20TABLE%20Klanten%3B--");
            add("injection in code", "POST", "/signin",
                "code=x%27)%3B%20DELETE%20FROM%20Klanten%3B--");
            add("script in code", "POST", "/signin", "code=%3Cscript%3Ealert(1)%3C%2Fscript%3E");
            add("unknown method", "DELETE", "/pigeons");
            // A body of some 100,000 bytes, far longer than a code. It may be refused in any
            // orderly way, but not with a 500.
            add("huge body", "POST", "/signin", "code=" + QByteArray(100000, 'A'));
            add("pages without a session", "GET", "/pigeons", {}, false);
            add("receipt without a session", "GET", "/receipt/1.pdf", {}, false);
            add("account without a session", "GET", "/account", {}, false);
        }
    }
    void anotherFanciersDataIsUnreachable() {
        QFETCH(QString, engine);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(bool, signedIn);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // An empty cookie stands for a visitor without a session.
        const QByteArray cookie = signedIn ? f.signIn(f.anna.code) : QByteArray();
        QByteArray bertsId = QByteArray::number(f.bert.client);
        QByteArray bertsSubscription = f.db()
                                           .scalar(QStringLiteral("SELECT IDInschrijving FROM "
                                                                  "Inschrijving WHERE IDklant = ?"),
                                                   {f.bert.client})
                                           .toByteArray();
        // The longer placeholder has to go first. Replacing BERT first would turn BERTSUB into
        // Bert's number followed by "SUB", and the receipt row would no longer test a real record
        // number.
        target.replace("BERTSUB", bertsSubscription).replace("BERT", bertsId);
        // Counted before the request, so that a deletion caused by it shows as a difference
        // afterwards.
        const int clients = f.rows(QStringLiteral("Klanten"));

        const portal::Response response = f.send(method, target, cookie, body);
        verifySafetyHeaders(response);
        // A 200 is accepted for a posted form, which may show the sign-in page again, and for
        // /pigeons with a query, which is Anna's own page. Any other target must not open at all.
        QVERIFY2(response.status != 200 || method == "POST" || target.startsWith("/pigeons?"),
                 qPrintable(QString::number(response.status)));
        QVERIFY(response.status != 500);
        const QString shown = QString::fromUtf8(response.body);
        // Checked for every answer, error pages included, since those may repeat parts of the
        // request or of the data.
        for (const QString& text : privateTextsOf(f.bert, f) + secretsOf(f.anna, f))
            QVERIFY2(!shown.contains(text), qPrintable(text));
        QVERIFY(!shown.contains(QLatin1String("<script>")));
        // Without a session even Anna's own band is out of bounds.
        if (!signedIn)
            QVERIFY(!shown.contains(f.anna.bands[0]));
        // Nothing was changed or removed by what was sent.
        QCOMPARE(f.rows(QStringLiteral("Klanten")), clients);
        // The two access codes, Anna's and Bert's, are still there as well.
        QCOMPARE(f.rows(QStringLiteral("PortalAccess")), 2);
    }

    // A name typed at the desk with markup in it is shown as text.
    void valuesFromTheDatabaseAreEscaped_data() { test::addEngineRows(); }
    void valuesFromTheDatabaseAreEscaped() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // The value goes in as a bound parameter, so it is stored just as written and the page is
        // the place where it must be made harmless.
        f.db().run(QStringLiteral("UPDATE Klanten SET Naam = ? WHERE IDklant = ?"),
                   {QStringLiteral("<script>alert('x')</script>&"), f.anna.client});
        // The leading quote and bracket would close an attribute and its tag if the band were
        // written out raw; the name above tests plain text instead.
        f.db().run(QStringLiteral("UPDATE Duiven SET RingCode = ? WHERE IDDuif = ?"),
                   {QStringLiteral("\"><img src=x>"), f.anna.pigeons[0]});
        const QByteArray page = f.send("GET", "/pigeons", f.signIn(f.anna.code)).body;
        QVERIFY(!page.contains("<script>") && !page.contains("<img"));
        // The ampersand at the end comes out as &amp; exactly once. Escaping twice would give
        // &amp;lt; and the like, and the check would fail.
        QVERIFY(page.contains("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;"));
        QVERIFY(page.contains("&quot;&gt;&lt;img src=x&gt;"));
    }

    // Pigeons stored by Subscribing (no housing, colour or status) are the fancier's too; the
    // account's totals keep their cents and the balance is their true difference.
    void subscribingPigeonsAndAccountCents_data() { test::addEngineRows(); }
    void subscribingPigeonsAndAccountCents() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // This store is given the ring as parts and as BE-05-555, while the page writes the same
        // band as BE05-555.
        BandStore(f.db()).saveRingNumbers(f.anna.client, {{"BE", "05", "555", "BE-05-555"}});
        // Half a euro is enough to tell: the credit becomes 100 + 0,50 = 100,50 and the balance
        // 250 - 100,50 = 149,50. Rounding to whole euros anywhere would show.
        insertNumbered(f.db(), Numbered::RekeningCourant,
                       {{QStringLiteral("IDklant"), f.anna.client},
                        {QStringLiteral("Datum"), f.db().dateValue(QDate(2026, 4, 1))},
                        {QStringLiteral("Code"), QStringLiteral("C003")},
                        {QStringLiteral("Omschrijving"), QStringLiteral("PAYMENT")},
                        {QStringLiteral("Debet"), 0.0},
                        {QStringLiteral("Credit"), 0.5}});
        const QByteArray cookie = f.signIn(f.anna.code);
        const QString pigeons = QString::fromUtf8(f.send("GET", "/pigeons", cookie).body);
        // The closing bracket before and the tag after the band make it the whole content of its
        // element, so a longer band that begins the same is not taken for it.
        for (const QString& band : f.anna.bands + QStringList{QStringLiteral("BE05-555")})
            QVERIFY2(pigeons.contains(QLatin1String(">") + band + QLatin1String("</")),
                     qPrintable(band));
        const QString account = QString::fromUtf8(f.send("GET", "/account", cookie).body);
        for (const char* amount : {"250,00", "100,50", "149,50"})
            QVERIFY2(account.contains(QLatin1String(amount)), amount);
    }

    // The desk's fixed rows (sex, colour, status, booking) in the fancier's language on the
    // pages and the receipt, while the rows stay as stored; a row the centre added is shown as
    // it is.
    void fixedRowsInTheFanciersLanguage_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("taal");
        // The texts are used by position: 0 to 3 on the pigeons page, 4 and 5 on the account, and
        // 0 to 2 again on the receipt.
        QTest::addColumn<QStringList>("shown"); // cock, hen, blue bar, active, booking, payment
        for (const QString& engine : test::engines()) {
            QTest::addRow("%s Dutch", qPrintable(engine))
                << engine << "NL"
                << QStringList{
                       "Doffer",  "Duivin", "Blauw gebalkt", "Actief", "INSCHRIJVING DUIVEN (10)",
                       "BETALING"};
            QTest::addRow("%s French", qPrintable(engine))
                << engine << "FR"
                << QStringList{
                       "Mâle",    "Femelle", "Bleu barré", "Actif", "INSCRIPTION DE PIGEONS (10)",
                       "PAIEMENT"};
            // English is stored as "E", one letter, unlike NL and FR.
            QTest::addRow("%s English", qPrintable(engine))
                << engine << "E"
                << QStringList{"Cock",   "Hen", "Blue Bar", "Active", "PIGEON SUBSCRIPTION (10)",
                               "PAYMENT"};
        }
    }
    void fixedRowsInTheFanciersLanguage() {
        QFETCH(QString, engine);
        QFETCH(QString, taal);
        QFETCH(QStringList, shown);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Set before the sign-in, so the session and everything drawn in it start out with the new
        // language.
        f.db().run(QStringLiteral("UPDATE Klanten SET Taal = ? WHERE IDklant = ?"),
                   {taal, f.anna.client});
        // Stored with the desk's English wording. The account has to show the fancier's word for
        // it, for instance BETALING in Dutch.
        insertNumbered(f.db(), Numbered::RekeningCourant,
                       {{QStringLiteral("IDklant"), f.anna.client},
                        {QStringLiteral("Datum"), f.db().dateValue(QDate(2026, 4, 1))},
                        {QStringLiteral("Code"), QStringLiteral("C002")},
                        {QStringLiteral("Omschrijving"), QStringLiteral("PAYMENT")},
                        {QStringLiteral("Debet"), 0.0},
                        {QStringLiteral("Credit"), 50.0}});
        // A colour the centre added itself has no translation.
        f.db().run(QStringLiteral("INSERT INTO Kleur (IDKleur, Kleur) VALUES (11, 'Vos Zilver')"));
        // The second pigeon gets the added colour and the first keeps its fixed one, so one page
        // shows a translated and an untranslated colour side by side.
        f.db().run(QStringLiteral("UPDATE Duiven SET IDKleur = 11 WHERE IDDuif = ?"),
                   {f.anna.pigeons[1]});
        const QByteArray cookie = f.signIn(f.anna.code);

        const QString pigeons = shownText(f.send("GET", "/pigeons", cookie).body);
        // The blank at the end marks the end of the word in the page's plain text. Without it a
        // longer word or colour name that begins the same would pass.
        for (const QString& text : {shown[0] + " ", shown[1] + " ", shown[2] + " ", shown[3] + " ",
                                    QStringLiteral("Vos Zilver")})
            QVERIFY2(pigeons.contains(text), qPrintable(text + " not in " + pigeons));
        const QString account = shownText(f.send("GET", "/account", cookie).body);
        QVERIFY2(account.contains(shown[4]) && account.contains(shown[5]), qPrintable(account));
        const QString receipt = receiptText(f.send("GET", "/receipt/1.pdf", cookie));
        for (const QString& text : {shown[0], shown[1], shown[2], QStringLiteral("Vos Zilver")})
            QVERIFY2(receipt.contains(text), qPrintable(text + " not in " + receipt));

        // The tables still hold the English words after the pages were shown, so translating
        // happens while drawing and does not write back. The desk and other programs go on reading
        // the same rows.
        QCOMPARE(
            f.db().scalar(QStringLiteral("SELECT Kleur FROM Kleur WHERE IDKleur = 2")).toString(),
            QStringLiteral("Blue Bar"));
        QCOMPARE(f.db()
                     .scalar(QStringLiteral("SELECT Geslacht FROM Geslacht WHERE IDGeslacht = 1"))
                     .toString(),
                 QStringLiteral("Cock"));
    }

    // The balance in words: what the fancier owes or has in credit, the true difference of the
    // sums to the cent.
    void theBalanceSaysWhatIsOwedOrInCredit_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<double>("debit");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("said");
        for (const QString& engine : test::engines()) {
            // The amounts are given as sums of debit and credit together with the sentence they
            // should lead to. The sentences hold a euro sign, hence the conversion from UTF-8.
            const auto add = [&](const char* name, double debit, double credit, const char* said) {
                QTest::addRow("%s %s", qPrintable(engine), name)
                    << engine << debit << credit << QString::fromUtf8(said);
            };
            add("owed", 250, 100, "U bent 150,00 € verschuldigd");
            // Cents must survive: 100.49 - 0 is 100,49 and not 100,50 or 100.
            add("owed cents", 100.49, 0, "U bent 100,49 € verschuldigd");
            // 100 - 250.5 = -150.5. The word Tegoed carries the meaning of the minus sign, so the
            // amount itself is shown without one.
            add("in credit", 100, 250.5, "Tegoed: 150,50 €");
            add("settled", 100, 100, "Vereffend: er staat niets open.");
        }
    }
    void theBalanceSaysWhatIsOwedOrInCredit() {
        QFETCH(QString, engine);
        QFETCH(double, debit);
        QFETCH(double, credit);
        QFETCH(QString, said);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Anna's account has one entry at this point, so these two numbers are at once the sums
        // over the whole account.
        f.db().run(
            QStringLiteral("UPDATE RekeningCourant SET Debet = ?, Credit = ? WHERE IDklant = ?"),
            {debit, credit, f.anna.client});
        const QString account = shownText(f.send("GET", "/account", f.signIn(f.anna.code)).body);
        QVERIFY2(account.contains(said), qPrintable(account));
        // The sentence replaces a bare balance figure, so the word for balance is no longer on the
        // page.
        QVERIFY(!account.contains(QLatin1String("Saldo")));
    }

    // Two subscriptions bought on one day, each with the pigeons the desk entered on it: each
    // receipt lists its own. Pigeons stored before the pigeons knew their subscription go by the
    // day they were stored.
    void eachReceiptListsThePigeonsOfItsSubscription_data() { test::addEngineRows(); }
    void eachReceiptListsThePigeonsOfItsSubscription() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Which housing is used does not matter to the receipts; the lowest number is simply one
        // that exists.
        const qint32 housing = f.db().scalar(QStringLiteral("SELECT MIN(IDHok) FROM Hok")).toInt();
        // Morning and noon of the same day: going by the day would put all three new pigeons on
        // both receipts, so only the link to the subscription can keep them apart.
        const qint32 morning =
            addSubscription(f, f.anna.client, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        const qint32 noon =
            addSubscription(f, f.anna.client, QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        PigeonStore store(f.db());
        // The subscription's number is passed in with the fancier and the housing, and the numbers
        // of the stored pigeons come back, which the checks below look up.
        const QList<qint32> first =
            store.subscribe({listed("3001"), listed("3002")}, {morning, f.anna.client, housing})
                .pigeonIds;
        const QList<qint32> second =
            store.subscribe({listed("4001")}, {noon, f.anna.client, housing}).pigeonIds;
        QCOMPARE(first.size(), 2);
        for (qint32 id : first)
            QCOMPARE(
                f.db()
                    .scalar(QStringLiteral("SELECT IDInschrijving FROM Duiven WHERE IDDuif = ?"),
                            {id})
                    .toInt(),
                morning);
        QCOMPARE(f.db()
                     .scalar(QStringLiteral("SELECT IDInschrijving FROM Duiven WHERE IDDuif = ?"),
                             {second[0]})
                     .toInt(),
                 noon);
        // The fixture's own pigeons have no subscription on record. They stand for the older rows,
        // which are matched by day on receipt 1.
        QVERIFY(f.db()
                    .scalar(QStringLiteral("SELECT IDInschrijving FROM Duiven WHERE IDDuif = ?"),
                            {f.anna.pigeons[0]})
                    .isNull());

        const QByteArray cookie = f.signIn(f.anna.code);
        const struct {
            const char* receipt;
            QStringList listed;
            // The underscore is needed because "not" is a reserved word in C++.
            QStringList not_;
        } receipts[] = {
            {"/receipt/1.pdf", {"1001", "1002"}, {"3001", "3002", "4001"}},
            {"/receipt/2.pdf", {"3001", "3002"}, {"1001", "1002", "4001"}},
            {"/receipt/3.pdf", {"4001"}, {"1001", "1002", "3001", "3002"}},
        };
        // Receipts are numbered in order of purchase: 1 is the fixture's subscription, 2 the
        // morning's and 3 the one at noon. Each row is checked both ways, for the pigeons that
        // belong on it and for those of the other two.
        for (const auto& r : receipts) {
            const QString text = receiptText(f.send("GET", r.receipt, cookie));
            for (const QString& band : r.listed)
                QVERIFY2(text.contains(band), qPrintable(QString(r.receipt) + ": " + text));
            for (const QString& band : r.not_)
                QVERIFY2(!text.contains(band), qPrintable(QString(r.receipt) + ": " + text));
        }
    }

    // A name with accents and characters no file name may hold gives a plain name and the
    // name with its accents.
    void theReceiptsFileNameIsSafe_data() { test::addEngineRows(); }
    void theReceiptsFileNameIsSafe() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // The line break in the first name is the most delicate part: written into a header as it
        // is, it would begin a new header line.
        f.db().run(
            QStringLiteral("UPDATE Klanten SET Naam = ?, Voornaam = ? WHERE IDklant = ?"),
            {QStringLiteral("D'Hondt/../\\"), QStringLiteral("Ève \"Zoë\"\r\n"), f.bert.client});
        const portal::Response receipt = f.send("GET", "/receipt/1.pdf", f.signIn(f.bert.code));
        QCOMPARE(receipt.status, 200);
        QCOMPARE(
            receipt.header("Content-Disposition"),
            QByteArray("attachment; filename=\"Recu-KDT-2026-03-02-D-Hondt-Eve-Zoe.pdf\"; "
                       "filename*=UTF-8''Re%C3%A7u-KDT-2026-03-02-D-Hondt-%C3%88ve-Zo%C3%AB.pdf"));
    }

    // A long account comes a page of 50 entries at a time, the newest first, with links to the
    // pages beside it; the sums and the balance are over every entry.
    void aLongAccountIsPaged_data() { test::addEngineRows(); }
    void aLongAccountIsPaged() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        {
            // One transaction around the 999 inserts avoids a commit for each of them, and the
            // block ends it before the portal reads the account.
            Transaction transaction(f.db());
            // Entry i is dated i days after 1 April 2026 and numbered 1000 + i, so ENTRY 999 is
            // the newest by date and by number alike. Each debits 1.
            for (int i = 1; i <= 999; ++i)
                f.db().runPrepared(
                    QStringLiteral(
                        "INSERT INTO RekeningCourant (IDrekening, IDklant, Datum, Code, "
                        "Omschrijving, Debet, Credit) VALUES (?, ?, ?, 'C005', ?, 1, 0)"),
                    {1000 + i, f.anna.client, f.db().dateValue(QDate(2026, 4, 1).addDays(i)),
                     QStringLiteral("ENTRY %1").arg(i)});
            transaction.commit();
        }
        const QByteArray cookie = f.signIn(f.anna.code);
        // Counts the rows that begin with an ordinary cell, which leaves out a row of column
        // headings.
        static const QRegularExpression row(QStringLiteral("<tr><td"));
        const QByteArray first = f.send("GET", "/account", cookie).body;
        const QString page = QString::fromUtf8(first);
        QCOMPARE(page.count(row), 50);
        // The bracket after the number ends it, so "ENTRY 99" could not be mistaken for the start
        // of "ENTRY 998".
        QVERIFY(page.indexOf(QLatin1String("ENTRY 999<")) <
                page.indexOf(QLatin1String("ENTRY 998<")));
        // Entries 999 down to 950 are 50 in all, so 950 is the last on this page and 949 opens the
        // next.
        QVERIFY(!page.contains(QLatin1String("ENTRY 949<")) &&
                page.contains(QLatin1String("ENTRY 950<")));
        QVERIFY(page.contains(QLatin1String("href=\"/account?page=2\"")));
        // The first page has nothing before it and must not offer a link back.
        QVERIFY(!page.contains(QLatin1String("rel=\"prev\"")));
        // Over all 1,000 entries: 250 + 999 debited, 100 credited.
        QVERIFY2(shownText(first).contains(QStringLiteral("U bent 1.149,00 € verschuldigd")),
                 qPrintable(shownText(first)));
        // 999 entries and the one from the fixture make 1000, and 1000 / 50 = 20 pages.
        QVERIFY2(shownText(first).contains(QStringLiteral("Blad 1 van 20")),
                 qPrintable(shownText(first)));

        // The last page holds entries 49 down to 1 and the fixture's older entry, again 50.
        const QString last = QString::fromUtf8(f.send("GET", "/account?page=20", cookie).body);
        QCOMPARE(last.count(row), 50);
        QVERIFY(last.contains(QLatin1String("PIGEON SUBSCRIPTION")) ||
                last.contains(QLatin1String("INSCHRIJVING DUIVEN (10)")));
        QVERIFY(last.contains(QLatin1String("href=\"/account?page=19\"")) &&
                !last.contains(QLatin1String("rel=\"next\"")));
        // A number past the end gives the last page, and one that cannot be read gives the first.
        // A stale or mistyped address still shows the account and not an error.
        QCOMPARE(QString::fromUtf8(f.send("GET", "/account?page=21", cookie).body), last);
        QCOMPARE(QString::fromUtf8(f.send("GET", "/account?page=x", cookie).body), page);
    }

    // A page that does not exist is said so in the signed-in fancier's language, not the
    // browser's; without a session in the browser's.
    void notFoundInTheFanciersLanguage_data() { test::addEngineRows(); }
    void notFoundInTheFanciersLanguage() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // The browser asks for Dutch while Bert's own language is French, so the answer shows
        // which of the two was followed.
        const portal::HeaderList dutchBrowser{{"Accept-Language", "nl-BE,nl;q=0.9"}};
        const QByteArray bert = f.signIn(f.bert.code);
        // One target matches no page at all, the other is a proper receipt address with a number
        // Bert does not have. Both have to end in the same translated page.
        for (const QByteArray& target :
             {QByteArray("/no-such-page"), QByteArray("/receipt/9.pdf")}) {
            const portal::Response signedIn =
                f.send("GET", target, bert, {}, QStringLiteral("127.0.0.1"), dutchBrowser);
            QCOMPARE(signedIn.status, 404);
            QVERIFY2(signedIn.body.contains("Page introuvable") &&
                         signedIn.body.contains("lang=\"fr\""),
                     signedIn.body.constData());
        }
        const portal::Response anonymous =
            f.send("GET", "/no-such-page", {}, {}, QStringLiteral("127.0.0.1"), dutchBrowser);
        QCOMPARE(anonymous.status, 404);
        QVERIFY(anonymous.body.contains("Pagina niet gevonden"));
    }

    // The pigeons Subscribing stores without housing, colour or status are listed with empty
    // cells, on the page and the receipt; one that names a colour that does not exist is not.
    void pigeonsWithoutChoicesAreListed_data() { test::addEngineRows(); }
    void pigeonsWithoutChoicesAreListed() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Writes the row directly, with any sex and colour, because the combinations tested here
        // include one that points at nothing. "none" is a typed null, so the engine stores NULL
        // for status and housing. The date is that of the fixture's subscription, which puts the
        // pigeons on receipt 1.
        const auto add = [&](const QString& ring, const QVariant& sex, const QVariant& colour) {
            const QVariant none(QMetaType(QMetaType::Int));
            insertNumbered(f.db(), Numbered::Duiven,
                           {{QStringLiteral("IDEigenaar"), f.anna.client},
                            {QStringLiteral("Landcode"), QStringLiteral("BE")},
                            {QStringLiteral("Jaar"), QStringLiteral("26")},
                            {QStringLiteral("RingCode"), ring},
                            {QStringLiteral("IDGeslacht"), sex},
                            {QStringLiteral("IDKleur"), colour},
                            {QStringLiteral("IDstatus"), none},
                            {QStringLiteral("IDHok"), none},
                            {QStringLiteral("Sinds"), f.db().dateValue(QDate(2026, 3, 2))}});
        };
        // No choice is stored in two ways, as NULL here and as 0 on the next line. Both have to be
        // listed.
        add(QStringLiteral("5001"), QVariant(QMetaType(QMetaType::Int)),
            QVariant(QMetaType(QMetaType::Int)));
        add(QStringLiteral("5002"), 0, 0);
        // Colour 99 has no row in the colour table. Such a pigeon is left out, unlike one for
        // which no colour was chosen at all.
        add(QStringLiteral("5003"), 1, 99);
        const QByteArray cookie = f.signIn(f.anna.code);
        const QString page = QString::fromUtf8(f.send("GET", "/pigeons", cookie).body);
        QVERIFY(page.contains(QLatin1String(">BE26-5001</a></h2>")));
        QVERIFY(page.contains(QLatin1String(">BE26-5002</a></h2>")));
        QVERIFY(!page.contains(QLatin1String("5003")));
        // Anna's two pigeons from the fixture plus 5001 and 5002 make four.
        QCOMPARE(page.count(QLatin1String("class=\"pigeon\"")), 4);
        const QString receipt = receiptText(f.send("GET", "/receipt/1.pdf", cookie));
        QVERIFY2(receipt.contains(QLatin1String("5001")) &&
                     receipt.contains(QLatin1String("5002")) &&
                     !receipt.contains(QLatin1String("5003")),
                 qPrintable(receipt));
    }

    // With the page cache off a result stored by another program shows at the next request,
    // and the page's statements, kept prepared, survive the connection being opened again.
    void theStrictPageShowsAResultTheMomentItIsStored_data() { test::addEngineRows(); }
    void theStrictPageShowsAResultTheMomentItIsStored() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Zero for both arguments: the session is checked on each request and no page is kept.
        std::unique_ptr<portal::Portal> strict = f.makePortal(0, 0);
        const QByteArray cookie = f.signIn(f.anna.code);
        const auto page = [&] {
            return strict->handle(
                {"GET", "/pigeons", {{"Cookie", cookie}}, {}, QStringLiteral("127.0.0.1")});
        };
        // The column heading is part of this text because the labels are left in the page here. It
        // matches 33 points directly followed by a best KDT place of 7.
        const QString lightFond =
            QStringLiteral(">33</td><td class=\"n\" data-label=\"Beste KDT-plaats\">7</td>");
        // Establishes that the figures are absent beforehand, so their appearance below can be put
        // down to the insert.
        QVERIFY(!QString::fromUtf8(page().body).contains(lightFond));
        // A second connection acts as the other program, so the portal is not told of the change
        // by its own database object.
        Database desk;
        QString error;
        QVERIFY2(desk.open(f.setting(), &error), qPrintable(error));
        desk.run(
            QStringLiteral("INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, IDDuif, "
                           "Plaats, KDTPLaats, KDTPunten) VALUES (900, 2, ?, 9, 7, 33)"),
            {f.anna.pigeons[0]});
        QVERIFY2(QString::fromUtf8(page().body).contains(lightFond),
                 qPrintable(QString::fromUtf8(page().body)));

        // Pulls the connection away under the portal, along with the statements prepared on it.
        // Those have to be prepared anew on the next connection, or the page would fail from then
        // on.
        f.db().connection().close();
        page(); // the loss is told once; the connection is opened again at the next request
        // Changed between the two requests: the final page must show 44, which proves that it was
        // read over the new connection.
        desk.run(QStringLiteral(
            "UPDATE WedstrijdDetail SET KDTPunten = 44 WHERE IDWedstrijdDetail = 900"));
        const portal::Response again = page();
        QCOMPARE(again.status, 200);
        QVERIFY(QString::fromUtf8(again.body)
                    .contains(QStringLiteral(
                        ">44</td><td class=\"n\" data-label=\"Beste KDT-plaats\">7</td>")));
    }

    // A pigeon handed over at the desk, with nothing stored in the race tables meanwhile, moves
    // to its new fancier's strict page at the next request with its results, and leaves the
    // old fancier's, who then has none left and still sees their own name.
    void theStrictPageFollowsAPigeonHandedOver_data() { test::addEngineRows(); }
    void theStrictPageFollowsAPigeonHandedOver() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Without a page cache, what is tested is the reading itself and not how long a page is
        // kept.
        std::unique_ptr<portal::Portal> strict = f.makePortal(0, 0);
        const QByteArray anna = f.signIn(f.anna.code);
        const QByteArray bert = f.signIn(f.bert.code);
        const auto page = [&](const QByteArray& cookie) {
            return QString::fromUtf8(
                strict
                    ->handle(
                        {"GET", "/pigeons", {{"Cookie", cookie}}, {}, QStringLiteral("127.0.0.1")})
                    .body);
        };
        const QString bertsWin = QStringLiteral(">100</td>"); // his pigeon's Speed points
        const QString bertsBand = f.bert.bands[0];
        QVERIFY(!page(anna).contains(bertsBand));
        // Bert's page shows the win before the handover, so its presence on Anna's page afterwards
        // is a move and not a figure that was always there.
        QVERIFY(page(bert).contains(bertsWin));
        // The race tables have a counter of changes. It is noted here so that the test can prove
        // it stood still.
        const qint64 changes = RaceResultsStore(f.db()).changes();

        // Only the owner changes; the results keep pointing at the same pigeon and need no update.
        f.db().run(QStringLiteral("UPDATE Duiven SET IDEigenaar = ? WHERE IDDuif = ?"),
                   {f.anna.client, f.bert.pigeons[0]});
        // The counter did not move, so a page that relied on it alone to notice news would still
        // show the pigeon with Bert.
        QCOMPARE(RaceResultsStore(f.db()).changes(), changes);
        const QString annas = page(anna);
        QVERIFY2(annas.contains(bertsBand) && annas.contains(bertsWin), qPrintable(annas));
        QVERIFY(annas.contains(f.anna.bands[0]));
        const QString berts = page(bert);
        QVERIFY(!berts.contains(bertsBand));
        // The name must come from the fancier's own record. Taken from the rows of his pigeons, it
        // would vanish with the last of them.
        QVERIFY2(berts.contains(QStringLiteral("DUBOIS Bert")), qPrintable(berts));
        QVERIFY(berts.contains(QStringLiteral("Aucun pigeon")));
    }

    // A program of its own writes the race tables under the results role, with none of our
    // code in between: the strict page shows the result at the next request all the same, and
    // its removal too.
    void theStrictPageShowsAResultWrittenUnderTheResultsRole() {
        // Skipped where PostgreSQL is not among the engines under test.
        if (!test::engines().contains(QStringLiteral("postgresql")))
            QSKIP("roles are a PostgreSQL matter (KDT_TEST_PG=none)");
        PortalFixture f(QStringLiteral("postgresql"));
        KDT_VERIFY_PORTAL(f);
        std::unique_ptr<portal::Portal> strict = f.makePortal(0, 0);
        const QByteArray cookie = f.signIn(f.anna.code);
        const auto page = [&] {
            return QString::fromUtf8(
                strict
                    ->handle(
                        {"GET", "/pigeons", {{"Cookie", cookie}}, {}, QStringLiteral("127.0.0.1")})
                    .body);
        };
        const QString lightFond =
            QStringLiteral(">33</td><td class=\"n\" data-label=\"Beste KDT-plaats\">7</td>");
        QVERIFY(!page().contains(lightFond));

        // Roles belong to the whole database server and not to one database. The process number in
        // the name keeps test runs side by side from using the same role.
        const QString role =
            QStringLiteral("kdt_portal_results_%1").arg(QCoreApplication::applicationPid());
        // The role is made by the project's own tool, run as a separate process, so the rights
        // tested are the ones it really grants. The password goes by way of the environment, not
        // as an argument, which other users could see in a list of processes.
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KDT_RESULTS_PASSWORD"), QStringLiteral("r3sults-Pw"));
        tool.setProcessEnvironment(environment);
        // The tool is looked for in the folder of the test program, so both have to be built into
        // the same place.
        tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kdt-db"),
                   {QStringLiteral("results-role"), f.setting(), role});
        QVERIFY(tool.waitForFinished(60000));
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
        // The same address as the fixture's, with the user name replaced by the role.
        QUrl asRole(f.setting());
        asRole.setUserName(role);
        {
            Database writer;
            QString error;
            QVERIFY2(writer.open(asRole.toString(), &error), qPrintable(error));
            writer.run(QStringLiteral(
                           "INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, "
                           "IDDuif, Plaats, KDTPLaats, KDTPunten) VALUES (900, 2, ?, 9, 7, 33)"),
                       {f.anna.pigeons[0]});
            // The row was written with plain SQL over the role's own connection, so whatever tells
            // the portal of it has to work inside the database.
            QVERIFY2(page().contains(lightFond), qPrintable(page()));
            writer.run(QStringLiteral("DELETE FROM WedstrijdDetail WHERE IDWedstrijdDetail = 900"));
            QVERIFY(!page().contains(lightFond));
        }
        // PostgreSQL refuses to drop a role that still holds rights, so these are taken away
        // first. The writer has gone out of scope by now.
        f.db().run(QStringLiteral("DROP OWNED BY %1").arg(role));
        f.db().run(QStringLiteral("DROP ROLE %1").arg(role));
    }

    // For a refused target the path column is a filler: the test compares path and query just for
    // the targets that are accepted.
    void requestParts_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("plain") << QByteArray("/pigeons") << true << "/pigeons" << QByteArray();
        // The query keeps its %2D. It is decoded later, field by field, since decoding it here
        // could turn an encoded & into a separator. The path, in contrast, comes out decoded.
        QTest::newRow("query") << QByteArray("/signin?code=AB%2DC") << true << "/signin"
                               << QByteArray("code=AB%2DC");
        QTest::newRow("encoded letters")
            << QByteArray("/pig%65ons") << true << "/pigeons" << QByteArray();
        QTest::newRow("dot dot") << QByteArray("/a/../b") << false << "" << QByteArray();
        // Refused like the plain form, so the check for dots has to look at the decoded path; the
        // mixed case of the two escapes must not matter either.
        QTest::newRow("encoded dot dot")
            << QByteArray("/a/%2E%2e/b") << false << "" << QByteArray();
        QTest::newRow("dot") << QByteArray("/./pigeons") << false << "" << QByteArray();
        // An encoded slash is refused outright and not decoded, as it would otherwise change how
        // the path divides into parts.
        QTest::newRow("encoded slash") << QByteArray("/a%2Fb") << false << "" << QByteArray();
        // Decoded, these bytes are a line break, which could begin a header of its own if the path
        // were ever repeated in one.
        QTest::newRow("control byte")
            << QByteArray("/a%0d%0aSet-Cookie:x") << false << "" << QByteArray();
        QTest::newRow("no slash") << QByteArray("pigeons") << false << "" << QByteArray();
        // 3001 bytes is over the limit for a target.
        QTest::newRow("too long") << "/" + QByteArray(3000, 'a') << false << "" << QByteArray();
    }
    void requestParts() {
        QFETCH(QByteArray, target);
        QFETCH(bool, ok);
        QFETCH(QString, path);
        QFETCH(QByteArray, query);
        const portal::Target parsed = portal::parseTarget(target);
        QCOMPARE(parsed.ok, ok);
        if (ok) {
            QCOMPARE(parsed.path, path);
            QCOMPARE(parsed.query, query);
        }
    }

    void formsAndCookies() {
        // One string covers several rules: + becomes a blank and %2D a dash, the first of two
        // equal names wins, a name without = has an empty value, and %ZZ, which is no valid
        // escape, stays as it is. The escapes in lower case form the three bytes of the euro sign.
        const auto fields =
            portal::parseFormFields("code=ab+cd%2D12&code=second&x&=y&%ZZ=%e2%82%ac");
        QCOMPARE(portal::formValue(fields, QStringLiteral("code")), QStringLiteral("ab cd-12"));
        QCOMPARE(portal::formValue(fields, QStringLiteral("x")), QString());
        QCOMPARE(portal::formValue(fields, QStringLiteral("%ZZ")), QStringLiteral("€"));
        QByteArray many;
        // A hundred fields are sent and the list stops at kMaxFields, so a large form cannot make
        // the portal hold any number of them.
        for (int i = 0; i < 100; ++i)
            many += "f" + QByteArray::number(i) + "=1&";
        QCOMPARE(portal::parseFormFields(many).size(), portal::kMaxFields);
        // As with forms the first of two equal names wins. The quotes around a value are taken
        // off, and the parts without = or without a name are dropped.
        const auto cookies = portal::parseCookies(" a=1; kdt_session=\"abc\"; a=2;b ; =c");
        QCOMPARE(cookies.value("a"), QByteArray("1"));
        QCOMPARE(cookies.value("kdt_session"), QByteArray("abc"));
        QVERIFY(!cookies.contains("b") && !cookies.contains(""));
        QVERIFY(portal::constantTimeEquals("abc", "abc"));
        QVERIFY(!portal::constantTimeEquals("abc", "abd"));
        // Unequal lengths give false as well, including an empty text against one that is not.
        QVERIFY(!portal::constantTimeEquals("abc", "abcd"));
        QVERIFY(!portal::constantTimeEquals("", "a"));
    }
    void racesShowTheFanciersOwnResults_data() { test::addEngineRows(); }
    // The races page lists every race of the season, newest first, with the fancier's own
    // results only (another fancier's result in the same race never shows) and a points chart
    // with its table; a pigeon's page shows its races, and another fancier's pigeon is not found.
    void racesShowTheFanciersOwnResults() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        const QByteArray anna = f.signIn(f.anna.code);
        QVERIFY(!anna.isEmpty());
        const portal::Response races = f.send("GET", "/races", anna);
        QCOMPARE(races.status, 200);
        const QString page = withoutLabels(races.body);
        QVERIFY2(page.contains(QLatin1String("<h1>Wedvluchten van het seizoen</h1>")),
                 qPrintable(page.left(800)));
        // Positions are collected from site 4 down to site 1, so at[0] belongs to SITE 4, at[1] to
        // SITE 3 and at[3] to SITE 1. The checks below use these indexes to cut out a race.
        QList<qsizetype> at;
        for (int site = 4; site >= 1; --site) {
            at << page.indexOf(QStringLiteral("<h2>%1/06/2026 – SITE %1").arg(site));
            QVERIFY2(at.last() >= 0, qPrintable(QStringLiteral("SITE %1").arg(site)));
        }
        // Rising positions in this order mean that the newest race stands highest on the page.
        QVERIFY(std::is_sorted(at.begin(), at.end()));
        // Race 1: Anna's Speed result, never Bert's win in it.
        const QString race1 =
            page.mid(at[3], page.indexOf(QLatin1String("</section>"), at[3]) - at[3]);
        // The cells after the band are place, KDT place, points and speed. A result without a
        // place or speed shows a dash, so here the 10 points stand alone.
        QVERIFY2(race1.contains(QStringLiteral("<a href=\"/pigeons/%1\">BE26-1001</a></td><td "
                                               "class=\"n\">-</td><td class=\"n\">-</td><td "
                                               "class=\"n\">10</td><td class=\"n\">-</td>")
                                    .arg(f.anna.pigeons[0])),
                 qPrintable(race1));
        // The same pigeon result as on the pigeons page, but the points are given in full here,
        // 81,50, where that page rounds them to 82.
        const QString race3 =
            page.mid(at[1], page.indexOf(QLatin1String("</section>"), at[1]) - at[1]);
        QVERIFY2(race3.contains(QLatin1String("<td class=\"n\">12</td><td class=\"n\">4</td><td "
                                              "class=\"n\">81,50</td>")),
                 qPrintable(race3));
        QVERIFY(page.contains(QLatin1String("Geen van uw duiven vloog deze wedvlucht.")));
        for (const QString& text : privateTextsOf(f.bert, f))
            QVERIFY2(!page.contains(text), qPrintable(text));
        // 100 is the points figure of Bert's win in race 1, which Anna's page also lists.
        QVERIFY(!page.contains(QLatin1String(">100<")));
        // The chart: one bar per race, and the same figures as a table.
        QCOMPARE(page.count(QLatin1String("<rect ")), 4);
        QVERIFY(page.contains(QLatin1String("<svg ")) &&
                page.contains(QLatin1String("role=\"img\"")));
        QVERIFY(page.contains(QLatin1String("<caption>Uw punten per wedvlucht</caption>")));
        // The chart is drawn as inline SVG, so the page works without any script.
        QVERIFY(!page.contains(QLatin1String("<script")));

        const portal::Response own =
            f.send("GET", QByteArray("/pigeons/") + QByteArray::number(f.anna.pigeons[0]), anna);
        QCOMPARE(own.status, 200);
        const QString pigeon = QString::fromUtf8(own.body);
        QVERIFY(pigeon.contains(QLatin1String("<h1>BE26-1001</h1>")));
        // Its races newest first (the chart's table beside the chart goes oldest first).
        const QString list = pigeon.mid(pigeon.indexOf(QLatin1String("<table class=\"stack\">")));
        QVERIFY(list.indexOf(QStringLiteral("3/06/2026 – SITE 3")) >= 0);
        QVERIFY(list.indexOf(QStringLiteral("1/06/2026 – SITE 1")) >
                list.indexOf(QStringLiteral("3/06/2026 – SITE 3")));
        // One bar for each of the two races this pigeon has a result in.
        QCOMPARE(pigeon.count(QLatin1String("<rect ")), 2);
        // Another fancier's pigeon, a number not in use, zero and something that is no number all
        // get the same 404. The answer therefore does not tell whether a pigeon exists.
        for (const QByteArray& other :
             {QByteArray("/pigeons/") + QByteArray::number(f.bert.pigeons[0]),
              QByteArray("/pigeons/999999"), QByteArray("/pigeons/0"), QByteArray("/pigeons/x")}) {
            const portal::Response refused = f.send("GET", other, anna);
            QCOMPARE(refused.status, 404);
            QVERIFY(!refused.body.contains("7007"));
        }
        // Signed out, a race page sends the browser to the sign-in.
        QCOMPARE(f.send("GET", "/races").status, 303);
    }

    void anImportedResultShowsOnTheNextLoad_data() { test::addEngineRows(); }
    // Pages are kept for a few seconds, but not past a change of the race tables: a result
    // stored (or corrected) shows on the very next load of the pigeons and races pages.
    void anImportedResultShowsOnTheNextLoad() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // Replaces the fixture's portal by one with the default settings, under which pages are
        // kept. It still takes the time from f.now through the reference, which stays valid
        // because the fixture owns the portal.
        f.portal = std::make_unique<portal::Portal>(f.db(), portal::PortalSettings{},
                                                    [&f] { return f.now; });
        const QByteArray anna = f.signIn(f.anna.code);
        const QByteArray pigeonPath =
            QByteArray("/pigeons/") + QByteArray::number(f.anna.pigeons[1]);
        // Loads the three pages once so that they are in the cache when the result arrives;
        // without this the later loads would be fresh anyway and prove nothing.
        for (const QByteArray& path : {QByteArray("/pigeons"), QByteArray("/races"), pigeonPath})
            QCOMPARE(f.send("GET", path, anna).status, 200);
        QVERIFY(!f.send("GET", "/races", anna).body.contains("NIEUWPOORT"));
        const QByteArray file = "Date;Site;Category;Band;Place;KDT place;KDT points;Speed\n"
                                "2026-07-04;NIEUWPOORT;Speed;BE26-1002;7;3;55;1250,5\n";
        // The clock stands still between the first load and the next, so a kept page cannot have
        // expired by age. It can only be dropped because the race tables changed.
        QVERIFY(ResultsImport(f.db()).store(file).stored);
        const QString races = withoutLabels(f.send("GET", "/races", anna).body);
        QVERIFY2(races.contains(QStringLiteral("4/07/2026 – NIEUWPOORT")),
                 qPrintable(races.mid(races.indexOf("<h2>"), 300)));
        // Points and speed, side by side. The file's decimal comma in 1250,5 has been understood
        // and is shown the same way.
        QVERIFY(
            races.contains(QLatin1String("<td class=\"n\">55</td><td class=\"n\">1250,5</td>")));
        QVERIFY(QString::fromUtf8(f.send("GET", pigeonPath, anna).body)
                    .contains(QLatin1String("NIEUWPOORT")));
        // The pigeons page's Speed row now counts the race.
        const QString pigeons = withoutLabels(f.send("GET", "/pigeons", anna).body);
        // The search begins at this band, so a row of the pigeon listed before it cannot match.
        // Looked for are 55 points, best KDT place 3, best place 7 and one race.
        const qsizetype second = pigeons.indexOf(QLatin1String(">BE26-1002<"));
        QVERIFY(pigeons.indexOf(QLatin1String(">55</td><td class=\"n\">3</td><td class=\"n\">7</td>"
                                              "<td class=\"n\">1</td>"),
                                second) > second);
        // A corrected file replaces the figures on the next load too.
        QVERIFY(ResultsImport(f.db())
                    .store("Date;Site;Category;Band;Place;KDT place;KDT points\n"
                           "2026-07-04;NIEUWPOORT;Speed;BE26-1002;8;4;44\n")
                    .stored);
        // Date, site, category and band are those of the first file, so the result is replaced: 55
        // points become 44. The second file has no speed column, which the import accepts.
        QVERIFY(withoutLabels(f.send("GET", "/races", anna).body)
                    .contains(QLatin1String("<td class=\"n\">44</td>")));
    }
};

// The include that follows brings in the code moc generates. It has to stand in this file, after
// the class, because a Q_OBJECT class defined in a .cpp file has no header to generate it from.
KDT_TEST_MAIN(TestPortal)
#include "tst_portal.moc"
