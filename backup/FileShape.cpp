/*
 * Judges a SQLite file by its 100-byte header and its size on disk alone, without opening it as a
 * database or reading its pages.
 */
#include "backup/FileShape.h"

#include <QFile>

namespace kdt::backup {

namespace {

quint32 bigEndian(const QByteArray& bytes, int at, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

// The header gives the page size and, where it vouches for it, the number of pages.
FileShape fileShape(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileShape::NotSqlite;
    const QByteArray header = file.read(100);
    const qint64 size = file.size();
    static const QByteArray magic("SQLite format 3", 16);
    if (!header.startsWith(magic))
        return FileShape::NotSqlite;
    if (header.size() < 100)
        return FileShape::Cut;
    // Two bytes cannot hold 65536, so the format stores 1 for it; bytes 10 00 (hex) give 4096.
    quint32 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return FileShape::Cut;
    if (size % pageSize != 0)
        return FileShape::Cut;
    const quint32 pages = bigEndian(header, 28, 4);
    // The page count holds only if the change counter at 24 equals the copy at 92; otherwise only
    // the multiple-of-page-size test above counts.
    const bool pagesVouched = bigEndian(header, 92, 4) == bigEndian(header, 24, 4);
    if (pagesVouched && pages != 0 && qint64(pages) * pageSize != size)
        return FileShape::Cut;
    return FileShape::Whole;
}

} // namespace kdt::backup
