// bench_backup [--finder] [DATABASE] [FILE]
//   A desk saves every 10 ms while a backup of the database is taken: its saves during the
//   backup against as many saves with no backup running (the reference), each desk on a
//   connection warmed by saves that are not counted; median, 99th percentile and longest of
//   both, their ratios, and the backup's rows and seconds. With --finder the desk saves while
//   another program lists the quick finder's pigeons (the whole list, then those ending in 1,
//   five times) in place of the backup. Goal: the 99th percentile during the backup at most
//   2 x the reference's, and no save near the 15 s a program waits for the database.
//   DATABASE defaults to a temporary SQLite file that kdt-db bench fills (200,000 pigeons,
//   1,000,000 results); FILE to a temporary backup file. On PostgreSQL measure on a server with
//   durable commits (fsync=on, synchronous_commit=on): without them a save costs no disk wait.
#include "backup/Backup.h"
#include "bench/BenchSandbox.h"
#include "subscribing/store/BandStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

using namespace kdt;

namespace {

// One desk on a connection of its own: a one-row save every 10 ms until told to stop, or until
// it has made `limit` counted saves. The first kWarmSaves saves of the connection are not
// counted (the first save of a new connection prepares its statement and reads the catalogue).
// Each counted save is kept with the moment it began, so that only the saves inside a window
// are compared.
class Desk : public QThread {
public:
    static constexpr int kWarmSaves = 20;
    struct Save {
        qint64 beganNs;
        double ms;
    };
    Desk(QString setting, const QElapsedTimer& clock, int limit = -1)
        : setting_(std::move(setting)), clock_(clock), limit_(limit) {}
    void stop() { stopping_ = true; }
    bool warm() const { return warm_; }
    const std::vector<Save>& saves() const { return saves_; }
    int failures() const { return failures_; }
    QString firstFailure() const { return firstFailure_; }

protected:
    void run() override {
        Database db;
        QString error;
        if (!db.open(setting_, &error)) {
            firstFailure_ = error;
            ++failures_;
            return;
        }
        QElapsedTimer save;
        for (int n = 0; !stopping_ && (limit_ < 0 || int(saves_.size()) < limit_); ++n) {
            const qint64 began = clock_.nsecsElapsed();
            save.start();
            try {
                Transaction transaction(db);
                db.run(QStringLiteral("UPDATE Klanten SET Opmerking = ? WHERE IDklant = 1"),
                       {QStringLiteral("desk %1").arg(n)});
                transaction.commit();
                if (n >= kWarmSaves)
                    saves_.push_back({began, save.nsecsElapsed() / 1e6});
            } catch (const DbError& e) {
                if (failures_++ == 0)
                    firstFailure_ = e.message();
            }
            warm_ = n + 1 >= kWarmSaves;
            QThread::msleep(10);
        }
    }

private:
    QString setting_;
    const QElapsedTimer& clock_;
    int limit_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> warm_{false};
    std::vector<Save> saves_;
    int failures_ = 0;
    QString firstFailure_;
};

struct Spread {
    double median = 0, p99 = 0, longest = 0;
};

Spread spreadOf(std::vector<double> ms) {
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double share) {
        return ms[std::min(ms.size() - 1, size_t(share * ms.size()))];
    };
    return {at(0.5), at(0.99), ms.back()};
}

double ratio(double ours, double reference) {
    return reference > 0 ? ours / reference : 0.0;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir sandbox;
    bench::enterSandbox(sandbox);
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool finder = arguments.removeAll(QStringLiteral("--finder")) > 0;
    QString setting = arguments.value(0);
    const QString file = arguments.value(1, sandbox.filePath(QStringLiteral("bench.kdtbak")));
    if (setting.isEmpty()) {
        setting = sandbox.filePath(QStringLiteral("bench.mdb"));
        std::printf("Making the benchmark database %s with kdt-db ...\n", qPrintable(setting));
        std::fflush(stdout);
        QProcess kdtDb;
        kdtDb.setProcessChannelMode(QProcess::MergedChannels);
        kdtDb.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kdt-db"),
                    {QStringLiteral("bench"), setting});
        if (!kdtDb.waitForFinished(-1) || kdtDb.exitCode() != 0) {
            std::fprintf(stderr, "bench_backup: kdt-db failed: %s\n", kdtDb.readAll().constData());
            return 1;
        }
    }
    Database source;
    QString error;
    if (!source.open(setting, &error)) {
        std::fprintf(stderr, "bench_backup: %s\n", qPrintable(error));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    Desk during(setting, clock);
    during.start();
    while (!during.warm() && during.isRunning())
        QThread::msleep(10);
    const qint64 beganNs = clock.nsecsElapsed();
    CopyReport report;
    qint64 listed = 0;
    try {
        if (finder) {
            BandStore store(source);
            for (int round = 0; round < 5; ++round)
                listed += store.pigeonsEndingWith(QString()).size() +
                          store.pigeonsEndingWith(QStringLiteral("1")).size();
        } else {
            report = writeBackup(source, file);
        }
    } catch (const DbError& e) {
        during.stop();
        during.wait();
        std::fprintf(stderr, "bench_backup: %s\n", qPrintable(e.message()));
        return 1;
    }
    const qint64 endedNs = clock.nsecsElapsed();
    const double seconds = (endedNs - beganNs) / 1e9;
    during.stop();
    during.wait();
    std::vector<double> inside;
    for (const Desk::Save& save : during.saves())
        if (save.beganNs >= beganNs && save.beganNs < endedNs)
            inside.push_back(save.ms);

    // The reference: a desk as warm, alone, for as many saves as fell inside the window.
    Desk alone(setting, clock, int(std::max<size_t>(inside.size(), 1)));
    alone.start();
    alone.wait();
    std::vector<double> reference;
    for (const Desk::Save& save : alone.saves())
        reference.push_back(save.ms);

    const char* what = finder ? "the finder listings" : "the backup";
    if (source.engine() == Engine::SQLite)
        std::printf("journal mode: %s\n",
                    qPrintable(source.scalar(QStringLiteral("PRAGMA journal_mode")).toString()));
    else
        std::printf(
            "server: fsync %s, synchronous_commit %s\n",
            qPrintable(source.scalar(QStringLiteral("SHOW fsync")).toString()),
            qPrintable(source.scalar(QStringLiteral("SHOW synchronous_commit")).toString()));
    if (finder)
        std::printf("finder listings of %s: %lld entries in %.2f s\n",
                    qPrintable(source.target().describe()), listed, seconds);
    else
        std::printf("backup of %s: %lld rows in %.2f s\n", qPrintable(source.target().describe()),
                    report.totalRows(), seconds);
    const Spread ours = spreadOf(inside);
    const Spread bare = spreadOf(reference);
    std::printf("a desk's saves, warm connections: %zu during %s, %zu alone\n", inside.size(), what,
                reference.size());
    std::printf("  median   %8.2f ms during, %8.2f ms alone; ratio %.2f\n", ours.median,
                bare.median, ratio(ours.median, bare.median));
    std::printf("  p99      %8.2f ms during, %8.2f ms alone; ratio %.2f (goal at most 2)\n",
                ours.p99, bare.p99, ratio(ours.p99, bare.p99));
    std::printf("  longest  %8.2f ms during, %8.2f ms alone; ratio %.2f (goal: far below 15 s)\n",
                ours.longest, bare.longest, ratio(ours.longest, bare.longest));
    std::printf("saves failed during %s: %d%s%s\n", what, during.failures(),
                during.failures() ? ": " : "", qPrintable(during.firstFailure()));
    return during.failures() + alone.failures() == 0 ? 0 : 1;
}
