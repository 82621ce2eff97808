// The handlers of the sound and game-world pages. As on every page, a row's
// edit field holds the value of record: the write button sends what it
// shows, and the field's change handler brings the row's slider, pop-up or
// boxes into line with it. Those controls write their value into the field,
// except while the field's own handler moves them (WeAreFillingEditField),
// or while the multi-station byte is being shown (WeAreReInitializingListBox).
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/NumberText.h"
#include "core/Presenter.h"
#include "mfx/MfxControls.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxSoundGameWorldHandlers.h"
#include "mfx/MfxSoundValues.h"
#include "mfx/MfxTexts.h"

#include <algorithm>

namespace {

namespace Handlers = MfxSoundGameWorldHandlers;
using MfxPageRows::decimalText;
using MfxPageRows::fieldNumber;

// Moves the slider to the value clamped into its range, without touching the field. A null slider
// is skipped.
void setSliderTo(QSlider *slider, qint64 value)
{
    if (slider)
        slider->setValue(int(std::clamp<qint64>(value, slider->minimum(), slider->maximum())));
}

// Names what a game-world fuel field measures, for its percent label. Supply::None gives an empty
// string, which percentText is then given.
QString supplyWords(Handlers::Supply supply)
{
    const QString slash = QStringLiteral(" / ");
    switch (supply) {
    case Handlers::Supply::WaterOrDiesel: return App::LanguageStringWater() + slash + App::LanguageStringDiesel();
    case Handlers::Supply::CoalOrOil: return App::LanguageStringKohle() + slash + MfxTexts::LanguageTextOil();
    case Handlers::Supply::Sand: return App::LanguageStringSand();
    case Handlers::Supply::None: break;
    }
    return {};
}

} // namespace

// Wires the sound page's rows and multi-station controls, then the game-world page's fields, mode
// box and desk-type pop-up.
void WindowMfxProgramming::ConnectSoundAndGameWorldHandlers()
{
    MfxPageSound &sound = *pageSound;
    for (qint64 row = 0; row < Handlers::kSoundRowCount; ++row) {
        ConnectPageRow(row, sound.PushButtonSoundReadCV(row), sound.PushButtonSoundWriteCV(row),
                       sound.EditFieldSoundCV(row), sound.SliderSoundCV(row),
                       &WindowMfxProgramming::PushButtonSoundReadCV_Action,
                       &WindowMfxProgramming::PushButtonSoundWriteCV_Action,
                       &WindowMfxProgramming::EditFieldSoundCV_TextChange,
                       &WindowMfxProgramming::SliderSoundCV_ValueChanged);
    }
    if (QComboBox *count = sound.PopupMenuSoundCVMultiAnzahl)
        connect(count, &QComboBox::currentIndexChanged, this, [this] { PopupMenuSoundCVMultiAnzahl_Change(); });
    // The station boxes use toggled, which setChecked also emits. Their handler therefore drops
    // calls made while WeAreReInitializingListBox is set.
    for (qint64 box = 0; box < sound.CheckBoxSoundCVMultiBahnhof.size(); ++box) {
        if (QCheckBox *station = sound.CheckBoxSoundCVMultiBahnhof(box))
            connect(station, &QCheckBox::toggled, this, [this, box] { CheckBoxSoundCVMultiBahnhof_Action(box); });
    }

    MfxPagePlus &plus = *pagePlus;
    // The game-world field index is passed back to each handler as its field number.
    for (qint64 field = 0; field < Handlers::kGameWorldFieldCount; ++field) {
        ConnectPageRow(field, plus.PushButtonSpieleweltSimReadCV(field), plus.PushButtonSpieleweltSimWriteCV(field),
                       plus.EditFieldSpieleweltSimCV(field), plus.SliderSpieleweltSimCV(field),
                       &WindowMfxProgramming::PushButtonSpieleweltSimReadCV_Action,
                       &WindowMfxProgramming::PushButtonSpieleweltSimWriteCV_Action,
                       &WindowMfxProgramming::EditFieldSpieleweltSimCV_TextChange,
                       &WindowMfxProgramming::SliderSpieleweltSimCV_ValueChanged);
    }
    // Only the user's click writes the box into the mode field: the box
    // follows the field, and a mode of 2 must not come back as 1.
    if (QCheckBox *mode = plus.CheckBoxSpieleweltSimMode)
        connect(mode, &QCheckBox::clicked, this, [this] { CheckBoxSpieleweltSimMode_Action(); });
    // The desk pop-up's index becomes the text of field 23.
    if (QComboBox *desk = plus.PopupMenuSpieleweltFahrpulttyp)
        connect(desk, &QComboBox::currentIndexChanged, this, [this] { PopupMenuSpieleweltFahrpulttyp_Change(); });
}

// ------------------------------------------------------------------ sound

