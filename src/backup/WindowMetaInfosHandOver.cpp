// Handing a locomotive entry over to a cab window (found by its UID or newly
// opened) or to a new mfx programming window, and the readers of the entry's
// UID and SID.
#include "backup/WindowMetaInfos.h"

#include "App.h"
#include "backup/BackupSubEntryTableModel.h"
#include "core/LeadingNumber.h"
#include "core/WindowOrder.h"
#include "mfx/MfxAddress.h"
#include "mfx/WindowMfxProgramming.h"
#include "operate/WindowControlLoco.h"

#include <QPointer>

#include <array>

namespace {

// A cab window has this many function buttons that an entry fills.
constexpr int kHandedFunctions = 32;

// The first column whose heading begins with key, letter case ignored.
int columnOf(const QAbstractItemModel &model, const QString &key)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal).toString().startsWith(key, Qt::CaseInsensitive))
            return column;
    }
    return -1;
}

// A UID cell that holds text but no hexadecimal number (with or without its
// marker) would read as some number all the same, "zzz" as 0, "hello" as 0xE
// and "4005zz" as 0x4005, and reach that locomotive under this entry's name.
bool uidCellHoldsNoNumber(const QAbstractItemView *list, qint64 row)
{
    const QAbstractItemModel *model = list ? list->model() : nullptr;
    const qint64 column = WindowMetaInfos::GetColumnByIdentifierInHeading(list, app().gMetaKeywordUIDid);
    if (!model || column < 0 || column >= model->columnCount())
        return false;
    const QString cell = model->index(int(row), int(column)).data().toString();
    return !cell.isEmpty() && !App::gmIsHexCoded(cell) && !App::gmIsHexNumerical(cell);
}

qint64 numberAt(const QAbstractItemModel &model, int row, int column)
{
    if (row >= model.rowCount() || column < 0)
        return 0;
    return leadingNumber(model.index(row, column).data().toString());
}

struct FunctionData
{
    qint64 icon = 0;
    qint64 duration = 0;
    qint64 routeCall = 0;
};

// Everything a cab window receives, read before the first call into it: the
// picture fetch lets events run, and the document may change meanwhile.
struct HandedEntry
{
    qint64 uid = -1;
    qint64 sid = -1;
    QString name;
    QString icon;
    qint64 gameMode = -1;
    std::array<FunctionData, kHandedFunctions> functions{};
};

} // namespace

qint64 WindowMetaInfos::GetActualSelectedUID(qint64 row) const
{
    const QAbstractItemModel *model = ListBox1 ? ListBox1->model() : nullptr;
    if (!model || row < 0 || row >= model->rowCount())
        return -1;
    const qint64 column = GetColumnByIdentifierInHeading(ListBox1, app().gMetaKeywordUIDid);
    if (column < 0 || column >= model->columnCount())
        return -1;
    return App::HexToInt(model->index(int(row), int(column)).data().toString());
}

qint64 WindowMetaInfos::GetActualSelectedSID(qint64 row) const
{
    const QAbstractItemModel *model = ListBox1 ? ListBox1->model() : nullptr;
    if (!model || row < 0 || row >= model->rowCount())
        return -1;
    const qint64 column = GetColumnByIdentifierInHeading(ListBox1, app().gMetaKeywordSIDid);
    if (column < 0 || column >= model->columnCount())
        return -1;
    return App::HexToInt(model->index(int(row), int(column)).data().toString());
}

void WindowMetaInfos::ShowSelectedEntryInControlWindow(qint64 row)
{
    const QAbstractItemModel *model = ListBox1 ? ListBox1->model() : nullptr;
    if (!model || row < 0 || row >= model->rowCount())
        return;
    if (uidCellHoldsNoNumber(ListBox1, row)) {
        app().presenter().beep();
        return;
    }

    HandedEntry entry;
    entry.uid = GetActualSelectedUID(row);
    entry.sid = GetActualSelectedSID(row);
    entry.name = GetActualSelectedName(row);
    entry.icon = GetActualSelectedIcon(row);
    entry.gameMode = GetActualSelectedSpielModus(row);
    // The functions of this entry's own first block, read as the first
    // sub-entry table would show them for it: the table itself follows the
    // current row, which is only one of several rows handed over.
    BackupSubEntryTableModel functions(m_document, 0);
    functions.setEntryRow(row);
    const int typeColumn = columnOf(functions, app().gMetaEntryTyp);
    const int durationColumn = columnOf(functions, app().gMetaEntryDauer);
    const int routeColumn = columnOf(functions, app().gMetaEntryFS);
    for (int i = 0; i < kHandedFunctions; ++i) {
        entry.functions[size_t(i)] = {numberAt(functions, i, typeColumn), numberAt(functions, i, durationColumn),
                                      numberAt(functions, i, routeColumn)};
    }

    App &a = app();
    WindowControlLoco *found = a.GetControlLocoWindow(entry.uid);
    if (!found)
        found = a.NeuesControlLocoFenster();
    if (!found)
        return;
    const QPointer<WindowControlLoco> cab(found);
    a.windowOrder().bringToFront(cab);
    cab->SetUID(entry.uid);
    cab->SetSID(entry.sid);
    cab->SetName(entry.name);
    cab->SetLokIcon(entry.icon);
    // The fetch kept events running: the user may have closed the window.
    if (!cab)
        return;
    for (int i = 0; i < kHandedFunctions; ++i) {
        const FunctionData &function = entry.functions[size_t(i)];
        cab->SetFuncIcon(i, function.icon, function.duration, function.routeCall);
        if (!cab)
            return;
    }
    if (MfxAddress::isMfxUid(entry.uid))
        cab->SetFuelHandling(entry.gameMode > 0);
}

void WindowMetaInfos::ShowSelectedEntryInM4CVWindow(qint64 row)
{
    const QAbstractItemModel *model = ListBox1 ? ListBox1->model() : nullptr;
    if (!model || row < 0 || row >= model->rowCount())
        return;
    const qint64 uid = GetActualSelectedUID(row);
    if (uidCellHoldsNoNumber(ListBox1, row) || !MfxAddress::isMfxUid(uid)) {
        app().presenter().beep();
        return;
    }
    WindowMfxProgramming *window = WindowMfxProgramming::create();
    app().windowOrder().bringToFront(window);
    window->SetLocalID(uid);
}
