// Placeholder until the utility windows issue: the hex/decimal converter, one shared instance.
#pragma once

#include <QWidget>

class WindowHexer : public QWidget
{
public:
    // The one instance, made hidden on first use.
    static WindowHexer *instance();

    WindowHexer();
};
