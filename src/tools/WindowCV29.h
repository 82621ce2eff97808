// Placeholder until the utility windows are built: the CV29 calculator, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowCV29 : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowCV29 *instance();

    WindowCV29();

    void AdjustToLanguage() override;
};
