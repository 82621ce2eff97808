// The sound page's value decoder and the multi-station announcement byte. A
// byte goes into its row's field; the field's change handler brings the
// row's slider into line, so nothing here holds back a signal.
#include "mfx/WindowMfxProgramming.h"

#include "core/NumberText.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxSoundValues.h"

void WindowMfxProgramming::SetMFXSoundValue(qint64 cv, qint64 index, qint64 value)
{
    const std::optional<qint64> row = MfxSoundValues::rowOf(*this, cv, index);
    // Index 0 of the mode group is its type code: 18 steam, else drive sound.
    if (cv >= 0 && cv == pSoundModeCV && index == 0)
        SetSoundModePair(value != 18);
    if (row == MfxSoundValues::MultiStationRow)
        SetEditFieldSoundCVMultibahnhofAnsage(value);
    else if (row) {
        if (QLineEdit *field = pageSound->EditFieldSoundCV(*row))
            field->setText(QString::number(value));
    }
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::SetEditFieldSoundCVMultibahnhofAnsage(qint64 value)
{
    // The count pop-up and the boxes follow the byte here; their handlers must
    // not build a byte of their own from it.
    const bool wasReInitializing = WeAreReInitializingListBox;
    WeAreReInitializingListBox = true;
    const MfxSoundValues::MultiStation shown = MfxSoundValues::multiStationOf(value);
    if (QComboBox *count = pageSound->PopupMenuSoundCVMultiAnzahl)
        count->setCurrentIndex(shown.countRow < count->count() ? int(shown.countRow) : -1);
    for (qint64 i = 0; i < 3; ++i) {
        if (QCheckBox *station = pageSound->CheckBoxSoundCVMultiBahnhof(i))
            station->setChecked(shown.stations[size_t(i)]);
    }
    if (QLineEdit *field = pageSound->EditFieldSoundCV(MfxSoundValues::MultiStationRow))
        field->setText(QString::number(value));
    WeAreReInitializingListBox = wasReInitializing;
}

void WindowMfxProgramming::RecalcSoundCVMultibahnhofAnsage()
{
    QLineEdit *field = pageSound->EditFieldSoundCV(MfxSoundValues::MultiStationRow);
    if (!field)
        return;
    const qint64 countRow =
        pageSound->PopupMenuSoundCVMultiAnzahl ? pageSound->PopupMenuSoundCVMultiAnzahl->currentIndex() : -1;
    std::array<bool, 3> stations{};
    for (qint64 i = 0; i < 3; ++i) {
        const QCheckBox *station = pageSound->CheckBoxSoundCVMultiBahnhof(i);
        stations[size_t(i)] = station && station->isChecked();
    }
    const qint64 byte =
        MfxSoundValues::multiStationByte(countRow, stations, NumberText::ValWhole(field->text()));
    field->setText(QString::number(byte));
}
