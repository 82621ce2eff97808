/*
 * Keeps each function's icon entry in two rows (an even F row and its S row) and holds the entry's
 * bytes only in cell tags. A finished edit of an S cell, whether typed or picked from a pop-up,
 * passes through FuncBasicCellAction. It then goes to applyIconCode or applyGroup, which check the
 * range, split the value into the tags and mark the F row changed. GetM4Value reads the three
 * entry bytes back from those tags. Painting draws the F row's pictures from the S row's tags,
 * with cached images, and a menu triangle in the S cells.
 */
#include "decoder/FuncMapIconBasic.h"

#include "App.h"
#include "core/Pictures.h"
#include "decoder/ValueRange.h"

#include <QHeaderView>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int kIconBasicColumns = 6;
// Widths for columns 0..4; the sixth entry belongs to the changed-flag column, which setColumns
// hides instead of sizing.
constexpr int kIconBasicColumnWidths[kIconBasicColumns] = {24, 46, 52, 52, 50, 0};
constexpr int kIconBasicFallbackRowHeight = 24;
constexpr qint64 kLabelColumn = 1;
// Columns 2 and 3 serve both rows: pictures in F, typed numbers in S.
constexpr qint64 kIconBasicIconColumn = 2;
constexpr qint64 kIconBasicGroupColumn = 3;
// F and S columns 2 and 3 show a blank after an edit, so the row reads as
// filled even where no picture exists.
const QString kFilled = QStringLiteral(" ");

} // namespace

FuncMapIconBasic::FuncMapIconBasic(QWidget *parent)
    : ListBoxExt(parent)
{
    setColumns();
    const QImage button = Pictures::named(QStringLiteral("CVLoadButton24whitePlain"));
    // Rows take the load button's height, or 24 pixels when that picture is missing.
    m_rowHeight = button.isNull() ? kIconBasicFallbackRowHeight : button.height();
    m_menuTriangle = Pictures::named(QStringLiteral("blacktriangleformenu"));
    // Width of the click zone at a cell's right edge that opens the pop-up instead of the editor.
    m_triangleZone = Pictures::named(QStringLiteral("blacktriangleforiconmenu")).width();
}

// Runs from the constructor and again from Open, so each opening restores the column count, the
// widths of columns 0..4 and the hidden changed column.
void FuncMapIconBasic::setColumns()
{
    SetColumnCount(kIconBasicColumns);
    // The header's own minimum is wider than the marker column.
    header()->setMinimumSectionSize(1);
    for (int column = 0; column < kIconBasicColumns - 1; ++column)
        setColumnWidth(column, kIconBasicColumnWidths[column]);
    setColumnHidden(kIconBasicColumns - 1, true);
}

// Only top-level rows are sized; each new row gets the picture-based height so pictures and the
// triangle fit.
void FuncMapIconBasic::rowsInserted(const QModelIndex &parent, int start, int end)
{
    ListBoxExt::rowsInserted(parent, start, end);
    if (parent.isValid())
        return;
    for (int row = start; row <= end; ++row) {
        if (QTreeWidgetItem *item = rowItem(row))
            item->setSizeHint(0, QSize(kIconBasicColumnWidths[0], m_rowHeight));
    }
}

void FuncMapIconBasic::Open()
{
    setColumns();
    ListBoxExt::Open();
}

// An empty or non-numeric tag converts to 0, which is how empty entry bytes read as 0.
qint64 FuncMapIconBasic::tagNumber(qint64 row, qint64 column) const
{
    return CellTag(row, column).toLongLong();
}

// F gets the label, the CV tag, default-typed icon and group cells and the momentary check box; S
// then gets a plain momentary cell, so only F shows a box. As long as only this method adds rows,
// every F row stays even.
void FuncMapIconBasic::AddEntry(const QString &label, qint64 cv)
{
    AddingRow(QString());
    const qint64 first = LastIndex();
    SetCell(first, kLabelColumn, label);
    SetCellTag(first, kLabelColumn, cv);
    SetCellType(first, kIconBasicIconColumn, ColumnType::Default);
    SetCellType(first, kIconBasicGroupColumn, ColumnType::Default);
    SetCellType(first, MomentaryColumn, ColumnType::CheckBox);
    AddingRow(QString());
    SetCellType(LastIndex(), MomentaryColumn, ColumnType::Default);
}

// The changed flag lives in the F row's column-5 tag; in debugging mode the marked row's first
// cell is set in italics and an unmarked row has italics switched off again.
void FuncMapIconBasic::MarkAsChanged(qint64 row, bool changed)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item)
        return;
    SetCellTag(row, ChangedColumn, changed);
    if (app().gDebugging) {
        QFont font = item->font(0);
        font.setItalic(changed);
        item->setFont(0, font);
    }
    ShowRowChanged(row, changed);
}

void FuncMapIconBasic::MarkAllAsChanged(bool changed)
{
    for (qint64 row = 0; row < ListCount(); ++row)
        MarkAsChanged(row, changed);
}

bool FuncMapIconBasic::IsChanged(qint64 row) const
{
    return rowItem(row) && CellTag(row, ChangedColumn).toBool();
}

