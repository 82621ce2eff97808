// Placeholder until the help window is built: the help window, one shared instance,
// with its six pages (0 the program's task, 5 the news and version history).
#pragma once

#include "i18n/LanguageClient.h"

#include <QWidget>

class QTabWidget;

class WindowHelp : public QWidget, public LanguageClient
{
public:
    static WindowHelp *instance();

    WindowHelp();

    void AdjustToLanguage() override;

    // Makes the window visible and brings it to the front.
    static void ShowMeNow();
    // Selects the news page.
    static void ShowNews();

    QTabWidget *TabPanelHelp = nullptr;
};
