#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace kdt {

// The basket file of a release, made elsewhere: a signed 32-bit little-endian count, then the
// records of 136 bytes each; the pigeon's 8-character code is at bytes 12 to 19 of a record.
class BasketFile {
    Q_DECLARE_TR_FUNCTIONS(BasketFile)

public:
    static constexpr int RecordSize = 136;
    static constexpr int CodeOffset = 12;
    static constexpr int MaxRecords = 4800;

    enum Status { Ok, FolderMissing, FileMissing, Unreadable, NoCount };

    // Opens the file and reads its count (an empty file holds a count of 0).
    Status open(const QString& path);
    QString errorText() const { return errorText_; }
    // The count the file states, and the count to send (at most 4800).
    qint32 statedCount() const { return count_; }
    int sendCount() const;
    // The code of the next record, or an empty array when the file ends before it.
    QByteArray nextCode();
    // The number of whole records the file holds.
    qint64 recordsHeld() const;
    void close() { file_.close(); }

private:
    QFile file_;
    qint32 count_ = 0;
    QString errorText_;
};

} // namespace kdt
