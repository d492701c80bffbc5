// Start-up of Subscriptions until its main window is shown, on the benchmark database, against a
// bare Qt program that shows one window. Usage: bench_startup [DATABASE-SETTING] [ROUNDS]
// (default: a benchmark database made by kdt-db in a temporary folder).
// Two figures: in this process (start-up routine until the window is exposed, offscreen), and,
// when an X display is there (run it under xvfb-run), whole programs from launch until their
// window appears on the display (found with xdotool).
#include "bench/BenchSandbox.h"
#include "core/Settings.h"
#include "subscriptions/Startup.h"
#include "subscriptions/mdiBack.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Launches the program and waits until a window with the title appears on the display.
double timeProgramShown(const QString& program, const QString& titlePattern) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, {});
    for (;;) {
        QProcess search;
        search.start("xdotool", {"search", "--name", titlePattern});
        search.waitForFinished();
        if (search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty())
            break;
        if (timer.elapsed() > 30000)
            qFatal("%s showed no window", qPrintable(program));
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    process.kill();
    process.waitForFinished();
    return elapsed;
}

template <typename ShowWindow> double timeShown(ShowWindow show) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QMainWindow> window = show();
    if (!window || !QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window was not shown");
    QCoreApplication::processEvents();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // The window goes and the display settles before the next one is timed, so that no work of
    // one start-up lands in the time of the next.
    window.reset();
    QTest::qWait(100);
    return elapsed;
}
} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    kdt::bench::enterSandbox(folder);
    QApplication app(argc, argv);
    QString database = app.arguments().value(1);
    const int rounds = app.arguments().value(2, "15").toInt();
    if (database.isEmpty()) {
        database = folder.filePath("bench.mdb");
        std::printf("Creating the benchmark database with kdt-db bench ...\n");
        QProcess::execute(QCoreApplication::applicationDirPath() + "/kdt-db", {"bench", database});
    }
    kdt::Settings::setValue("Database", "Database", database);
    kdt::Settings::setValue("Systeem", "Root", folder.path());

    QList<double> program;
    QList<double> bare;
    for (int round = 0; round < rounds; ++round) {
        program << timeShown([] {
            QString failure;
            std::unique_ptr<kdt::mdiBack> window = kdt::startSubscriptions(&failure);
            if (!window)
                qFatal("start-up failed: %s", qPrintable(failure));
            return std::unique_ptr<QMainWindow>(window.release());
        });
        bare << timeShown([] {
            auto window = std::make_unique<QMainWindow>();
            window->setWindowTitle("bare");
            window->resize(1024, 768);
            window->show();
            return window;
        });
    }
    const double p = median(program);
    const double b = median(bare);
    std::printf("start-up until the main window is shown (median of %d, platform %s)\n", rounds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  Subscriptions on %s: %.2f ms\n", qPrintable(database), p);
    std::printf("  bare Qt window:       %.2f ms\n", b);
    std::printf("  ratio:                %.2f\n", p / b);

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    QList<double> programLaunch;
    QList<double> bareLaunch;
    const QString bin = QCoreApplication::applicationDirPath();
    for (int round = 0; round < std::min(rounds, 7); ++round) {
        programLaunch << timeProgramShown(bin + "/Subscriptions", "^Subscriptions powered");
        bareLaunch << timeProgramShown(bin + "/bench_bare_window", "^Bare reference window$");
    }
    const double pl = median(programLaunch);
    const double bl = median(bareLaunch);
    std::printf("launch until the window is on the display (median of %d, X display %s)\n",
                int(programLaunch.size()), qgetenv("DISPLAY").constData());
    std::printf("  Subscriptions:  %.1f ms\n", pl);
    std::printf("  bare Qt window: %.1f ms\n", bl);
    std::printf("  ratio:          %.2f\n", pl / bl);
    return 0;
}
