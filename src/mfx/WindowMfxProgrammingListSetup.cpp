// The page lists with a fixed row structure in their starting state, and the
// configuration model's reset to knowing nothing of a decoder.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "decoder/FuncMapIconBasic.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSpeedTable.h"

namespace {

using ColumnType = ListBox::ColumnType;

constexpr qint64 kSpeedSteps = 28;
constexpr qint64 kServoPoints = 16;

// The first and last point of a curve are fixed: their value cell is not for
// the user. The list knows editable columns only, and the number column of
// these lists is never editable, so the row's own flag carries the exception.
void fixRow(ListBox *list, qint64 row)
{
    if (QTreeWidgetItem *item = list->rowItem(row))
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

// Rows numbered 1 to count whose value column the user edits, but for the
// first and the last row.
void numberedCurveRows(ListBoxExt *list, qint64 count)
{
    list->DeleteAllRows();
    list->SetColumnType(0, ColumnType::Default);
    list->SetColumnType(1, ColumnType::Editable);
    for (qint64 n = 1; n <= count; ++n) {
        list->AddingRow(QString::number(n));
        if (n == 1 || n == count)
            fixRow(list, list->LastIndex());
    }
}

} // namespace

void WindowMfxProgramming::InitListBoxSpeed()
{
    ListBoxExt *list = pageSpeedTable->ListboxCVSpeed;
    if (!list)
        return;
    numberedCurveRows(list, kSpeedSteps);
    list->SetCell(0, 1, QStringLiteral("1"));
    list->SetCell(kSpeedSteps - 1, 1, QStringLiteral("255"));
}

void WindowMfxProgramming::InitListBoxServo(qint64 servo)
{
    if (ListBoxExt *list = pageServo->ListboxCVServo(servo))
        numberedCurveRows(list, kServoPoints);
}

void WindowMfxProgramming::InitListboxFuncBasic()
{
    FuncMapIconBasic *list = pageMapping->ListboxFuncBasic;
    if (!list)
        return;
    list->SetColumnType(1, ColumnType::Default);
    list->SetColumnType(2, ColumnType::Editable);
    list->SetColumnType(3, ColumnType::Editable);
    list->SetColumnType(4, ColumnType::CheckBox);
}

void WindowMfxProgramming::InitListboxOutputs()
{
    ListBoxExt *list = pageOutputs->ListboxOutputs;
    if (!list)
        return;
    list->DeleteAllRows();
    // Column 3 holds the byte count and keeps whatever type it has.
    for (qint64 column : {0, 1, 2, 10})
        list->SetColumnType(column, ColumnType::Default);
    for (qint64 column = 4; column <= 9; ++column)
        list->SetColumnType(column, ColumnType::Editable);
}

void WindowMfxProgramming::InitListBoxM4VersionStrings()
{
    ListBoxExt *list = pageInfo->ListboxM4VersionStrings;
    if (!list)
        return;
    list->DeleteAllRows();
    for (qint64 column = 0; column <= 2; ++column)
        list->SetColumnType(column, ColumnType::Default);
    // English until the window's language texts replace the first seven.
    for (const char *name : {"Manufacturer", "Product", "Production date", "Bootcode", "Firmware", "Hardcode",
                             "Protocol", "Group", "Auth"})
        list->AddingRow(QString::fromLatin1(name));
}

void WindowMfxProgramming::InitPrivateM4CVProperties()
{
    resetConfigModel();
}
