// The portal's HTTP server on loopback, against raw sockets: what a slow, idle, greedy or
// never-reading client can take of it, and that the answers go out at once and in order.
#include "portal/PortalServer.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSemaphore>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

using namespace kdt;
using portal::PortalServer;
using portal::Request;
using portal::Response;
using portal::ServerLimits;

namespace {

constexpr int kWait = 10000; // the most any one step of these tests waits, in ms

// A server whose handler needs no database: "/big" is 32 kB, "/slow" waits until the test
// lets it go, anything else is echoed. It runs on a thread of its own, so that the test's
// clients may wait for it.
struct Harness {
    explicit Harness(ServerLimits limits, const QStringList& proxies = {}) {
        home->moveToThread(&thread);
        thread.start();
        onServer([&] { start(limits, proxies); });
    }
    ~Harness() {
        release.release(100);
        onServer([&] { server.reset(); });
        thread.quit();
        thread.wait();
        delete home;
    }
    // Runs on the server's thread and waits for it.
    void onServer(const std::function<void()>& work) {
        QMetaObject::invokeMethod(home, work, Qt::BlockingQueuedConnection);
    }
    int openConnections() {
        int open = 0;
        onServer([&] { open = server->openConnections(); });
        return open;
    }
    // The bytes each accepted connection has waiting unsent, and its low-delay option.
    QList<QPair<qint64, int>> acceptedSockets() {
        QList<QPair<qint64, int>> sockets;
        onServer([&] {
            for (QTcpSocket* socket : server->findChildren<QTcpSocket*>())
                sockets.append({socket->bytesToWrite(),
                                socket->socketOption(QAbstractSocket::LowDelayOption).toInt()});
        });
        return sockets;
    }
    int logLines() {
        const QMutexLocker locked(&logLock);
        return int(log.size());
    }
    QByteArray takeLogLine() {
        const QMutexLocker locked(&logLock);
        return log.isEmpty() ? QByteArray() : log.takeFirst();
    }

    void start(ServerLimits limits, const QStringList& proxies) {
        server = std::make_unique<PortalServer>(
            [this]() -> portal::RequestHandler {
                return [this](const Request& request) {
                    ++handled;
                    Response response;
                    response.setHeader("Content-Type", "text/plain");
                    if (request.target == "/slow")
                        release.tryAcquire(1, kWait);
                    response.body =
                        request.target == "/big"
                            ? QByteArray(32 * 1024, 'x')
                            : "echo " + request.method + ' ' + request.target + ' ' + request.body;
                    return response;
                };
            },
            proxies, limits);
        server->setLog([this](const QByteArray& line) {
            const QMutexLocker locked(&logLock);
            log << line;
        });
        ok = server->startWorkers();
        port = server->listenOn(QHostAddress::Any, 0);
    }

    QThread thread;
    QObject* home = new QObject;
    std::unique_ptr<PortalServer> server;
    QMutex logLock;
    std::atomic<int> handled{0};
    QSemaphore release;
    QList<QByteArray> log;
    bool ok = false;
    quint16 port = 0;
};

ServerLimits quickLimits() {
    ServerLimits limits;
    limits.workers = 2;
    return limits;
}

// A client from `address` (any address of 127.0.0.0/8 is this machine's own) to the server.
std::unique_ptr<QTcpSocket> connectTo(quint16 port,
                                      const QHostAddress& address = QHostAddress::LocalHost) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(address);
    socket->connectToHost(address, port);
    return socket;
}

// Whole answers from the socket: status line and headers, and the body by its length.
struct Answer {
    int status = 0;
    QByteArray head;
    QByteArray body;
};

class AnswerReader {
public:
    explicit AnswerReader(QTcpSocket& socket) : socket_(socket) {}
    // The next answer, or status 0 when none came whole within the wait.
    Answer next() {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            if (std::optional<Answer> answer = take())
                return *answer;
            if (waited.elapsed() > kWait || socket_.state() != QAbstractSocket::ConnectedState)
                return take().value_or(Answer());
            socket_.waitForReadyRead(100);
            buffer_ += socket_.readAll();
        }
    }

