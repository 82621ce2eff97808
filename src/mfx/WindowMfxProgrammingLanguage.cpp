// The window in the user's language: one pass over every caption, run on each
// activation and by the language switch. It changes texts only; a control the
// layout lacks is skipped and counted, so an activation never fails on it.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/CaptionFit.h"
#include "core/ListBoxExt.h"
#include "decoder/BottomButton.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/StaticTextExt.h"
#include "mfx/MfxCaptionWriter.h"
#include "mfx/MfxInlineCaptions.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePreferences.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Keeps WeAreAdjustingToLanguage set for exactly the pass, however it ends.
class AdjustingToLanguage
{
public:
    // Sets the referenced flag to true on construction; the guard holds only a reference, so the
    // flag must outlive it.
    explicit AdjustingToLanguage(bool &flag) : m_flag(flag) { m_flag = true; }
    // Clears the flag to false on destruction, whatever value it held before the guard was built.
    ~AdjustingToLanguage() { m_flag = false; }
    // Copying is deleted, so exactly one guard clears the flag.
    AdjustingToLanguage(const AdjustingToLanguage &) = delete;
    AdjustingToLanguage &operator=(const AdjustingToLanguage &) = delete;

private:
    bool &m_flag;
};

} // namespace

void WindowMfxProgramming::AdjustToLanguage(qint64 deviceConnected)
{
    // Held until the function returns, so the flag stays set through every step below, including
    // FitStatusLine and CaptionFit::fitWindow.
    AdjustingToLanguage adjusting(WeAreAdjustingToLanguage);
    // The writer is given m_languageMissingControls, which is where controls it finds absent are
    // counted.
    MfxCaptionWriter w(m_languageMissingControls);

    // Only the Japanese block captions the repeat button otherwise.
    w.caption(BevelButtonRepeatGetCV, QStringLiteral("R"));
    // Runs after the "R" caption above, so a block entry aimed at BevelButtonRepeatGetCV (a target
    // InlineCaptionControl maps) overwrites it.
    AdjustInlineCaptionsToLanguage(deviceConnected);

    // The shared part; its steps read back what the block has just written.
    AdjustButtonsSpeedTableAndMotorToLanguage();
    AdjustInfoToPlayWorldToLanguage();
    AdjustSignalToSusiToLanguage();
    AdjustListBoxHeadingsToLanguage();
    AdjustListBoxRowsToLanguage();

    // Only these three bottom buttons refresh their own help tags; an absent one is skipped by
    // w.present.
    for (BottomButton *button : {ListBottomCharSizeDec, ListBottomCharSizeInc, ListBottomShowTaskmenu}) {
        if (w.present(button))
            button->AdjustHelpTagToLanguage();
    }
    // New captions can change the status line's text and size, so the head is refitted before
    // every caption of the window is fitted.
    FitStatusLine();
    CaptionFit::fitWindow(this);
}

