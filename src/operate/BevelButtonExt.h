// The cab window's function and refuel button: a checkable tool button that
// carries a memory-route call, a duration and an icon number, and that can
// claim a mouse press for itself, so a momentary button acts on press and
// release and never toggles through a click.
#pragma once

#include <QToolButton>

class QPainter;

#include <functional>

class BevelButtonExt : public QToolButton
{
public:
    explicit BevelButtonExt(QWidget *parent = nullptr);

    // Above 0: the memory route that switching the button on activates.
    qint64 MemoryRouteCall = -1;
    // Above 0: seconds after which a function switched on goes off again.
    qint64 Dauer = -1;
    // The function-icon number shown; only 1 to 296 have a picture.
    qint64 FuncIconID = -1;
    // The picture is a lamp: it lights a strip along the bottom of the face and
    // the caption stands above it, clear of the lamp (Go and Stop).
    bool LampBelowCaption = false;

    // 0: momentary (push), 1: latching (toggle).
    qint64 ButtonType() const { return m_type; }
    void SetButtonType(qint64 type) { m_type = type; }

    // Asked on a left press; true claims the press: the release then goes to
    // MouseUp and the button neither moves nor raises its click.
    std::function<bool()> MouseDown;
    std::function<bool()> MouseUp;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // A caption together with a picture is written over the picture, centred,
    // unless the picture is a lamp.
    void paintEvent(QPaintEvent *event) override;

private:
    void paintLampAndCaption(QPainter &painter);

    qint64 m_type = 1;
    bool m_claimed = false;
};