private:
    std::optional<Answer> take() {
        buffer_ += socket_.readAll();
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        if (end < 0)
            return std::nullopt;
        Answer answer;
        answer.head = buffer_.left(end);
        answer.status = answer.head.mid(9, 3).toInt();
        qsizetype length = 0;
        for (const QByteArray& line : answer.head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (answer.status == 100)
            length = 0;
        if (buffer_.size() < end + 4 + length)
            return std::nullopt;
        answer.body = buffer_.mid(end + 4, length);
        buffer_.remove(0, end + 4 + length);
        return answer;
    }
    QTcpSocket& socket_;
    QByteArray buffer_;
};

QByteArray get(const QByteArray& target, const QByteArray& extra = {}) {
    return "GET " + target + " HTTP/1.1\r\nHost: portal\r\n" + extra + "\r\n";
}

} // namespace

class TestPortalServer : public QObject {
    Q_OBJECT

private slots:
    // Answers go out as they are written (no waiting for the client's acknowledgement on a
    // reused connection), pipelined requests are answered in order, and the listening socket
    // takes as many waiting connections as the system allows.
    void answersGoOutAtOnceAndInOrder() {
        Harness h(quickLimits());
        QVERIFY(h.ok && h.port != 0);
        auto client = connectTo(h.port);
        QVERIFY(client->waitForConnected(kWait));
        client->write(get("/big") + get("/one") + get("/two"));
        AnswerReader reader(*client);
        QCOMPARE(reader.next().body.size(), 32 * 1024);
        QCOMPARE(reader.next().body, QByteArray("echo GET /one "));
        QCOMPARE(reader.next().body, QByteArray("echo GET /two "));
        const auto accepted = h.acceptedSockets();
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted[0].second, 1);

