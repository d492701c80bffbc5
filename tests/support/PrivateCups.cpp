/*
 * Starts a separate cupsd in a temporary folder and drives it through the CUPS command-line tools.
 * Construction writes the configuration, launches the daemon and polls until it answers; the
 * outcome is kept in ok_. After that, the queue methods pass through run(), which starts one tool,
 * waits for it and turns its exit code into a bool. The tools find this server through CUPS_SERVER
 * in the environment they inherit. A failure leaves its text in error_, which a later success does
 * not clear, so it has meaning only after a failed call.
 */
#include "tests/support/PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <unistd.h>

namespace kdt::test {

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kPdfPrinterDescription =
    QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

} // namespace

bool PrivateCups::absentByChoice() {
    return qEnvironmentVariable("KDT_TEST_CUPS") == QLatin1String("none");
}

PrivateCups::PrivateCups() {
    ok_ = start();
}

PrivateCups::~PrivateCups() {
    // The daemon must be gone before the members are destroyed, because dir_ then deletes the
    // folder holding its socket, spool and logs. It gets five seconds to end by itself and is
    // killed after that.
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(2000);
        }
    }
}

// Each step relies on the one before: folders, configuration files, socket address, daemon, first
// answer. A false return leaves the reason in error_.
bool PrivateCups::start() {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder for the print system");
        return false;
    }
    if (!QFileInfo::exists(kCupsd) || !QFileInfo::exists(kPdfPrinterDescription)) {
        error_ = QStringLiteral("CUPS is not installed (%1, %2): run scripts/setup, or set "
                                "KDT_TEST_CUPS=none to say that it is absent")
                     .arg(kCupsd, kPdfPrinterDescription);
        return false;
    }
    const QString root = dir_.path();
    // The filters run as the print system's own user when we are root: they must reach the
    // spool below this folder.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    // The two configuration files written below go into etc, so the folders have to exist first.
    for (const char* sub : {"etc", "spool", "spool/tmp", "cache", "state", "log", "out"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(root + QStringLiteral("/out"), QFileDevice::Permissions(0x7777));

    QString files = QStringLiteral("ServerRoot %1/etc\n"
                                   "RequestRoot %1/spool\n"
                                   "TempDir %1/spool/tmp\n"
                                   "CacheDir %1/cache\n"
                                   "StateDir %1/state\n"
                                   "AccessLog %1/log/access_log\n"
                                   "ErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\n"
                                   "Printcap %1/printcap\n"
                                   "FileDevice Yes\n")
                        .arg(root);
    // Only root can switch to another user, so these lines are left out for an ordinary account.
    if (geteuid() == 0)
        files += QStringLiteral("User lp\nGroup lp\nSystemGroup root\n");
    const QString daemon = QStringLiteral("Listen %1/cups.sock\n"
                                          "LogLevel info\n"
                                          "Browsing No\n"
                                          "WebInterface No\n"
                                          "DefaultAuthType None\n"
                                          "<Policy default>\n"
                                          "  <Limit All>\n"
                                          "    Order allow,deny\n"
                                          "    Allow all\n"
                                          "  </Limit>\n"
                                          "</Policy>\n")
                               .arg(root);
    if (!writeFile(root + QStringLiteral("/etc/cups-files.conf"), files) ||
        !writeFile(root + QStringLiteral("/etc/cupsd.conf"), daemon)) {
        error_ = QStringLiteral("cannot write the print system's configuration in ") + root;
        return false;
    }

    const QString socket = root + QStringLiteral("/cups.sock");
    // Set before any lpstat or lpadmin runs, because child processes copy the environment when
    // they start; otherwise they would ask the machine's own print system.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // The -f option keeps cupsd in the foreground, so cupsd_ stays attached to the real daemon and
    // can watch and stop it.
    cupsd_.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                          root + QStringLiteral("/etc/cupsd.conf"), QStringLiteral("-s"),
                          root + QStringLiteral("/etc/cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        error_ = QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
        return false;
    }
    // A started process is not yet a listening one. The socket file is checked first, which spares
    // an lpstat call that could not succeed; then the scheduler itself must report that it is
    // running. A daemon that has already exited ends the wait early.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QString output;
        if (QFileInfo::exists(socket) &&
            run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &output) &&
            output.contains(QLatin1String("is running")))
            return true;
        if (cupsd_.state() == QProcess::NotRunning)
            break;
        QThread::msleep(20);
    }
    error_ =
        QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(cupsd_.readAll()) + log();
    return false;
}

// Standard error is merged into the output, so a failing tool's own message ends up in error_. A
// tool that cannot start, takes over 30 seconds, crashes or exits with a non-zero code counts as
// failed.
bool PrivateCups::run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(5000) || !process.waitForFinished(30000)) {
        error_ = program + QStringLiteral(" did not run: ") + process.errorString();
        return false;
    }
    const QString text = QString::fromLocal8Bit(process.readAll());
    // Filled before the exit code is checked, so the caller also gets the text of a failed
    // command.
    if (output)
        *output = text;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error_ = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                 QStringLiteral(" failed: ") + text;
        return false;
    }
    return true;
}

bool PrivateCups::addFileQueue(const QString& name, const QString& outputFile) {
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file://") + outputFile, QStringLiteral("-P"),
                kPdfPrinterDescription, QStringLiteral("-o"), QStringLiteral("PageSize=A4")});
}

bool PrivateCups::setDefault(const QString& name) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

bool PrivateCups::removeQueue(const QString& name) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

bool PrivateCups::setAccepting(const QString& name, bool accepting) {
    return run(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {name});
}

bool PrivateCups::setEnabled(const QString& name, bool enabled) {
    return run(enabled ? QStringLiteral("cupsenable") : QStringLiteral("cupsdisable"), {name});
}

int PrivateCups::waitingJobs(const QString& name) {
    QString output;
    // A failed lpstat gives -1, which keeps it apart from 0, a queue with nothing waiting.
    if (!run(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"), name},
             &output))
        return -1;
    int count = 0;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(name + QLatin1Char('-')))
            ++count;
    return count;
}

int PrivateCups::completedJobs(const QString& name) {
    QString output;
    if (!run(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), name},
             &output))
        return -1;
    int count = 0;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(name + QLatin1Char('-')))
            ++count;
    return count;
}

bool PrivateCups::waitForCompletedJobs(const QString& name, int count, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const int done = completedJobs(name);
        // Too many jobs fail at once: with count 2, a reading of 1 polls again, 2 returns true and
        // 3 returns false. A reading of -1 is below any count of zero or more, so a failed query
        // is retried until the deadline.
        if (done >= count)
            return done == count;
        QThread::msleep(50);
    }
    error_ = QStringLiteral("the queue %1 completed %2 of %3 jobs in time")
                 .arg(name)
                 .arg(completedJobs(name))
                 .arg(count);
    return false;
}

QString PrivateCups::log() const {
    QFile file(dir_.filePath(QStringLiteral("log/error_log")));
    // A log that cannot be opened, for instance when cupsd never wrote one, gives an empty string.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

} // namespace kdt::test
