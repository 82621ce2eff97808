// Placeholder until the utility windows issue: the stopwatch, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowStopWatch : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowStopWatch *instance();

    WindowStopWatch();

    void AdjustToLanguage() override;
};
