// Page 4 of the mfx window: the function mapping: decoder-type choice, icon list and the 16- and 64-function lists.
#pragma once

#include "mfx/MfxPage.h"

class FuncMapIconBasic;
class FuncMapListBox;
class FuncMapMSD3ListBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class MfxPageMapping : public MfxPage
{
public:
    MfxPageMapping(QStackedWidget *pagePanel, const QWidget *content);

    QComboBox *PopupMenuM4FuncMapping = nullptr;
    QLabel *StaticTextMappingDecoderName = nullptr;
    FuncMapIconBasic *ListboxFuncBasic = nullptr;
    FuncMapListBox *ListboxFuncMapping16 = nullptr;
    FuncMapMSD3ListBox *ListboxFuncMapping64 = nullptr;
    QPushButton *PushButtonMappingReadAllCVs = nullptr;
    QPushButton *PushButtonMappingReadIconCVs = nullptr;
    QPushButton *PushButtonMappingWriteSelectedCVs = nullptr;
    QPushButton *PushButtonMappingClearAllMarkings = nullptr;
    // Member 2 of the window's help-button array.
    QToolButton *bevelButtonHelp = nullptr;
};
