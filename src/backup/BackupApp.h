// The backup-file document's share of App: for now the recent-file list that
// File > Open recent file shows and the preferences file keeps.
#pragma once

#include "backup/RecentFiles.h"

#include <QString>

class BackupApp
{
public:
    // Puts a document's path into the recent-file list, up to App.gMenuSizeRecentFiles
    // filled entries; toTop puts it (or moves it) to the top.
    void RecentFileMenuAdd(const QString &path, bool toTop);

    // Empties the recent-file list.
    void RecentFileMenuClearAll();

    RecentFiles &recentFiles() { return m_recentFiles; }
    const RecentFiles &recentFiles() const { return m_recentFiles; }

private:
    RecentFiles m_recentFiles;
};
