// The pigeons page of a fancier with 40 pigeons beside the same server's static page of the same
// size, under wrk at 50 connections on loopback: throughput, p99 latency, their ratio (goal: the
// pigeons page at least half the static page's throughput) and the server's memory.
//
//   bench_portal DATABASE [SECONDS]
// DATABASE is a benchmark database made by `kdt-db bench` (a file or a postgresql:// URL). The
// fancier is the client with the lowest number; the bench gives them the pigeons of three more
// clients when they have fewer than 40 (the benchmark data gives each client 10), and a new
// access code. Needs wrk (Debian's package) and kdt-portal beside this program.
#include "clients/store/PortalAccessStore.h"
#include "core/Database.h"
#include "bench/BenchSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <cstdio>

using namespace kdt;

namespace {

QTextStream out(stdout);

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
            for (const QString& line : QString::fromLocal8Bit(ss.readAllStandardOutput()).split('\n'))
                if (line.contains(pid)) {
                    static const QRegularExpression portOf(QStringLiteral("127\\.0\\.0\\.1:(\\d+)"));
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
    static const QRegularExpression bad(QStringLiteral("(Non-2xx or 3xx responses: \\d+|Socket errors:[^\\n]*)"));
    figures.requestsPerSecond = rps.match(text).captured(1).toDouble();
    figures.p99 = p99.match(text).captured(1);
    figures.errors = bad.match(text).captured(1);
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir sandbox;
    bench::enterSandbox(sandbox);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: bench_portal DATABASE [SECONDS]" << Qt::endl;
        return 2;
    }
    const QString setting = args[1];
    const int seconds = args.size() > 2 ? args[2].toInt() : 10;

    Database db;
    QString error;
    if (!db.open(setting, &error)) {
        out << "cannot open " << setting << ": " << error << Qt::endl;
        return 1;
    }
    const qint32 fancier = db.scalar(QStringLiteral("SELECT MIN(IDEigenaar) FROM Duiven")).toInt();
    int pigeons = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Duiven WHERE IDEigenaar = ?"),
                            {fancier}).toInt();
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
                                  {fancier}).toInt();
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
        const QByteArray signIn = request(server.port, "GET /signin?code=" + code.toLatin1() +
                                                           " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        static const QRegularExpression session(QStringLiteral("kdt_session=[0-9a-f]+"));
        cookie = session.match(QString::fromLatin1(signIn)).captured(0);
        const QByteArray reply = request(server.port, "GET /pigeons HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: " +
                                                          cookie.toLatin1() + "\r\n\r\n");
        page = reply.mid(reply.indexOf("\r\n\r\n") + 4);
    }
    if (cookie.isEmpty() || page.count("class=\"pigeon\"") != pigeons) {
        out << "the sign-in or the pigeons page failed" << Qt::endl;
        return 1;
    }
    const QString staticFile = sandbox.filePath(QStringLiteral("static.html"));
    QFile file(staticFile);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(page.size(), 'x'));
    file.close();

    Server server;
    server.start(setting, staticFile);
    const WrkFigures dynamic = runWrk(server.port, QStringLiteral("/pigeons"), cookie, seconds);
    const QString memoryAfterPages = server.memory();
    const WrkFigures fixed = runWrk(server.port, QStringLiteral("/static.html"), {}, seconds);
    // The same page drawn afresh for every request (no page cache).
    WrkFigures uncached;
    {
        Server fresh;
        fresh.start(setting, {}, {QStringLiteral("--page-cache"), QStringLiteral("0")});
        uncached = runWrk(fresh.port, QStringLiteral("/pigeons"), cookie, seconds);
    }

    out << "bench_portal on " << (setting.startsWith(QLatin1String("postgresql:")) ? "PostgreSQL" : "SQLite")
        << ": a fancier with " << pigeons << " pigeons and " << results << " results; page "
        << page.size() << " bytes; wrk -t2 -c50 -d" << seconds << "s on loopback" << Qt::endl;
    out << QStringLiteral("  pigeons page: %1 requests/s, p99 %2 %3").arg(dynamic.requestsPerSecond, 0, 'f', 0).arg(dynamic.p99, dynamic.errors) << Qt::endl;
    out << QStringLiteral("  pigeons page drawn for every request (--page-cache 0): %1 requests/s, p99 %2 %3, ratio %4")
               .arg(uncached.requestsPerSecond, 0, 'f', 0).arg(uncached.p99, uncached.errors)
               .arg(fixed.requestsPerSecond > 0 ? uncached.requestsPerSecond / fixed.requestsPerSecond : 0, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("  static page:  %1 requests/s, p99 %2 %3").arg(fixed.requestsPerSecond, 0, 'f', 0).arg(fixed.p99, fixed.errors) << Qt::endl;
    out << QStringLiteral("  ratio (pigeons/static): %1 (goal >= 0.5)")
               .arg(fixed.requestsPerSecond > 0 ? dynamic.requestsPerSecond / fixed.requestsPerSecond : 0, 0, 'f', 2)
        << Qt::endl;
    out << "  server memory after the pigeons run: " << memoryAfterPages << "; after both: " << server.memory() << Qt::endl;
    return 0;
}
