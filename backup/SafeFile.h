#pragma once

#include <QString>

namespace kdt::backup {

// The writing of a file that is never seen half written: it is built under a name of its own,
// put on the disk and only then given its name. A failure throws DbError.

// A SQLite file and whatever its engine keeps beside it (-journal, -wal, -shm).
void removeWithJournal(const QString& path);

// Puts the file's bytes on the disk before the program goes on.
void syncToDisk(const QString& path);
// Puts the folder's entries (a rename) on the disk, where the file system can.
void syncFolderToDisk(const QString& folder);

// Renames `from` over `to` in one step (an older `to` is there whole until then); on a failure
// `from` is removed.
void replaceFile(const QString& from, const QString& to);
// Gives `from` the name `to` unless a file of that name appeared meanwhile.
void renameNoReplace(const QString& from, const QString& to);

// The system's text of the last failure (errno).
QString systemError();

} // namespace kdt::backup
