// The speed table page's values: read bytes into the list, the list emptied,
// and the template buttons' marks.
#include "mfx/WindowMfxProgramming.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/Pictures.h"
#include "decoder/CVCanvas.h"
#include "mfx/MfxPageSpeedTable.h"

namespace {

// Steps 1 and 28 have no byte on the decoder; the list shows them fixed.
const QString kFirstStepValue = QStringLiteral("1");
const QString kLastStepValue = QStringLiteral("255");

bool isTemplate(qint64 t)
{
    return t >= 0 && t <= 6;
}

QImage templatePicture(const char *look, qint64 t)
{
    return Pictures::named(QStringLiteral("speedtemplategraph%1%2")
                               .arg(QLatin1String(look))
                               .arg(t, 2, 10, QLatin1Char('0')));
}

} // namespace

void WindowMfxProgramming::redrawSpeedCurve()
{
    if (pageSpeedTable->CanvasCVSpeed)
        pageSpeedTable->CanvasCVSpeed->update();
}

void WindowMfxProgramming::SetMFXSpeedtableValue(qint64 row, qint64 value)
{
    ListBoxExt *list = pageSpeedTable->ListboxCVSpeed;
    if (!list)
        return;
    // Only the steps between the fixed first and last one have a byte: a
    // reply beyond the table's 28 bytes must not replace the fixed 255.
    const qint64 last = list->ListCount() - 2;
    if (row < 1 || row > last)
        return;
    list->SetCell(row, 1, QString::number(value));
    redrawSpeedCurve();
    // The byte of index 28 is the last one a whole-table read delivers; the
    // table is compared and the read ends with it, whatever came before.
    if (row == last) {
        CheckListBoxCVSpeedForTemplate();
        DisableChasingArrowAndCancelButton();
    }
}

void WindowMfxProgramming::ReInitListBoxSpeed(bool all)
{
    ListBoxExt *list = pageSpeedTable->ListboxCVSpeed;
    if (!list)
        return;
    const qint64 rows = list->ListCount();
    WeAreReInitializingListBox = true;
    for (qint64 row = 1; row <= rows - 2; ++row) {
        if (all || list->Selected(row))
            list->SetCell(row, 1, QString());
    }
    list->SetCell(0, 1, kFirstStepValue);
    list->SetCell(rows - 1, 1, kLastStepValue);
    WeAreReInitializingListBox = false;
    redrawSpeedCurve();
}

void WindowMfxProgramming::SetSpeedTableTemplateCanvasActive(qint64 t, bool active, bool pressed)
{
    const qint64 old = pActiveSpeedTableTemplate;
    // A press on the template already marked keeps its marked picture.
    if (t == old && active && pressed)
        return;
    if (isTemplate(old)) {
        if (Canvas *canvas = pageSpeedTable->CanvasSpeedTableTemplate(old))
            canvas->SetBackdrop(templatePicture("plain", old));
    }
    // At most one canvas is marked, and the property names it or none.
    pActiveSpeedTableTemplate = -1;
    if (!active || !isTemplate(t))
        return;
    if (Canvas *canvas = pageSpeedTable->CanvasSpeedTableTemplate(t))
        canvas->SetBackdrop(templatePicture(pressed ? "darkblue" : "blue", t));
    pActiveSpeedTableTemplate = t;
}
