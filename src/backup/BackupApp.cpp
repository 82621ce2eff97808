#include "backup/BackupApp.h"

#include "App.h"

void BackupApp::RecentFileMenuAdd(const QString &path, bool toTop)
{
    m_recentFiles.add(path, toTop, app().gMenuSizeRecentFiles);
}

void BackupApp::RecentFileMenuClearAll()
{
    // The emptied list says so in the language in force at the clearing; it
    // keeps that caption until the next clearing.
    m_recentFiles.clearAll(App::LanguageStringLeer());
}
