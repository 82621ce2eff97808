// File > Save and File > Save as of the editor window. The new file is written
// beside the old one and replaces it only when complete (QSaveFile), so a
// failed write leaves the old file as it was; with backups on, the old file is
// first copied to its ".bak" name. Failures are reported and keep the
// modified mark.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "core/BackupCopy.h"
#include "core/FileTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A CV file name ends in ".CV" in any letter case; every other name is a CS2 name.
bool isCVFileName(const QString &name)
{
    return name.right(3).toUpper() == app().gMetaFileTypeExtensionCV.toUpper();
}

void reportSaveFailure(const QString &path, const QString &reason)
{
    App::ErrorMsgBox(QStringLiteral("error when saving file: ") + path + QStringLiteral(" .")
                     + (reason.isEmpty() ? QString() : QLatin1Char('\r') + reason));
}

} // namespace

bool WindowMetaInfos::SaveAktion()
{
    if (!thisAbsolutePath.isEmpty()) {
        const QFileInfo item = App::gmGetFolderItem(thisAbsolutePath);
        // The document forgets a path it can no longer write to, so the user
        // chooses another.
        if (App::isNoItem(item) || item.isDir() || (item.exists() && !item.isWritable()))
            thisAbsolutePath.clear();
    }
    if (thisAbsolutePath.isEmpty())
        return SaveAsAktion();
    if (!writeDocumentTo(thisAbsolutePath, app().gCreateBackupsWhenSaving))
        return false;
    MarkChanged(false);
    return true;
}

bool WindowMetaInfos::SaveAsAktion()
{
    const QString filter = isCVFileName(thisFileName) ? QStringLiteral("special/CV;special/CS2;any file")
                                                      : QStringLiteral("special/CS2;special/CV;any file");
    const QString chosen =
        app().presenter().chooseFileToSave(App::LanguageStringTitleDatenSichernUnterNeuemNamen(),
                                           App::LanguageStringTextDatenSichernUnterNeuemNamen(),
                                           FileTypes::DialogNameFilters(filter), suggestedSavePath());
    if (chosen.isEmpty())
        return false;
    const QString path = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
    // A failed save keeps the document's old path: the file at the new one is
    // not the document.
    if (!writeDocumentTo(path, false))
        return false;
    thisAbsolutePath = path;
    MarkChanged(false);
    return true;
}

QString WindowMetaInfos::suggestedSavePath() const
{
    // A received document's name is the web path it came from
    // ("/config/lokomotive.cs2"), no place on this computer: only its last
    // part names the file, in the document's own folder or else the one the
    // user last worked in.
    const QString name = thisFileName.mid(thisFileName.lastIndexOf(u'/') + 1);
    const QString folder =
        thisAbsolutePath.isEmpty() ? app().lastDocumentFolder() : QFileInfo(thisAbsolutePath).absolutePath();
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

bool WindowMetaInfos::writeDocumentTo(const QString &path, bool backup)
{
    if (QFileInfo(path).isDir()) {
        reportSaveFailure(path, QStringLiteral("a folder has that name"));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reportSaveFailure(path, file.errorString());
        return false;
    }
    if (!m_document->Save60213File(&file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        reportSaveFailure(path, reason);
        return false;
    }
    // Copied rather than moved: until the commit the old file stays in place.
    if (backup && QFileInfo(path).isFile())
        keepBackupCopy(path);
    if (!file.commit()) {
        reportSaveFailure(path, file.errorString());
        return false;
    }
    app().noteDocumentFile(path);
    return true;
}

void WindowMetaInfos::keepBackupCopy(const QString &path)
{
    const QString failure = BackupCopy::keep(path, path + app().gFileTypeBackup);
    if (!failure.isEmpty())
        App::ErrorMsgBox(failure + QStringLiteral(" ."));
}
