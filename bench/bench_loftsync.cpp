// bench_loftsync: an upload of 4800 records to the clock simulator, unpaced (the program's own
// time per record) and paced as a 9600 baud line (against the line time the bytes need), and the
// CPU used while the upload waits on a silent clock.
#include "bench/BenchSandbox.h"
#include "core/Settings.h"
#include "loftsync/FrmUpload.h"
#include "serial/PortSettings.h"
#include "ui/ShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

using namespace kdt;
using kdt::bench::cpuSeconds;

namespace {

// The simulator is looked for beside this program's own executable. The path comes from
// QCoreApplication, so the application object must exist before the first call.
QString tool() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kdt-devsim"));
}

// Starts the clock simulator and points COM1 at it.
bool startClock(QProcess& process, const QStringList& options) {
    // The simulator's error output goes straight through to ours, which leaves its standard output
    // to carry the device line read below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(tool(), QStringList{QStringLiteral("clock")} + options);
    if (!process.waitForStarted(10000))
        return false;
    // One wait can deliver part of a line, so this loops until a line end has come. The 10 s limit
    // holds for each wait, not for the sum of them.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(10000))
            return false;
    // The first line printed is the device path. Trimming takes off the line end, which would
    // otherwise become part of the name that gets opened.
    setComDevice(1, QString::fromLocal8Bit(process.readLine()).trimmed());
    return true;
}

// Asks the simulator to end and waits up to 5 s, so that one run's process is normally gone before
// the next one starts.
void stopClock(QProcess& process) {
    process.terminate();
    process.waitForFinished(5000);
}

// The defaults are also the result when the simulator cannot start: no time, no CPU and an empty
// label.
struct Run {
    double seconds = 0;
    double cpu = 0;
    QString label;
    int messages = 0;
};

Run uploadOnce(const QStringList& clockOptions) {
    Run run;
    QProcess clock;
    if (!startClock(clock, clockOptions)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(tool()));
        return run;
    }
    FrmUpload window;
    window.show();
    QElapsedTimer elapsed;
    // CPU is read before the wall clock starts and again after it is read, so the CPU span
    // encloses the timed one.
    const double cpu0 = cpuSeconds();
    elapsed.start();
    // Time, CPU and the label are read straight after this call, so it must not return before the
    // upload has ended.
    window.UploadBasket();
    run.seconds = double(elapsed.nsecsElapsed()) / 1e9;
    run.cpu = cpuSeconds() - cpu0;
    run.label = window.Label1->text();
    run.messages = int(MessageSeam::asked().size());
    stopClock(clock);
    return run;
}

