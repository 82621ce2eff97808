// App's share of the application menus: the handlers of the program-wide
// commands (documents, languages, About, Help, Preferences, the tool windows,
// the keyboards, the downloads), App's enabling rules, and the standard caption
// of File > Close. The menus themselves are MenuBar1.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class MenuBar1;
class QWidget;

class AppMenus
{
public:
    AppMenus();

    // True for the plain items App handles (the array items have their handlers
    // on their arrays).
    static bool handlesMenuItem(const QString &name);
    // Runs App's handler of a plain item; false when App does not handle it.
    bool handleMenuItem(const QString &name);

    // App's rules of the menu enabling, after the automatic enabling. `front`
    // is the front window, or nullptr.
    void Event_EnableMenuItems(MenuBar1 &menus, QWidget *front);

    // File > Close gets its standard caption, the word "Close" in the current
    // language, undoing a document window's own caption.
    void SetMenuFensterSchliessenStandardText();

    // The handlers of the menu-item arrays App owns outright (open recent file,
    // downloads, data streams); the registry arrays get theirs from the registry.
    void installMenuArrayHandlers(MenuBar1 &menus);

    // --- documents: opened by the backup-file document ---
    void FileOpen_Action();
    void FileOpenFolder_Action();
    void FileOpenRecentFileItem_Action(qsizetype index);
    void FileOpenRecentFileClear_Action();
    struct DocumentOpening
    {
        std::function<void()> openDialog;        // File > Open...
        std::function<void()> openFolderDialog;  // File > Open all files...
        std::function<void(const QString &path)> openPath; // a recent document
    };
    // Where the document commands go: the backup-file document's opening
    // (App::OpenFile and its dialogs) unless a test sets others.
    void setDocumentOpening(DocumentOpening opening) { m_documentOpening = std::move(opening); }

    // --- the keyboard windows: one each, kept for the rest of the run ---
    void CommunicateKeyboardMM2_Action();
    void CommunicateKeyboardDCC_Action();
    void CommunicateMemoryRoutes_Action();

    // --- downloads and data streams from the central unit ---
    void DownloadFileSubMenuItem_Action(qsizetype index);
    void DownloadGleisbilderSubMenuItem_Action(qsizetype index);
    void DownloadJsonSubMenuItem_Action(qsizetype index);
    void GetDatastreamCS3SubMenuItem_Action(qsizetype index);
    // Where the download items go (array name, index): the downloads of the
    // link share (link/Downloads.h) unless a test routes them elsewhere.
    void setDownloadHook(std::function<void(const QString &array, qsizetype index)> hook)
    {
        m_downloadHook = std::move(hook);
    }

private:
    void download(const QString &array, qsizetype index);

    DocumentOpening m_documentOpening;
    std::function<void(const QString &, qsizetype)> m_downloadHook;
};
