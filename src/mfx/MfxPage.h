// One page of the mfx window: a panel of the page panel PagePanelCV, holding
// its controls. Pages are made in page order, each adding itself as the next
// panel; their controls are placed at the design places the window's layout
// gives in window coordinates.
#pragma once

#include "mfx/MfxControls.h"

#include <QStackedWidget>
#include <QWidget>

class MfxPage : public QWidget
{
public:
    // Adds the page as the next panel of pagePanel; content is the window's
    // content area, the origin of window coordinates.
    MfxPage(QStackedWidget *pagePanel, const QWidget *content)
        : QWidget(pagePanel)
        , m_content(content)
    {
        m_index = pagePanel->addWidget(this);
    }

    int pageIndex() const { return m_index; }
    const QWidget *content() const { return m_content; }

protected:
    template <typename W>
    W *place(QWidget *parent, const QString &name, int left, int top, int width, int height)
    {
        return placeInWindow<W>(parent, m_content, name, left, top, width, height);
    }
    template <typename W, int N>
    W *place(ControlArray<W, N> &array, qint64 index, QWidget *parent, const QString &name, int left, int top,
             int width, int height)
    {
        return placeInWindow<W, N>(array, index, parent, m_content, name, left, top, width, height);
    }

private:
    const QWidget *m_content;
    int m_index = -1;
};
