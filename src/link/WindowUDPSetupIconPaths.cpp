// The search paths for locomotive pictures on a CS3: three fixed rows, the
// stored ones, and the storage devices that the unit lists after a TCP
// connection. The picture fetch reads the list whether the window is shown or not.
#include "link/WindowUDPSetup.h"

#include "App.h"
#include "core/ErrorReport.h"
#include "core/ListEditActions.h"
#include "core/MenuBar1.h"
#include "link/DeviceListIconPaths.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>

namespace {

constexpr qint64 kUseColumn = 0;
constexpr qint64 kIconPathNameColumn = 1;
constexpr qint64 kPathColumn = 2;

// Where a CS3 keeps the pictures below a device's mount point.
const QString &deviceIconFolder()
{
    static const QString folder = QStringLiteral("/cs3/lokicons");
    return folder;
}

struct FixedIconPath
{
    const char16_t *name;
    const char16_t *path;
};

// The first is the direct path that the picture fetch tries before the others.
constexpr FixedIconPath kFixedIconPaths[] = {
    {u"CS2 default", u"/icons/"},
    {u"CS3 default", u"/home/cs3/cs3data/lokicons"},
    {u"CS3 LGB", u"/home/cs3/cs3data/lokicons/LGB/"},
};

} // namespace

void WindowUDPSetup::SetUpListboxIconPaths()
{
    ListBoxExt *list = ListBoxIconPaths;
    list->SetColumnCount(3);
    list->SetHeadings({QStringLiteral("Use"), QStringLiteral("Name"), QStringLiteral("Path")});
    list->setColumnWidth(int(kUseColumn), 60);
    list->setColumnWidth(int(kIconPathNameColumn), 70);
    list->header()->setStretchLastSection(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setDragEnabled(false);
    list->SetColumnType(kUseColumn, ListBox::ColumnType::CheckBox);
    list->SetColumnType(kPathColumn, ListBox::ColumnType::Editable);

    list->onConstructContextualMenu = [this](QMenu &base, int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
        PopupMenuListBoxContextual(base, ListBoxIconPaths);
    };
    list->onContextualMenuAction = [this](QAction *item) {
        if (item)
            UnifiedCMMAction(item->text(), ListBoxIconPaths);
    };
}

void WindowUDPSetup::InitListboxIconPaths()
{
    ListBoxExt *list = ListBoxIconPaths;
    list->SetColumnType(kUseColumn, ListBox::ColumnType::CheckBox);
    list->SetColumnType(kIconPathNameColumn, ListBox::ColumnType::Default);
    list->SetColumnType(kPathColumn, ListBox::ColumnType::Editable);
    list->DeleteAllRows();
    for (const FixedIconPath &fixed : kFixedIconPaths)
        AddRowToListboxIconPaths(QString::fromUtf16(fixed.name), QString::fromUtf16(fixed.path), false);

    // A stored fixed path renames its row in place; any other comes back as a
    // device row at the end.
    const App &a = app();
    for (std::size_t slot = 0; slot < a.gCS3IconPathsPaths.size(); ++slot) {
        if (!a.gCS3IconPathsPaths[slot].isEmpty())
            SetRowListboxIconPaths(a.gCS3IconPathsUseIt[slot], a.gCS3IconPathsNames[slot], a.gCS3IconPathsPaths[slot]);
    }
}

void WindowUDPSetup::AddRowToListboxIconPaths(const QString &name, const QString &path, bool device)
{
    ListBoxExt *list = ListBoxIconPaths;
    list->AddingRow(QString());
    const qint64 row = list->LastIndex();
    list->SetCell(row, kIconPathNameColumn, name);
    list->SetCell(row, kPathColumn, device ? path + deviceIconFolder() : path);
    // The key stays what the row was added with, whatever the user edits.
    list->SetCellTag(row, kPathColumn, path);
    list->SetCellCheck(row, kUseColumn, true);
}

qint64 WindowUDPSetup::GetRowListboxIconPaths(const QString &path) const
{
    const ListBoxExt *list = ListBoxIconPaths;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        if (list->CellTag(row, kPathColumn).toString().compare(path, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void WindowUDPSetup::SetRowListboxIconPaths(bool use, const QString &name, const QString &path)
{
    ListBoxExt *list = ListBoxIconPaths;
    const qint64 row = GetRowListboxIconPaths(path);
    if (row < 0) {
        AddRowToListboxIconPaths(name, path, true);
        list->SetCellCheck(list->LastIndex(), kUseColumn, use);
        return;
    }
    list->SetCell(row, kIconPathNameColumn, name);
    list->SetCellCheck(row, kUseColumn, use);
}

void WindowUDPSetup::GetIconPathsFromCS3()
{
    const QByteArray reply = App::GetFileFromURLCS2(QStringLiteral("/app/api/devs"));
    if (reply.isEmpty())
        return;
    guarded(QStringLiteral("WindowsUDPSetup.GetIconPathsFromCS3"), [&] {
        DeviceListIconPaths::walk(reply, [this](const QString &name, const QString &path) {
            if (GetRowListboxIconPaths(path) < 0)
                AddRowToListboxIconPaths(name, path, true);
        });
    });
}

void WindowUDPSetup::PopupMenuListBoxContextual(QMenu &base, ListBox *list)
{
    if (!list)
        return;
    const qint64 selected = list->ListIndex();
    if ((selected >= 0 && selected < list->ListCount()) || list->SelCount() > 1) {
        base.addAction(menuItemCaption("EditClear"));
        base.addAction(menuItemCaption("EditCopy"));
    }
}

bool WindowUDPSetup::UnifiedCMMAction(const QString &text, ListBox *list)
{
    if (text.isEmpty())
        return false;
    const bool copy = text == menuItemCaption("EditCopy");
    const bool clear = text == menuItemCaption("EditClear");
    if (!copy && !clear)
        return false;
    if (list && list->ListCount() > 0) {
        if (copy)
            App::gmEditCopyListBoxAction(list);
        else
            App::gmEditClearListBoxAction(list);
    }
    return true;
}
