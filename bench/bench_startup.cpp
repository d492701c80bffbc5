// Start-up of Subscriptions until its main window is shown, on the benchmark database, against a
// bare Qt program that shows one window. Usage: bench_startup [DATABASE-SETTING] [ROUNDS]
// (default: a benchmark database made by kdt-db in a temporary folder).
// Two figures: in this process (start-up routine until the window is exposed, offscreen; the
// previous round's window and database are closed before the clock starts), and, when an X
// display is there (run it under xvfb-run), whole programs from launch until the X server maps
// their window (this process waits for the MapNotify of a window of the launched process on its
// own X connection, so neither side pays for polling). Goal: at most 1.2 x the bare window.
// The reference, in the process and launched (bare_window.cpp), is a bare Qt main window shown
// on the screen's work area at a fixed size as Subscriptions shows its own, through the same
// platform plugin and with the same default fonts, drawing nothing of its own.
#include "bench/BenchSandbox.h"
#include "core/Database.h"
#include "core/Settings.h"
#include "subscriptions/Startup.h"
#include "subscriptions/mdiBack.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The X server's word that a window of a process was mapped: MapNotify of the root window's
// children (top-level windows with no window manager), the window's _NET_WM_PID set by Qt
// before it maps the window, and its title.
class MapWaiter {
public:
    MapWaiter() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            qFatal("no X connection");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = atom("_NET_WM_PID");
        nameAtom_ = atom("_NET_WM_NAME");
        xcb_flush(connection_);
    }
    ~MapWaiter() { xcb_disconnect(connection_); }

    // Blocks until a window of process `pid` whose title starts with `title` is mapped.
    void waitForWindow(qint64 pid, const QByteArray& title) {
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            free(event);
            if (mapped && property(window, pidAtom_, XCB_ATOM_CARDINAL).toLongLong() == pid &&
                property(window, nameAtom_, XCB_GET_PROPERTY_TYPE_ANY).startsWith(title))
                return;
        }
        qFatal("the X connection closed");
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }
    // A text property as it is; a CARDINAL as its decimal number.
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 256), nullptr);
        QByteArray value;
        if (reply && xcb_get_property_value_length(reply) > 0) {
            const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
            value = type == XCB_ATOM_CARDINAL
                        ? QByteArray::number(*reinterpret_cast<const uint32_t*>(data))
                        : QByteArray(data, xcb_get_property_value_length(reply));
        }
        free(reply);
        return value;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    xcb_atom_t nameAtom_ = XCB_ATOM_NONE;
};

// Launches the program and waits until the X server maps its window with the title.
double timeProgramShown(MapWaiter& waiter, const QString& program, const QByteArray& title) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, {});
    if (!process.waitForStarted())
        qFatal("%s did not start", qPrintable(program));
    waiter.waitForWindow(process.processId(), title);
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
    // The window and the database go and the display settles before the next one is timed, so
    // that no work of one start-up lands in the time of the next.
    window.reset();
    kdt::programDatabase().close();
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
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            window->setGeometry(area);
            window->setFixedSize(area.size());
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
    std::printf("  ratio:                %.2f (goal at most 1.2)\n", p / b);

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    QList<double> programLaunch;
    QList<double> bareLaunch;
    const QString bin = QCoreApplication::applicationDirPath();
    MapWaiter waiter;
    for (int round = 0; round < std::min(rounds, 7); ++round) {
        programLaunch << timeProgramShown(waiter, bin + "/Subscriptions", "Subscriptions powered");
        bareLaunch << timeProgramShown(waiter, bin + "/bench_bare_window", "Bare reference window");
    }
    const double pl = median(programLaunch);
    const double bl = median(bareLaunch);
    std::printf("launch until the X server maps the window (median of %d, X display %s)\n",
                int(programLaunch.size()), qgetenv("DISPLAY").constData());
    std::printf("  Subscriptions:  %.1f ms\n", pl);
    std::printf("  bare Qt window: %.1f ms\n", bl);
    std::printf("  ratio:          %.2f (goal at most 1.2)\n", pl / bl);
    return 0;
}
