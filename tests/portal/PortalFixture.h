/*
 * Builds a small, fully known portal database and lets a test talk to the portal in-process,
 * without a socket. The constructor inserts the shared housing, the races, both fanciers and their
 * results, then issues the access codes and creates the portal on the same database. A test checks
 * ok() first, signs in with a fancier's code, and passes the cookie it gets back to send(), which
 * builds a request much as a browser would and hands it to the portal. Time comes from the public
 * member now, so a test moves the clock by assigning to it.
 */
#pragma once

// Shared fixture of the portal tests: a fresh database on one engine with two fanciers whose
// pigeons share one housing facility, their results, subscriptions and ledgers, and an access
// code for each; the portal's handling on it, with a clock the test moves.

#include "clients/store/PortalAccessStore.h"
#include "core/Database.h"
#include "core/RecordIdentity.h"
#include "portal/Portal.h"
#include "portal/RequestParsing.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <memory>

namespace kdt::test {

// What a test needs to know of one inserted fancier. bands and pigeons run in parallel: the same
// index is the same pigeon. code stays empty until the constructor has issued it.
struct FancierRows {
    qint32 client = 0;
    QString code;
    QStringList bands;     // composed band numbers of their pigeons
    QList<qint32> pigeons; // IDDuif
};

class PortalFixture {
public:
    // If the database cannot be set up, the constructor stops here: portal stays null and both
    // fanciers stay empty, so nothing but ok() and error() is of use then.
    explicit PortalFixture(const QString& engine) : temp_(engine) {
        if (!temp_.ok())
            return;
        // Later than every date inserted below, so the races of June and the subscriptions of
        // March lie in the past. Set before the portal is made, since the portal reads its time
        // from here.
        now = QDateTime(QDate(2026, 12, 16), QTime(10, 0));
        const qint32 housing =
            insertNumbered(db(), Numbered::Hok,
                           {{QStringLiteral("HokNummer"), QStringLiteral("H7")},
                            {QStringLiteral("Afdeling"), QStringLiteral("NORTH")}});
        // Race n is flown from site n on n June 2026, so race 3 is at SITE 3 on 3 June.
        // addResult() refers to races by these numbers.
        for (int site = 1; site <= 4; ++site) {
            db().run(QStringLiteral("INSERT INTO Losplaats (IDLosplaats, Naam, Codering) "
                                    "VALUES (?, ?, ?)"),
                     {site, QStringLiteral("SITE %1").arg(site), site});
            db().run(QStringLiteral("INSERT INTO Wedstrijd (IDWedstrijd, IDLocation, Datum) "
                                    "VALUES (?, ?, ?)"),
                     {site, site, db().dateValue(QDate(2026, 6, site))});
        }
        // Anna and Bert differ in language and number of pigeons but share the housing, so a page
        // that picked pigeons by housing instead of owner would show the other's.
        anna = addFancier(QStringLiteral("JANSSENS"), QStringLiteral("Anna"), QStringLiteral("NL"),
                          housing, {QStringLiteral("1001"), QStringLiteral("1002")});
        bert = addFancier(QStringLiteral("DUBOIS"), QStringLiteral("Bert"), QStringLiteral("F"),
                          housing, {QStringLiteral("7007")});
        // Anna: a Fond race and a Speed race outside the ranking; Bert: a Speed win.
        addResult(anna.pigeons[0], 3, 12, 4, 81.5f);
        addResult(anna.pigeons[0], 1, 0, 999999, 10.0f);
        // Race 1 now holds a pigeon of each fancier. Results go to the first ring only, which
        // leaves Anna's 1002 as a pigeon without any.
        addResult(bert.pigeons[0], 1, 1, 1, 100.0f);
        anna.code = PortalAccessStore(db()).IssueCode(anna.client);
        bert.code = PortalAccessStore(db()).IssueCode(bert.client);
        portal = makePortal();
    }
    bool ok() const { return temp_.ok(); }
    // The "Database" setting that opens this database from another connection or process.
    QString setting() const { return temp_.setting(); }
    QString error() const { return temp_.error(); }
    Database& db() { return temp_.db(); }

