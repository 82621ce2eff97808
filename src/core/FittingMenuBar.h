// A window's menu bar that keeps every menu title in view. Where the window is
// too narrow for the titles in the bar's own font (a fixed-size window in a
// language with long titles), the bar takes a smaller font, one point at a
// time down to kMaxSteps points less, instead of moving titles into an
// overflow button. A bar wide enough keeps the usual font.
#pragma once

#include <QMenuBar>

class FittingMenuBar : public QMenuBar
{
public:
    static constexpr int kMaxSteps = 2;

    explicit FittingMenuBar(QWidget *parent = nullptr);

    // Points below the usual font size the titles are shown in now.
    int stepsDown() const { return m_steps; }

protected:
    void actionEvent(QActionEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitTitles();

    int m_steps = 0;
    bool m_fitting = false;
};
