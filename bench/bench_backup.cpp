// bench_backup [--finder] [DATABASE] [FILE]
//   A desk saves every 10 ms while a backup of the database is taken: its longest save during the
//   backup against its longest save with no backup running (the reference), and the backup's
//   rows and seconds. With --finder the desk saves while another program lists the quick
//   finder's pigeons (the whole list, then those ending in 1, five times) in place of the backup.
//   DATABASE defaults to a temporary SQLite file that kdt-db bench fills (200,000 pigeons,
//   1,000,000 results); FILE to a temporary backup file.
#include "bench/BenchSandbox.h"
#include "backup/Backup.h"
#include "subscribing/store/BandStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdio>

using namespace kdt;

namespace {

// One desk on a connection of its own: a one-row save every 10 ms until told to stop.
class Desk : public QThread {
public:
    explicit Desk(QString setting) : setting_(std::move(setting)) {}
    void stop() { stopping_ = true; }
    double longestMs() const { return longestMs_; }
    int saves() const { return saves_; }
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
        QElapsedTimer clock;
        while (!stopping_) {
            clock.start();
            try {
                Transaction transaction(db);
                db.run(QStringLiteral("UPDATE Klanten SET Opmerking = ? WHERE IDklant = 1"),
                       {QStringLiteral("desk %1").arg(saves_)});
                transaction.commit();
                ++saves_;
            } catch (const DbError& e) {
                if (failures_++ == 0)
                    firstFailure_ = e.message();
            }
            longestMs_ = std::max(longestMs_, clock.nsecsElapsed() / 1e6);
            QThread::msleep(10);
        }
    }

private:
    QString setting_;
    std::atomic<bool> stopping_{false};
    double longestMs_ = 0;
    int saves_ = 0;
    int failures_ = 0;
    QString firstFailure_;
};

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

    // The reference: the desk alone for a few seconds.
    Desk alone(setting);
    alone.start();
    QThread::sleep(3);
    alone.stop();
    alone.wait();

    Desk during(setting);
    during.start();
    QThread::msleep(500);
    QElapsedTimer clock;
    clock.start();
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
    const double seconds = clock.elapsed() / 1000.0;
    QThread::msleep(500);
    during.stop();
    during.wait();

    const char* what = finder ? "the finder listings" : "the backup";
    if (source.engine() == Engine::SQLite)
        std::printf("journal mode: %s\n",
                    qPrintable(source.scalar(QStringLiteral("PRAGMA journal_mode")).toString()));
    if (finder)
        std::printf("finder listings of %s: %lld entries in %.2f s\n",
                    qPrintable(source.target().describe()), listed, seconds);
    else
        std::printf("backup of %s: %lld rows in %.2f s\n", qPrintable(source.target().describe()),
                    report.totalRows(), seconds);
    std::printf("a desk's longest save: %.1f ms during %s (%d saves), %.1f ms without (%d "
                "saves); ratio %.1f\n",
                during.longestMs(), what, during.saves(), alone.longestMs(), alone.saves(),
                alone.longestMs() > 0 ? during.longestMs() / alone.longestMs() : 0.0);
    std::printf("saves failed during %s: %d%s%s\n", what, during.failures(),
                during.failures() ? ": " : "", qPrintable(during.firstFailure()));
    return during.failures() + alone.failures() == 0 ? 0 : 1;
}
