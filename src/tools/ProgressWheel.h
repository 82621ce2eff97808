// A small turning wheel that shows work in progress whose length is unknown.
// It turns while it is visible, whenever the event loop gets to run.
#pragma once

#include <QTimer>
#include <QWidget>

class ProgressWheel : public QWidget
{
public:
    explicit ProgressWheel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr int kSpokes = 8;

    QTimer m_turn;
    int m_step = 0;
};
