/*
 * Computes the editor window's geometry as plain arithmetic on rectangles. layoutPass builds a
 * fresh Placement from the content size and the number of shown sub-entry tables. dragMainHandle
 * and dragSubHandle then edit that Placement in place while a handle is dragged, reading p.shown
 * and the rectangles the pass set, so a layout pass must come first. columnWidths spreads one
 * table's width evenly over its visible columns.
 */
#include "backup/WindowMetaInfosLayout.h"

#include <QStringList>

#include <algorithm>

namespace WindowMetaInfosLayout {

namespace {

// The sub-entry tables right of the entry table share what it leaves.
void shareRestAmongSubTables(Placement &p, int width)
{
    const int n = p.shown;
    // With no shown sub-entry table, the Placement stays untouched.
    if (n <= 0)
        return;
    const int entryWidth = p.entryTable.width();
    // Example: width 1000, entry table 300, two tables: share = 700/2 − 10 = 340. Table 0 starts
    // at 310, table 1 at 660 and ends at 1000.
    const int share = (width - entryWidth) / n - kGap;
    for (int k = 0; k < n; ++k) {
        const int left = entryWidth + kGap + k * kGap + k * share;
        p.subTables[k].moveLeft(left);
        p.subTables[k].setWidth(share);
        p.captions[k].moveLeft(left);
        p.subHandles[k].moveLeft(left + share);
    }
}

// The number a column-width entry reads as: its leading whole number.
int entryValue(const QString &entry)
{
    const QString text = entry.trimmed();
    qsizetype end = 0;
    // A sign counts only as the first character; "12px" reads as 12, while "-" or "px" fail toInt
    // and read as 0.
    if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
        ++end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    bool ok = false;
    const int value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

Placement layoutPass(int width, int height, int shown)
{
    Placement p;
    const int n = std::clamp(shown, 0, kSubTables);
    p.shown = n;
    // Example: width 800 with three shown tables: the entry table gets 200, each sub-entry table
    // (600/3) − 10 = 190.
    const int entryWidth = width / (n + 1);
    const int tableHeight = height - kTaskBarHeight;
    p.entryTable = QRect(0, 0, entryWidth, tableHeight);

    if (n > 0) {
        p.mainHandleVisible = true;
        p.mainHandle = QRect(entryWidth, tableHeight - kHandleHeight, kHandleWidth, kHandleHeight);
        const int share = (width - entryWidth) / n - kGap;
        const int subHeight = height - kTaskBarHeight - kSubTableTop;
        for (int k = 0; k < n; ++k) {
            const int left = entryWidth + kGap + k * kGap + k * share;
            p.subTables[k] = QRect(left, kSubTableTop, share, subHeight);
            p.captions[k] = QRect(left, kCaptionTop, kCaptionWidth, kCaptionHeight);
            // The last shown table has no handle on its right.
            p.subHandleVisible[k] = k < n - 1;
            p.subHandles[k] = QRect(left + share, p.mainHandle.top(), kHandleWidth, kHandleHeight);
        }
    }

    // The task bar starts one pixel below the tables.
    p.taskBar = QRect(0, tableHeight + 1, kTaskBarWidth, kTaskBarHeight);
    p.buttonTop = p.taskBar.top() + (kTaskBarHeight - kButtonHeight) / 2;
    p.switchTop = p.taskBar.top() + (kTaskBarHeight - kSwitchHeight) / 2;
    return p;
}

void dragMainHandle(Placement &p, int x, int width)
{
    // The pointer at the handle's middle (x = 5) gives d = 0, so a click without a move changes
    // nothing.
    const int d = x - kHandleWidth / 2;
    const int widest = std::max(0, width - kGap * p.shown);
    const int entryWidth = std::clamp(p.entryTable.width() + d, 0, widest);
    p.mainHandle.translate(entryWidth - p.entryTable.width(), 0);
    p.entryTable.setWidth(entryWidth);
    shareRestAmongSubTables(p, width);
}

void dragSubHandle(Placement &p, int index, int x, int width)
{
    if (index < 0 || index >= p.shown)
        return;
    const int d = x - kHandleWidth / 2;
    QRect &table = p.subTables[index];
    const int right = p.shown - 1 - index; // tables right of the dragged one
    // Each table right of the dragged one keeps at least the 10 of its gap, so the sum never runs
    // past width.
    const int widest = std::max(0, width - table.left() - kGap * right);
    const int tableWidth = std::clamp(table.width() + d, 0, widest);
    p.subHandles[index].translate(tableWidth - table.width(), 0);
    table.setWidth(tableWidth);
    if (right == 0)
        return;
    // share includes the gap: each following table gets share − kGap, and its handle sits in that
    // gap.
    const int share = (width - table.left() - table.width()) / right;
    for (int t = index + 1; t <= index + right; ++t) {
        const int left = table.left() + table.width() + kGap + (t - index - 1) * share;
        p.subTables[t].moveLeft(left);
        p.subTables[t].setWidth(share - kGap);
        p.captions[t].moveLeft(left);
        p.subHandles[t].moveLeft(left + share - kGap);
    }
}

QString columnWidths(const QString &current, int columnCount, int listWidth, int minimum, int margin)
{
    const QStringList entries = current.split(QLatin1Char(','));
    QList<bool> hidden(std::max(columnCount, 0), true);
    int hiddenCount = 0;
    for (int column = 0; column < columnCount; ++column) {
        // A column past the end of the list counts as hidden.
        hidden[column] = column >= entries.size() || entryValue(entries.at(column)) <= 0;
        hiddenCount += hidden.at(column) ? 1 : 0;
    }
    const int visible = columnCount - hiddenCount;
    // Example: listWidth 520, margin 20, four visible columns: 500/4 = 125, above minimum 100, so
    // each becomes "125". With every column hidden the minimum is computed but no column takes it.
    const int share = visible > 0 ? (listWidth - margin) / visible : 0;
    const QString width = QString::number(std::max(minimum, share));
    QStringList result;
    for (int column = 0; column < columnCount; ++column)
        result << (hidden.at(column) ? QStringLiteral("0") : width);
    return result.join(QLatin1Char(','));
}

} // namespace WindowMetaInfosLayout