void WindowMfxProgramming::PushButtonSoundReadCV_Action(qint64 row)
{
    // An unknown row beeps and reads nothing.
    const MfxPageRows::Row *entry = Handlers::soundRow(row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    // The emptying callback zeroes the slider and then the field.
    ReadPageRow(*entry, [this, row] {
        if (Handlers::soundRowHasSlider(row)) {
            if (QSlider *slider = pageSound->SliderSoundCV(row))
                slider->setValue(0);
        }
        // For the multi-station row this empties the count and boxes too.
        setText(pageSound->EditFieldSoundCV(row), QStringLiteral("0"));
    });
}

void WindowMfxProgramming::PushButtonSoundWriteCV_Action(qint64 row)
{
    const MfxPageRows::Row *entry = Handlers::soundRow(row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    WritePageRow(*entry, pageSound->EditFieldSoundCV(row));
}

void WindowMfxProgramming::EditFieldSoundCV_TextChange(qint64 row)
{
    // The field drives the other controls. The multi-station row is shown in its count pop-up and
    // station boxes, and a slider row in its slider.
    QLineEdit *field = pageSound->EditFieldSoundCV(row);
    if (!field)
        return;
    // While the guard lives, the slider handler leaves the field's text alone, so a value clamped
    // on the slider does not overwrite what was typed or read.
    const FillingEditField filling(*this);
    const qint64 number = fieldNumber(field->text());
    if (row == MfxSoundValues::MultiStationRow)
        SetEditFieldSoundCVMultibahnhofAnsage(number);
    else if (Handlers::soundRowHasSlider(row))
        setSliderTo(pageSound->SliderSoundCV(row), number);
}

void WindowMfxProgramming::SliderSoundCV_ValueChanged(qint64 row)
{
    QSlider *slider = pageSound->SliderSoundCV(row);
    if (!slider)
        return;
    // Writes the slider back only when the user moved it. The tooltip always reads the field.
    if (!WeAreFillingEditField)
        setText(pageSound->EditFieldSoundCV(row), decimalText(slider->value()));
    slider->setToolTip(textOf(pageSound->EditFieldSoundCV(row)));
}

// Rebuilds the multi-station field from the count and boxes. This is skipped while the field or
// the byte's display is setting those controls.
void WindowMfxProgramming::PopupMenuSoundCVMultiAnzahl_Change()
{
    if (!WeAreFillingEditField && !WeAreReInitializingListBox)
        RecalcSoundCVMultibahnhofAnsage();
}

// Which box changed does not matter: the recalculation reads all of them.
void WindowMfxProgramming::CheckBoxSoundCVMultiBahnhof_Action(qint64)
{
    if (!WeAreReInitializingListBox)
        RecalcSoundCVMultibahnhofAnsage();
}

// ------------------------------------------------------------- game world

void WindowMfxProgramming::PushButtonSpieleweltSimReadCV_Action(qint64 field)
{
    // An unknown field beeps and reads nothing.
    const MfxPageRows::Row *entry = Handlers::gameWorldRow(field);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    // The mode box and a slider follow the emptied field.
    ReadPageRow(*entry, [this, field] { setText(pagePlus->EditFieldSpieleweltSimCV(field), QStringLiteral("0")); });
}

void WindowMfxProgramming::PushButtonSpieleweltSimWriteCV_Action(qint64 field)
{
    const MfxPageRows::Row *entry = Handlers::gameWorldRow(field);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    // Sends the field's text, not the slider or mode box.
    WritePageRow(*entry, pagePlus->EditFieldSpieleweltSimCV(field));
}

void WindowMfxProgramming::EditFieldSpieleweltSimCV_TextChange(qint64 field)
{
    MfxPagePlus &page = *pagePlus;
    QLineEdit *edit = page.EditFieldSpieleweltSimCV(field);
    if (!edit)
        return;
    const FillingEditField filling(*this);
    const QString text = edit->text();
    // Any mode of 1 or more ticks the box. A mode of 2 stays 2 in the field, because only a click
    // writes the box back.
    if (field == 0) {
        if (QCheckBox *mode = page.CheckBoxSpieleweltSimMode)
            mode->setChecked(NumberText::Val(text) >= 1);
    } else if (Handlers::gameWorldFieldHasSlider(field)) {
        setSliderTo(page.SliderSpieleweltSimCV(field), fieldNumber(text));
    } else if (field == 23) {
        SetMFXSpieleweltFahrpultTypePopupMenu(text);
    }
}

void WindowMfxProgramming::SliderSpieleweltSimCV_ValueChanged(qint64 field)
{
    MfxPagePlus &page = *pagePlus;
    QSlider *slider = page.SliderSpieleweltSimCV(field);
    if (!slider)
        return;
    // Writes the slider back only when the user moved it. The tooltip always reads the field.
    if (!WeAreFillingEditField)
        setText(page.EditFieldSpieleweltSimCV(field), decimalText(slider->value()));
    slider->setToolTip(textOf(page.EditFieldSpieleweltSimCV(field)));
    // Only fields 1–3 and 13–15 have a label. Any other field leaves label null, so no label text
    // changes.
    QLabel *label = nullptr;
    switch (field) {
    case 1: label = page.StaticTextExplainFuelActualACV; break;
    case 2: label = page.StaticTextExplainFuelActualBCV; break;
    case 3: label = page.StaticTextExplainFuelActualCCV; break;
    case 13: label = page.StaticTextExplainNotlaufschwelleACV; break;
    case 14: label = page.StaticTextExplainNotlaufschwelleBCV; break;
    case 15: label = page.StaticTextExplainNotlaufschwelleCCV; break;
    default: break;
    }
    if (label)
        label->setText(Handlers::percentText(supplyWords(Handlers::supplyOf(field)), slider->value()));
}

// Reached only on a user click: a ticked box writes 1 into field 0 and an unticked one writes 0.
void WindowMfxProgramming::CheckBoxSpieleweltSimMode_Action()
{
    if (QCheckBox *mode = pagePlus->CheckBoxSpieleweltSimMode)
        setText(pagePlus->EditFieldSpieleweltSimCV(0), mode->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void WindowMfxProgramming::PopupMenuSpieleweltFahrpulttyp_Change()
{
    QComboBox *desk = pagePlus->PopupMenuSpieleweltFahrpulttyp;
    // Ignored while field 23 is setting the pop-up, or when the index is -1 or past the rows.
    if (WeAreFillingEditField || !desk || desk->currentIndex() < 0 || desk->currentIndex() >= desk->count())
        return;
    setText(pagePlus->EditFieldSpieleweltSimCV(23), decimalText(desk->currentIndex()));
}
