// Design geometry of the mfx window's scrolling pages, in window coordinates
// at the design width of 868: the page canvas and its scroll bar, group boxes
// stacked down the canvas and the rows inside them.
//
// Rows come in two column sets. The value pages of the decoder's motor,
// timers, legacy protocols, sound and miscellany stand in the design columns
// of their edit fields (field at 510, read button at 590, write button at
// 720). The pages from the game world on follow the columns the window's
// layout pass gives them at the design width (value control at 480, read
// button at 560, write button at 690), so a pass at the design size leaves
// every control where the page put it.
#pragma once

#include <QScrollBar>

namespace MfxDesign {
constexpr int CanvasLeft = 190;
constexpr int CanvasTop = 10;
constexpr int CanvasWidth = 660;
constexpr int ScrollBarLeft = 852;
constexpr int ScrollBarWidth = 16;

// Group boxes stand 2 pixels inside the canvas and end 2 pixels before its
// right edge.
constexpr int GroupLeft = CanvasLeft + 2;
constexpr int GroupWidth = CanvasWidth - 4;
// The first group box stands 4 pixels below the canvas's top edge.
constexpr int FirstGroupTop = CanvasTop + 4;

// The left-hand control of a row (slider, pop-up, check box).
constexpr int SliderLeft = 200;
constexpr int ValueWidth = 60;
constexpr int ButtonWidth = 120;

// Where a row's value control and its read and write buttons stand.
struct RowColumns
{
    int valueLeft;
    int readLeft;
    int writeLeft;
    int height;
};

// The columns of the edit-field pages (motor, timer, legacy, sound, misc).
namespace EditRows {
constexpr int ControlHeight = 22;
constexpr int SliderWidth = 270;
constexpr int FieldLeft = 510;
constexpr int FieldWidth = ValueWidth;
constexpr int ReadLeft = 590;
constexpr int WriteLeft = 720;
// Where the first row of controls starts below a group box's top edge.
constexpr int BoxTitle = 16;
// An explanation label stands centred under its slider.
constexpr int ExplainWidth = 100;
constexpr int ExplainLeft = SliderLeft + (SliderWidth - ExplainWidth) / 2;
constexpr RowColumns Columns{FieldLeft, ReadLeft, WriteLeft, ControlHeight};
} // namespace EditRows

// The columns of the layout pass (game world, signal, servo, telemetry,
// energy, SUSI).
namespace LayoutRows {
constexpr int ControlHeight = 20;
// The left-hand control of a row is one row width wide.
constexpr int RowWidth = 240;
constexpr int ValueLeft = 480;
constexpr int ReadLeft = 560;
constexpr int WriteLeft = 690;
// A read and write pair by the button column rule of a group box.
constexpr int ColumnReadLeft = GroupLeft + GroupWidth - 258;
constexpr int ColumnWriteLeft = ColumnReadLeft + ButtonWidth + 10;
// An explanation label centred under a row-width slider.
constexpr int ExplainWidth = 180;
constexpr int ExplainLeft = SliderLeft + (RowWidth - ExplainWidth) / 2;
constexpr int ExplainHeight = 14;
constexpr RowColumns Columns{ValueLeft, ReadLeft, WriteLeft, ControlHeight};
} // namespace LayoutRows
} // namespace MfxDesign

// Hands out the tops of group boxes stacked down a page canvas and of the rows
// inside each. A group box is made first with its top, its controls are placed
// by row, and endGroup() gives the height the box then needs.
class MfxGroupStack
{
public:
    static constexpr int TitleHeight = 18;
    static constexpr int BottomMargin = 2;
    static constexpr int Gap = 4;
    static constexpr int RowPitch = 24;
    // A row whose slider has an explanation label under it.
    static constexpr int ExplainedRowPitch = 32;
    static constexpr int CheckRowPitch = 22;

    explicit MfxGroupStack(int top = MfxDesign::FirstGroupTop)
        : m_next(top)
    {
    }

    int beginGroup()
    {
        m_groupTop = m_next;
        m_nextRow = m_groupTop + TitleHeight;
        return m_groupTop;
    }
    int row(int pitch = RowPitch)
    {
        const int top = m_nextRow;
        m_nextRow += pitch;
        return top;
    }
    int endGroup()
    {
        const int height = m_nextRow + BottomMargin - m_groupTop;
        m_next = m_groupTop + height + Gap;
        return height;
    }

private:
    int m_next;
    int m_groupTop = 0;
    int m_nextRow = 0;
};

// The design state every page scroll bar shares: 0 to 100 in steps of 1 and
// pages of 20, live, and never taking the keyboard focus.
inline void setUpPageScrollBar(QScrollBar *bar)
{
    bar->setOrientation(Qt::Vertical);
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    bar->setValue(0);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::NoFocus);
}
