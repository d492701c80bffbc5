#pragma once

#include <QString>

namespace kdt::backup {

// What a file's first bytes say of it: no SQLite file at all, a SQLite file cut short (by a
// byte or by whole pages), or one whose size is the pages its header counts.
enum class FileShape { NotSqlite, Cut, Whole };

FileShape fileShape(const QString& path);

} // namespace kdt::backup
