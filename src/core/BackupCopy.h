// Keeping the last version of a file beside it when the program saves over it.
#pragma once

#include <QString>

namespace BackupCopy {

// Copies the file at path to backupPath, replacing an older copy only when it
// is a plain file the user may change: a copy made read-only, or anything
// else in its place, is left alone. Gives why no copy was kept, or nothing.
QString keep(const QString &path, const QString &backupPath);

} // namespace BackupCopy
