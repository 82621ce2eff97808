// The game-world simulation page's value decoder. A byte goes into its
// field, merged into the field's number for the 16- and 32-bit groups; the
// field's change handler brings the slider, the mode box or the control-desk
// row into line, so nothing here holds back a signal.
#include "mfx/WindowMfxProgramming.h"

#include "core/NumberText.h"
#include "mfx/MfxGameWorldValues.h"
#include "mfx/MfxPagePlus.h"

void WindowMfxProgramming::SetMFXSpieleweltSimValue(qint64 cv, qint64 index, qint64 value)
{
    if (const std::optional<MfxGameWorldValues::Target> target = MfxGameWorldValues::targetOf(*this, cv, index)) {
        if (QLineEdit *field = pagePlus->EditFieldSpieleweltSimCV(target->field)) {
            if (target->width == 1)
                field->setText(QString::number(value));
            else
                FillEditFieldWithNumericalBigEndian(field, target->width, target->position, value);
        }
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetMFXSpieleweltFahrpultTypePopupMenu(const QString &text)
{
    QComboBox *desk = pagePlus->PopupMenuSpieleweltFahrpulttyp;
    if (!desk)
        return;
    const qint64 type = text.isEmpty() ? -1 : NumberText::ValWhole(text);
    desk->setCurrentIndex(type >= 0 && type < desk->count() ? int(type) : -1);
}
