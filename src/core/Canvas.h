// The program's drawing surface: a widget that shows its backdrop at its top
// left under everything, and lets its owner paint on top of that.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

class Canvas : public QWidget
{
public:
    explicit Canvas(QWidget *parent = nullptr);

    const QImage &Backdrop() const { return m_backdrop; }
    void SetBackdrop(const QImage &backdrop);

    // Called on every paint after the backdrop is drawn; owners either derive
    // and override Paint or set a handler.
    void setPaintHandler(std::function<void(QPainter &)> handler);

protected:
    virtual void Paint(QPainter &painter);
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_backdrop;
    std::function<void(QPainter &)> m_paintHandler;
};
