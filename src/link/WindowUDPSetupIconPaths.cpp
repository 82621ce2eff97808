#include "link/WindowUDPSetup.h"

#include "App.h"

#include <QMenu>

void WindowUDPSetup::SetUpListboxIconPaths() {}
void WindowUDPSetup::InitListboxIconPaths() {}
void WindowUDPSetup::AddRowToListboxIconPaths(const QString &name, const QString &path, bool device)
{
    Q_UNUSED(name);
    Q_UNUSED(path);
    Q_UNUSED(device);
}
qint64 WindowUDPSetup::GetRowListboxIconPaths(const QString &path) const
{
    Q_UNUSED(path);
    return -1;
}
void WindowUDPSetup::SetRowListboxIconPaths(bool use, const QString &name, const QString &path)
{
    Q_UNUSED(use);
    Q_UNUSED(name);
    Q_UNUSED(path);
}
void WindowUDPSetup::GetIconPathsFromCS3() {}
void WindowUDPSetup::PopupMenuListBoxContextual(QMenu &base, ListBox *list)
{
    Q_UNUSED(base);
    Q_UNUSED(list);
}
bool WindowUDPSetup::UnifiedCMMAction(const QString &text, ListBox *list)
{
    Q_UNUSED(text);
    Q_UNUSED(list);
    return false;
}
