// Bytes read from the function-mapping block into the mapping page's lists:
// a mapping group's bytes into the 16- or 64-function rows, a function's
// entry bytes (group, momentary flag, icon code) into the icon list. Values
// read from the decoder are what it holds, so the icon and 64-function rows
// keep their change marks as they were.
#include "mfx/WindowMfxProgramming.h"

#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxMappingValues.h"
#include "mfx/MfxPageMapping.h"

#include <QComboBox>

namespace {


// ListboxFuncBasic: the entry CV in the first row; the entry's parts spread
// over both rows (see FuncMapIconBasic).
constexpr qint64 kEntryCVColumn = 1;
constexpr qint64 kCodeColumn = 1;
constexpr qint64 kIconColumn = 2;
constexpr qint64 kGroupColumn = 3;

constexpr qint64 kMomentaryBit = 128;
constexpr qint64 kGroupBits = 127;

qint64 mappingTagNumber(const ListBox *list, qint64 row, qint64 column)
{
    return list->CellTag(row, column).toLongLong();
}

} // namespace

void WindowMfxProgramming::SetMFXFuncMapValue(qint64 cv, qint64 index, qint64 value)
{
    using MfxMappingValues::Decoding;
    const qint64 version = GetBlockVersion(kMappingBlock);
    FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16;
    FuncMapMSD3ListBox *list64 = pageMapping->ListboxFuncMapping64;

    // A mapping group takes the byte, decoded or not, before the icon list
    // is looked at.
    qint64 mappingRow = -1;
    if (version == 1 && list16)
        mappingRow = list16->rowOfKey(cv);
    else if (version == 2 && list64)
        mappingRow = firstMapping64Row(cv, 0);
    if (mappingRow >= 0) {
        const QComboBox *popup = pageMapping->PopupMenuM4FuncMapping;
        const Decoding decoding = MfxMappingValues::decodingOf(version, popup ? popup->currentIndex() : -1);
        if (decoding.target == Decoding::Target::Rows64)
            setMapping64Value(mappingRow, cv, index, value);
        else if (decoding.target == Decoding::Target::Rows16)
            list16->SetValueM4(cv, index, value, decoding.kind);
        return;
    }

    FuncMapIconBasic *basic = pageMapping->ListboxFuncBasic;
    if (!basic)
        return;
    qint64 first = -1;
    // A lone last row has no second row to take the entry.
    for (qint64 row = 0; row + 1 < basic->ListCount(); row += 2) {
        if (mappingTagNumber(basic, row, kEntryCVColumn) == cv) {
            first = row;
            break;
        }
    }
    if (first < 0)
        return;
    const qint64 second = first + 1;
    switch (index) {
    case 1: {
        const qint64 group = value & kGroupBits;
        basic->SetCellCheck(first, FuncMapIconBasic::MomentaryColumn, (value & kMomentaryBit) == kMomentaryBit);
        basic->SetCellTag(second, kGroupColumn, group);
        basic->SetCell(second, kGroupColumn, QString::number(group));
        break;
    }
    case 2:
        basic->SetCellTag(first, kIconColumn, value);
        break;
    case 3: {
        // The low byte is the one last read (0 when none was).
        const qint64 code = value * 256 + mappingTagNumber(basic, first, kIconColumn);
        basic->SetCellTag(second, kIconColumn, value);
        basic->SetCellTag(second, kCodeColumn, code);
        basic->SetCell(second, kIconColumn, QString::number(code));
        break;
    }
    default:
        break;
    }
    // The first row draws its pictures from the second row's tags. One
    // repaint per event-loop pass however many bytes arrive in it.
    basic->viewport()->update();
}

void WindowMfxProgramming::ListBoxFuncMapping64SetValueM4(qint64 cv, qint64 index, qint64 value)
{
    setMapping64Value(0, cv, index, value);
}

qint64 WindowMfxProgramming::firstMapping64Row(qint64 cv, qint64 from) const
{
    const FuncMapMSD3ListBox *list64 = pageMapping->ListboxFuncMapping64;
    if (!list64)
        return -1;
    for (qint64 row = qMax<qint64>(from, 0); row < list64->ListCount(); ++row) {
        if (mappingTagNumber(list64, row, FuncMapMSD3ListBox::CVColumn) == cv)
            return row;
    }
    return -1;
}

void WindowMfxProgramming::setMapping64Value(qint64 from, qint64 cv, qint64 index, qint64 value)
{
    FuncMapMSD3ListBox *list64 = pageMapping->ListboxFuncMapping64;
    if (!list64)
        return;
    // No row before the first one of the group can match, so the search may
    // start there.
    for (qint64 row = firstMapping64Row(cv, from); row >= 0; row = firstMapping64Row(cv, row + 1)) {
        const qint64 start = mappingTagNumber(list64, row, FuncMapMSD3ListBox::IndexColumn);
        if (start <= index && index <= start + 2) {
            list64->SetCell(row, MfxMappingValues::columnOfIndex(index), QString::number(value));
            return;
        }
    }
}
