// The legacy pages' value decoder: each byte of a legacy protocol group goes
// into the edit field of its row. The fields' change handlers bring the flag
// boxes and function boxes into line, so nothing here holds back signals.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxLegacyValues.h"
#include "mfx/MfxPagesLegacy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

void makeVisible(QWidget *control)
{
    if (control)
        control->setVisible(true);
}

} // namespace

void WindowMfxProgramming::SetMFXLegacyValue(qint64 cv, qint64 index, qint64 value)
{
    MfxPagesLegacy &pages = *pagesLegacy;
    const qint64 group = MfxLegacyValues::groupOf(pLegacyGroupStartCV, cv);
    const qint64 firstButton = GetGroupBoxLegacyFirstReadButton(nullptr, group);

    // The part a CV holds is the read button the scan bound it to.
    qint64 position = -1;
    qint64 byteCount = 0;
    for (qint64 p = 0; firstButton >= 0 && p < 4; ++p) {
        const CVReadPushButton *button = pages.PushButtonLegacyReadCV(firstButton + p);
        if (button && button->CVnr == cv) {
            position = p;
            byteCount = button->CVByteCount;
            break;
        }
    }

    const qint64 field = MfxLegacyValues::fieldOf(group, position, index, byteCount, GetBlockVersion(1));
    if (QLineEdit *edit = pages.EditFieldLegacyCV(field)) {
        const bool asMM2Address = position == 3 && group == 2 && app().gCVprogM4FensterTranslateBinaryToMM2;
        edit->setText(QString::number(asMM2Address ? CVmfxToAdresseMM2(value) : value));
        if (position == 0) {
            if (QGroupBox *box = pages.GroupBoxLegacy(group))
                box->setTitle(MfxLegacyValues::protocolCaption(value));
            // Once shown they stay shown.
            if (value == MfxLegacyValues::ProtocolMM) {
                makeVisible(pages.CheckBoxLegacyMM2V27);
                makeVisible(pages.PopupMenuLegacyMM2Addressen);
                makeVisible(pages.CheckBoxLegacyMM2FolgeAdrEin);
            } else if (value == MfxLegacyValues::ProtocolDCC) {
                makeVisible(pages.CheckBoxLegacyDCC28Steps);
                makeVisible(pages.CheckBoxLegacyDCCPower);
                makeVisible(pages.CheckBoxLegacyDCCLongAddr);
            }
        }
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetLegacyFuncCheckboxesToValue(qint64 firstBox, qint64 value)
{
    if (firstBox < 0 || firstBox >= MfxLegacyValues::FunctionBoxCount)
        return;
    for (qint64 n = 7; n >= 0; --n) {
        // A row near the end of the array has fewer than eight boxes.
        if (firstBox + n >= MfxLegacyValues::FunctionBoxCount)
            continue;
        if (QCheckBox *box = pagesLegacy->CheckBoxLegacyFunc(firstBox + n))
            box->setChecked((value >> n) & 1);
    }
}
