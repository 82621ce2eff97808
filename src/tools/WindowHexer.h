// Placeholder until the utility windows are built: the hex/decimal converter, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowHexer : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowHexer *instance();

    WindowHexer();

    void AdjustToLanguage() override;
};
