// Small pieces the page handlers of the mfx window share: an event filter that
// hands a page's mouse events to the window, reading list tags and check
// boxes, and the numbers of the function-mapping block.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ListBox;
class QAbstractButton;
class QCheckBox;
class QEvent;
class QMouseEvent;
class QWidget;

// Hands the events of the controls it watches to a handler, which answers
// whether it took them. The filter belongs to the window: while the window is
// being destroyed its controls still get events, and the handlers are gone by
// then, so the filter lets everything pass.
class MfxEventFilter : public QObject
{
public:
    using Handler = std::function<bool(QObject *watched, QEvent *event)>;

    MfxEventFilter(QObject *window, Handler handler);

    void watch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

// Whether the window is still whole. A list still raises events while its
// window is being destroyed (an open cell editor hands over its text, the
// focus moves), when the window's handlers and their data are gone.
bool mfxWindowAlive(QObject *window);

// The x of a mouse event, in the watched control's coordinates.
int mouseEventX(const QEvent *event);
// The event as a left-button press, or null. The second click of a double
// click comes as a double-click event, which counts only when asked for.
const QMouseEvent *leftButtonPress(const QEvent *event, bool doubleClicks = false);

// The function-mapping block of the decoder's configuration, and the version
// of it that maps 64 functions.
inline constexpr qint64 kMappingBlock = 4;
inline constexpr qint64 kVersion64 = 2;
// The rows of the decoder-type pop-up from this one on name decoder types.
inline constexpr int kFirstDecoderTypeRow = 2;
// The speed-table controls' pair in the motor family's numbering.
inline constexpr qint64 kSpeedTablePair = 999;

// The number a list cell's tag holds, or `absent` for a cell without one.
qint64 cellTagOr(const ListBox *list, qint64 row, qint64 column, qint64 absent);

// Whether a check box that may be missing is ticked.
bool ticked(const QCheckBox *box);
// Ticks or clears a button that may be missing.
void setTicked(QAbstractButton *button, bool ticked);
