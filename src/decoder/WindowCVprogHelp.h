// Placeholder until the decoder programming window is built: the CV-programming help window, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowCVprogHelp : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowCVprogHelp *instance();

    WindowCVprogHelp();

    void AdjustToLanguage() override;
};
