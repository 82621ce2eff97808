// Placeholder until the preferences window issue: the preferences window, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowPreferences : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowPreferences *instance();

    WindowPreferences();

    // Sets the window's texts for app().gLanguage.
    void AdjustControlsToLanguage();
    void AdjustToLanguage() override { AdjustControlsToLanguage(); }
};
