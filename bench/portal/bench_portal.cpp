// The pigeons page of a fancier with 40 pigeons beside the same server's static page of the same
// size, under wrk at 50 connections on loopback: throughput, p99 latency, their ratio and the
// server's memory; once with the page cache on (goal: at least 0.9 of the static page) and once
// drawn afresh for every request, the strict page a fancier sees a result on the moment it is
// stored (goal: at least 0.25). The static page is weighed first against a trivial server of
// raw sockets on the same loopback: a static page far below it (a stalled connection layer)
// makes every ratio meaningless, and the run fails.
//
//   bench_portal DATABASE [SECONDS] [-- KDT-PORTAL OPTIONS]
//   bench_portal DATABASE --sign-in     (prints the fancier's session cookie, for proxy-bench)
// DATABASE is a benchmark database made by `kdt-db bench` (a file or a postgresql:// URL). The
// fancier is the client with the lowest number; the bench gives them the pigeons of three more
// clients when they have fewer than 40 (the benchmark data gives each client 10), and a new
// access code. Options after "--" go to every kdt-portal started (--workers 8). Needs wrk
// (Debian's package) and kdt-portal beside this program.
#include "bench/BenchSandbox.h"
#include "clients/store/PortalAccessStore.h"
#include "core/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace kdt;

namespace {

// Measures how fast kdt-portal serves a signed-in fancier's pigeons page and sets that beside a
// static body of the same length. main first prepares the database directly, gathering pigeons
// under one client and taking an access code, and closes it before a server runs. A short-lived
// server then yields the session cookie and the page, whose size fixes the static file. Later
// servers take the wrk runs with that same cookie, so a session has to stay valid from one server
// process to the next. A Server object owns its process and stops it when its scope ends.
QTextStream out(stdout);

// Below this share of the raw socket server's rate the static page is stalled, not served.
constexpr double kSaneShareOfRaw = 0.1;

struct Server {
    QProcess process;
    quint16 port = 0;
    bool start(const QString& database, const QString& staticPage, const QStringList& more = {}) {
        process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/kdt-portal"));
        QStringList arguments{QStringLiteral("--database"), database, QStringLiteral("--port"),
                              QStringLiteral("0")};
        if (!staticPage.isEmpty())
            arguments << QStringLiteral("--static-page") << staticPage;
        arguments += more;
        process.setArguments(arguments);
        process.setReadChannel(QProcess::StandardError);
        // The server logs one line per request; the bench does not read them.
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start();
        process.waitForStarted();
        // The port it took is read back from the list of its listening sockets.
        for (int i = 0; i < 100 && port == 0; ++i) {
            QThread::msleep(50);
            QProcess ss;
            ss.start(QStringLiteral("ss"), {QStringLiteral("-Hltnp")});
            ss.waitForFinished();
            const QString pid = QStringLiteral("pid=%1,").arg(process.processId());
            for (const QString& line :
                 QString::fromLocal8Bit(ss.readAllStandardOutput()).split('\n'))
                if (line.contains(pid)) {
                    static const QRegularExpression portOf(
                        QStringLiteral("127\\.0\\.0\\.1:(\\d+)"));
                    const auto m = portOf.match(line);
                    if (m.hasMatch())
                        port = quint16(m.captured(1).toUInt());
                }
        }
        return port != 0;
    }
    QString memory() const {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        status.open(QIODevice::ReadOnly);
        QString rss, peak;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                rss = QString::fromLatin1(line.mid(6).simplified());
            if (line.startsWith("VmHWM:"))
                peak = QString::fromLatin1(line.mid(6).simplified());
        }
        return QStringLiteral("resident %1, peak %2").arg(rss, peak);
    }
    ~Server() {
        process.terminate();
        process.waitForFinished(5000);
    }
};

// Sends a raw request and gathers the reply until the server closes the connection or stays silent
// for 5 seconds. That is why the callers send Connection: close: on a connection kept open, each
// call would sit out those 5 seconds.
QByteArray request(quint16 port, const QByteArray& text) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.waitForConnected(5000);
    socket.write(text);
    QByteArray all;
    while (socket.waitForReadyRead(5000))
        all += socket.readAll();
    return all;
}

struct WrkFigures {
    double requestsPerSecond = 0;
    QString p99;
    QString errors;
};

WrkFigures runWrk(quint16 port, const QString& path, const QString& cookie, int seconds) {
    QStringList arguments{QStringLiteral("-t2"), QStringLiteral("-c50"),
                          QStringLiteral("-d%1s").arg(seconds), QStringLiteral("--latency")};
    if (!cookie.isEmpty())
        arguments << QStringLiteral("-H") << QStringLiteral("Cookie: ") + cookie;
    arguments << QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    QProcess wrk;
    wrk.start(QStringLiteral("wrk"), arguments);
    wrk.waitForFinished(seconds * 1000 + 30000);
    const QString text = QString::fromLocal8Bit(wrk.readAllStandardOutput());
    WrkFigures figures;
    static const QRegularExpression rps(QStringLiteral("Requests/sec:\\s+([0-9.]+)"));
    static const QRegularExpression p99(QStringLiteral("99%\\s+(\\S+)"));
    static const QRegularExpression bad(
        QStringLiteral("(Non-2xx or 3xx responses: \\d+|Socket errors:[^\\n]*)"));
    figures.requestsPerSecond = rps.match(text).captured(1).toDouble();
    figures.p99 = p99.match(text).captured(1);
    figures.errors = bad.match(text).captured(1);
    return figures;
}

