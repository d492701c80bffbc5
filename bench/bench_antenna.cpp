// bench_antenna: the CPU the antenna dialog uses while it waits for an answer that never comes,
// against a busy polling loop, and the time from the last reply byte to the dialog's close.
// Runs on the offscreen platform with its own settings; the antenna is a pseudo-terminal.
#include "bench/BenchSandbox.h"
#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/Schema.h"
#include "serial/PortSettings.h"
#include "serial/SerialPort.h"
#include "transponders/frmELBadge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using namespace kdt;
using kdt::bench::cpuSeconds;

namespace {

// The antenna's end of a pseudo-terminal; answers each reading request through `onRequest`.
struct AntennaEnd {
    int master = -1;
    int slave = -1;
    QString path;
    QSocketNotifier* notifier = nullptr;
    std::function<void()> onRequest;

    bool open() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return false;
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        path = QString::fromLocal8Bit(name);
        notifier = new QSocketNotifier(master, QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, [this] {
            char buffer[256];
            QByteArray got;
            ssize_t n;
            while ((n = ::read(master, buffer, sizeof buffer)) > 0)
                got.append(buffer, n);
            if (got.contains('\x03') && onRequest)
                onRequest();
        });
        return true;
    }
    void send(const QByteArray& bytes) const {
        if (::write(master, bytes.constData(), size_t(bytes.size())) != bytes.size())
            std::fprintf(stderr, "short write\n");
    }
};

QByteArray reply(const QByteArray& code) {
    QByteArray bytes = code + QByteArray("\x01\x02\x03\x04", 4);
    unsigned sum = 0;
    for (const char c : bytes)
        sum += quint8(c);
    bytes.append(char(sum % 256));
    return bytes;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir sandbox;
    kdt::bench::enterSandbox(sandbox);
    QApplication app(argc, argv);

    Database db;
    DatabaseTarget target;
    target.path = sandbox.filePath(QStringLiteral("KDT.MDB"));
    QString error;
    if (!db.openRaw(target, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    installSchema(db, true);
    Database::setCurrent(&db);

    AntennaEnd antenna;
    if (!antenna.open())
        return 1;
    setComDevice(1, antenna.path);

    // 1. The dialog waits 10 s for an antenna that stays silent.
    const int waitMs = 10000;
    double idleCpu = 0;
    {
        frmELBadge dialog;
        double startCpu = 0;
        antenna.onRequest = [&] {
            startCpu = cpuSeconds();
            QTimer::singleShot(waitMs, Qt::PreciseTimer, &dialog, [&] {
                idleCpu = cpuSeconds() - startCpu;
                dialog.reject();
            });
        };
        dialog.exec();
    }
    const double idleShare = idleCpu / (waitMs / 1000.0) * 100.0;

    // Reference: the same wait as a busy loop of processEvents() and bytesAvailable().
    double busyShare = 0;
    {
        SerialPort port;
        port.openWith(1, QStringLiteral("9600,N,8,1"));
        const double startCpu = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3000 && port.inBufferCount() < 13)
            QCoreApplication::processEvents();
        busyShare = (cpuSeconds() - startCpu) / (double(clock.elapsed()) / 1000.0) * 100.0;
    }

    // 2. From the last reply byte to the dialog's close, over many readings.
    const int rounds = 200;
    std::vector<double> latencies;
    for (int i = 0; i < rounds; ++i) {
        frmELBadge dialog;
        QElapsedTimer sent;
        double latency = -1;
        QObject::connect(&dialog, &QDialog::finished,
                         [&] { latency = double(sent.nsecsElapsed()) / 1e6; });
        const QByteArray answer = reply(QByteArray::number(10000000 + i));
        antenna.onRequest = [&] {
            // After the dialog's fixed 0.1 s pause, so that only the wait for the reply counts.
            QTimer::singleShot(120, Qt::PreciseTimer, &dialog, [&] {
                antenna.send(answer);
                sent.start();
            });
        };
        dialog.exec();
        if (latency >= 0)
            latencies.push_back(latency);
    }
    std::sort(latencies.begin(), latencies.end());
    const double median = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    const double p95 = latencies.empty() ? 0 : latencies[latencies.size() * 95 / 100];
    const double lineTime = 13 * 10.0 / 9600.0 * 1000.0; // the reply itself at 9600 8N1

    std::printf("Antenna dialog waiting %d s for a silent antenna\n", waitMs / 1000);
    std::printf(
        "  CPU used: %.3f s = %.2f %% of one core (goal: at most 1 %%; ratio to goal %.2f)\n",
        idleCpu, idleShare, idleShare / 1.0);
    std::printf("  reference, busy polling loop: %.1f %% of one core (ratio ours/busy %.4f)\n",
                busyShare, busyShare > 0 ? idleShare / busyShare : 0.0);
    std::printf("Last reply byte to dialog closed, %zu readings\n", latencies.size());
    std::printf("  median %.3f ms, 95th percentile %.3f ms\n", median, p95);
    std::printf(
        "  reference, the 13-byte reply on a 9600 baud line: %.2f ms (ratio median/line %.3f)\n",
        lineTime, median / lineTime);
    return latencies.size() == size_t(rounds) ? 0 : 1;
}
