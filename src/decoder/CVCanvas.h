// A curve of a list's values on the mfx window (the speed table, the servo
// lists), bound to its list and value column.
// Placeholder until the decoder programming controls are built: it keeps its
// binding and settings and draws nothing.
#pragma once

#include "core/Canvas.h"

#include <QPointer>

class ListBoxExt;

class CVCanvas : public Canvas
{
public:
    using Canvas::Canvas;

    // Binds the curve to column of list, its points drawn with radius.
    void InitCVCanvas(ListBoxExt *list, qint64 column, qint64 radius)
    {
        m_list = list;
        m_column = column;
        m_radius = radius;
    }
    void SetGrid(bool on) { m_grid = on; }
    void SetAsterixSize(qint64 radius) { m_radius = radius > 0 ? radius : 6; }

    ListBoxExt *boundList() const { return m_list; }
    qint64 valueColumn() const { return m_column; }
    qint64 pointRadius() const { return m_radius; }
    bool grid() const { return m_grid; }

private:
    QPointer<ListBoxExt> m_list;
    qint64 m_column = 1;
    qint64 m_radius = 6;
    bool m_grid = false;
};
