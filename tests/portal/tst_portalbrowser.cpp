#include "documents/PortalSlip.h"
#include "tests/portal/BrowserDriver.h"
#include "tests/portal/PortalFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

using namespace kdt;
using test::PortalFixture;

namespace {

// kdt-portal itself on a free loopback port, over the fixture's database.
class PortalProcess {
public:
    explicit PortalProcess(const QString& databaseSetting, const QStringList& more = {}) {
        process_.setProgram(qEnvironmentVariable("KDT_TOOLS_DIR") + QStringLiteral("/kdt-portal"));
        process_.setArguments(
            QStringList{QStringLiteral("--database"), databaseSetting, QStringLiteral("--port"),
                        QStringLiteral("0"), QStringLiteral("--max-tries"), QStringLiteral("3"),
                        QStringLiteral("--session-recheck"), QStringLiteral("0")} +
            more);
        process_.setReadChannel(QProcess::StandardError);
        process_.start();
        QByteArray said;
        static const QRegularExpression listening(QStringLiteral("listening on \\S+ port (\\d+)"));
        while (process_.waitForReadyRead(10000)) {
            said += process_.readAllStandardError();
            const QRegularExpressionMatch m = listening.match(QString::fromUtf8(said));
            if (m.hasMatch()) {
                port = quint16(m.captured(1).toUInt());
                break;
            }
        }
        error = QString::fromUtf8(said);
    }
    ~PortalProcess() {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    // What the portal wrote to its log so far.
    QByteArray log() {
        log_ += process_.readAllStandardError();
        return log_;
    }
    quint16 port = 0;
    QString error;

private:
    QProcess process_;
    QByteArray log_;
};

// A plain HTTP client, as an attacker writes requests: the bytes go out as given.
struct RawResponse {
    int status = 0;
    QByteArray head;
    QByteArray body;
};
RawResponse rawRequest(quint16 port, const QByteArray& requestLine, const QByteArray& headers = {},
                       const QByteArray& body = {}) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    RawResponse response;
    if (!socket.waitForConnected(5000))
        return response;
    QByteArray bytes = requestLine + "\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers;
    if (!body.isEmpty())
        bytes += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n";
    socket.write(bytes + "\r\n" + body);
    QByteArray all;
    while (socket.waitForReadyRead(5000))
        all += socket.readAll();
    const qsizetype split = all.indexOf("\r\n\r\n");
    response.head = all.left(split);
    response.body = all.mid(split + 4);
    response.status = all.mid(9, 3).toInt();
    return response;
}

} // namespace

// The portal in a real browser, against kdt-portal on loopback, and from outside as an attacker
// writes requests by hand; on both engines.
// How long a page may take to answer a click on a form's button.
constexpr int kPageWait = 10000;

class TestPortalBrowser : public QObject {
    Q_OBJECT

private slots:
    void aFancierSignsInReadsAndDownloadsInABrowser_data() { test::addEngineRows(); }
    void aFancierSignsInReadsAndDownloadsInABrowser() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        PortalProcess server(f.db().target().describe());
        QVERIFY2(server.port != 0, qPrintable(server.error));
        test::BrowserDriver browser;
        QVERIFY2(browser.ok(), qPrintable(browser.error()));

        // A wrong code, then the right one typed into the sign-in form.
        browser.open(server.url(QStringLiteral("/")));
        browser.type(QStringLiteral("#code"), QStringLiteral("AAAA-BBBB-CCCC-DDDD"));
        browser.click(QStringLiteral("button[type=submit]"));
        // A click on a form's button may return before the answer is shown: wait for it.
        QTRY_VERIFY2_WITH_TIMEOUT(
            browser.text().contains(QLatin1String("This code does not open a page")),
            qPrintable(browser.text()), kPageWait);
        browser.type(QStringLiteral("#code"), f.anna.code.toLower());
        browser.click(QStringLiteral("button[type=submit]"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), server.url(QStringLiteral("/pigeons")), kPageWait);
        const QString pigeons = browser.text();
        QVERIFY2(pigeons.contains(QLatin1String("Uw duiven")), qPrintable(pigeons));
        for (const QString& band : f.anna.bands)
            QVERIFY(pigeons.contains(band));
        // The Fond row as the desk's result panels show it.
        // On a phone each figure stands on a line of its own under its category (the headings
        // before them are drawn by the style sheet, not part of the text).
        static const QRegularExpression fond(QStringLiteral("\\bFond\\s+82\\s+4\\s+12\\s+1\\b"));
        QVERIFY2(fond.match(pigeons).hasMatch(), qPrintable(pigeons));
        QVERIFY(!pigeons.contains(f.bert.bands[0]));

