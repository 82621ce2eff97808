// The function-mapping page as the structure scan finds the decoder's
// functions: the rows of the three lists, the mapping buttons, and the list
// and columns that fit the block version and the decoder type.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageMapping.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kIconListWidth16 = 224;
// Room for the scroll bar the 64-function layout's longer icon list needs.
constexpr int kIconListWidth64 = 240;
constexpr int kListGap = 9;

constexpr int kMsdRow = 10;
constexpr qint64 kMsdKind = 23;

// The decoder kind a pop-up row stands for. Rows 2 to 4 name 16-function
// decoders only, so a version-2 block ignores them; the rest apply to both.
struct DecoderTypeRow
{
    int row;
    qint64 kind;
    bool anyVersion;
};
constexpr DecoderTypeRow kDecoderTypeRows[] = {
    {2, 0, false}, {3, 11, false}, {4, 1, false}, {5, 12, true}, {6, 12, true}, {7, 24, true}, {8, 2, true},
};

bool decoderTypeChosen(const QComboBox *popup)
{
    return popup && popup->currentIndex() >= kFirstDecoderTypeRow && popup->currentIndex() < popup->count();
}

// Controls sit in pages; their places are reckoned in window coordinates.
int windowLeft(const QWidget *widget, const QWidget *content)
{
    return windowOrigin(widget->parentWidget(), content).x() + widget->x();
}

void setWindowLeftAndWidth(QWidget *widget, const QWidget *content, int left, int width)
{
    const int originX = windowOrigin(widget->parentWidget(), content).x();
    widget->setGeometry(left - originX, widget->y(), width, widget->height());
}

} // namespace

void WindowMfxProgramming::EnableFuncMapping(const QString &name, qint64 value)
{
    FuncMapIconBasic *basic = pageMapping->ListboxFuncBasic;
    FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16;

    QString label = name;
    if (list16 && name == QLatin1String("Drive"))
        label = list16->thisTextFahrt;
    else if (list16 && name == QLatin1String("Stand"))
        label = list16->thisTextStand;

    if (basic)
        basic->AddEntry(label, GetBlockStartCV(kMappingBlock) + value);
    if (list16) {
        // Forward first, then reverse: their mapping CVs follow the function's.
        const QString suffixes[] = {list16->thisTextForward, list16->thisTextReverse};
        for (qint64 step = 1; step <= 2; ++step) {
            list16->AddRowLabel(label + suffixes[step - 1]);
            if (GetBlockVersion(kMappingBlock) == 1) {
                const qint64 row = list16->LastIndex();
                list16->SetCellTag(row, 1, value);
                list16->SetCellTag(row, 2, GetBlockStartCV(kMappingBlock) + value + step);
            }
        }
    }
    enableMappingButtons();
}

void WindowMfxProgramming::EnableFuncMapLine64(qint64 size, qint64 offset)
{
    FuncMapMSD3ListBox *list64 = pageMapping->ListboxFuncMapping64;
    if (list64 && GetBlockVersion(kMappingBlock) != 1) {
        const qint64 cv = GetBlockStartCV(kMappingBlock) + offset;
        // Whole entries only: a remainder of one or two bytes gets no row.
        for (qint64 entry = 1; entry <= size / 3; ++entry) {
            list64->AddingRow(QString());
            const qint64 row = list64->LastIndex();
            if (row < 0 || row >= list64->ListCount())
                continue;
            // Size: the group's bytes from this entry to its end.
            const qint64 tags[] = {size - 3 * (entry - 1), cv, 3 * entry - 2};
            for (qint64 column = 4; column <= 6; ++column)
                list64->SetCellTag(row, column, tags[column - 4]);
            for (qint64 column = 4; column <= 6; ++column)
                list64->SetCell(row, column, QString::number(list64->CellTag(row, column).toLongLong()));
        }
    }
    enableMappingButtons();
}

void WindowMfxProgramming::enableMappingButtons()
{
    const bool chosen = decoderTypeChosen(pageMapping->PopupMenuM4FuncMapping);
    if (QPushButton *read = pageMapping->PushButtonMappingReadAllCVs)
        read->setEnabled(chosen);
    if (QPushButton *write = pageMapping->PushButtonMappingWriteSelectedCVs)
        write->setEnabled(chosen);
    if (QPushButton *icons = pageMapping->PushButtonMappingReadIconCVs)
        icons->setEnabled(true);
}

void WindowMfxProgramming::AdjustFuncMappingListboxAccordingToDecoderType()
{
    const qint64 version = GetBlockVersion(kMappingBlock);
    const bool layout64 = version == kVersion64;
    FuncMapIconBasic *basic = pageMapping->ListboxFuncBasic;
    FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16;
    FuncMapMSD3ListBox *list64 = pageMapping->ListboxFuncMapping64;
    QComboBox *popup = pageMapping->PopupMenuM4FuncMapping;
    const QWidget *content = centralWidget();

    if (list16)
        list16->setVisible(!layout64);
    if (list64)
        list64->setVisible(layout64);
    if (basic) {
        basic->resize(layout64 ? kIconListWidth64 : kIconListWidth16, basic->height());
        basic->setVerticalScrollBarPolicy(layout64 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
    ListBoxExt *shown = layout64 ? static_cast<ListBoxExt *>(list64) : static_cast<ListBoxExt *>(list16);
    if (shown && basic) {
        const int left = windowLeft(basic, content) + basic->width() + kListGap;
        const int panelRight = windowLeft(PagePanelCV, content) + PagePanelCV->width();
        setWindowLeftAndWidth(shown, content, left, panelRight - left - kListGap);
    }

    AdjustControlsToWindowSize();

    const int row = popup ? popup->currentIndex() : -1;
    const DecoderTypeRow *chosen = nullptr;
    for (const DecoderTypeRow &typeRow : kDecoderTypeRows) {
        if (typeRow.row == row)
            chosen = &typeRow;
    }
    if (chosen) {
        if (list16 && (chosen->anyVersion || !layout64))
            list16->AdjustColumnsM4LoPi(chosen->kind);
    } else if (!layout64) {
        // No 16-function type chosen: the mSD columns, shown as chosen.
        if (popup && row != kMsdRow)
            popup->setCurrentIndex(kMsdRow);
        if (list16)
            list16->AdjustColumnsMSD2011DCC(kMsdKind);
    }

    if (shown)
        shown->viewport()->update();
}
