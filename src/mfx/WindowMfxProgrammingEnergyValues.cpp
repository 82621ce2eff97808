// The energy-buffer page's value decoder and its clearing. Each of the five
// groups shows its bytes in a run of the page's thirteen fields, one byte per
// field; the flag fields' change handler ticks the bit boxes, so nothing here
// touches them.
#include "mfx/WindowMfxProgramming.h"

#include "mfx/MfxPageEnergy.h"

namespace {

// A group's bytes from index 1 go to fields firstField .. firstField +
// byteCount - 1; the groups in the order a CV is compared with them.
struct EnergyGroup
{
    qint64 MfxConfigModel::*groupCV;
    qint64 firstField;
    qint64 byteCount;
};

constexpr EnergyGroup kEnergyGroups[] = {
    {&MfxConfigModel::pEnergyConfigFlagsCV, 0, 4}, {&MfxConfigModel::pEnergyWegeCV, 4, 3},
    {&MfxConfigModel::pEnergyZeitenCV, 7, 3},      {&MfxConfigModel::pEnergyFaktorCV, 10, 1},
    {&MfxConfigModel::pEnergyWaitCV, 11, 2},
};

constexpr qint64 kFrameCount = 5;

} // namespace

void WindowMfxProgramming::SetMFXEnergyInfoValue(qint64 cv, qint64 index, qint64 value)
{
    for (const EnergyGroup &group : kEnergyGroups) {
        const qint64 groupCV = this->*group.groupCV;
        // A group the decoder lacks is -1 and matches no reply.
        if (groupCV < 0 || cv != groupCV)
            continue;
        if (index >= 1 && index <= group.byteCount) {
            if (QLineEdit *field = pageEnergy ? pageEnergy->EditFieldEnergyCV(group.firstField + index - 1) : nullptr)
                field->setText(QString::number(value));
        }
        break;
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ClearAllEnergyCVInputFields()
{
    for (qint64 frame = 0; frame < kFrameCount; ++frame)
        EnableGroupBoxEnergy(frame, -1, 0, false);
    if (!pageEnergy)
        return;
    for (QLineEdit *field : pageEnergy->EditFieldEnergyCV) {
        if (field)
            field->clear();
    }
}
