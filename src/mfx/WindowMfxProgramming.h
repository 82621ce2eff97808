// Placeholder until the mfx programming issue: the mfx programming window (its single default instance), one shared instance.
#pragma once

#include <QWidget>

class WindowMfxProgramming : public QWidget
{
public:
    // The one instance, made hidden on first use.
    static WindowMfxProgramming *instance();

    WindowMfxProgramming();
};
