/*
 * Writes through a QSaveFile. Text goes to a temporary file, an optional backup copy of the old
 * file is made, and only then does the commit replace the old file. Every failure sets failure,
 * except the backup's, which only sets backupFailure.
 */
#include "tools/JsonDocumentFile.h"

#include "core/BackupCopy.h"
#include "i18n/OwnTexts.h"

#include <QFileInfo>
#include <QSaveFile>

namespace JsonDocumentFile {

Result write(const QString &path, const QString &text, const QString &backupEnding)
{
    Result result;
    // Checked first, so a folder with the file's name gets its own message rather than the save
    // file's error.
    if (QFileInfo(path).isDir()) {
        result.failure = OwnTexts::FolderHasThatName();
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.failure = file.errorString();
        return result;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        result.failure = file.errorString();
        // Discards the unfinished new file; the old one stays.
        file.cancelWriting();
        return result;
    }
    // Copied rather than moved: until the commit the old file stays in place.
    if (!backupEnding.isEmpty() && QFileInfo(path).isFile())
        result.backupFailure = BackupCopy::keep(path, path + backupEnding);
    // A failed backup does not stop the commit.
    if (!file.commit()) {
        result.failure = file.errorString();
        return result;
    }
    result.written = true;
    return result;
}

} // namespace JsonDocumentFile
