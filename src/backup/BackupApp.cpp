#include "backup/BackupApp.h"

#include "App.h"

namespace {

// The caption of the empty list. English until the language share of App
// offers its text for "none".
QString emptyListCaption()
{
    return QStringLiteral("none");
}

} // namespace

void BackupApp::RecentFileMenuAdd(const QString &path, bool toTop)
{
    m_recentFiles.add(path, toTop, app().gMenuSizeRecentFiles);
}

void BackupApp::RecentFileMenuClearAll()
{
    m_recentFiles.clearAll(emptyListCaption());
}
