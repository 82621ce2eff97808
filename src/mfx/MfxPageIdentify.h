// Page 0 of the mfx window: the structure scan: root description, root elements,
// group offsets, block directories, what to read, expert mode.
#pragma once

#include "mfx/MfxPage.h"

class Canvas;
class ListBoxExt;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ScrollBarExtVertically;
class StaticTextExt;

// Exposes the structure-scan page's controls as public members; the constructor fills every
// pointer.
class MfxPageIdentify : public MfxPage
{
public:
    MfxPageIdentify(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasIdentifyRoots = nullptr;
    ScrollBarExtVertically *ScrollBarIdentifyRoots = nullptr;

    // What a scan reads.
    QGroupBox *GroupBoxM4RootWhatToRead = nullptr;
    // Placed in the root-description box; index 0 starts checked.
    ControlArray<QRadioButton, 2> RadioButtonM4RootReadLocoOrSignal;
    // Picture holders beside the two radio buttons, same index.
    ControlArray<Canvas, 2> CanvasM4RootReadLocoOrSignal;
    // These eleven check boxes and the labels below are set by the constructor's table loop, not
    // one by one; a new row must be added to that table too.
    QCheckBox *CheckBoxReadBasicM4LocoValues = nullptr;
    QCheckBox *CheckBoxReadMotorElements = nullptr;
    QCheckBox *CheckBoxReadFuncMapElements = nullptr;
    QCheckBox *CheckBoxReadOutputConfigElements = nullptr;
    QCheckBox *CheckBoxReadLegacyElements = nullptr;
    QCheckBox *CheckBoxReadSoundElements = nullptr;
    QCheckBox *CheckBoxReadMiscElements = nullptr;
    QCheckBox *CheckBoxReadSpieleweltSim = nullptr;
    QCheckBox *CheckBoxReadSemaphoreKonfig = nullptr;
    QCheckBox *CheckBoxReadTelemetrieInfos = nullptr;
    QCheckBox *CheckBoxClearValuesOnNewSearch = nullptr;
    // Each label carries the caption its check box lacks.
    StaticTextExt *CheckBoxLabelReadBasicM4LocoValues = nullptr;
    StaticTextExt *CheckBoxLabelReadMotorElements = nullptr;
    StaticTextExt *CheckBoxLabelReadFuncMapElements = nullptr;
    StaticTextExt *CheckBoxLabelReadOutputConfigElements = nullptr;
    StaticTextExt *CheckBoxLabelReadLegacyElements = nullptr;
    StaticTextExt *CheckBoxLabelReadSoundElements = nullptr;
    StaticTextExt *CheckBoxLabelReadMiscElements = nullptr;
    StaticTextExt *CheckBoxLabelReadSpieleweltSim = nullptr;
    StaticTextExt *CheckBoxLabelReadSemaphoreKonfig = nullptr;
    StaticTextExt *CheckBoxLabelReadTelemetrieInfos = nullptr;
    StaticTextExt *CheckBoxLabelClearValuesOnNewSearch = nullptr;
    QPushButton *PushButtonM4ShortWayMotor = nullptr;
    // Made but kept hidden.
    QPushButton *PushButtonM4ShortWayspieleweltSim = nullptr;

    // Expert mode: the structure as the decoder describes it.
    QGroupBox *GroupBoxM4RootExpertMode = nullptr;
    // Starts on its fifth item, "no changes".
    QComboBox *PopupMenuPrefixByte = nullptr;
    QLabel *StaticTextPrefixByte = nullptr;
    QGroupBox *GroupBoxM4RootBlockbeschreibung = nullptr;
    ListBoxExt *ListboxM4RootBlockbeschreibung = nullptr;
    QPushButton *PushButtonM4RootBlockbeschreibung = nullptr;
    QGroupBox *GroupBoxM4RootElements = nullptr;
    ListBoxExt *ListboxM4RootElements = nullptr;
    QGroupBox *GroupBoxM4RootGroupOffsets = nullptr;
    ListBoxExt *ListboxM4RootGroupOffsets = nullptr;
    // Index k matches entry k of the directory caption table.
    ControlArray<QGroupBox, 14> GroupBoxM4Directory;
    // Each list sits inside the directory box of the same index.
    ControlArray<ListBoxExt, 14> ListboxM4Directory;
};
