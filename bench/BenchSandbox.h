#pragma once

// A benchmark runs in a sandbox of its own: per-user settings and runtime folder in a temporary
// folder (the user's own settings are never touched), and the offscreen platform unless another
// one is asked for. Call before the application object is made.

#include <QSettings>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace kdt::bench {

inline void enterSandbox(const QTemporaryDir& sandbox) {
    const QString settings = sandbox.filePath(QStringLiteral("settings"));
    qputenv("XDG_CONFIG_HOME", settings.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", sandbox.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
}

// CPU time (user and system) this process has used so far, in seconds.
inline double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace kdt::bench
