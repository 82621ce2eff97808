#include "backup/BackupApp.h"

#include "App.h"
#include "backup/WindowMetaInfos.h"
#include "core/Sonderzeichen.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "i18n/LanguageIndex.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {
using LanguageIndex::kJapanese;
}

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

void BackupApp::RecentFileLoad(qint64 count)
{
    for (qint64 i = 0; i < count; ++i) {
        // Read just before it opens: each opening reorders the list.
        if (i >= m_recentFiles.count())
            continue;
        const QString path = m_recentFiles.at(i).tag;
        if (!path.isEmpty())
            OpenFile(path);
    }
}

QString BackupApp::lastDocumentFolder() const
{
    return m_lastDocumentFolder.isEmpty() ? QDir::toNativeSeparators(QDir::homePath()) : m_lastDocumentFolder;
}

void BackupApp::noteDocumentFile(const QString &path)
{
    if (!path.isEmpty())
        m_lastDocumentFolder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

WindowMetaInfos *BackupApp::GetWindowMetaInfos(const QString &name)
{
    // The window order lists shown windows front to back; a window never shown
    // is only among the top-level widgets, so those follow.
    QList<QWidget *> windows = app().windowOrder().windows();
    const QWidgetList topLevel = QApplication::topLevelWidgets();
    for (QWidget *window : topLevel) {
        if (!windows.contains(window))
            windows << window;
    }
    for (QWidget *window : std::as_const(windows)) {
        auto *editor = qobject_cast<WindowMetaInfos *>(window);
        if (editor && editor->HasThisFileName(name))
            return editor;
    }
    return nullptr;
}

void BackupApp::SetWindowModified(QWidget *window, bool modified)
{
    if (!window)
        return;
    // Qt's own modified state needs a "[*]" in the title; without one the
    // attribute alone is the state.
    if (window->windowTitle().contains(QStringLiteral("[*]")))
        window->setWindowModified(modified);
    else
        window->setAttribute(Qt::WA_WindowModified, modified);

    QString title = window->windowTitle();
    const QString mark = Sonderzeichen::cDot;
    if (modified) {
        if (app().gLanguage != kJapanese && (title.size() < 3 || !title.endsWith(mark)))
            window->setWindowTitle(title + QLatin1Char(' ') + mark);
    } else if (title.size() >= 3 && title.endsWith(mark)) {
        // Also in Japanese: a mark set before a switch of language goes with
        // the change it stood for.
        title.chop(2);
        window->setWindowTitle(title);
    }
    if (!qobject_cast<WindowMain *>(window))
        RefreshStartWindowMark();
}

void BackupApp::RefreshStartWindowMark()
{
    if (!App::exists())
        return;
    // Looked up by its class, not through its instance pointer: a window hides
    // as it is destroyed, and the start window may be the one going.
    WindowMain *start = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *main = qobject_cast<WindowMain *>(window))
            start = main;
    }
    if (!start)
        return;
    // A closed editor is only hidden, but it is no longer in front of the
    // user: the mark stands for the documents on screen.
    bool anyModified = false;
    for (const QWidget *window : windows) {
        if (window != start && window->isVisible() && window->isWindowModified())
            anyModified = true;
    }
    // Set again even when the state is unchanged: a mark that a Japanese
    // title went without is due once another language is in force.
    SetWindowModified(start, anyModified);
}

void BackupApp::ShowDocumentChanged(QWidget *window)
{
    WindowMain *start = WindowMain::instance();
    SetWindowModified(start, true);
    start->setVisible(app().gWindowMainIsVisible);
    app().windowOrder().bringToFront(window);
}
