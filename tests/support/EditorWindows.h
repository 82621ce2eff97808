// Finding the document windows that opening and downloading made, and files
// in a test's temporary folder.
#pragma once

#include "backup/WindowMetaInfos.h"
#include "tools/WindowJSONtree.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace EditorWindows {

// Every editor window, hidden ones too (in no particular order).
inline QList<WindowMetaInfos *> editors()
{
    QList<WindowMetaInfos *> found;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *editor = qobject_cast<WindowMetaInfos *>(window))
            found << editor;
    }
    return found;
}

// The document names of the editor windows, sorted.
inline QStringList editorNames()
{
    QStringList names;
    for (const WindowMetaInfos *editor : editors())
        names << editor->thisFileName;
    names.sort();
    return names;
}

inline QList<WindowJSONtree *> jsonViewers()
{
    QList<WindowJSONtree *> found;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *viewer = qobject_cast<WindowJSONtree *>(window))
            found << viewer;
    }
    return found;
}

inline QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return QDir::toNativeSeparators(path);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace EditorWindows
