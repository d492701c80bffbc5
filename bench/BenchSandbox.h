#pragma once

// A benchmark runs in a sandbox of its own: per-user settings and runtime folder in a temporary
// folder (the user's own settings are never touched), and the offscreen platform unless another
// one is asked for. Call before the application object is made.

#include <QSettings>
#include <QTemporaryDir>

namespace kdt::bench {

inline void enterSandbox(const QTemporaryDir& sandbox) {
    const QString settings = sandbox.filePath(QStringLiteral("settings"));
    qputenv("XDG_CONFIG_HOME", settings.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", sandbox.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
}

} // namespace kdt::bench
