// The captions each language writes out in full when the mfx window is
// re-captioned: the title, the device-dependent labels, the identification
// page's labels and a few buttons' captions and help tags. One table, a row per
// caption and a column per language, free of widgets; the window puts the
// resolved rows onto its controls.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace MfxInlineCaptions {

// The control (or page name) a row writes.
enum class Target {
    WindowTitle,
    LabelMainAddr,
    HinweisTextLesenSchreiben,
    HinweisTextSchreibErfolg,
    PushButtonSpeedReadAllSpeedCVs,
    PushButtonSpeedWriteSelectedSpeedCVs,
    PushButtonM4Cancel,
    PushButtonMappingReadAllCVs,
    PushButtonMappingReadIconCVs,
    PushButtonMappingWriteSelectedCVs,
    PushButtonOutputsReadAllCVs,
    PushButtonOutputsWriteSelectedCVs,
    PageIdentify, // page 0
    PageMotor,    // page 2
    PageSound,    // page 9
    PageMisc,     // page 10
    CanvasHorizontalSliderCVSpeed,
    HinweisTextDelayBetweenTwoCVReads,
    HinweisTextTimeOutWriteCV,
    CheckBoxLabelReadMotorElements,
    CheckBoxLabelReadLegacyElements,
    CheckBoxLabelReadMiscElements,
    CheckBoxLabelReadSoundElements,
    CheckBoxLabelReadFuncMapElements,
    CheckBoxLabelReadOutputConfigElements,
    CheckBoxLabelReadSpieleweltSim,
    CheckBoxLabelReadTelemetrieInfos,
    CheckBoxLabelReadSemaphoreKonfig,
    CheckBoxLabelReadBasicM4LocoValues,
    CheckBoxLabelClearValuesOnNewSearch,
    GroupBoxM4RootExpertMode,
    BevelButtonRepeatGetCV,
};

// Caption covers a label's text, a button's or check box's caption, a group's
// title, the window title and a page name.
enum class Property { Caption, HelpTag };

struct Caption
{
    Target target;
    Property property;
    QString text; // two-line texts hold CR as their break
};

// What the window title and the track hint say of the interface.
struct Device
{
    QString name; // "CS2", "CS3", "CC-Schnitte-2", or "CS" for any other code
    bool network = false;
    bool serial = false;
};

Device deviceOf(qint64 device);

// The captions of the block that language runs for device, in the table's
// order. Languages without a block of their own get the English one. analog is
// the language's word for analogue operation, which the legacy label embeds.
QList<Caption> block(qint64 language, qint64 device, const QString &analog);

} // namespace MfxInlineCaptions
