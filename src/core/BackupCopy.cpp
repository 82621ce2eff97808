#include "core/BackupCopy.h"

#include <QFile>
#include <QFileInfo>

namespace BackupCopy {

QString keep(const QString &path, const QString &backupPath)
{
    const QFileInfo old(backupPath);
    if (old.exists() || old.isSymLink()) {
        if (!old.isFile() || old.isSymLink() || !(old.permissions() & QFileDevice::WriteOwner)
            || !QFile::remove(backupPath))
            return QStringLiteral("the backup copy could not be replaced: ") + backupPath;
    }
    if (!QFile::copy(path, backupPath))
        return QStringLiteral("the backup copy could not be made: ") + backupPath;
    return {};
}

} // namespace BackupCopy
