/*
 * Runs kdt-devsim as a child process and takes the terminal's path from its first line of output.
 * stop() ends the process and is also called by the destructor.
 */
#include "tests/support/Simulator.h"

#include <QCoreApplication>
#include <QDir>

namespace kdt::test {

Simulator::~Simulator() {
    stop();
}

QString Simulator::program() {
    QString dir = qEnvironmentVariable("KDT_TOOLS_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    return QDir(dir).filePath(QStringLiteral("kdt-devsim"));
}

bool Simulator::start(const QStringList& arguments, QString* error) {
    process_.setProgram(program());
    process_.setArguments(arguments);
    // Error messages go to the test's own error output; the pipe carries only standard output,
    // where the path is read.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(10000)) {
        *error = program() + QStringLiteral(": ") + process_.errorString();
        return false;
    }
    // Output may arrive in pieces, so this waits for a whole line.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(10000)) {
            *error = QStringLiteral("kdt-devsim printed no terminal path");
            return false;
        }
    }
    path_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    return !path_.isEmpty();
}

void Simulator::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // A process that ignores the request to end is killed after five seconds.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

} // namespace kdt::test