// The machine's loopback rate for a page of a size: a plain epoll server on one thread that
// answers every request on a kept-alive connection with the same bytes at once (no parsing
// beyond the blank line that ends a request, TCP_NODELAY), as little work as HTTP allows.
class RawServer {
public:
    explicit RawServer(qsizetype bodySize) {
        response_ = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                    QByteArray::number(bodySize) + "\r\n\r\n" + QByteArray(bodySize, 'x');
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 512) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawServer() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }
    quint16 port = 0;

private:
    void serve() {
        const int poll = ::epoll_create1(0);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = listener_;
        ::epoll_ctl(poll, EPOLL_CTL_ADD, listener_, &event);
        QHash<int, QByteArray> pending; // bytes of a request not yet ended, per connection
        epoll_event ready[64];
        while (!stop_) {
            const int count = ::epoll_wait(poll, ready, 64, 100);
            for (int i = 0; i < count; ++i) {
                const int fd = ready[i].data.fd;
                if (fd == listener_) {
                    const int client = ::accept(listener_, nullptr, nullptr);
                    const int one = 1;
                    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                    epoll_event added{};
                    added.events = EPOLLIN;
                    added.data.fd = client;
                    ::epoll_ctl(poll, EPOLL_CTL_ADD, client, &added);
                    continue;
                }
                char buffer[16384];
                const ssize_t got = ::read(fd, buffer, sizeof buffer);
                if (got <= 0) {
                    ::epoll_ctl(poll, EPOLL_CTL_DEL, fd, nullptr);
                    ::close(fd);
                    pending.remove(fd);
                    continue;
                }
                QByteArray& bytes = pending[fd];
                bytes.append(buffer, got);
                qsizetype end;
                while ((end = bytes.indexOf("\r\n\r\n")) >= 0) {
                    bytes.remove(0, end + 4);
                    for (qsizetype sent = 0; sent < response_.size();) {
                        const ssize_t wrote = ::write(fd, response_.constData() + sent,
                                                      size_t(response_.size() - sent));
                        if (wrote <= 0)
                            break;
                        sent += wrote;
                    }
                }
            }
        }
        for (auto it = pending.cbegin(); it != pending.cend(); ++it)
            ::close(it.key());
        ::close(poll);
    }

    QByteArray response_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

QString figuresLine(const WrkFigures& figures) {
    return QStringLiteral("%1 requests/s, p99 %2%3")
        .arg(figures.requestsPerSecond, 0, 'f', 0)
        .arg(figures.p99, figures.errors.isEmpty()
                              ? QString()
                              : QStringLiteral(" (") + figures.errors + QLatin1Char(')'));
}

