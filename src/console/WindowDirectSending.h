// Placeholder until the direct command console issue: the command console, one shared instance.
#pragma once

#include <QWidget>

class WindowDirectSending : public QWidget
{
public:
    // The one instance, made hidden on first use.
    static WindowDirectSending *instance();

    WindowDirectSending();
};