        // The receipt downloaded as a file, its text the desk's receipt for Anna.
        browser.open(server.url(QStringLiteral("/subscriptions")));
        QVERIFY(browser.text().contains(QLatin1String("Uw inschrijvingen")));
        // The receipt link is in sight on a phone, not behind a scroller.
        browser.click(QStringLiteral("a[href='/receipt/1.pdf']"));
        const QString pdf = browser.waitForDownload(
            QStringLiteral("Ontvangstbewijs-KDT-2026-03-02-JANSSENS-Anna.pdf"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(browser.downloadFolder()));
        QString error;
        const QList<test::PdfPage> pages = test::readPdfWords(pdf, &error);
        QVERIFY2(!pages.isEmpty(), qPrintable(error));
        QVERIFY(pages[0].text().contains(QLatin1String("JANSSENS Anna")));
        QVERIFY(pages[0].text().contains(QLatin1String("1001")));

        // The cookie a thief copies before the fancier signs out opens nothing afterwards.
        const QByteArray stolen =
            "kdt_session=" + browser.cookie(QStringLiteral("kdt_session")).toLatin1();
        QVERIFY(stolen.size() > 40);
        QCOMPARE(
            rawRequest(server.port, "GET /account HTTP/1.1", "Cookie: " + stolen + "\r\n").status,
            200);
        browser.open(server.url(QStringLiteral("/account")));
        browser.click(QStringLiteral("nav form button"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), server.url(QStringLiteral("/")), kPageWait);
        const RawResponse replay =
            rawRequest(server.port, "GET /account HTTP/1.1", "Cookie: " + stolen + "\r\n");
        QCOMPARE(replay.status, 303);
        QVERIFY(!replay.body.contains("PIGEON SUBSCRIPTION"));

        // The slip the desk prints for Bert: its code, read back from the PDF, in the slip's
        // link signs in at once, and the address is left without the code.
        QTemporaryDir slipFolder;
        const QString slipFile = slipFolder.filePath(QStringLiteral("slip.pdf"));
        {
            QPdfWriter writer(slipFile);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
            PrintJob job(writer);
            PrintPortalSlip(job, {QStringLiteral("DUBOIS Bert"), f.bert.code,
                                  server.url(QStringLiteral("/")), QString()});
            QVERIFY(job.end());
        }
        const QList<test::PdfPage> slip = test::readPdfWords(slipFile, &error);
        QVERIFY2(!slip.isEmpty(), qPrintable(error));
        static const QRegularExpression grouped(
            QStringLiteral("\\b[2-9A-HJ-NP-Z]{4}(-[2-9A-HJ-NP-Z]{4}){3}\\b"));
        const QString printedCode = grouped.match(slip[0].text()).captured(0);
        QCOMPARE(printedCode, f.bert.code);
        browser.open(PortalSignInUrl(server.url(QStringLiteral("/")), printedCode));
        QCOMPARE(browser.url(), server.url(QStringLiteral("/pigeons")));
        QVERIFY(browser.text().contains(QLatin1String("Vos pigeons")));
        QVERIFY(browser.text().contains(f.bert.bands[0]));
        browser.click(QStringLiteral("nav form button"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), server.url(QStringLiteral("/")), kPageWait);

        // A revoked code is refused.
        PortalAccessStore(f.db()).RevokeCodes(f.bert.client);
        browser.type(QStringLiteral("#code"), f.bert.code);
        browser.click(QStringLiteral("button[type=submit]"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), server.url(QStringLiteral("/signin")), kPageWait);
        QVERIFY(browser.text().contains(QLatin1String("This code does not open a page")));

        // Three wrong tries (this server's limit) counting the two above: the right code waits.
        browser.type(QStringLiteral("#code"), QStringLiteral("EEEE-FFFF-GGGG-HHHH"));
        QVERIFY(browser.submit(QStringLiteral("button[type=submit]")));
        browser.type(QStringLiteral("#code"), f.anna.code);
        browser.click(QStringLiteral("button[type=submit]"));
        // The wait runs from the try that reached the limit: up to this server's 15 minutes.
        static const QRegularExpression wait(
            QStringLiteral("Too many tries, wait (1[0-5]|[1-9]) minutes\\."));
        QTRY_VERIFY2_WITH_TIMEOUT(wait.match(browser.text()).hasMatch(), qPrintable(browser.text()),
                                  kPageWait);
        QCOMPARE(browser.url(), server.url(QStringLiteral("/signin")));

        // The log names paths and statuses, never a code or a cookie.
        const QByteArray log = server.log();
        QVERIFY(log.contains("POST /signin 303"));
        for (const QString& secret :
             {f.anna.code, f.bert.code, QString::fromLatin1(stolen.mid(12))})
            QVERIFY2(!log.contains(secret.toLatin1()) && !log.contains(secret.toLower().toLatin1()),
                     log.constData());
    }

