// Placeholder until the utility windows are built: the DCC long-address calculator, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowCVlongCalc : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowCVlongCalc *instance();

    WindowCVlongCalc();

    void AdjustToLanguage() override;
};
