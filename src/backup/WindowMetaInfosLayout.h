// The editor window's layout as plain arithmetic, so it is tested without a
// window: the layout pass (entry table on the left, the shown sub-entry tables
// side by side to its right, a split handle in each gap, the task bar along
// the bottom), the drags of the split handles, and the common column width of a
// table. Sizes are the content area's, in pixels; divisions truncate.
#pragma once

#include <QRect>
#include <QString>

#include <array>

namespace WindowMetaInfosLayout {

inline constexpr int kSubTables = 7;
inline constexpr int kTaskButtons = 10;

inline constexpr int kTaskBarHeight = 35;
inline constexpr int kTaskBarWidth = 1600; // the window's widest
inline constexpr int kSubTableTop = 77;
inline constexpr int kCaptionTop = 55;
inline constexpr int kCaptionWidth = 230;
inline constexpr int kCaptionHeight = 20;
inline constexpr int kHandleWidth = 10; // fills the gap between two tables
inline constexpr int kHandleHeight = 22;
inline constexpr int kGap = 10;
inline constexpr int kButtonWidth = 35;
inline constexpr int kButtonHeight = 29;
inline constexpr int kSwitchLeft = 383;
inline constexpr int kSwitchWidth = 125;
inline constexpr int kSwitchHeight = 26;
// The left edge of task button i: the row tasks, then upload, the hand-overs,
// the text sizes and help.
inline constexpr std::array<int, kTaskButtons> kButtonLeft = {12, 47, 82, 117, 267, 302, 337, 192, 227, 157};

inline constexpr int kEntryColumnMinimum = 100;
inline constexpr int kSubColumnMinimum = 80;
inline constexpr int kColumnMargin = 20;

// Where everything goes. Only the first `shown` sub-entry tables, their
// captions and their handles are placed; the others keep their places.
struct Placement
{
    int shown = 0;
    QRect entryTable;
    std::array<QRect, kSubTables> subTables{};
    std::array<QRect, kSubTables> captions{};
    bool mainHandleVisible = false;
    QRect mainHandle;
    std::array<bool, kSubTables> subHandleVisible{};
    std::array<QRect, kSubTables> subHandles{};
    QRect taskBar;
    int buttonTop = 0;
    int switchTop = 0;
};

// The layout pass for a content area of width × height with the first `shown`
// sub-entry tables visible: every table its equal share of the width, all
// ending one pixel above the task bar, a handle in every gap (none right of the
// last table, none at all without sub-entry tables).
Placement layoutPass(int width, int height, int shown);

// A drag of the handle right of the entry table to x (in the handle's own
// coordinates; its middle follows the pointer): the entry table's width
// changes by as much, and the sub-entry tables share the rest equally. Limit:
// no table gets a negative width, so the entry table stays between 0 and
// width − 10 per shown sub-entry table.
void dragMainHandle(Placement &placement, int x, int width);
// A drag of the handle right of sub-entry table `index`: that table's width
// changes, the tables right of it share the rest equally, the entry table and
// the tables left of it stay. Limit as above: the dragged table stays between
// 0 and what leaves 10 for each table right of it.
void dragSubHandle(Placement &placement, int index, int x, int width);

// The column-width list ("w0,w1,...") a table of listWidth gets from its
// current list: entries reading as 0 or less (missing ones included) stay
// hidden columns "0"; every other column gets (listWidth − margin) \ visible
// columns, but at least minimum.
QString columnWidths(const QString &current, int columnCount, int listWidth, int minimum, int margin);

} // namespace WindowMetaInfosLayout
