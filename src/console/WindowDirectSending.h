// Placeholder until the direct command console is built: the command console, one shared instance.
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class WindowDirectSending : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowDirectSending *instance();

    WindowDirectSending();

    void AdjustToLanguage() override;

    // The console's long help text in the current language, for the help
    // window's sending page. Placeholder until the console is built: empty.
    QString GetLongHelpTextCS2();
};
