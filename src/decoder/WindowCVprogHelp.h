// Placeholder until the decoder programming issue: the CV-programming help window, one shared instance.
#pragma once

#include <QWidget>

class WindowCVprogHelp : public QWidget
{
public:
    // The one instance, made hidden on first use.
    static WindowCVprogHelp *instance();

    WindowCVprogHelp();
};
