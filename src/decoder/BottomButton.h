// A small picture button of the bars under the program's lists: from one
// picture it derives a hover look (greys turned blue) and a pressed look (shifted
// by one pixel under a grey edge), swaps them as the pointer moves, and shows a
// tooltip chosen by a type number in the current language.
#pragma once

#include "core/Canvas.h"

#include <QColor>
#include <QImage>

#include <functional>

class QEnterEvent;
class QEvent;
class QMouseEvent;

class BottomButton : public Canvas
{
public:
    using Canvas::Canvas;

    QImage IconDefault;
    QImage IconPressed;
    QImage IconOver;
    // Which tooltip the button shows; -1 for none.
    qint64 HelpTagType = -1;

    // Builds the three looks from the design-time backdrop, when there is one,
    // and forgets the tooltip type; the owner calls it once the button stands
    // at its size with its picture as backdrop.
    void Event_Open();
    void Event_MouseEnter();
    void Event_MouseExit();
    void Event_MouseUp(int x, int y);
    // Shows the pressed look; the owner's answer tells whether the button takes
    // the rest of the click (false without an owner handler).
    bool Event_MouseDown(int x, int y);

    // The rest, hover and pressed looks from the picture, centred on the button
    // (cropped when larger); a null picture leaves all three null. The backdrop
    // is not changed.
    void SetIcon(const QImage &picture);
    // The colour rules of the button looks: 5 the hover blue, 0 (and every type
    // without a rule of its own) the pressed darkening; the flag matters for
    // type 6 only. Channels are kept to 0..255.
    static QColor HighlightPixel(const QColor &colour, qint64 type, bool flag);

    void SetHelpTag(qint64 type);
    // Types without a tooltip of their own leave the present one.
    void AdjustHelpTagToLanguage();

    // The owner's reactions, run after the button's own step.
    std::function<void()> onOpen;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    std::function<void(int, int)> onMouseUp;
    // (x, y) inside the button; true when the owner takes the click.
    std::function<bool(int, int)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The press was taken by the owner, so its release belongs to the button.
    bool m_clickTaken = false;
};
