// Placeholder until the utility windows are built: the CAN-hash calculator, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowCalcCS2Hash : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowCalcCS2Hash *instance();

    WindowCalcCS2Hash();

    void AdjustToLanguage() override;
};
