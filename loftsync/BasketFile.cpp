/*
 * Reads a basket file from front to back: open() takes the leading count, then each nextCode()
 * call consumes one record. open() must therefore come first, and a failed one leaves a text in
 * errorText() and a count of 0.
 */
#include "loftsync/BasketFile.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace kdt {

BasketFile::Status BasketFile::open(const QString& path) {
    // Lets the same object be opened again without keeping the earlier file or count.
    file_.close();
    count_ = 0;
    const QFileInfo info(path);
    if (!info.dir().exists()) {
        errorText_ = tr("The basket folder %1 does not exist.").arg(info.dir().path());
        return FolderMissing;
    }
    if (!info.exists()) {
        errorText_ = tr("The basket file %1 does not exist.").arg(path);
        return FileMissing;
    }
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) {
        errorText_ = tr("The basket file %1 cannot be read: %2").arg(path, file_.errorString());
        return Unreadable;
    }
    if (file_.size() == 0)
        return Ok;
    const QByteArray head = file_.read(4);
    if (head.size() < 4) {
        errorText_ =
            tr("The basket file %1 is damaged: it is too short to hold its count.").arg(path);
        file_.close();
        return NoCount;
    }
    count_ = qFromLittleEndian<qint32>(head.constData());
    return Ok;
}

int BasketFile::sendCount() const {
    // A stated count of -5 gives 0, and 5000 gives 4800.
    return count_ < 0 ? 0 : qMin<qint32>(count_, MaxRecords);
}

QByteArray BasketFile::nextCode() {
    const QByteArray record = file_.read(RecordSize);
    if (record.size() < RecordSize)
        return QByteArray();
    return record.mid(CodeOffset, 8);
}

qint64 BasketFile::recordsHeld() const {
    // Skips the 4 count bytes and drops a partial record: 286 bytes give 282 / 136 = 2.
    return file_.size() <= 4 ? 0 : (file_.size() - 4) / RecordSize;
}

} // namespace kdt
