// The outputs page's values: read bytes into the rows of the outputs list and
// the user's edits of a value cell.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxListWrites.h"
#include "mfx/MfxOutputKinds.h"
#include "mfx/MfxOutputValues.h"
#include "mfx/MfxPageOutputs.h"

namespace {

constexpr qint64 kCVColumn = 0;
constexpr qint64 kNameColumn = 1;
constexpr qint64 kKindColumn = 2;

} // namespace

void WindowMfxProgramming::SetMFXOutputsValue(qint64 cv, qint64 number, qint64 index, qint64 value)
{
    // The row is found by its CV; the output's number is not needed for that.
    Q_UNUSED(number);
    ListBoxExt *list = pageOutputs->ListboxOutputs;
    if (!list)
        return;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        if (cellTagOr(list, row, kCVColumn, -1) != cv)
            continue;
        const qint64 kind = cellTagOr(list, row, kKindColumn, -1);
        // The same map the write reads the bytes back by; a byte the row keeps
        // no cell for is dropped.
        const qint64 column = MfxListWrites::outputsCellOf(kind, index);
        if (column < 0)
            return;
        list->SetCell(row, column, QString::number(value));
        if (kind == MfxOutputKinds::kLogical && index == 1)
            list->SetCell(row, kNameColumn, MfxOutputValues::logicalFunctionName(value));
        return;
    }
}

void WindowMfxProgramming::ListBoxOutputsCellActions(qint64 row, qint64 column)
{
    ListBoxExt *list = pageOutputs->ListboxOutputs;
    if (!list || !list->rowItem(row))
        return;
    const QString text = list->Cell(row, column);
    if (!text.isEmpty())
        list->SetCell(row, column, MfxOutputValues::normalisedCell(text));
    // An emptied cell is an edit too: the row is written, its byte as 0.
    ListboxOutputsMarkAsChanged(row, true);
}
