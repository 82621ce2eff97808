// Placeholder until the utility windows issue: the DCC long-address calculator, one shared instance.
#pragma once

#include <QWidget>

class WindowCVlongCalc : public QWidget
{
public:
    // The one instance, made hidden on first use.
    static WindowCVlongCalc *instance();

    WindowCVlongCalc();
};
