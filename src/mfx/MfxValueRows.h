// The design places shared by the scrolling pages of the mfx window whose
// groups are rows of value controls (motor, timer, legacy, sound, misc): the
// page canvas with its scroll bar, and the columns of a row. Everything is in
// window coordinates; the layout pass that follows the window's size starts
// from these places.
#pragma once

#include "core/Canvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxPage.h"

#include <QGroupBox>
#include <QSlider>

namespace MfxValueRows {

constexpr int CanvasLeft = 190;
constexpr int CanvasTop = 10;
constexpr int CanvasWidth = 660;
constexpr int ScrollBarLeft = 852;
constexpr int ScrollBarWidth = 16;

// Group boxes stand 2 pixels inside the canvas and end 2 pixels before its
// right edge.
constexpr int BoxLeft = CanvasLeft + 2;
constexpr int BoxWidth = CanvasWidth - 4;
// Where the first row of controls starts below a group box's top edge.
constexpr int BoxTitle = 16;

constexpr int SliderLeft = 200;
constexpr int SliderWidth = 270;
constexpr int FieldLeft = 510;
constexpr int FieldWidth = 60;
constexpr int ReadLeft = 590;
constexpr int WriteLeft = 720;
constexpr int ButtonWidth = 120;
constexpr int ControlHeight = 22;
constexpr int ExplainWidth = 100;
// An explanation label stands centred under its slider.
constexpr int ExplainLeft = SliderLeft + (SliderWidth - ExplainWidth) / 2;

struct PageCanvas
{
    Canvas *canvas = nullptr;
    ScrollBarExtVertically *scrollBar = nullptr;
};

// The page's background canvas, height pixels high, and its scroll bar at its
// right, which starts at 0 of 0 to 100 and takes no keyboard focus.
inline PageCanvas placePageCanvas(MfxPage *page, const QString &canvasName, const QString &scrollBarName,
                                  int canvasLeft, int height)
{
    PageCanvas placed;
    placed.canvas = placeInWindow<Canvas>(page, page->content(), canvasName, canvasLeft, CanvasTop,
                                          ScrollBarLeft - 2 - canvasLeft, height);
    placed.scrollBar = placeInWindow<ScrollBarExtVertically>(page, page->content(), scrollBarName, ScrollBarLeft,
                                                             CanvasTop, ScrollBarWidth, height);
    placed.scrollBar->setOrientation(Qt::Vertical);
    placed.scrollBar->setRange(0, 100);
    placed.scrollBar->setSingleStep(1);
    placed.scrollBar->setPageStep(20);
    placed.scrollBar->setValue(0);
    placed.scrollBar->setTracking(true);
    placed.scrollBar->setFocusPolicy(Qt::NoFocus);
    return placed;
}

// A group box of the page, disabled until the structure scan finds its group.
template <int N>
QGroupBox *placeGroupBox(MfxPage *page, ControlArray<QGroupBox, N> &boxes, qint64 index, QWidget *canvas,
                         const QString &name, int top, int height, const QString &caption, int left = BoxLeft,
                         int width = BoxWidth)
{
    auto *box = placeInWindow<QGroupBox, N>(boxes, index, canvas, page->content(), name, left, top, width, height);
    box->setTitle(caption);
    box->setEnabled(false);
    return box;
}

// The read and write button of one row, bound to CV 0 until a group binds them.
template <int N>
void placeReadWritePair(MfxPage *page, ControlArray<CVReadPushButton, N> &reads,
                        ControlArray<CVWritePushButton, N> &writes, qint64 index, QWidget *parent,
                        const QString &readName, const QString &writeName, int top, int readLeft = ReadLeft,
                        int writeLeft = WriteLeft)
{
    auto *read = placeInWindow<CVReadPushButton, N>(reads, index, parent, page->content(), readName, readLeft, top,
                                                    ButtonWidth, ControlHeight);
    read->setText(QStringLiteral("Read CV"));
    read->SetToM4CV(0, 0, 0);
    auto *write = placeInWindow<CVWritePushButton, N>(writes, index, parent, page->content(), writeName, writeLeft,
                                                      top, ButtonWidth, ControlHeight);
    write->setText(QStringLiteral("Write CV"));
    write->SetToM4CV(0, 0, 0);
}

// A horizontal slider over the byte range, or a wider one.
inline void setSliderRange(QSlider *slider, int maximum = 255)
{
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
}

} // namespace MfxValueRows
