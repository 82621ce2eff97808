// File > Save and File > Save As of the JSON viewer. What is written is the
// document text as it came into the window, never the rows: the user's edits
// of rows are for the eye only. A failed write is reported and keeps both the
// old file and the modified mark.
#include "tools/WindowJSONtree.h"

#include "App.h"
#include "core/FileTypes.h"
#include "i18n/OwnTexts.h"
#include "tools/JsonDocumentFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kJsonPrefix = QStringLiteral("JSON: ");

bool isTreeCVFileName(const QString &name)
{
    return name.right(3).toUpper() == app().gMetaFileTypeExtensionCV.toUpper();
}

} // namespace

bool WindowJSONtree::SaveAsAktion()
{
    const QString types = isTreeCVFileName(m_fileName) ? QStringLiteral("TEXT;special/CV;special/CS2;any file")
                                                   : QStringLiteral("TEXT;special/CS2;special/CV;any file");
    const QString suggested = m_fileName.mid(m_fileName.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("-json.txt");
    const QString chosen = app().presenter().chooseFileToSave(
        kJsonPrefix + App::LanguageStringTitleDatenSichernUnterNeuemNamen(),
        kJsonPrefix + App::LanguageStringTextDatenSichernUnterNeuemNamen(), FileTypes::DialogNameFilters(types),
        suggested);
    if (chosen.isEmpty())
        return false;
    const QFileInfo item(chosen);
    // A folder is no place for the document; the dialog's answer is ignored.
    if (item.isDir())
        return false;
    const QString path = QDir::toNativeSeparators(item.absoluteFilePath());
    // Save As makes no backup copy; the window keeps its source name, so a
    // reload still asks the central unit for it.
    if (!writeTo(path, false))
        return false;
    m_absolutePath = path;
    MarkChanged(false);
    return true;
}

bool WindowJSONtree::SaveAktion()
{
    if (!m_absolutePath.isEmpty()) {
        const QFileInfo item = App::gmGetFolderItem(m_absolutePath);
        if (App::isNoItem(item) || item.isDir() || (item.exists() && !item.isWritable()))
            m_absolutePath.clear();
    }
    if (m_absolutePath.isEmpty())
        return SaveAsAktion();
    if (!writeTo(m_absolutePath, app().gCreateBackupsWhenSaving))
        return false;
    MarkChanged(false);
    return true;
}

bool WindowJSONtree::writeTo(const QString &path, bool backup)
{
    const JsonDocumentFile::Result result =
        JsonDocumentFile::write(path, m_originalText, backup ? app().gFileTypeBackup : QString());
    if (!result.backupFailure.isEmpty())
        App::ErrorMsgBox(result.backupFailure);
    if (!result.written) {
        App::ErrorMsgBox(OwnTexts::ErrorWhenSavingFile().arg(path) + QChar(13) + result.failure);
        return false;
    }
    app().noteDocumentFile(path);
    return true;
}
