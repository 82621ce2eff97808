// A curve of one column of a list on the mfx window (the speed table, the servo
// lists): each row is a point, left to right at equal distances, its value
// 0..255 the height. Dragging a point sets the value of the list's selected
// row; Ctrl + drag (the Command key elsewhere) drags the curve out as a
// picture. The curve keeps no values of its own: every drawing reads the list.
#pragma once

#include "core/Canvas.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

class ListBoxExt;
class QMouseEvent;
class QPaintEvent;

class CVCanvas : public Canvas
{
public:
    explicit CVCanvas(QWidget *parent = nullptr);

    // Binds the curve to column of list, points 2 × radius square. The column
    // reads -1 when the list is missing or has no such column. The grid goes
    // off; nothing is redrawn.
    void InitCVCanvas(ListBoxExt *list, qint64 column, qint64 radius);
    // A radius of 0 or less stands for 6.
    void SetAsterixSize(qint64 radius);
    qint64 GetAsterixSize() const { return myAsterixRadius; }
    void SetGrid(bool on);

    // The x of a row's point; 0 while no list is bound.
    qint64 GetXAsterix(qint64 row) const;
    // The y of a value: 0 on the line just below the bottom, 255 near the top.
    qint64 GetYAsterix(qint64 value) const;
    // The value at a height (clamped to 0..255) into the selected row's cell,
    // which turns italic; the decoder is not written.
    void SetListIndexToValue(qint64 y);
    // Background, edges, grid with its labels, and the curve.
    void DrawMyContents(QPainter &g) const;

    ListBoxExt *boundList() const { return myAssociatedListbox; }
    qint64 valueColumn() const { return myAssociatedListColumn; }
    qint64 pointRadius() const { return myAsterixRadius; }
    qint64 pointDiameter() const { return myAsterixDiameter; }
    bool grid() const { return HasGrid; }

protected:
    // A press answers whether the drag and release that follow belong to the
    // curve: with the Command key held (a picture drag), or on a point's
    // column, which selects its row. A contextual click is left to the window.
    virtual bool MouseDown(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseUp(int x, int y);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void followList(ListBoxExt *list);
    void startPictureDrag(int x, int y);

    QPointer<ListBoxExt> myAssociatedListbox;
    qint64 myAssociatedListColumn = 0;
    qint64 myAsterixDiameter = 0;
    qint64 myAsterixRadius = 0;
    bool HasGrid = false;

    QList<QMetaObject::Connection> m_listConnections;
    bool m_commandKeyHeld = false; // of the mouse event being handled
    bool m_takesDrag = false;      // the last press answered true
    bool m_pictureDragged = false; // the gesture under way dragged the picture out
};
