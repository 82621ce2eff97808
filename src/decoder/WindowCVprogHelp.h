// The help on mfx CV programming: two tabs of fixed text, one on what the
// programming needs (central unit, programming track, reading the decoder's
// profile first), one on the mouse gestures of the speed-curve graphic. The
// texts exist in English, French, German, Italian and Dutch; other languages
// read the English ones. One instance at a time, opened from the Help menu;
// closing it ends it, so the next opening starts on the first tab.
#pragma once

#include "tools/CalculatorWindow.h"

#include <array>

class QLabel;
class QTabWidget;

class WindowCVprogHelp : public CalculatorWindow
{
public:
    // The one instance, made hidden on first use and anew after a close.
    static WindowCVprogHelp *instance();
    static WindowCVprogHelp *existing();

    WindowCVprogHelp();

    // Title, tab captions and every label for app().gLanguage.
    void AdjustToLanguage() override;

    QTabWidget *TabPanelHelps = nullptr;
    std::array<QLabel *, 4> StaticTextM4CV{};
    std::array<QLabel *, 10> StaticTextSpeedTable{};

protected:
    void forgetInstance() override;
    void showEvent(QShowEvent *event) override;

private:
    void placeLabels();
};
