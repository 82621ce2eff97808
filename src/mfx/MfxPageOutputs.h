// Page 6 of the mfx window: the output configuration list.
#pragma once

#include "mfx/MfxPage.h"

class ListBoxExt;
class QPushButton;

class MfxPageOutputs : public MfxPage
{
public:
    MfxPageOutputs(QStackedWidget *pagePanel, const QWidget *content);

    ListBoxExt *ListboxOutputs = nullptr;
    QPushButton *PushButtonOutputsReadAllCVs = nullptr;
    QPushButton *PushButtonOutputsWriteSelectedCVs = nullptr;
};