// Maps a caption target to the one widget it names, or nullptr. The window title and the four
// tab-page targets have no widget here; AdjustInlineCaptionsToLanguage handles them itself before
// calling this.
QWidget *WindowMfxProgramming::InlineCaptionControl(MfxInlineCaptions::Target target) const
{
    using T = MfxInlineCaptions::Target;
    switch (target) {
    case T::LabelMainAddr: return LabelMainAddr;
    case T::HinweisTextLesenSchreiben: return pagePreferences->HinweisTextLesenSchreiben;
    case T::HinweisTextSchreibErfolg: return HinweisTextSchreibErfolg;
    case T::PushButtonSpeedReadAllSpeedCVs: return pageSpeedTable->PushButtonSpeedReadAllSpeedCVs;
    case T::PushButtonSpeedWriteSelectedSpeedCVs: return pageSpeedTable->PushButtonSpeedWriteSelectedSpeedCVs;
    case T::PushButtonM4Cancel: return PushButtonM4Cancel;
    case T::PushButtonMappingReadAllCVs: return pageMapping->PushButtonMappingReadAllCVs;
    case T::PushButtonMappingReadIconCVs: return pageMapping->PushButtonMappingReadIconCVs;
    case T::PushButtonMappingWriteSelectedCVs: return pageMapping->PushButtonMappingWriteSelectedCVs;
    case T::PushButtonOutputsReadAllCVs: return pageOutputs->PushButtonOutputsReadAllCVs;
    case T::PushButtonOutputsWriteSelectedCVs: return pageOutputs->PushButtonOutputsWriteSelectedCVs;
    case T::CanvasHorizontalSliderCVSpeed: return pageSpeedTable->CanvasHorizontalSliderCVSpeed;
    case T::HinweisTextDelayBetweenTwoCVReads: return pagePreferences->HinweisTextDelayBetweenTwoCVReads;
    case T::HinweisTextTimeOutWriteCV: return pagePreferences->HinweisTextTimeOutWriteCV;
    case T::CheckBoxLabelReadMotorElements: return pageIdentify->CheckBoxLabelReadMotorElements;
    case T::CheckBoxLabelReadLegacyElements: return pageIdentify->CheckBoxLabelReadLegacyElements;
    case T::CheckBoxLabelReadMiscElements: return pageIdentify->CheckBoxLabelReadMiscElements;
    case T::CheckBoxLabelReadSoundElements: return pageIdentify->CheckBoxLabelReadSoundElements;
    case T::CheckBoxLabelReadFuncMapElements: return pageIdentify->CheckBoxLabelReadFuncMapElements;
    case T::CheckBoxLabelReadOutputConfigElements: return pageIdentify->CheckBoxLabelReadOutputConfigElements;
    case T::CheckBoxLabelReadSpieleweltSim: return pageIdentify->CheckBoxLabelReadSpieleweltSim;
    case T::CheckBoxLabelReadTelemetrieInfos: return pageIdentify->CheckBoxLabelReadTelemetrieInfos;
    case T::CheckBoxLabelReadSemaphoreKonfig: return pageIdentify->CheckBoxLabelReadSemaphoreKonfig;
    case T::CheckBoxLabelReadBasicM4LocoValues: return pageIdentify->CheckBoxLabelReadBasicM4LocoValues;
    case T::CheckBoxLabelClearValuesOnNewSearch: return pageIdentify->CheckBoxLabelClearValuesOnNewSearch;
    case T::GroupBoxM4RootExpertMode: return pageIdentify->GroupBoxM4RootExpertMode;
    case T::BevelButtonRepeatGetCV: return BevelButtonRepeatGetCV;
    // Listed without a default, so a new target that is not named in this switch draws a compiler
    // switch warning.
    case T::WindowTitle:
    case T::PageIdentify:
    case T::PageMotor:
    case T::PageSound:
    case T::PageMisc:
        break;
    }
    // Also reached for a value outside the listed targets.
    return nullptr;
}

// A second writer on the same list, so controls missing in this pass are counted together with
// those of AdjustToLanguage.
void WindowMfxProgramming::AdjustInlineCaptionsToLanguage(qint64 deviceConnected)
{
    using T = MfxInlineCaptions::Target;
    MfxCaptionWriter w(m_languageMissingControls);
    // The caption set depends on the app language, the connected device and the analog text.
    const auto captions = MfxInlineCaptions::block(app().gLanguage, deviceConnected, LanguageTextAnalog());
    for (const MfxInlineCaptions::Caption &c : captions) {
        // -1 marks a caption that is not a tab caption.
        qint64 page = -1;
        switch (c.target) {
        case T::WindowTitle:
            // The title needs no control, so the loop moves straight to the next caption.
            setWindowTitle(c.text);
            continue;
        // Tab page numbers passed to SetTabPanelCaption: for example, a PageSound caption renames
        // tab 9.
        case T::PageIdentify: page = 0; break;
        case T::PageMotor: page = 2; break;
        case T::PageSound: page = 9; break;
        case T::PageMisc: page = 10; break;
        default: break;
        }
        if (page >= 0) {
            // Tab captions live in the page list, so without ListBoxMainLeft they are skipped and
            // counted like any missing control.
            if (w.present(ListBoxMainLeft))
                SetTabPanelCaption(page, c.text);
            continue;
        }
        // May be nullptr; the writer then skips and counts it rather than failing.
        QWidget *control = InlineCaptionControl(c.target);
        // HelpTag entries set the control's help text; every other property sets its visible
        // caption.
        if (c.property == MfxInlineCaptions::Property::HelpTag)
            w.helpTag(control, c.text);
        else
            w.caption(control, c.text);
    }
}
