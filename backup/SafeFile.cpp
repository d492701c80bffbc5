/*
 * Puts a finished file in its place and turns system failures into DbError with the system's own
 * text. The order of calls matters: syncToDisk has to come before the rename, so that the new name
 * never points at bytes still in memory, and syncFolderToDisk after it, so that the name itself
 * lasts. The text comes from errno, which the next system call may change.
 */
#include "backup/SafeFile.h"

#include "core/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kdt::backup {

namespace {

bool synced(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    const bool done = ::fsync(fd) == 0;
    ::close(fd);
    return done;
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Backup", "%1 cannot be written: %2").arg(path, reason);
}

QString existsAlready() {
    return QCoreApplication::translate("Backup", "it exists already");
}

} // namespace

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

void syncToDisk(const QString& path) {
    if (!synced(path, O_WRONLY))
        throw DbError(QCoreApplication::translate("Backup", "%1 cannot be written to the disk: %2")
                          .arg(path, systemError()));
}

// The result is dropped, so a folder that cannot be synced stops nothing.
void syncFolderToDisk(const QString& folder) {
    synced(folder, O_RDONLY);
}

void replaceFile(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return;
    // Taken before the clean-up, whose own system calls may overwrite errno.
    const QString reason = systemError();
    removeWithJournal(from);
    throw DbError(cannotWrite(to, reason));
}

void renameNoReplace(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The kernel checks and renames in one step, so a file made in between is not overwritten.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return;
    // EINVAL and ENOSYS mean that the flag or the call is not supported and lead on to the link
    // below; other errors end here.
    if (errno != EINVAL && errno != ENOSYS)
        throw DbError(cannotWrite(to, errno == EEXIST ? existsAlready() : systemError()));
    // A file system without that kind of rename: a second name refuses one that exists.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return;
    }
    throw DbError(cannotWrite(to, errno == EEXIST ? existsAlready() : systemError()));
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace kdt::backup