// Example: group 5 with momentary ticked gives byte 1 = 5 + 128 = 133; icon code 4660 gives byte 2
// = 52 (low tag in F) and byte 3 = 18 (high tag in S).
qint64 FuncMapIconBasic::GetM4Value(qint64 row, qint64 index) const
{
    // A lone last row has no second row to read from.
    if (row < 0 || row % 2 != 0 || row + 1 >= ListCount())
        return 0;
    const qint64 second = row + 1;
    switch (index) {
    case 1:
        return tagNumber(second, kIconBasicGroupColumn) + (CellCheck(row, MomentaryColumn) ? 128 : 0);
    case 2:
        return tagNumber(row, kIconBasicIconColumn);
    case 3:
        return tagNumber(second, kIconBasicIconColumn);
    default:
        return 0;
    }
}

// Steps over whole pairs, so a trailing lone row is left as it is. The F label and CV tag are
// kept; the code, byte and group tags and the column 2 and 3 texts of both rows are emptied, the
// box is unticked where F has one, and the viewport is repainted so the pictures, which are drawn
// from the tags, vanish.
void FuncMapIconBasic::ClearAllValues()
{
    for (qint64 first = 0; first + 1 < ListCount(); first += 2) {
        const qint64 second = first + 1;
        SetCellTag(second, kLabelColumn, QVariant());
        SetCellTag(first, kIconBasicIconColumn, QVariant());
        SetCellTag(second, kIconBasicIconColumn, QVariant());
        SetCellTag(second, kIconBasicGroupColumn, QVariant());
        for (qint64 row : {first, second}) {
            SetCell(row, kIconBasicIconColumn, QString());
            SetCell(row, kIconBasicGroupColumn, QString());
        }
        if (CellType(first, MomentaryColumn) == ColumnType::CheckBox)
            SetCellCheck(first, MomentaryColumn, false);
        MarkAsChanged(first, false);
    }
    viewport()->update();
}

// On an F row only the momentary box counts as an edit; on an S row the icon and group cells are
// applied to the pair that starts one row above. The base action then runs for every row and
// column, even outside the list.
void FuncMapIconBasic::FuncBasicCellAction(qint64 row, qint64 column)
{
    if (row >= 0 && row < ListCount()) {
        if (row % 2 == 0) {
            if (column == MomentaryColumn)
                MarkAsChanged(row, true);
        } else if (column == kIconBasicIconColumn) {
            applyIconCode(row - 1, row);
        } else if (column == kIconBasicGroupColumn) {
            applyGroup(row - 1, row);
        }
    }
    ListBoxExt::CellAction(row, column);
}

// Example: typed 4660 sets the S column-1 tag to 4660, the S high-byte tag to 18 and the F
// low-byte tag to 52; the group becomes 52 & 15 = 4. A refused value leaves every tag untouched
// and shows the whole code from the S column-1 tag again.
void FuncMapIconBasic::applyIconCode(qint64 first, qint64 second)
{
    const QString typed = Cell(second, kIconBasicIconColumn);
    const std::optional<qint64> code = ValueRange::checkedValue(typed, 0, kLargestIconCode);
    if (!code) {
        // The kept code is shown again; nothing else changes.
        const QVariant kept = CellTag(second, kLabelColumn);
        SetCell(second, kIconBasicIconColumn, kept.isValid() ? QString::number(kept.toLongLong()) : QString());
        app().presenter().showMessage(ValueRange::refusalMessage(typed, 0, kLargestIconCode));
        return;
    }
    const qint64 low = *code & 255;
    SetCellTag(second, kLabelColumn, *code);
    SetCellTag(second, kIconBasicIconColumn, (quint64(*code) >> 8) & 255);
    SetCellTag(first, kIconBasicIconColumn, low);
    SetCell(first, kIconBasicIconColumn, kFilled);
    // A new icon brings its group along: the low bits of its low byte.
    SetCellTag(second, kIconBasicGroupColumn, low & kLargestGroup);
    SetCell(second, kIconBasicGroupColumn, QString::number(low & kLargestGroup));
    SetCell(first, kIconBasicGroupColumn, kFilled);
    MarkAsChanged(first, true);
}

// Sets the group alone; the icon code stays, so afterwards the group no longer has to equal the
// low bits of the code's low byte.
void FuncMapIconBasic::applyGroup(qint64 first, qint64 second)
{
    const QString typed = Cell(second, kIconBasicGroupColumn);
    const std::optional<qint64> group = ValueRange::checkedValue(typed, 0, kLargestGroup);
    if (!group) {
        const QVariant kept = CellTag(second, kIconBasicGroupColumn);
        SetCell(second, kIconBasicGroupColumn, kept.isValid() ? QString::number(kept.toLongLong()) : QString());
        app().presenter().showMessage(ValueRange::refusalMessage(typed, 0, kLargestGroup));
        return;
    }
    SetCellTag(second, kIconBasicGroupColumn, *group);
    SetCell(second, kIconBasicGroupColumn, QString::number(*group));
    SetCell(first, kIconBasicGroupColumn, kFilled);
    MarkAsChanged(first, true);
}