        QFile somaxconn(QStringLiteral("/proc/sys/net/core/somaxconn"));
        QVERIFY(somaxconn.open(QIODevice::ReadOnly));
        const QByteArray systemMost = somaxconn.readAll().trimmed();
        QProcess ss;
        ss.start(QStringLiteral("ss"),
                 {QStringLiteral("-Hltn"), QStringLiteral("sport = :%1").arg(h.port)});
        QVERIFY(ss.waitForFinished(kWait));
        // For a listening socket, ss shows the backlog as Send-Q.
        const QList<QByteArray> columns = ss.readAllStandardOutput().simplified().split(' ');
        QVERIFY2(columns.size() > 2, columns.join(' ').constData());
        QCOMPARE(columns[2], systemMost);
    }

    // A client that sends requests without reading the answers is answered only as far as a
    // bounded buffer; reading on, it gets every answer.
    void aClientThatDoesNotReadHoldsBoundedMemory() {
        ServerLimits limits = quickLimits();
        limits.maxUnsent = 64 * 1024;
        Harness h(limits);
        QVERIFY(h.ok && h.port != 0);
        auto client = connectTo(h.port);
        client->setReadBufferSize(1); // reads nothing more from the kernel while that is unread
        QVERIFY(client->waitForConnected(kWait));
        constexpr int kRequests = 2000; // 64 MB of answers, far beyond the kernel's buffers
        QByteArray all;
        for (int i = 0; i < kRequests; ++i)
            all += get("/big");
        client->write(all);
        // Until the server takes no further requests.
        int before = -1;
        for (int round = 0; round < 100 && h.handled != before; ++round) {
            before = h.handled;
            QTest::qWait(200);
        }
        QVERIFY2(h.handled < kRequests / 4, qPrintable(QString::number(h.handled)));
        const auto accepted = h.acceptedSockets();
        QCOMPARE(accepted.size(), 1);
        QVERIFY2(accepted[0].first <= limits.maxUnsent + 33 * 1024,
                 qPrintable(QString::number(accepted[0].first)));

        client->setReadBufferSize(0);
        AnswerReader reader(*client);
        for (int i = 0; i < kRequests; ++i) {
            const Answer answer = reader.next();
            QVERIFY2(answer.status == 200 && answer.body.size() == 32 * 1024,
                     qPrintable(QStringLiteral("answer %1: %2").arg(i).arg(answer.status)));
        }
        QCOMPARE(int(h.handled), kRequests);
    }

    // A body longer than the limit is refused by its stated length before it is sent, and
    // chunks are read no further than the limit.
    void aBodyIsRefusedBeforeItIsRead_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("echoed");
        const QByteArray post = "POST /signin HTTP/1.1\r\nHost: portal\r\n";
        const QByteArray chunk = "BB8\r\n" + QByteArray(3000, 'c') + "\r\n";
        QTest::newRow("length beyond the limit, no body sent")
            << post + "Content-Length: 100000000\r\n\r\n"
            << 413 << QByteArray();
        QTest::newRow("a length of many digits")
            << post + "Content-Length: 99999999999999999999999\r\n\r\n"
            << 413 << QByteArray();
        QTest::newRow("chunks beyond the limit")
            << post + "Transfer-Encoding: chunked\r\n\r\n" + chunk + chunk << 413 << QByteArray();
        QTest::newRow("chunks within the limit")
            << post + "Transfer-Encoding: chunked\r\n\r\n4\r\ncode\r\n3\r\n=AB\r\n0\r\n\r\n"
            << 200 << QByteArray("echo POST /signin code=AB");
        QTest::newRow("a length within the limit")
            << post + "Content-Length: 7\r\n\r\ncode=AB" << 200
            << QByteArray("echo POST /signin code=AB");
        QTest::newRow("a length and chunks")
            << post + "Content-Length: 7\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"
            << 400 << QByteArray();
        QTest::newRow("two lengths")
            << post + "Content-Length: 7\r\nContent-Length: 8\r\n\r\ncode=AB" << 400
            << QByteArray();
        QTest::newRow("a folded header")
            << QByteArray("GET / HTTP/1.1\r\nHost: a\r\n b\r\n\r\n") << 400 << QByteArray();
        QTest::newRow("a head beyond its limit")
            << "GET / HTTP/1.1\r\nX-Long: " + QByteArray(20000, 'h') + "\r\n\r\n"
            << 431 << QByteArray();
        QTest::newRow("a target beyond its limit")
            << "GET /" + QByteArray(5000, 't') + " HTTP/1.1\r\n\r\n"
            << 414 << QByteArray();
    }
    void aBodyIsRefusedBeforeItIsRead() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(QByteArray, echoed);
        Harness h(quickLimits());
        QVERIFY(h.ok && h.port != 0);
        auto client = connectTo(h.port);
        QVERIFY(client->waitForConnected(kWait));
        client->write(request);
        AnswerReader reader(*client);
        const Answer answer = reader.next();
        QCOMPARE(answer.status, status);
        if (status == 200) {
            QCOMPARE(answer.body, echoed);
        } else {
            QVERIFY(answer.head.contains("X-Frame-Options: DENY"));
            QCOMPARE(int(h.handled), 0);
            QVERIFY(answer.head.contains("Connection: close"));
            QVERIFY(client->state() == QAbstractSocket::UnconnectedState ||
                    client->waitForDisconnected(kWait));
        }
    }

    // A client that asks first whether it may send its body is told to go on.
    void aClientThatExpectsContinueIsToldToGoOn() {
        Harness h(quickLimits());
        QVERIFY(h.ok && h.port != 0);
        auto client = connectTo(h.port);
        QVERIFY(client->waitForConnected(kWait));
        client->write("POST /signin HTTP/1.1\r\nHost: portal\r\nExpect: "
                      "100-continue\r\nContent-Length: 7\r\n\r\n");
        AnswerReader reader(*client);
        QCOMPARE(reader.next().status, 100);
        client->write("code=AB");
        QCOMPARE(reader.next().body, QByteArray("echo POST /signin code=AB"));
    }

    // Idle connections, a head that does not arrive whole in time, and a head sent a byte at a
    // time are closed; a kept-alive connection is closed when no request follows.
    void idleAndSlowConnectionsAreClosed() {
        ServerLimits limits = quickLimits();
        limits.idleTimeoutMs = 300;
        limits.requestTimeoutMs = 500;
        Harness h(limits);
        QVERIFY(h.ok && h.port != 0);

        auto idle = connectTo(h.port);
        QVERIFY(idle->waitForConnected(kWait));
        auto partial = connectTo(h.port);
        QVERIFY(partial->waitForConnected(kWait));
        partial->write("GET /pigeons HTTP/1.1\r\nHost: por");
        QVERIFY(partial->waitForBytesWritten(kWait));
        auto kept = connectTo(h.port);
        QVERIFY(kept->waitForConnected(kWait));
        kept->write(get("/one"));
        AnswerReader keptReader(*kept);
        QCOMPARE(keptReader.next().status, 200);
        QVERIFY(idle->waitForDisconnected(kWait));
        AnswerReader partialReader(*partial);
        QCOMPARE(partialReader.next().status, 408);
        QVERIFY(partial->state() == QAbstractSocket::UnconnectedState ||
                partial->waitForDisconnected(kWait));
        QVERIFY(kept->state() == QAbstractSocket::UnconnectedState ||
                kept->waitForDisconnected(kWait));

        // A byte every 50 ms: the head would take 4 s; the connection ends long before.
        auto trickle = connectTo(h.port);
        QVERIFY(trickle->waitForConnected(kWait));
        const QByteArray head = get("/pigeons", "X-Pad: " + QByteArray(50, 'p') + "\r\n");
        int sent = 0;
        while (sent < head.size() && trickle->state() == QAbstractSocket::ConnectedState) {
            trickle->write(head.mid(sent++, 1));
            trickle->waitForBytesWritten(kWait);
            trickle->waitForReadyRead(50);
        }
        QVERIFY2(sent < head.size(), "the whole head went through");
        QCOMPARE(int(h.handled), 1);
        QTRY_COMPARE_WITH_TIMEOUT(h.openConnections(), 0, kWait);
    }

    // One address (an IPv6 /64 alike) holds a few connections; others still get in, a trusted
    // proxy is not held to it, and the whole server holds no more than its limit.
    void connectionsAreLimitedPerAddress() {
        ServerLimits limits = quickLimits();
        limits.perAddress = 3;
        limits.maxConnections = 5;
        Harness h(limits);
        QVERIFY(h.ok && h.port != 0);
        std::vector<std::unique_ptr<QTcpSocket>> held;
        const auto answered = [&](QTcpSocket& socket) {
            if (!socket.waitForConnected(kWait))
                return false;
            socket.write(get("/one"));
            return AnswerReader(socket).next().status == 200;
        };
        for (int i = 0; i < 3; ++i) {
            held.push_back(connectTo(h.port));
            QVERIFY(answered(*held.back()));
        }
        auto fourth = connectTo(h.port);
        QVERIFY(!answered(*fourth));
        held.push_back(connectTo(h.port, QHostAddress::LocalHostIPv6));
        QVERIFY(answered(*held.back()));
        held.push_back(connectTo(h.port, QHostAddress::LocalHostIPv6));
        QVERIFY(answered(*held.back()));
        // Five open: the server's limit.
        auto sixth = connectTo(h.port, QHostAddress::LocalHostIPv6);
        QVERIFY(!answered(*sixth));
        held.front()->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(h.openConnections(), 4, kWait);
        auto again = connectTo(h.port);
        QVERIFY(answered(*again));

        ServerLimits proxied = quickLimits();
        proxied.perAddress = 2;
        Harness behindProxy(proxied, {QStringLiteral("127.0.0.1")});
        std::vector<std::unique_ptr<QTcpSocket>> fromProxy;
        for (int i = 0; i < 6; ++i) {
            fromProxy.push_back(connectTo(behindProxy.port));
            QVERIFY(answered(*fromProxy.back()));
        }
    }

    // A request held up (a write waiting for the database) holds up no other connection.
    void aRequestHeldUpHoldsUpNoOtherConnection() {
        Harness h(quickLimits());
        QVERIFY(h.ok && h.port != 0);
        auto slow = connectTo(h.port);
        QVERIFY(slow->waitForConnected(kWait));
        slow->write(get("/slow"));
        QTRY_COMPARE_WITH_TIMEOUT(int(h.handled), 1, kWait);
        auto other = connectTo(h.port);
        QVERIFY(other->waitForConnected(kWait));
        other->write(get("/style.css"));
        QCOMPARE(AnswerReader(*other).next().body, QByteArray("echo GET /style.css "));
        QVERIFY(!slow->bytesAvailable());
        h.release.release();
        QCOMPARE(AnswerReader(*slow).next().body, QByteArray("echo GET /slow "));
    }

    // The log names the client a trusted proxy forwards for (and only then), a path of bounded
    // length without its query, and never a code.
    void theLogNamesTheForwardedClientAndABoundedPath() {
        Harness h(quickLimits(), {QStringLiteral("127.0.0.1")});
        QVERIFY(h.ok && h.port != 0);
        struct Case {
            QHostAddress from;
            QByteArray request;
            QByteArray logged;
        };
        const QList<Case> cases{
            {QHostAddress::LocalHost, get("/pigeons", "X-Forwarded-For: 203.0.113.7\r\n"),
             "GET /pigeons 200 203.0.113.7"},
            {QHostAddress::LocalHost, get("/pigeons", "X-Forwarded-For: 10.0.0.1, 203.0.113.8\r\n"),
             "GET /pigeons 200 203.0.113.8"},
            {QHostAddress::LocalHost, get("/account", "X-Real-IP: 2001:db8::5\r\n"),
             "GET /account 200 2001:db8::5"},
            {QHostAddress(QStringLiteral("127.0.0.2")),
             get("/pigeons", "X-Forwarded-For: 203.0.113.9\r\n"), "GET /pigeons 200 127.0.0.2"},
            {QHostAddress::LocalHost, get("/signin?code=K7QF2M9XHT4CPB8N"),
             "GET /signin 200 127.0.0.1"},
            {QHostAddress::LocalHost, get("/" + QByteArray(1500, 'p')),
             "GET /" + QByteArray(199, 'p') + " 200 127.0.0.1"},
            {QHostAddress::LocalHost, "GET /" + QByteArray(8000, 'q') + " HTTP/1.1\r\n\r\n",
             "GET /" + QByteArray(199, 'q') + " 414 127.0.0.1"},
            {QHostAddress::LocalHost, "G\x1b[2J\x7f /x HTTP/1.1\r\n\r\n", "G?[2J? - 400 127.0.0.1"},
            {QHostAddress::LocalHost, "GET /x\x01\x1b[2J HTTP/1.1\r\n\r\n",
             "GET /x??[2J 400 127.0.0.1"},
        };
        for (const Case& c : cases) {
            auto client = connectTo(h.port, c.from);
            QVERIFY(client->waitForConnected(kWait));
            client->write(c.request);
            QVERIFY(AnswerReader(*client).next().status != 0);
            QTRY_VERIFY_WITH_TIMEOUT(h.logLines() > 0, kWait);
            QCOMPARE(h.takeLogLine(), c.logged);
        }
    }
};

QTEST_GUILESS_MAIN(TestPortalServer)
#include "tst_portalserver.moc"