double ratio(const WrkFigures& part, const WrkFigures& whole) {
    return whole.requestsPerSecond > 0 ? part.requestsPerSecond / whole.requestsPerSecond : 0;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir sandbox;
    bench::enterSandbox(sandbox);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: bench_portal DATABASE [SECONDS] [-- KDT-PORTAL OPTIONS]" << Qt::endl;
        return 2;
    }
    const QString setting = args[1];
    const bool signInOnly = args.value(2) == QLatin1String("--sign-in");
    const int seconds =
        args.size() > 2 && args[2] != QLatin1String("--") && !signInOnly ? args[2].toInt() : 10;
    const qsizetype dashes = args.indexOf(QStringLiteral("--"));
    const QStringList portalOptions = dashes > 0 ? args.mid(dashes + 1) : QStringList();

    Database db;
    QString error;
    if (!db.open(setting, &error)) {
        out << "cannot open " << setting << ": " << error << Qt::endl;
        return 1;
    }
    const qint32 fancier = db.scalar(QStringLiteral("SELECT MIN(IDEigenaar) FROM Duiven")).toInt();
    int pigeons =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE IDEigenaar = ?"), {fancier})
            .toInt();
    if (pigeons < 40) {
        // Whole lists of the next clients, until the fancier has at least 40.
        QSqlQuery others = db.run(QStringLiteral("SELECT IDEigenaar, COUNT(*) FROM Duiven WHERE "
                                                 "IDEigenaar > ? GROUP BY IDEigenaar ORDER BY "
                                                 "IDEigenaar"),
                                  {fancier});
        QList<qint32> taken;
        while (pigeons < 40 && others.next()) {
            taken << others.value(0).toInt();
            pigeons += others.value(1).toInt();
        }
        others.finish();
        Transaction transaction(db);
        for (qint32 other : taken)
            db.run(QStringLiteral("UPDATE Duiven SET IDEigenaar = ? WHERE IDEigenaar = ?"),
                   {fancier, other});
        transaction.commit();
    }
    const QString code = PortalAccessStore(db).IssueCode(fancier);
    const int results = db.scalar(QStringLiteral("SELECT COUNT(*) FROM WedstrijdDetail INNER JOIN "
                                                 "Duiven ON WedstrijdDetail.IDDuif = Duiven.IDDuif "
                                                 "WHERE Duiven.IDEigenaar = ?"),
                                  {fancier})
                            .toInt();
    db.close();

    // The pigeons page as the fancier gets it, and a static page of the same size.
    QString cookie;
    QByteArray page;
    {
        Server server;
        if (!server.start(setting, {})) {
            out << "kdt-portal did not start" << Qt::endl;
            return 1;
        }
        // By the slip's link: the sign-in form's post needs the form's token.
        const QByteArray signIn =
            request(server.port, "GET /signin?code=" + code.toLatin1() +
                                     " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        static const QRegularExpression session(QStringLiteral("kdt_session=[0-9a-f]+"));
        cookie = session.match(QString::fromLatin1(signIn)).captured(0);
        const QByteArray reply = request(
            server.port, "GET /pigeons HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " +
                             cookie.toLatin1() + "\r\n\r\n");
        page = reply.mid(reply.indexOf("\r\n\r\n") + 4);
    }
    if (cookie.isEmpty() || page.count("class=\"pigeon\"") != pigeons) {
        out << "the sign-in or the pigeons page failed" << Qt::endl;
        return 1;
    }
    if (signInOnly) {
        out << cookie << Qt::endl;
        return 0;
    }
    const QString staticFile = sandbox.filePath(QStringLiteral("static.html"));
    QFile file(staticFile);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(page.size(), 'x'));
    file.close();

    const bool postgres = setting.startsWith(QLatin1String("postgresql:"));
    out << "bench_portal on " << (postgres ? "PostgreSQL" : "SQLite") << ": a fancier with "
        << pigeons << " pigeons and " << results << " results; page " << page.size()
        << " bytes; wrk -t2 -c50 -d" << seconds << "s on loopback" << Qt::endl;

    // The machine's loopback rate for a page of this size.
    WrkFigures raw;
    {
        RawServer rawServer(page.size());
        if (rawServer.port == 0) {
            out << "the raw socket server did not start" << Qt::endl;
            return 1;
        }
        raw = runWrk(rawServer.port, QStringLiteral("/"), {}, seconds);
    }
    out << "  raw socket server (loopback reference): " << figuresLine(raw) << Qt::endl;

    bool sane = true;
    bool goals = true;
    const struct {
        const char* name;
        QStringList arguments;
        double goal;
    } runs[] = {
        {"page cache on (5 s)", {}, 0.9},
        {"page cache off, drawn for every request",
         {QStringLiteral("--page-cache"), QStringLiteral("0")},
         0.25},
    };
    for (const auto& run : runs) {
        Server server;
        if (!server.start(setting, staticFile, run.arguments + portalOptions)) {
            out << "kdt-portal did not start" << Qt::endl;
            return 1;
        }
        const WrkFigures fixed = runWrk(server.port, QStringLiteral("/static.html"), {}, seconds);
        const QString memoryAfterStatic = server.memory();
        const WrkFigures dynamic = runWrk(server.port, QStringLiteral("/pigeons"), cookie, seconds);
        const double share = ratio(dynamic, fixed);
        out << "  " << run.name << ":" << Qt::endl;
        out << "    static page:  " << figuresLine(fixed) << "; "
            << QStringLiteral("%1 of the raw socket server").arg(ratio(fixed, raw), 0, 'f', 2)
            << Qt::endl;
        out << "    pigeons page: " << figuresLine(dynamic) << Qt::endl;
        out << QStringLiteral("    ratio (pigeons/static): %1 (goal >= %2: %3)")
                   .arg(share, 0, 'f', 2)
                   .arg(run.goal, 0, 'f', 2)
                   .arg(share >= run.goal ? QStringLiteral("met") : QStringLiteral("missed"))
            << Qt::endl;
        out << "    server memory after the static run: " << memoryAfterStatic
            << "; after the pigeons run: " << server.memory() << Qt::endl;
        goals = goals && share >= run.goal;
        // A static page this far below the loopback rate is held up by the connection layer
        // (a stalled answer), not by any work: then no ratio to it says anything.
        if (ratio(fixed, raw) < kSaneShareOfRaw || !fixed.errors.isEmpty() ||
            !dynamic.errors.isEmpty())
            sane = false;
    }
    if (!sane) {
        out << QStringLiteral("FAILED: the static page runs below %1 of the raw socket server's "
                              "rate, or requests failed: the figures above measure a stall, not "
                              "the pages")
                   .arg(kSaneShareOfRaw, 0, 'f', 2)
            << Qt::endl;
        return 1;
    }
    out << (goals ? "every goal met" : "a goal missed") << Qt::endl;
    return 0;
}