// Without a shown heading nothing changes; the "Icon" caption is the same in every language.
void FuncMapIconBasic::AdjustToLanguage()
{
    if (!HasHeading())
        return;
    SetHeading(0, QStringLiteral(" "));
    SetHeading(1, App::LanguageStringName());
    SetHeading(2, QStringLiteral("Icon"));
    SetHeading(3, App::LanguageStringGroup());
    SetHeading(4, App::LanguageStringPulse());
}

// The triangle sits 2 pixels from the right edge and 1 from the top, only in the S row's icon and
// group cells and only when the picture loaded.
void FuncMapIconBasic::CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell)
{
    if (isSecondRow(row) && (column == kIconBasicIconColumn || column == kIconBasicGroupColumn) && !m_menuTriangle.isNull())
        g.drawImage(cell.width() - 2 - m_menuTriangle.width(), 1, m_menuTriangle);
    ListBoxExt::CellBackgroundPaint(g, row, column, cell);
}

// On an F row, the picture is chosen from the S row's tags: the icon by the whole code, the group
// by the group tag. It is drawn at x 0 and centred vertically in the row. Returns false in every
// case, after the base text.
bool FuncMapIconBasic::CellTextPaint(QPainter &g, qint64 row, qint64 column, int x, int y)
{
    if (row >= 0 && row % 2 == 0 && row < ListCount()) {
        const qint64 second = row + 1;
        const QImage *picture = nullptr;
        if (column == kIconBasicIconColumn && CellTag(second, kLabelColumn).isValid())
            picture = &iconPicture(tagNumber(second, kLabelColumn));
        else if (column == kIconBasicGroupColumn && CellTag(second, kIconBasicGroupColumn).isValid())
            picture = &groupPicture(tagNumber(second, kIconBasicGroupColumn));
        if (picture && !picture->isNull())
            g.drawImage(0, (visualItemRect(rowItem(row)).height() - picture->height()) / 2, *picture);
    }
    // The cell's own text (a blank in row F) follows.
    ListBoxExt::CellTextPaint(g, row, column, x, y);
    return false;
}

// The first lookup of a code stores its result even when the image is null, so a code without a
// picture is searched by name only once.
const QImage &FuncMapIconBasic::iconPicture(qint64 code) const
{
    auto found = m_iconPictures.constFind(code);
    if (found == m_iconPictures.constEnd())
        found = m_iconPictures.insert(code, App::Name2Icon(App::GetFuncIconText(code)));
    return *found;
}

const QImage &FuncMapIconBasic::groupPicture(qint64 group) const
{
    auto found = m_groupPictures.constFind(group);
    if (found == m_groupPictures.constEnd())
        found = m_groupPictures.insert(group, App::Name2Icon(App::Index2MS1IconText(group)));
    return *found;
}

// Only S-row icon and group cells are handled here. Example: a 52-pixel column with a 10-pixel
// zone opens the editor for x below 40 and the pop-up from 40 on. The guard stops a repaint after
// the editor or menu has deleted the list.
bool FuncMapIconBasic::CellClick(qint64 row, qint64 column, int x, int y)
{
    if (!isSecondRow(row) || (column != kIconBasicIconColumn && column != kIconBasicGroupColumn))
        return ListBoxExt::CellClick(row, column, x, y);
    const QPointer<FuncMapIconBasic> self(this);
    SetListIndex(row);
    if (x < columnWidth(int(column)) - m_triangleZone - 2)
        EditCell(row, column);
    else
        pickFromPopUp(row, column);
    if (self)
        viewport()->update();
    return true;
}

// The pop-up is preselected with the name of the number the cell starts with, or 0. A cancelled
// pop-up (empty choice) opens the editor instead. A group choice is cut to 0..15, and the number
// then goes through FuncBasicCellAction, so an icon choice gets the same range check as a typed
// code.
void FuncMapIconBasic::pickFromPopUp(qint64 row, qint64 column)
{
    const QPointer<FuncMapIconBasic> self(this);
    const qint64 shown = ValueRange::leadingNumber(Cell(row, column)).value_or(0);
    QString choice;
    if (column == kIconBasicIconColumn)
        choice = App::IconCS3FuncBox(QString(), App::GetFuncIconText(shown));
    else
        choice = App::IconMS1FuncBox(QString(), App::Index2MS1IconText(shown));
    // The menu ran its own event loop: the list may be gone, its rows too.
    if (!self || !isSecondRow(row))
        return;
    if (choice.isEmpty()) {
        EditCell(row, column);
        return;
    }
    const qint64 number =
        column == kIconBasicGroupColumn ? (App::TextToMS1IconID(choice) & kLargestGroup) : App::TextToIconID(choice);
    SetCell(row, column, QString::number(number));
    FuncBasicCellAction(row, column);
}

// Routes the base class's cell action into FuncBasicCellAction, which calls the base action in
// turn.
void FuncMapIconBasic::CellAction(qint64 row, qint64 column)
{
    FuncBasicCellAction(row, column);
}
