// The function icon list of the mfx window's mapping page: per function the
// icon the central unit shows (an mfx icon code), the function group of the
// MS1 icon set and whether the function is momentary.
//
// Each function takes two rows. The first (F, always even) shows the label,
// the icon and group pictures and the momentary box; the second (S = F + 1)
// the icon code and the group as numbers the user types or picks from the
// pop-ups behind the triangles. All state lives in the cells:
//   F: column 1 label, tag the function's CV; column 2 tag the code's low
//      byte; column 4 the momentary box; column 5 tag the changed flag.
//   S: column 1 tag the whole code; column 2 the code as text, tag its high
//      byte; column 3 the group as text and tag.
// Empty tags read as 0.
#pragma once

#include "core/ListBoxExt.h"

#include <QHash>
#include <QImage>

class FuncMapIconBasic : public ListBoxExt
{
public:
    explicit FuncMapIconBasic(QWidget *parent = nullptr);

    // Sets or clears the changed mark of one row (rows outside are ignored);
    // with app().gDebugging the marked row's first cell is in italics too.
    void MarkAsChanged(qint64 row, bool changed);
    void MarkAllAsChanged(bool changed);
    bool IsChanged(qint64 row) const;

    // The entry byte of the function whose first row is row: 1 the group plus
    // 128 when momentary, 2 and 3 the low and high byte of the icon code; 0
    // for a second row, a row outside the list, a first row without its
    // second, or another index.
    qint64 GetM4Value(qint64 row, qint64 index) const;
    // Empties every entry and clears the marks; labels and CVs stay.
    void ClearAllValues();
    // Applies a finished edit of a cell to the tags. A code or group outside
    // what the entry holds is refused with a message and the cell shows the
    // kept value again.
    void FuncBasicCellAction(qint64 row, qint64 column);
    void AdjustToLanguage();
    // Appends the two rows of one function.
    void AddEntry(const QString &label, qint64 cv);

    static constexpr qint64 MomentaryColumn = 4;
    static constexpr qint64 ChangedColumn = 5;
    static constexpr qint64 kLargestIconCode = 65535;
    static constexpr qint64 kLargestGroup = 15;

protected:
    void Open() override;
    void CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell) override;
    bool CellTextPaint(QPainter &g, qint64 row, qint64 column, int x, int y) override;
    bool CellClick(qint64 row, qint64 column, int x, int y) override;
    void CellAction(qint64 row, qint64 column) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    bool isSecondRow(qint64 row) const { return row >= 0 && row < ListCount() && row % 2 == 1; }
    qint64 tagNumber(qint64 row, qint64 column) const;
    void setColumns();
    void pickFromPopUp(qint64 row, qint64 column);
    void applyIconCode(qint64 first, qint64 second);
    void applyGroup(qint64 first, qint64 second);
    // Pictures by code, so a repaint does not search the catalogue by name.
    const QImage &iconPicture(qint64 code) const;
    const QImage &groupPicture(qint64 group) const;

    int m_rowHeight = 0;
    QImage m_menuTriangle;
    int m_triangleZone = 0;
    mutable QHash<qint64, QImage> m_iconPictures;
    mutable QHash<qint64, QImage> m_groupPictures;
};
