#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kdt::test {

// A print system of the test's own: cupsd with its configuration, spool, logs and socket in a
// temporary folder, stopped when the object goes. Nothing of the machine's print system is read
// or changed. Start it before anything in the process asks for printers: it points this
// process's print clients (and the lpadmin/lpstat it runs) at its socket through CUPS_SERVER.
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // True when the run said that CUPS is absent (KDT_TEST_CUPS=none): the tests that need it
    // skip with that reason. Otherwise a CUPS that cannot be started is a failure.
    static bool absentByChoice();

    bool ok() const { return ok_; }
    QString error() const { return error_; }
    QString folder() const { return dir_.path(); }

    // Adds an enabled queue that writes each job's PDF into `outputFile` (A4, the generic PDF
    // printer description, whose printable area is smaller than the page).
    bool addFileQueue(const QString& name, const QString& outputFile);
    bool setDefault(const QString& name);
    bool removeQueue(const QString& name);
    // The queue's two switches: accepting jobs or refusing them (cupsaccept, cupsreject), and
    // printing them or holding them while stopped (cupsenable, cupsdisable).
    bool setAccepting(const QString& name, bool accepting);
    bool setEnabled(const QString& name, bool enabled);
    // The jobs that wait in the queue, not yet printed.
    int waitingJobs(const QString& name);
    // Waits until the queue has completed `count` jobs in all; false on time-out or a stopped
    // queue.
    bool waitForCompletedJobs(const QString& name, int count, int timeoutMs = 30000);
    // The jobs the queue has finished with: completed, and also aborted or cancelled.
    int completedJobs(const QString& name);
    // The scheduler's log, for failure messages.
    QString log() const;

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);
    bool start();

    QTemporaryDir dir_;
    QProcess cupsd_;
    bool ok_ = false;
    QString error_;
};

} // namespace kdt::test
