#pragma once

#include <QString>

namespace kdt {

// The folder a program takes for the database (KDT.MDB) and KDT.CNF where the settings name
// neither: the program's own folder when it holds either file (a build, or a folder copied from
// another workstation), otherwise the user's data folder (~/.local/share/KDT), as for programs
// installed in /usr/bin.
QString defaultDeskFolder(const QString& programFolder);

// Makes the default folder ready for the start-up and returns it in `folder`. On the first start
// on a workstation (neither "Database" nor "Systeem"/"Root" set, neither file in the user's
// folder) the delivered empty database and an empty KDT.CNF are created there and the user is
// asked where its data are (this computer or the centre's server, ui/frmDatabase.h) and told once,
// in a box titled `title`, where they are.
// A setting that names a missing file is left to the start-up to report: nothing is created
// for it. False with `failure` set when the files cannot be made; nothing half made is left.
bool prepareDeskFolder(const QString& programFolder, const QString& title, QString* folder,
                       QString* failure);

} // namespace kdt
