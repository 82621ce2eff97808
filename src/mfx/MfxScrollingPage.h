// A page of the mfx window whose group boxes lie on a background canvas taller
// than the window, scrolled by the page scroll bar at its right. It places the
// parts such pages share at their design places: the canvas, the scroll bar,
// the group boxes and the value rows with their read and write buttons.
#pragma once

#include "mfx/MfxPage.h"
#include "mfx/MfxPageGeometry.h"

#include "core/Canvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QGroupBox>
#include <QLineEdit>

class MfxScrollingPage : public MfxPage
{
protected:
    using MfxPage::MfxPage;

    // The page canvas and its scroll bar, both as high as the page's content.
    Canvas *placeCanvas(const QString &name, int contentHeight)
    {
        using namespace MfxDesign;
        return place<Canvas>(this, name, CanvasLeft, CanvasTop, CanvasWidth, contentHeight);
    }
    ScrollBarExtVertically *placeScrollBar(const QString &name, int contentHeight)
    {
        using namespace MfxDesign;
        auto *bar = place<ScrollBarExtVertically>(this, name, ScrollBarLeft, CanvasTop, ScrollBarWidth, contentHeight);
        setUpPageScrollBar(bar);
        return bar;
    }

    // A group box starts disabled until the decoder turns out to have its
    // group; its height is set by finishGroup once its rows are placed.
    template <int N>
    QGroupBox *placeGroup(ControlArray<QGroupBox, N> &boxes, int index, Canvas *canvas, const QString &name, int top,
                          const QString &caption = QString())
    {
        using namespace MfxDesign;
        QGroupBox *box = place(boxes, index, canvas, name, GroupLeft, top, GroupWidth, 0);
        box->setTitle(caption);
        box->setEnabled(false);
        return box;
    }
    static void finishGroup(QGroupBox *box, int height) { box->resize(box->width(), height); }

    template <int N>
    QLineEdit *placeValueField(ControlArray<QLineEdit, N> &fields, int index, QWidget *box, const QString &name, int top)
    {
        using namespace MfxDesign;
        return place(fields, index, box, name, ValueLeft, top, ValueWidth, ControlHeight);
    }

    // The read and write buttons of a row, in the row's columns unless the
    // page gives other Lefts; in the layout they point at CV 0.
    template <int N>
    void placeReadWrite(ControlArray<CVReadPushButton, N> &reads, ControlArray<CVWritePushButton, N> &writes,
                        int index, QWidget *box, const QString &readName, const QString &writeName, int top,
                        int readLeft = MfxDesign::ReadLeft, int writeLeft = MfxDesign::WriteLeft,
                        const QString &readCaption = QStringLiteral("Read CV"),
                        const QString &writeCaption = QStringLiteral("Write CV"))
    {
        using namespace MfxDesign;
        CVReadPushButton *read = place(reads, index, box, readName, readLeft, top, ButtonWidth, ControlHeight);
        CVWritePushButton *write = place(writes, index, box, writeName, writeLeft, top, ButtonWidth, ControlHeight);
        read->setText(readCaption);
        write->setText(writeCaption);
        read->SetToM4CV(0, 0, 0);
        write->SetToM4CV(0, 0, 0);
    }
};
