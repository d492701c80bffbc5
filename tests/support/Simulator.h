#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kdt::test {

// The device simulator kdt-devsim (from KDT_TOOLS_DIR, which ctest sets, or next to the test)
// running as a separate process: start() waits until it has printed its terminal's path.
class Simulator {
public:
    ~Simulator();
    bool start(const QStringList& arguments, QString* error);
    QString path() const { return path_; }
    void stop();
    static QString program();

private:
    QProcess process_;
    QString path_;
};

} // namespace kdt::test
