// Placeholder until the mfx programming issue: the mfx programming window (its single default instance), one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowMfxProgramming : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowMfxProgramming *instance();

    WindowMfxProgramming();

    // Sets the window's texts for app().gLanguage; the title names the kind of
    // device given by its connected-device code.
    void AdjustToLanguage(qint64 deviceConnected);
    void AdjustToLanguage() override { AdjustToLanguage(thisDeviceConnected); }
    // The connected-device code the window works with.
    qint64 thisDeviceConnected = 0;
};
