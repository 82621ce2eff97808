#include "decoder/FuncMapListBox.h"

#include "App.h"

#include <array>

namespace {

constexpr int kColumns = 20;
constexpr int kFirstOutput = 2;
constexpr int kLastOutput = 17;
constexpr int kSoundSlots = 18;

// Widths of columns 8, 9, 12, 13, 14, 15, 16, 17 and 18 for one column set;
// 0 hides a column. Columns 2 to 7, 10 and 11 keep their widths.
constexpr std::array<int, 9> kSetColumns = {8, 9, 12, 13, 14, 15, 16, 17, 18};
struct ColumnSet
{
    qint64 kind;
    std::array<int, 9> widths;
};

constexpr ColumnSet kLoPiSets[] = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {11, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, {0, 0, 45, 45, 0, 0, 0, 45, 60}},
    {2, {45, 45, 45, 0, 0, 0, 0, 45, 60}},
    {12, {0, 0, 45, 0, 0, 0, 0, 45, 60}},
    {21, {45, 45, 45, 0, 0, 0, 0, 45, 60}},
    {22, {45, 45, 45, 0, 0, 0, 0, 45, 60}},
    {23, {45, 45, 45, 0, 0, 0, 0, 45, 60}},
    {24, {0, 0, 45, 45, 0, 0, 0, 45, 60}},
};

constexpr ColumnSet kMsdSets[] = {
    {21, {45, 45, 0, 0, 0, 0, 0, 0, 0}},
    {22, {45, 45, 45, 0, 0, 0, 0, 45, 60}},
    {23, {45, 45, 45, 0, 0, 0, 0, 45, 60}},
};

template <size_t N>
void applyColumnSet(FuncMapListBox &list, const ColumnSet (&sets)[N], qint64 kind)
{
    for (const ColumnSet &set : sets) {
        if (set.kind != kind)
            continue;
        for (size_t i = 0; i < kSetColumns.size(); ++i) {
            // The header keeps a minimum width, so a width of 0 hides.
            const int width = set.widths[i];
            list.setColumnHidden(kSetColumns[i], width == 0);
            if (width > 0)
                list.setColumnWidth(kSetColumns[i], width);
        }
        return;
    }
}

} // namespace

FuncMapListBox::FuncMapListBox(QWidget *parent)
    : ListBoxExt(parent)
{
    SetColumnCount(kColumns);
    SetHeadings(QStringList(kColumns, QString()));
    for (qint64 column = kFirstOutput; column <= kLastOutput; ++column)
        SetColumnType(column, ColumnType::CheckBox);
    SetColumnType(kSoundSlots, ColumnType::Editable);
    setColumnWidth(0, 24);
    setColumnWidth(1, 55);
    for (int column = kFirstOutput; column <= kLastOutput; ++column)
        setColumnWidth(column, 45);
    setColumnWidth(kSoundSlots, 60);
    setColumnHidden(int(ChangedColumn), true);
}

void FuncMapListBox::AddRowLabel(const QString &label)
{
    AddingRow(QString());
    SetCell(LastIndex(), 1, label);
}

void FuncMapListBox::AdjustColumnsM4LoPi(qint64 kind)
{
    applyColumnSet(*this, kLoPiSets, kind);
    pLastSetDecoderType = kind;
}

void FuncMapListBox::AdjustColumnsMSD2011DCC(qint64 kind)
{
    applyColumnSet(*this, kMsdSets, kind);
    pLastSetDecoderType = kind;
}

void FuncMapListBox::ClearAllValues(bool all)
{
    for (qint64 row = 0; row < ListCount(); ++row) {
        if (!all && !Selected(row))
            continue;
        for (qint64 column = kFirstOutput; column <= kLastOutput; ++column)
            SetCellCheck(row, column, false);
        SetCell(row, kSoundSlots, QString());
        SetCellTag(row, ChangedColumn, false);
        ShowRowChanged(row, false);
    }
}

qint64 FuncMapListBox::GetValueM4(qint64 row, qint64 index, qint64 kind) const
{
    if (!rowItem(row) || !byteCodec)
        return -1;
    return byteCodec(*this, row, index, kind);
}

bool FuncMapListBox::IsChanged(qint64 row) const
{
    return rowItem(row) && CellTag(row, ChangedColumn).toBool();
}

void FuncMapListBox::MarkAsChanged(qint64 row, bool changed)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item)
        return;
    SetCellTag(row, ChangedColumn, changed);
    if (app().gDebugging) {
        QFont font = item->font(0);
        font.setItalic(changed);
        item->setFont(0, font);
    }
    ShowRowChanged(row, changed);
}