    // Makes another portal on the same database and clock; a test that needs other settings
    // assigns it to portal, which send() uses. The defaults are 0 seconds for the session recheck
    // and 5 for the page cache.
    std::unique_ptr<portal::Portal> makePortal(int sessionRecheckSeconds = 0,
                                               int pageCacheSeconds = 5) {
        portal::PortalSettings settings;
        settings.trustedProxies = {QStringLiteral("127.0.0.9")};
        settings.sessionRecheckSeconds = sessionRecheckSeconds;
        settings.pageCacheSeconds = pageCacheSeconds;
        // The lambda reads now at each call, so a change reaches portals already made. It holds
        // this fixture's address, so the fixture must neither move nor go away while such a portal
        // is in use.
        return std::make_unique<portal::Portal>(db(), settings, [this] { return now; });
    }

    // Passes one request straight to the portal and returns its answer; peer is simply a field of
    // the request. For the sign-in and sign-out forms it adds the token field itself, unless
    // withFormTokens is false. The target must match exactly: one with a query string gets no
    // token.
    portal::Response send(const QByteArray& method, const QByteArray& target,
                          const QByteArray& cookie = {}, const QByteArray& body = {},
                          const QString& peer = QStringLiteral("127.0.0.1"),
                          const portal::HeaderList& extra = {}) {
        portal::Request request;
        request.method = method;
        request.target = target;
        request.body = body;
        request.peer = peer;
        QByteArray cookies = cookie;
        // As a browser posts the portal's own forms: with the token each form carries.
        if (withFormTokens && method == "POST" && target == "/signin") {
            // The same token goes into the cookie and into the form field below, appended with ";
            // " when the caller already passed a cookie.
            cookies +=
                QByteArray(cookies.isEmpty() ? "" : "; ") + portal::kFormCookie + '=' + kFormToken;
            request.body = "form=" + kFormToken + '&' + body;
        }
        // The sign-out token depends on the session, so it is worked out from the caller's cookie
        // instead of being the fixed one used for sign-in.
        if (withFormTokens && method == "POST" && target == "/signout")
            request.body = signOutForm(cookie) + '&' + body;
        if (!cookies.isEmpty())
            request.headers.append(qMakePair(QByteArray("Cookie"), cookies));
        if (method == "POST")
            request.headers.append(qMakePair(QByteArray("Content-Type"),
                                             QByteArray("application/x-www-form-urlencoded")));
        // Appended last and replacing nothing: a Cookie header given here comes in addition to the
        // one built above.
        request.headers += extra;
        return portal->handle(request);
    }
    // Signs in with the code from that address; the cookie ("kdt_session=...") or empty.
    QByteArray signIn(const QString& code, const QString& peer = QStringLiteral("127.0.0.1")) {
        // Percent-encoding keeps characters such as & or + in a code from being read as form
        // syntax.
        const portal::Response response =
            send("POST", "/signin", {}, "code=" + QUrl::toPercentEncoding(code), peer);
        const QByteArray cookie = response.header("Set-Cookie");
        // Only a redirect with status 303 counts as signed in. The attributes are cut off, so
        // "kdt_session=abc; Path=/" gives "kdt_session=abc", ready to be passed to send() as its
        // cookie.
        return response.status == 303 ? cookie.left(cookie.indexOf(';')) : QByteArray();
    }
    // The sign-out form's field as the session's pages carry it.
    static QByteArray signOutForm(const QByteArray& cookie) {
        // Derives the field from the session token in the cookie, so no page has to be fetched and
        // searched for it.
        const QByteArray token = portal::parseCookies(cookie).value(portal::kSessionCookie);
        return "form=" + portal::sessionFormToken(token);
    }
    int rows(const QString& table) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    // The sign-in form's token a browser was given with its cookie.
    inline static const QByteArray kFormToken = QByteArray(64, 'a');
    // Set to false to post a body exactly as given, for instance a form without its token.
    bool withFormTokens = true;
    QDateTime now;
    FancierRows anna;
    FancierRows bert;
    std::unique_ptr<portal::Portal> portal;

private:
    // Inserts a fancier and everything that hangs on them, in order of reference: client,
    // subscription, ledger entry that names the subscription, then pigeons. The last digit of the
    // phone, card and bank numbers is the number of rings, so Anna's end in 2 and Bert's in 1;
    // fanciers with equally many rings would share them.
    FancierRows addFancier(const QString& naam, const QString& voornaam, const QString& taal,
                           qint32 housing, const QStringList& rings) {
        FancierRows f;
        // Card, bank and phone numbers the pages never show.
        f.client = insertNumbered(
            db(), Numbered::Klanten,
            {{QStringLiteral("Naam"), naam},
             {QStringLiteral("Voornaam"), voornaam},
             {QStringLiteral("Adres"), naam + QStringLiteral("STRAAT 1")},
             {QStringLiteral("Postcode"), QStringLiteral("2000")},
             {QStringLiteral("Gemeente"), QStringLiteral("Antwerpen")},
             {QStringLiteral("Land"), QStringLiteral("Belgium")},
             {QStringLiteral("Taal"), taal},
             {QStringLiteral("Telefoon"), QStringLiteral("03-555%1").arg(rings.size())},
             {QStringLiteral("GSM"), QStringLiteral("0470-99887%1").arg(rings.size())},
             {QStringLiteral("KredietKaart"),
              QStringLiteral("4111-2222-3333-444%1").arg(rings.size())},
             {QStringLiteral("Bankrekening"),
              QStringLiteral("BE71-0961-2345-67%1").arg(rings.size())}});
        // Subscribed for 10 pigeons, of which only the rings given are in: 2 for Anna, 1 for Bert.
        const qint32 subscription =
            insertNumbered(db(), Numbered::Inschrijving,
                           {{QStringLiteral("IDklant"), f.client},
                            {QStringLiteral("Datum"),
                             db().dateTimeValue(QDateTime(QDate(2026, 3, 1), QTime(9, 0)))},
                            {QStringLiteral("Duiven"), 10},
                            {QStringLiteral("DuivenIn"), int(rings.size())},
                            {QStringLiteral("Reserve"), 2},
                            {QStringLiteral("Prijs"), 25.0}});
        // The debit matches the subscription, 10 pigeons at 25.0 = 250.0; with 100.0 credited,
        // 150.0 remains open. Info carries the subscription's number, so that row has to exist
        // first.
        insertNumbered(
            db(), Numbered::RekeningCourant,
            {{QStringLiteral("IDklant"), f.client},
             {QStringLiteral("Datum"), db().dateValue(QDate(2026, 3, 1))},
             {QStringLiteral("Code"), QStringLiteral("C001")},
             {QStringLiteral("Omschrijving"), QStringLiteral("PIGEON SUBSCRIPTION (10)")},
             {QStringLiteral("Debet"), 250.0},
             {QStringLiteral("Credit"), 100.0},
             {QStringLiteral("Info"), subscription}});
        int sex = 1;
        for (const QString& ring : rings) {
            // The ring is stored both in parts and composed: BE, 26 and 1001 give BE26-1001, the
            // same text that goes into bands.
            f.pigeons << insertNumbered(
                db(), Numbered::Duiven,
                {{QStringLiteral("IDEigenaar"), f.client},
                 {QStringLiteral("Landcode"), QStringLiteral("BE")},
                 {QStringLiteral("Jaar"), QStringLiteral("26")},
                 {QStringLiteral("RingCode"), ring},
                 {QStringLiteral("Ringcompleet"), QStringLiteral("BE26-") + ring},
                 {QStringLiteral("IDGeslacht"), sex},
                 {QStringLiteral("IDKleur"), 2},
                 {QStringLiteral("IDstatus"), 1},
                 {QStringLiteral("IDHok"), housing},
                 {QStringLiteral("InzetWedstrijd"), 5},
                 {QStringLiteral("Sinds"), db().dateValue(QDate(2026, 3, 2))}});
            f.bands << QStringLiteral("BE26-") + ring;
            // Alternates between 1 and 2, so Anna's 1001 gets 1 and her 1002 gets 2.
            sex = 3 - sex;
        }
        return f;
    }
    void addResult(qint32 pigeon, int race, int place, int kdtPlace, float points) {
        // Takes the next free number itself; COALESCE turns the missing maximum of an empty table
        // into 0, so the first result gets 1.
        const qint32 id = db().scalar(QStringLiteral("SELECT COALESCE(MAX(IDWedstrijdDetail), 0) "
                                                     "+ 1 FROM WedstrijdDetail"))
                              .toInt();
        db().run(QStringLiteral("INSERT INTO WedstrijdDetail (IDWedstrijdDetail, IDWedstrijd, "
                                "IDDuif, Plaats, KDTPLaats, KDTPunten) VALUES (?, ?, ?, ?, ?, ?)"),
                 {id, race, pigeon, place, kdtPlace, points});
    }

    TempDatabase temp_;
};

// Belongs at the start of a test function, before the fixture is used: on failure QVERIFY2 returns
// from that function, so the null portal is never reached.
#define KDT_VERIFY_PORTAL(fixture) QVERIFY2((fixture).ok(), qPrintable((fixture).error()))

} // namespace kdt::test
