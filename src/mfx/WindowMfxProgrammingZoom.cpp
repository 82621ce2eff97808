// The window's text size: one size s for the whole window, set on every
// control with a fixed offset per kind, and the speed curve's points to match.
// The page list carries s itself, so its font is where the size is read back.

#include "mfx/WindowMfxProgramming.h"

#include "core/CaptionFit.h"
#include "core/LayoutFont.h"
#include "core/ListBox.h"
#include "core/ListBoxExt.h"
#include "decoder/CVCanvas.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

// A font is at least one pixel high: a size zoomed below that is shown at 1.
void applyTextSize(QWidget *control, qint64 size)
{
    setLayoutFont(control, int(std::clamp<qint64>(size, 1, 4096)), control->font().bold());
}

} // namespace

qint64 WindowMfxProgramming::currentTextSize() const
{
    return ListBoxMainLeft->font().pixelSize();
}

void WindowMfxProgramming::SetToFontSize(qint64 size)
{
    const QWidget *whatToRead = pageIdentify->GroupBoxM4RootWhatToRead;
    const QList<QWidget *> mappingLists = {pageMapping->ListboxFuncBasic, pageMapping->ListboxFuncMapping16,
                                           pageMapping->ListboxFuncMapping64};
    const QList<QWidget *> rootLists = {pageIdentify->ListboxM4RootElements,
                                        pageIdentify->ListboxM4RootBlockbeschreibung,
                                        pageIdentify->ListboxM4RootGroupOffsets};

    // The what-to-read labels would take their box's new font, as children
    // without a font of their own do; fixing theirs keeps them as they are.
    if (whatToRead) {
        for (QLabel *label : whatToRead->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            QFont own = label->font();
            own.setResolveMask(QFont::AllPropertiesResolved);
            label->setFont(own);
        }
    }

    // Hidden pages too: they are children of the page panel all the same.
    const QList<QWidget *> controls = findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (qobject_cast<ListBox *>(control)) {
            if (mappingLists.contains(control))
                applyTextSize(control, size - 1);
            else if (rootLists.contains(control)
                     || control->objectName().startsWith(QLatin1String("ListboxM4Directory")))
                applyTextSize(control, size - 2);
            else
                applyTextSize(control, size);
        } else if (qobject_cast<QGroupBox *>(control)) {
            applyTextSize(control, size - 1);
        } else if (qobject_cast<QLabel *>(control)) {
            // The what-to-read labels are laid out tight and keep their size.
            if (!whatToRead || control->parentWidget() != whatToRead)
                applyTextSize(control, size - 1);
        } else if (qobject_cast<QCheckBox *>(control)) {
            applyTextSize(control, size - 1);
        }
    }
    // The page list is the one that holds the size, whatever the loop met.
    applyTextSize(ListBoxMainLeft, size);

    if (CVCanvas *curve = pageSpeedTable->CanvasCVSpeed) {
        curve->SetAsterixSize(size - 6);
        curve->update();
    }
    FitStatusLine();
    // The new size is the captions' design size from now on.
    CaptionFit::fitWindow(this);
}
