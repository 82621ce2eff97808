// A small picture button of the bar under the mfx window's page list.
// Placeholder until the decoder programming controls are built: it keeps its
// picture name and tooltip kind and reports presses.
#pragma once

#include "core/Canvas.h"

#include <QMouseEvent>

#include <functional>

class BottomButton : public Canvas
{
public:
    using Canvas::Canvas;

    void SetIcon(const QString &picture) { m_picture = picture; }
    void SetHelpTag(qint64 kind) { m_helpTagKind = kind; }
    const QString &picture() const { return m_picture; }
    qint64 helpTagKind() const { return m_helpTagKind; }

    // The owner's press handler: (x, y) inside the button; true when handled.
    std::function<bool(int, int)> onMouseDown;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (onMouseDown)
            onMouseDown(int(event->position().x()), int(event->position().y()));
    }
    void enterEvent(QEnterEvent *) override
    {
        if (onMouseEnter)
            onMouseEnter();
    }
    void leaveEvent(QEvent *) override
    {
        if (onMouseExit)
            onMouseExit();
    }

private:
    QString m_picture;
    qint64 m_helpTagKind = 0;
};
