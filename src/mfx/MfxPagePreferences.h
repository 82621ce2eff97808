// Page 17 of the mfx window: the read delay and write time-out of every mfx
// window. The two pop-ups show and set the App's settings; one row per tick.
#pragma once

#include "mfx/MfxPage.h"

class QComboBox;
class QLabel;

class MfxPagePreferences : public MfxPage
{
public:
    MfxPagePreferences(QStackedWidget *pagePanel, const QWidget *content);

    QLabel *HinweisTextLesenSchreiben = nullptr;
    QComboBox *PopupMenuDelayBetweenTwoCVReads = nullptr;
    QLabel *HinweisTextDelayBetweenTwoCVReads = nullptr;
    QComboBox *PopupMenuTimeOutWriteCV = nullptr;
    QLabel *HinweisTextTimeOutWriteCV = nullptr;

    // Shows the App's two settings in the pop-ups; a setting no row stands for
    // shows no row and stays as it is.
    void ShowDelaySettings();

private:
    void PopupMenuDelayBetweenTwoCVReads_Change(int row);
    void PopupMenuTimeOutWriteCV_Change(int row);
};
