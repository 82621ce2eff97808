// The backup-file document's share of App: opening documents from disk (files,
// folders, dropped and handed-over documents), the recent-file list that
// File > Open recent file shows and the preferences file keeps, the folder
// last used for documents, the lookup of an open editor window by its
// document's name, and the modified mark of document windows.
#pragma once

#include "backup/RecentFiles.h"

#include <QString>

class QMimeData;
class QWidget;
class WindowMetaInfos;

class BackupApp
{
public:
    // --- the recent-file list ---
    // Puts a document's path into the recent-file list, up to App.gMenuSizeRecentFiles
    // filled entries; toTop puts it (or moves it) to the top.
    void RecentFileMenuAdd(const QString &path, bool toTop);
    // Empties the recent-file list.
    void RecentFileMenuClearAll();
    // Opens the documents of the first count entries, in list order (each then
    // moves to the top); missing and empty entries are skipped.
    void RecentFileLoad(qint64 count);

    RecentFiles &recentFiles() { return m_recentFiles; }
    const RecentFiles &recentFiles() const { return m_recentFiles; }

    // --- opening documents from disk ---
    // Opens one document in a new window: a JSON document in a JSON viewer, a
    // CS2 backup file in an editor window. An empty path asks for the file.
    // A missing, unreadable or empty file opens nothing and says nothing.
    static void OpenFile(const QString &path);
    // The open-file and folder dialogs; empty when the user cancelled.
    static QString GetDataFile();
    static QString GetDataFolder();
    // Opens every CS2 backup file and CV file directly inside the folder.
    static void OpenAllFilesOfFolder(const QString &folder);
    // A document handed over by the system (command line, a drop): only names
    // ending in ".CS2" open.
    static void Event_OpenDocument(const QString &path);
    // Lets a window take documents dropped on it as handed-over documents.
    static void AcceptDocumentDrops(QWidget *window);
    // What a drop on such a window does: each local file it carries is a
    // handed-over document. False when it carries none (the drop is refused).
    static bool OpenDroppedDocuments(const QMimeData *data);

    // --- the folder last used for documents ---
    // The folder the user last opened a document in or saved one to; the home
    // folder until then. Save as offers it for a document that has no file.
    QString lastDocumentFolder() const;
    // A document was opened from, or saved to, the file at path.
    void noteDocumentFile(const QString &path);

    // --- open documents ---
    // The open editor window whose document has exactly this name (letter
    // case ignored), hidden windows included; the frontmost when several do.
    static WindowMetaInfos *GetWindowMetaInfos(const QString &name);

    // Sets a document window's modified state and the mark at the end of its
    // title: a blank and a bullet (in Japanese only the state).
    static void SetWindowModified(QWidget *window, bool modified);
    // The start window carries the mark exactly while a shown document window
    // holds unsaved changes: a save, a close or a discard takes it off with
    // the last one. Run whenever a window's mark changes, a window is shown
    // or hidden, or the language changes (a Japanese title carries no mark).
    static void RefreshStartWindowMark();
    // A document window that became modified: the start window carries the
    // mark too (shown or not as the settings say), and the window comes to
    // the front.
    static void ShowDocumentChanged(QWidget *window);

private:
    RecentFiles m_recentFiles;
    QString m_lastDocumentFolder;
};