// Reference: the same upload by a minimal client without Qt (a poll() loop on the raw device),
// which shows what waking up on each answer costs on this machine.
double referenceUpload(const QStringList& clockOptions, const QString& basketPath) {
    QProcess clock;
    if (!startClock(clock, clockOptions))
        return -1;
    const QByteArray device = comDevice(1).toLocal8Bit();
    const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY);
    // Raw mode is needed because the messages hold ESC, CR and checksum bytes: a terminal in its
    // usual mode may echo them, translate them or hold input back until a line end.
    termios raw{};
    tcgetattr(fd, &raw);
    cfmakeraw(&raw);
    tcsetattr(fd, TCSANOW, &raw);
    QFile basket(basketPath);
    basket.open(QIODevice::ReadOnly);
    const QByteArray data = basket.readAll();
    // The count is three bytes, lowest first, capped at 4800. C0 12 00 gives 192 + 18 * 256 =
    // 4800. The quint8 casts keep a byte such as C0 from turning negative.
    const int count =
        qMin(4800, int(quint8(data[0]) | quint8(data[1]) << 8 | quint8(data[2]) << 16));
    // Sends one message and blocks until at least two answer bytes are in; they may come in
    // separate reads. Only the first byte decides: 'J' means accepted.
    auto exchange = [fd](const QByteArray& message) {
        if (::write(fd, message.constData(), size_t(message.size())) != message.size())
            return false;
        char answer[64];
        int got = 0;
        while (got < 2) {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, -1);
            const ssize_t n = ::read(fd, answer + got, sizeof answer - size_t(got));
            if (n <= 0)
                return false;
            got += int(n);
        }
        return answer[0] == 'J';
    };
    QElapsedTimer elapsed;
    elapsed.start();
    // The count goes out as four digits and CR: 100 becomes "0000100", cut to "0100". A refused
    // call stops the chain before the count is sent.
    bool ok = exchange("\x1b\x05") &&
              exchange(QByteArray("0000" + QByteArray::number(count)).right(4) + '\r');
    for (int i = 0; ok && i < count; ++i) {
        // Record i starts at 4 + 136 * i, and its 8 bytes from offset 12 are sent: file offset 16
        // for record 0, 152 for record 1. The CR is added first because the checksum covers it.
        QByteArray message = data.mid(4 + 136 * i + 12, 8) + '\r';
        unsigned sum = 0;
        for (const char c : message)
            sum += quint8(c);
        // The sum modulo 256 is split so that both bytes stay below 128: 200 goes as 1 and 72, 44
        // as 0 and 44. The message is then 8 + 1 + 2 = 11 bytes.
        sum %= 256;
        message += char(sum / 128);
        message += char(sum % 128);
        ok = exchange(message);
    }
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    ::close(fd);
    stopClock(clock);
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir sandbox;
    kdt::bench::enterSandbox(sandbox);
    QApplication app(argc, argv);
    // Every box is recorded and answered without being shown.
    MessageSeam::queueAnswers(QList<int>(1000, MsgOk));

    const QString basket = sandbox.filePath(QStringLiteral("basket.bin"));
    // Any result but 0 ends the benchmark, which also covers a tool that cannot be started, since
    // execute() then returns a negative number.
    if (QProcess::execute(tool(), {QStringLiteral("basket"), basket, QStringLiteral("--count"),
                                   QStringLiteral("4800")}) != 0)
        return 1;
    // UploadBasket takes no file name, so the path must be in the settings before the first run.
    Settings::setValue(QStringLiteral("Dralen"), QStringLiteral("Basket"), basket);
    const int records = 4800;

    const Run unpaced = uploadOnce({});
    const QStringList pacing{QStringLiteral("--pace"), QStringLiteral("9600"),
                             QStringLiteral("--verbose")};
    const Run paced = uploadOnce(pacing);
    const Run pacedAgain = uploadOnce(pacing);
    const double reference = referenceUpload(pacing, basket);

    // The upload waits on a clock that never answers the call, then Cancel after 10 s.
    double silentCpu = 0;
    const int waitMs = 10000;
    {
        QProcess clock;
        startClock(clock, {QStringLiteral("--silent"), QStringLiteral("call")});
        FrmUpload window;
        window.show();
        double cpu0 = 0;
        // Both timers fire while UploadBasket below is still waiting. The first 100 ms are left
        // out of the measure, so opening the window and starting the call do not count as waiting.
        QTimer::singleShot(100, &window, [&] {
            cpu0 = cpuSeconds();
            // A coarse timer may be off by 5 %, which is 500 ms here, while the CPU time is later
            // divided by exactly 10 s.
            QTimer::singleShot(waitMs, Qt::PreciseTimer, &window, [&] {
                // Read before the click, so the work of cancelling is not counted.
                silentCpu = cpuSeconds() - cpu0;
                window.Command2->click();
            });
        });
        window.UploadBasket();
        stopClock(clock);
    }

    // What crosses a 9600 8N1 line: the call, the count, 11 bytes a record, a 2-byte answer to
    // each.
    const double byteTime = 10.0 / 9600.0;
    // The 5 is four digits and CR, and the call and the count are answered too, hence records + 2.
    // For 4800 records: 2 + 5 + 52800 + 9604 = 62411 bytes, at 10 bits each about 65.01 s.
    const int bytes = 2 + 5 + 11 * records + 2 * (records + 2);
    const double lineTime = bytes * byteTime;
    // 11 bytes out and 2 back, in milliseconds: about 13.54.
    const double recordLine = 13 * byteTime * 1000.0;

    std::printf("Upload of %d records, unpaced pseudo-terminal (ended at %s, %d messages)\n",
                records, qPrintable(unpaced.label), unpaced.messages);
    std::printf("  total %.3f s, %.4f ms per record, program CPU %.4f ms per record\n",
                unpaced.seconds, unpaced.seconds * 1000.0 / records,
                unpaced.cpu * 1000.0 / records);
    std::printf(
        "  reference, one record and its answer on a 9600 baud line: %.2f ms (ratio %.4f)\n",
        recordLine, unpaced.seconds * 1000.0 / records / recordLine);
    std::printf("Upload of %d records, line paced at 9600 baud (ended at %s, %d messages)\n",
                records, qPrintable(paced.label), paced.messages);
    std::printf("  total %.3f s against the line time of %d bytes at 9600 8N1: %.3f s (ratio %.4f, "
                "%.2f %% above; "
                "goal at most 1 %%)\n",
                paced.seconds, bytes, lineTime, paced.seconds / lineTime,
                (paced.seconds / lineTime - 1.0) * 100.0);
    std::printf("  a second run: total %.3f s (ratio %.4f, %.2f %% above)\n", pacedAgain.seconds,
                pacedAgain.seconds / lineTime, (pacedAgain.seconds / lineTime - 1.0) * 100.0);
    std::printf("  reference, a minimal client without Qt (a poll() loop) on the same paced line: "
                "%.3f s (ratio "
                "%.4f, %.2f %% above the line time)\n",
                reference, reference / lineTime, (reference / lineTime - 1.0) * 100.0);
    std::printf("  ours against that client: ratio %.4f (first run), %.4f (second run)\n",
                paced.seconds / reference, pacedAgain.seconds / reference);
    std::printf("Waiting %d s on a silent clock\n", waitMs / 1000);
    // The share in percent is printed twice because, with a goal of 1 %, it equals the ratio to
    // the goal: 0.05 s in 10 s is 0.50 % and 0.50.
    std::printf(
        "  CPU used: %.3f s = %.2f %% of one core (goal: at most 1 %%; ratio to goal %.2f)\n",
        silentCpu, silentCpu / (waitMs / 1000.0) * 100.0, silentCpu / (waitMs / 1000.0) * 100.0);
    return 0;
}
