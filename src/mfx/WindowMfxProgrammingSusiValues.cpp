// The SUSI page's value decoder and its clearing. The participant number and
// the two single SUSI CVs are one byte each and land in their fields whatever
// the index; a slave group's 40 bytes land in its list, one row per index.
#include "mfx/WindowMfxProgramming.h"

#include "decoder/SUSIListBox.h"
#include "mfx/MfxPageSusi.h"

#include <iterator>

namespace {

// The page's slave lists are members 3 to 5, for slaves 1 to 3.
constexpr qint64 kFirstSlaveGroup = 3;
constexpr qint64 kSlaveCount = 3;

} // namespace

void WindowMfxProgramming::SetMFXSusiInfoValue(qint64 cv, qint64 index, qint64 value)
{
    // A group the decoder lacks is -1 and matches no reply.
    const auto isGroup = [cv](qint64 groupCV) { return groupCV >= 0 && cv == groupCV; };
    const qint64 singles[] = {pSusiTeilnehmerNrCV, pSusiCV1020CV, pSusiCV1021CV};

    bool taken = false;
    for (qint64 k = 0; k < qint64(std::size(singles)) && !taken; ++k) {
        if (isGroup(singles[k])) {
            taken = true;
            if (QLineEdit *field = pageSusi ? pageSusi->EditFieldSusiCV(k) : nullptr)
                field->setText(QString::number(value));
        }
    }
    for (qint64 slave = 1; slave <= kSlaveCount && !taken; ++slave) {
        if (!isGroup(pSusiSlaveCV[size_t(slave)]))
            continue;
        taken = true;
        SUSIListBox *list = pageSusi ? pageSusi->ListboxSusiCV(kFirstSlaveGroup + slave - 1) : nullptr;
        if (list && index >= 1 && index <= list->ListCount())
            list->SetSUSICVValue(index - 1, value);
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ClearAllSusiCVInputFields()
{
    if (!pageSusi)
        return;
    for (qint64 k = 0; k < kFirstSlaveGroup; ++k) {
        EnableGroupBoxSUSI(k, -1, 0, false);
        if (QLineEdit *field = pageSusi->EditFieldSusiCV(k))
            field->clear();
    }
    for (qint64 k = kFirstSlaveGroup; k < kFirstSlaveGroup + kSlaveCount; ++k) {
        EnableGroupBoxSUSI(k, -1, 0, false);
        if (SUSIListBox *list = pageSusi->ListboxSusiCV(k))
            list->ClearSUSICVvalues(true);
    }
}