    // The races page and a pigeon's page with their charts, as a phone of 360 pixels and a
    // screen of 1280 show them, and as they print: nothing wider than the screen, the chart as
    // wide as the page allows with readable labels, its table beside it. Screenshots are saved
    // beside the test for a person to look at.
    void racesAndChartsOnAPhoneAndAScreen_data() { test::addEngineRows(); }
    void racesAndChartsOnAPhoneAndAScreen() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        PortalProcess server(f.db().target().describe());
        QVERIFY2(server.port != 0, qPrintable(server.error));
        test::BrowserDriver browser;
        QVERIFY2(browser.ok(), qPrintable(browser.error()));
        browser.open(server.url(QStringLiteral("/")));
        browser.type(QStringLiteral("#code"), f.anna.code);
        browser.click(QStringLiteral("button[type=submit]"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), server.url(QStringLiteral("/pigeons")), kPageWait);
        // The pigeons page links each pigeon to its own races.
        browser.click(QStringLiteral("a[href='/pigeons/%1']").arg(f.anna.pigeons[0]));
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(),
                                  server.url(QStringLiteral("/pigeons/%1").arg(f.anna.pigeons[0])),
                                  kPageWait);
        QVERIFY2(browser.text().contains(QLatin1String("Punten per wedvlucht")),
                 qPrintable(browser.text()));

        const QString shots =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(shots);
        for (const int width : {360, 1280}) {
            browser.setViewport(width, 900);
            for (const QString& page :
                 {QStringLiteral("/races"), QStringLiteral("/pigeons/%1").arg(f.anna.pigeons[0])}) {
                browser.open(server.url(page));
                QVERIFY(browser.text().contains(QLatin1String("3/06/2026")));
                const QString where = QStringLiteral("%1 at %2 px").arg(page).arg(width);
                QVERIFY2(
                    browser.evaluate(QStringLiteral("return document.documentElement.scrollWidth;"))
                            .toInt() <= width,
                    qPrintable(where));
                const double chartWidth =
                    browser
                        .evaluate(QStringLiteral("return document.querySelector('div.chart "
                                                 "svg').getBoundingClientRect().width;"))
                        .toDouble();
                QVERIFY2(chartWidth >= 0.75 * std::min(width, 360) && chartWidth <= width,
                         qPrintable(where + QStringLiteral(": chart %1 px").arg(chartWidth)));
                // The smallest label of the chart as drawn, in pixels.
                const double label =
                    browser
                        .evaluate(QStringLiteral(
                            "return Math.min(...[...document.querySelectorAll('div.chart svg "
                            "text')]"
                            ".map(t => t.getBoundingClientRect().height));"))
                        .toDouble();
                QVERIFY2(label >= 9,
                         qPrintable(where + QStringLiteral(": labels %1 px").arg(label)));
                QVERIFY(browser
                            .evaluate(
                                QStringLiteral("return document.querySelectorAll('table.chart-data "
                                               "tbody tr').length;"))
                            .toInt() >= 2);
                const QString name = page.mid(1).replace(QLatin1Char('/'), QLatin1Char('-'));
                QVERIFY(browser.screenshot(
                    QStringLiteral("%1/%2-%3-%4.png").arg(shots, engine, name).arg(width)));
            }
        }
        // In print the chart keeps its size and the text table is there.
        browser.setMedia(QStringLiteral("print"));
        browser.open(server.url(QStringLiteral("/races")));
        QVERIFY(browser
                    .evaluate(QStringLiteral("return document.querySelector('div.chart "
                                             "svg').getBoundingClientRect().width;"))
                    .toDouble() > 200);
        QVERIFY(
            browser
                .evaluate(QStringLiteral(
                    "return getComputedStyle(document.querySelector('table.chart-data')).display;"))
                .toString() != QLatin1String("none"));
        QVERIFY(browser.screenshot(QStringLiteral("%1/%2-races-print.png").arg(shots, engine)));
        QVERIFY(!browser.text().contains(f.bert.bands[0]));
    }

    // The slip's link in a page of another site (a web mail): the browser keeps the SameSite=Strict
    // cookie from a redirect that started there, so the portal lands it on a page of its own
    // that moves on, and the fancier's pages open.
    void theSlipsLinkFollowedFromAnotherSiteOpensThePages_data() { test::addEngineRows(); }
    void theSlipsLinkFollowedFromAnotherSiteOpensThePages() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        PortalProcess server(f.db().target().describe());
        QVERIFY2(server.port != 0, qPrintable(server.error));
        test::BrowserDriver browser;
        QVERIFY2(browser.ok(), qPrintable(browser.error()));
        const QString link = PortalSignInUrl(server.url(QStringLiteral("/")), f.bert.code);
        browser.open(QStringLiteral("data:text/html,<a id=\"mail\" href=\"%1\">portal</a>")
                         .arg(link.toHtmlEscaped()));
        browser.click(QStringLiteral("#mail"));
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), server.url(QStringLiteral("/pigeons")), kPageWait);
        QTRY_VERIFY2_WITH_TIMEOUT(browser.text().contains(f.bert.bands[0]),
                                  qPrintable(browser.text()), kPageWait);
        QVERIFY(browser.text().contains(QLatin1String("Vos pigeons")));
    }

    // Every page fits a phone's 360 px without sideways scrolling, in each language: tables
    // become stacked rows. A picture of each page is kept (KDT_PORTAL_SHOTS, else portal-shots
    // in the test's folder) for a person to look at.
    void everyPageFitsANarrowScreen_data() { test::addEngineRows(); }
    void everyPageFitsANarrowScreen() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        // A long account (two pages) with amounts in the thousands.
        {
            Transaction transaction(f.db());
            for (int i = 1; i <= 60; ++i)
                f.db().runPrepared(
                    QStringLiteral("INSERT INTO RekeningCourant (IDrekening, IDklant, Datum, Code, "
                                   "Omschrijving, Debet, Credit) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {100 + i, f.anna.client, f.db().dateValue(QDate(2026, 4, 1).addDays(i)),
                     i % 2 ? QStringLiteral("C001") : QStringLiteral("C002"),
                     i % 2 ? QStringLiteral("PIGEON SUBSCRIPTION (40)") : QStringLiteral("PAYMENT"),
                     i % 2 ? 1234.5 : 0.0, i % 2 ? 0.0 : 1234.5});
            transaction.commit();
        }
        PortalProcess server(f.setting(), {QStringLiteral("--page-cache"), QStringLiteral("0")});
        QVERIFY2(server.port != 0, qPrintable(server.error));
        test::BrowserDriver browser;
        QVERIFY2(browser.ok(), qPrintable(browser.error()));
        browser.setWindowSize(360, 740);
        const QDir shots(qEnvironmentVariable(
            "KDT_PORTAL_SHOTS", QDir::current().filePath(QStringLiteral("portal-shots"))));
        QVERIFY(shots.mkpath(QStringLiteral(".")));

        const struct {
            const char* taal;
            const char* browserLanguage;
            const char* code;
        } languages[] = {{"E", "en", "en"}, {"NL", "nl-BE,nl", "nl"}, {"F", "fr-BE,fr", "fr"}};
        const QStringList pages{"/pigeons", "/subscriptions", "/account", "/account?page=2",
                                "/no-such-page"};
        static const QRegularExpression notInName(QStringLiteral("[^a-z0-9]+"));
        // The page shown now: its picture kept, its width and language checked.
        const auto measure = [&](const QString& page, const char* code) {
            const QString name = QStringLiteral("%1-%2-%3.png")
                                     .arg(engine, QString::fromLatin1(code),
                                          QString(page).replace(notInName, QStringLiteral("-")));
            QVERIFY(browser.screenshot(shots.filePath(name)));
            const QJsonArray size =
                browser
                    .evaluate(QStringLiteral("return [document.documentElement.scrollWidth, "
                                             "window.innerWidth, document.documentElement.lang];"))
                    .toArray();
            QCOMPARE(size.at(1).toInt(), 360);
            QVERIFY2(size.at(0).toInt() <= size.at(1).toInt(),
                     qPrintable(QStringLiteral("%1 in %2: %3 px wide on a %4 px screen")
                                    .arg(page, QString::fromLatin1(code))
                                    .arg(size.at(0).toInt())
                                    .arg(size.at(1).toInt())));
            QCOMPARE(size.at(2).toString(), QString::fromLatin1(code));
        };
        for (const auto& language : languages) {
            f.db().run(QStringLiteral("UPDATE Klanten SET Taal = ? WHERE IDklant = ?"),
                       {QString::fromLatin1(language.taal), f.anna.client});
            browser.setExtraHeaders({{QStringLiteral("Accept-Language"),
                                      QString::fromLatin1(language.browserLanguage)}});
            browser.open(server.url(QStringLiteral("/")));
            measure(QStringLiteral("signin"), language.code);
            browser.open(PortalSignInUrl(server.url(QStringLiteral("/")), f.anna.code));
            QCOMPARE(browser.url(), server.url(QStringLiteral("/pigeons")));
            for (const QString& page : pages) {
                browser.open(server.url(page));
                measure(page, language.code);
            }
            // The receipt link and the account's last column are on the screen.
            browser.open(server.url(QStringLiteral("/subscriptions")));
            const QJsonArray link =
                browser
                    .evaluate(QStringLiteral("const r = "
                                             "document.querySelector(\"a[href='/receipt/"
                                             "1.pdf']\").getBoundingClientRect();"
                                             "return [r.left, r.right];"))
                    .toArray();
            QVERIFY2(link.at(0).toDouble() >= 0 && link.at(1).toDouble() <= 360,
                     qPrintable(QStringLiteral("receipt link at %1..%2")
                                    .arg(link.at(0).toDouble())
                                    .arg(link.at(1).toDouble())));
            browser.open(server.url(QStringLiteral("/account")));
            const double credit =
                browser
                    .evaluate(QStringLiteral(
                        "const cells = document.querySelectorAll('tbody td:last-child');"
                        "return Math.max(...Array.from(cells, c => "
                        "c.getBoundingClientRect().right));"))
                    .toDouble();
            QVERIFY2(credit <= 360, qPrintable(QString::number(credit)));
            browser.click(QStringLiteral("nav form button"));
            QTRY_COMPARE_WITH_TIMEOUT(browser.url(), server.url(QStringLiteral("/")), kPageWait);
        }
    }

    // Requests written by hand reach nothing of another fancier, and every answer carries the
    // safety headers.
    void anAttackerReachesNothingOverTheWire_data() { test::addEngineRows(); }
    void anAttackerReachesNothingOverTheWire() {
        QFETCH(QString, engine);
        PortalFixture f(engine);
        KDT_VERIFY_PORTAL(f);
        PortalProcess server(f.db().target().describe());
        QVERIFY2(server.port != 0, qPrintable(server.error));
        // The sign-in form first: its token and the cookie it is bound to.
        const RawResponse form = rawRequest(server.port, "GET /signin HTTP/1.1");
        const QByteArray formCookie = form.head.mid(form.head.indexOf("kdt_form="), 9 + 64);
        const QByteArray token = formCookie.mid(9);
        QVERIFY2(form.body.contains("value=\"" + token + "\""), form.head.constData());
        const RawResponse signIn =
            rawRequest(server.port, "POST /signin HTTP/1.1", "Cookie: " + formCookie + "\r\n",
                       "form=" + token + "&code=" + f.anna.code.toLatin1());
        QCOMPARE(signIn.status, 303);
        const QByteArray cookieLine = signIn.head.mid(signIn.head.indexOf("kdt_session="));
        const QByteArray cookie = "Cookie: " + cookieLine.left(cookieLine.indexOf(';')) + "\r\n";
        const QByteArray bert = QByteArray::number(f.bert.client);
        const QList<QByteArray> lines{
            "GET /pigeons?client=" + bert + " HTTP/1.1",
            "GET /receipt/2.pdf HTTP/1.1",
            "GET /receipt/" + bert + ".pdf HTTP/1.1",
            "GET /../../../etc/passwd HTTP/1.1",
            "GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1",
            "GET /receipt/..%2f..%2fetc%2fpasswd HTTP/1.1",
            "GET /pigeons%27%20OR%201=1-- HTTP/1.1",
            "GET http://127.0.0.1/account/../pigeons HTTP/1.1",
            "TRACE /pigeons HTTP/1.1",
        };
        for (const QByteArray& line : lines) {
            const RawResponse response = rawRequest(server.port, line, cookie);
            QVERIFY2(response.status != 0 && response.status != 500, line.constData());
            for (const char* header :
                 {"Content-Security-Policy: ", "X-Content-Type-Options: nosniff",
                  "Referrer-Policy: no-referrer", "X-Frame-Options: DENY"})
                QVERIFY2(response.head.contains(header), (line + "\n" + response.head).constData());
            QVERIFY2(!response.body.contains("7007") && !response.body.contains("DUBOIS") &&
                         !response.body.contains("root:"),
                     line.constData());
        }
        // Without the cookie nothing of Anna either.
        const RawResponse anonymous = rawRequest(server.port, "GET /pigeons HTTP/1.1");
        QCOMPARE(anonymous.status, 303);
        QVERIFY(!anonymous.body.contains("1001"));
    }
};

KDT_TEST_MAIN(TestPortalBrowser)
#include "tst_portalbrowser.moc"
