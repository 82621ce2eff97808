/*
 * Keeps one backup beside a saved file. An old copy is removed first only if it is a plain,
 * owner-writable file that is not a link; then the file is copied. Each failure returns a message.
 */
#include "core/BackupCopy.h"

#include "i18n/OwnTexts.h"

#include <QFile>
#include <QFileInfo>

namespace BackupCopy {

QString keep(const QString &path, const QString &backupPath)
{
    const QFileInfo old(backupPath);
    if (old.exists() || old.isSymLink()) {
        if (!old.isFile() || old.isSymLink() || !(old.permissions() & QFileDevice::WriteOwner)
            || !QFile::remove(backupPath))
            return OwnTexts::BackupCopyNotReplaced().arg(backupPath);
    }
    if (!QFile::copy(path, backupPath))
        return OwnTexts::BackupCopyNotMade().arg(backupPath);
    return {};
}

} // namespace BackupCopy
