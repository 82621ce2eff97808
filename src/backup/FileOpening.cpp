// Opening documents from disk: File > Open, File > Open all files, the recent
// files and the documents the system hands over (command line, drops). A JSON
// document opens in a JSON viewer, a CS2 backup file in a new editor window.
// The messages are plain boxes, in English, but for the note on bytes that are
// not UTF-8, which is ours and in the user's language.
#include "backup/BackupApp.h"

#include "App.h"
#include "backup/BackupFileTexts.h"
#include "backup/BackupFormat.h"
#include "backup/WindowMetaInfos.h"
#include "core/FileTypes.h"
#include "core/MenuBar1.h"
#include "tools/WindowJSONtree.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

void showPlain(const QString &text)
{
    app().presenter().showMessage(text);
}

bool endsWithNoCase(const QString &name, const QString &ending)
{
    return name.endsWith(ending, Qt::CaseInsensitive);
}

// The local files a drag carries.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            files << QDir::toNativeSeparators(url.toLocalFile());
    }
    return files;
}

// Takes drops on the windows it watches: each dropped file is a handed-over document.
class DocumentDropFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter) {
            auto *enter = static_cast<QDragEnterEvent *>(event);
            if (droppedFiles(enter->mimeData()).isEmpty())
                return false;
            enter->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            if (droppedFiles(drop->mimeData()).isEmpty())
                return false;
            drop->acceptProposedAction();
            App::OpenDroppedDocuments(drop->mimeData());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void BackupApp::OpenFile(const QString &path)
{
    QString native = path;
    if (native.isEmpty()) {
        native = GetDataFile();
        if (native.isEmpty())
            return;
    }
    const QFileInfo item = App::gmGetFolderItem(native);
    if (App::isNoItem(item) || !item.exists() || !item.isReadable() || item.isDir())
        return;
    native = App::gmAbsolutePath(item);

    QFile file(native);
    if (!file.open(QIODevice::ReadOnly)) {
        showPlain(QStringLiteral("error when opening file: ") + native + QStringLiteral(" ."));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        return;

    if (BackupFormat::looksLikeJson(QByteArrayView(bytes))) {
        WindowJSONtree::create()->FillInJSONdata(BackupFormat::decodeFileText(bytes), item.fileName());
        app().RecentFileMenuAdd(native, true);
        app().noteDocumentFile(native);
        return;
    }

    WindowMetaInfos *window = WindowMetaInfos::create();
    const BackupDocument::LoadResult result = window->loadDocument(bytes);
    if (result.kind.isEmpty()) {
        // The window was made for this file alone and holds nothing: it goes
        // before the box, so no empty editor stays behind.
        delete window;
        showPlain(QStringLiteral("file not identified as valid 60213 file: ") + native + QStringLiteral(" ."));
        return;
    }
    window->thisFileName = item.fileName();
    window->document().setName(window->thisFileName);
    window->AdjustHeadingsToLanguage();
    if (result.loaded) {
        window->thisAbsolutePath = native;
        window->thisFileType = result.kind;
    } else {
        window->thisAbsolutePath.clear();
        if (app().gDebugging)
            showPlain(QStringLiteral("empty file or error when loading file: ") + native + QStringLiteral(" ."));
    }
    // Those bytes show as odd characters; the user learns why, and that a
    // save writes them back as they were.
    if (result.notUtf8)
        showPlain(BackupFileTexts::bytesNotUtf8Kept(native, app().gLanguage));
    app().RecentFileMenuAdd(native, true);
    app().noteDocumentFile(native);
}

QString BackupApp::GetDataFile()
{
    // "Open..." without its dots, and the kinds of files it opens.
    QString title = QStringLiteral("Open...");
    if (const QAction *open = app().menuBar1().item(QStringLiteral("FileOpen")))
        title = open->text();
    title.chop(3);
    return app().presenter().chooseFileToOpen(title + QStringLiteral(" *.cs2 / *.json"),
                                              App::LanguageStringTitleSelectACS2BackupFile(),
                                              FileTypes::DialogNameFilters(QStringLiteral("special/CS2;special/TXT;any file")));
}

QString BackupApp::GetDataFolder()
{
    return app().presenter().chooseFolder(App::LanguageStringTitleSelectAFolder(),
                                          App::LanguageStringTitleSelectACS2Folder());
}

void BackupApp::OpenAllFilesOfFolder(const QString &folder)
{
    const QFileInfo item = App::gmGetFolderItem(folder);
    if (App::isNoItem(item) || !item.exists() || !item.isDir() || !item.isReadable())
        return;
    const QFileInfoList entries =
        QDir(item.absoluteFilePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    const App &a = app();
    for (const QFileInfo &entry : entries) {
        if (!entry.exists() || !entry.isReadable() || entry.isDir())
            continue;
        const QString name = entry.fileName();
        if (endsWithNoCase(name, a.gMetaFileTypeExtensionCS2) || endsWithNoCase(name, a.gMetaFileTypeExtensionCV))
            OpenFile(App::gmAbsolutePath(entry));
    }
}

void BackupApp::Event_OpenDocument(const QString &path)
{
    if (QFileInfo(path).fileName().toUpper().endsWith(app().gMetaFileTypeExtensionCS2.toUpper()))
        OpenFile(path);
}

bool BackupApp::OpenDroppedDocuments(const QMimeData *data)
{
    const QStringList files = droppedFiles(data);
    guarded(QStringLiteral("App.Event_OpenDocument"), [&files] {
        for (const QString &file : files)
            App::Event_OpenDocument(file);
    });
    return !files.isEmpty();
}

void BackupApp::AcceptDocumentDrops(QWidget *window)
{
    if (!window)
        return;
    window->setAcceptDrops(true);
    window->installEventFilter(new DocumentDropFilter(window));
}
