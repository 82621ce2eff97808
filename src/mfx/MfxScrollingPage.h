// A page of the mfx window whose group boxes lie on a background canvas taller
// than the window, scrolled by the page scroll bar at its right. It places the
// parts such pages share at their design places (MfxPageGeometry.h): the
// canvas, the scroll bar, the group boxes and the value rows with their read
// and write buttons.
#pragma once

#include "mfx/MfxPage.h"
#include "mfx/MfxPageGeometry.h"

#include "core/Canvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

class MfxScrollingPage : public MfxPage
{
public:
    using MfxPage::MfxPage;

    // The placing is public only so that a class holding several pages (the
    // legacy pages) can build each; nothing after construction calls it.

    // The page canvas, from canvasLeft to just before the scroll bar, and the
    // scroll bar, both as high as the page's content.
    Canvas *placeCanvas(const QString &name, int contentHeight, int canvasLeft = MfxDesign::CanvasLeft)
    {
        using namespace MfxDesign;
        return place<Canvas>(this, name, canvasLeft, CanvasTop, ScrollBarLeft - 2 - canvasLeft, contentHeight);
    }
    ScrollBarExtVertically *placeScrollBar(const QString &name, int contentHeight)
    {
        using namespace MfxDesign;
        auto *bar = place<ScrollBarExtVertically>(this, name, ScrollBarLeft, CanvasTop, ScrollBarWidth, contentHeight);
        setUpPageScrollBar(bar);
        return bar;
    }

    // A group box starts disabled until the decoder turns out to have its
    // group. A page that stacks its rows gives the height by finishGroup once
    // they are placed.
    template <int N>
    QGroupBox *placeGroup(ControlArray<QGroupBox, N> &boxes, qint64 index, QWidget *canvas, const QString &name,
                          int top, const QString &caption = QString(), int height = 0,
                          int left = MfxDesign::GroupLeft, int width = MfxDesign::GroupWidth)
    {
        QGroupBox *box = place(boxes, index, canvas, name, left, top, width, height);
        box->setTitle(caption);
        box->setEnabled(false);
        return box;
    }
    static void finishGroup(QGroupBox *box, int height) { box->resize(box->width(), height); }

    template <int N>
    QLineEdit *placeValueField(ControlArray<QLineEdit, N> &fields, qint64 index, QWidget *box, const QString &name,
                               int top, const MfxDesign::RowColumns &columns = MfxDesign::LayoutRows::Columns)
    {
        return place(fields, index, box, name, columns.valueLeft, top, MfxDesign::ValueWidth, columns.height);
    }

    // The read and write buttons of a row, in the given columns; in the
    // layout they point at CV 0.
    template <int N>
    void placeReadWrite(ControlArray<CVReadPushButton, N> &reads, ControlArray<CVWritePushButton, N> &writes,
                        qint64 index, QWidget *box, const QString &readName, const QString &writeName, int top,
                        const MfxDesign::RowColumns &columns = MfxDesign::LayoutRows::Columns,
                        const QString &readCaption = QStringLiteral("Read CV"),
                        const QString &writeCaption = QStringLiteral("Write CV"))
    {
        using MfxDesign::ButtonWidth;
        CVReadPushButton *read = place(reads, index, box, readName, columns.readLeft, top, ButtonWidth, columns.height);
        CVWritePushButton *write =
            place(writes, index, box, writeName, columns.writeLeft, top, ButtonWidth, columns.height);
        read->setText(readCaption);
        write->setText(writeCaption);
        read->SetToM4CV(0, 0, 0);
        write->SetToM4CV(0, 0, 0);
    }

    // A horizontal slider over the byte range, or a wider one, live and in
    // pages of 20.
    static void setUpSlider(QSlider *slider, int maximum = 255)
    {
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, maximum);
        slider->setSingleStep(1);
        slider->setPageStep(20);
        slider->setTracking(true);
    }

};
