// Placeholder until the preferences window issue: the preferences window, one shared instance.
#pragma once

#include <QWidget>

class WindowPreferences : public QWidget
{
public:
    // The one instance, made hidden on first use.
    static WindowPreferences *instance();

    WindowPreferences();
};
