/*
 * Builds the 20-column mapping list: label, 16 check boxes in columns 2..17, the editable
 * sound-slot text in 18 and a hidden changed-flag column 19. Reads and writes go through rowState
 * and setRowState, which turn a row into a FuncMapRow for the codecs. SetValueM4 finds the row by
 * the tag key, decodes one byte into a copy and writes back only the cells that differ. Per-kind
 * layouts hide or size output columns and remember the kind. AdjustToLanguage sets headings and
 * row words and restores the kind-24 caption of column 13 from that remembered kind.
 */
#include "decoder/FuncMapListBox.h"

#include "App.h"
#include "core/Pictures.h"
#include "core/Sonderzeichen.h"
#include "decoder/FuncMapCodecs.h"

#include <QFont>
#include <QHeaderView>

#include <algorithm>
#include <array>

namespace {

constexpr int kColumns = 20;
// The final 0 hides the changed-flag column through setWidth.
constexpr int kOpeningWidths[kColumns] = {24, 55, 45, 45, 45, 45, 45, 45, 45, 45,
                                          45, 45, 45, 45, 45, 45, 45, 45, 60, 0};
constexpr int kFallbackRowHeight = 24;

// The per-language headings of the columns whose words differ, and the words
// the rows are labelled with.
struct LanguageWords
{
    QString frontLight, rearLight, delay, shunt, sound, dynamicBrake, soundSlot;
    QString stand, fahrt, forward, reverse;
};

// Indexed by language 0..9; every other language shows the English row. Built
// at each call, as the accented letters exist only once start-up filled them.
LanguageWords languageWords(qint64 language)
{
    using S = Sonderzeichen;
    // Words shared by several languages, built once per call.
    const QString dynBr = QStringLiteral("Dyn.Br.");
    const QString accDec = QStringLiteral("Acc/Dec");
    const QString slot = QStringLiteral("Snd-Slot");
    const QString ranger = QStringLiteral("Rang") + S::ckea + QStringLiteral("r");
    const QString staaende = QStringLiteral("St") + S::ckao + QStringLiteral("ende");
    // Fields in declaration order: front and rear light, delay, shunt, sound, dynamic brake, sound
    // slot, then standing, driving, forward and reverse; the last two begin with a blank.
    switch (language) {
    case 1:
        return {QStringLiteral("L. ant."), QStringLiteral("L. post."), QStringLiteral("ADD"),
                QStringLiteral("M. triage"), QStringLiteral("Son"), QStringLiteral("Freinage"), slot,
                QStringLiteral("Arr") + S::ckec + QStringLiteral("t"), QStringLiteral("Marche"),
                QStringLiteral(" av"), QStringLiteral(" ar")};
    case 2:
        return {QStringLiteral("Licht v"), QStringLiteral("Licht h"), QStringLiteral("ABV"),
                QStringLiteral("Rangier"), QStringLiteral("Snd"), dynBr, slot,
                QStringLiteral("Stand"), QStringLiteral("Fahrt"), QStringLiteral(" v"), QStringLiteral(" r")};
    case 3:
        return {QStringLiteral("Fari a"), QStringLiteral("Fari d"), accDec, QStringLiteral("Shunt"),
                QStringLiteral("Suono"), dynBr, slot,
                QStringLiteral("Stop"), QStringLiteral("Marcia"), QStringLiteral(" a"), QStringLiteral(" i")};
    case 4:
        return {QStringLiteral("Licht v"), QStringLiteral("Licht a"), QStringLiteral("Opt/Aft"),
                QStringLiteral("Shunt"), QStringLiteral("Geluid"), dynBr, slot,
                QStringLiteral("Stilstand"), QStringLiteral("Rijden"), QStringLiteral(" v"), QStringLiteral(" a")};
    case 5:
        return {QStringLiteral("Ljus fr."), QStringLiteral("Ljus bak"), accDec, ranger, QStringLiteral("Ljud"),
                dynBr, slot,
                QStringLiteral("Stop"), QStringLiteral("K") + S::ckoe + QStringLiteral("r"), QStringLiteral(" fr"),
                QStringLiteral(" bk")};
    case 6:
        return {QStringLiteral("Luz del."), QStringLiteral("Luz atr."), accDec, QStringLiteral("Maniot"),
                QStringLiteral("Sonido"), dynBr, slot,
                QStringLiteral("Alto"), QStringLiteral("Marcha"), QStringLiteral(" del"), QStringLiteral(" atr")};
    case 7:
        return {QStringLiteral("Lys for."), QStringLiteral("Lys bag"), accDec, ranger, QStringLiteral("Lyd"),
                dynBr, QStringLiteral("Lyd-Slot"),
                staaende, QStringLiteral("K") + S::ckoo + QStringLiteral("rsel"), QStringLiteral(" for."),
                QStringLiteral(" bag")};
    case 8:
        return {QStringLiteral("Luz fr."), QStringLiteral("Luz ant."), accDec,
                QStringLiteral("Lev") + S::ckac + QStringLiteral("nico"), QStringLiteral("Som"), dynBr,
                QStringLiteral("Som-Slot"),
                QStringLiteral("Alta"), QStringLiteral("Mar") + S::ckccedille + QStringLiteral("o"),
                QStringLiteral(" fr."), QStringLiteral(" ant.")};
    case 9:
        return {QStringLiteral("Lys foran"), QStringLiteral("Lys bak"), accDec, ranger, QStringLiteral("Lyd"),
                dynBr, QStringLiteral("Lyd-Slot"),
                staaende, QStringLiteral("Kj") + S::ckoo + QStringLiteral("ring"), QStringLiteral(" fo."),
                QStringLiteral(" bak")};
    default:
        return {QStringLiteral("ant. Light"), QStringLiteral("post. Light"), accDec, QStringLiteral("Shunt"),
                QStringLiteral("Snd"), dynBr, slot,
                QStringLiteral("Stand"), QStringLiteral("Drive"), QStringLiteral(" f"), QStringLiteral(" r")};
    }
}

// Widths of columns 8, 9, 12, 13, 14, 15, 16, 17 and 18 in one column layout;
// 0 hides a column. The other columns keep the widths they have.
constexpr std::array<int, 9> kLayoutColumns = {8, 9, 12, 13, 14, 15, 16, 17, 18};
// widths[i] belongs to column kLayoutColumns[i]. Example: kind 1 hides 8 and 9, gives 12, 13 and
// 17 width 45, hides 14..16, gives the slot column 60 and captions column 13 "Shift".
struct ColumnLayout
{
    qint64 kind;
    std::array<int, 9> widths;
    // The caption of column 13 the layout shows, or none to leave it.
    const char *heading13;
};

// Used by AdjustColumnsM4LoPi: kinds 0 and 11 hide all nine columns, including the sound slots; a
// kind not listed changes no width.
constexpr ColumnLayout kLoPiLayouts[] = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr},
    {11, {0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr},
    {1, {0, 0, 45, 45, 0, 0, 0, 45, 60}, "Shift"},
    {2, {45, 45, 45, 0, 0, 0, 0, 45, 60}, "Shift"},
    {12, {0, 0, 45, 0, 0, 0, 0, 45, 60}, nullptr},
    {21, {45, 45, 45, 0, 0, 0, 0, 45, 60}, nullptr},
    {22, {45, 45, 45, 0, 0, 0, 0, 45, 60}, nullptr},
    {23, {45, 45, 45, 0, 0, 0, 0, 45, 60}, nullptr},
    {24, {0, 0, 45, 45, 0, 0, 0, 45, 60}, "Alt-Snd"},
};

// Kind 21 hides columns 12..18, the slot text included; 22 and 23 match their LoPi rows.
constexpr ColumnLayout kMsdLayouts[] = {
    {21, {45, 45, 0, 0, 0, 0, 0, 0, 0}, nullptr},
    {22, {45, 45, 45, 0, 0, 0, 0, 45, 60}, nullptr},
    {23, {45, 45, 45, 0, 0, 0, 0, 45, 60}, nullptr},
};

// A header section keeps at least the minimum size, so width 0 hides the column.
void setWidth(FuncMapListBox &list, int column, int width)
{
    // The hidden flag is always updated but a width only when positive, so a hidden column keeps
    // its old width for when a later layout shows it at 0... only positive widths are applied.
    list.setColumnHidden(column, width == 0);
    if (width > 0)
        list.setColumnWidth(column, width);
}

// Only the first layout with the kind is applied; the caption is changed only when the list shows
// headings.
template <size_t N>
void applyLayout(FuncMapListBox &list, const ColumnLayout (&layouts)[N], qint64 kind)
{
    for (const ColumnLayout &layout : layouts) {
        if (layout.kind != kind)
            continue;
        for (size_t i = 0; i < kLayoutColumns.size(); ++i)
            setWidth(list, kLayoutColumns[i], layout.widths[i]);
        if (layout.heading13 && list.HasHeading())
            list.SetHeading(13, QString::fromLatin1(layout.heading13));
        return;
    }
}

} // namespace

// Column 19 starts hidden through the 0 width; output columns are check boxes and the slot column
// is editable.
FuncMapListBox::FuncMapListBox(QWidget *parent)
    : ListBoxExt(parent)
{
    SetColumnCount(kColumns);
    SetHeadings(QStringList(kColumns, QString()));
    for (qint64 column = FirstOutputColumn; column <= LastOutputColumn; ++column)
        SetColumnType(column, ColumnType::CheckBox);
    SetColumnType(SoundSlotColumn, ColumnType::Editable);
    // The header's own minimum is wider than the marker column.
    header()->setMinimumSectionSize(1);
    for (int column = 0; column < kColumns; ++column)
        setWidth(*this, column, kOpeningWidths[column]);

    const QImage button = Pictures::named(QStringLiteral("CVLoadButton24whitePlain"));
    m_rowHeight = button.isNull() ? kFallbackRowHeight : button.height();
}

void FuncMapListBox::rowsInserted(const QModelIndex &parent, int start, int end)
{
    ListBoxExt::rowsInserted(parent, start, end);
    if (parent.isValid())
        return;
    // Only top-level rows; each gets the picture-based height.
    for (int row = start; row <= end; ++row) {
        if (QTreeWidgetItem *item = rowItem(row))
            item->setSizeHint(0, QSize(kOpeningWidths[0], m_rowHeight));
    }
}

// The row words are stored even when no heading is shown. Column 13 first gets "Shift" and, for
// kind 24, "Alt-Snd" again, so calling this after a layout keeps that layout's caption; kind 1 and
// 2 captions equal the default.
void FuncMapListBox::AdjustToLanguage()
{
    const LanguageWords words = languageWords(app().gLanguage);
    const bool headings = HasHeading();
    if (headings) {
        SetHeading(2, words.frontLight);
        SetHeading(3, words.rearLight);
        for (int aux = 1; aux <= 6; ++aux)
            SetHeading(3 + aux, QStringLiteral("AUX") + QString::number(aux));
        SetHeading(10, words.delay);
        SetHeading(11, words.shunt);
        SetHeading(12, words.sound);
        SetHeading(13, QStringLiteral("Shift"));
        SetHeading(14, QStringLiteral("Fan"));
        SetHeading(15, QStringLiteral("Doppler"));
        SetHeading(17, words.dynamicBrake);
        SetHeading(18, words.soundSlot);
    }
    thisTextStand = words.stand;
    thisTextFahrt = words.fahrt;
    thisTextForward = words.forward;
    thisTextReverse = words.reverse;
    if (headings) {
        SetHeading(0, QStringLiteral(" "));
        SetHeading(LabelColumn, App::LanguageStringName());
        SetHeading(16, App::LanguageStringVolume());
        SetHeading(ChangedColumn, QString());
        if (pLastSetDecoderType == 24)
            SetHeading(13, QStringLiteral("Alt-Snd"));
    }
}

// The kind is remembered even when no layout matches it.
void FuncMapListBox::AdjustColumnsM4LoPi(qint64 kind)
{
    applyLayout(*this, kLoPiLayouts, kind);
    pLastSetDecoderType = kind;
}

void FuncMapListBox::AdjustColumnsMSD2011DCC(qint64 kind)
{
    applyLayout(*this, kMsdLayouts, kind);
    pLastSetDecoderType = kind;
}

// Columns 2..17 become outputs[0..15]; a row outside the list returns a row with every box false
// and no slot text.
FuncMapRow FuncMapListBox::rowState(qint64 row) const
{
    FuncMapRow state;
    if (!rowItem(row))
        return state;
    for (int column = int(FirstOutputColumn); column <= int(LastOutputColumn); ++column)
        state.setOutput(column, CellCheck(row, column));
    state.slots = Cell(row, SoundSlotColumn);
    return state;
}

// Writes all 16 boxes and the slot text each call, unlike SetValueM4.
void FuncMapListBox::setRowState(qint64 row, const FuncMapRow &state)
{
    if (!rowItem(row))
        return;
    for (int column = int(FirstOutputColumn); column <= int(LastOutputColumn); ++column)
        SetCellCheck(row, column, state.output(column));
    SetCell(row, SoundSlotColumn, state.slots);
}

// Reads the tag of column 2, not its box. A tag that is empty or not a number is skipped, and with
// duplicate keys only the first row is found.
qint64 FuncMapListBox::rowOfKey(qint64 cv) const
{
    for (qint64 row = 0; row < ListCount(); ++row) {
        bool isNumber = false;
        const qint64 key = CellTag(row, RowKeyColumn).toLongLong(&isNumber);
        if (isNumber && key == cv)
            return row;
    }
    return -1;
}

// Returns before marking when the codec lacks the index. Otherwise the row is marked unchanged
// even when the byte altered no cell.
void FuncMapListBox::SetValueM4(qint64 cv, qint64 index, qint64 value, qint64 kind)
{
    const qint64 row = rowOfKey(cv);
    if (row < 0)
        return;
    const FuncMapRow before = rowState(row);
    FuncMapRow state = before;
    if (!FuncMapCodecs::setByte(state, kind, index, value))
        return;
    // Only the cells the byte changed: each write of a cell repaints and
    // notifies, and a read decodes hundreds of bytes.
    for (int column = int(FirstOutputColumn); column <= int(LastOutputColumn); ++column) {
        if (state.output(column) != before.output(column))
            SetCellCheck(row, column, state.output(column));
    }
    if (state.slots != before.slots)
        SetCell(row, SoundSlotColumn, state.slots);
    // A byte just read is what the decoder holds.
    MarkAsChanged(row, false);
}

// -1 only for a missing row; a missing index yields 0 from the codec.
qint64 FuncMapListBox::GetValueM4(qint64 row, qint64 index, qint64 kind) const
{
    if (!rowItem(row))
        return -1;
    return FuncMapCodecs::getByte(rowState(row), kind, index);
}

// With all false only selected rows are emptied; each emptied row is marked unchanged.
void FuncMapListBox::ClearAllValues(bool all)
{
    for (qint64 row = 0; row < ListCount(); ++row) {
        if (!all && !Selected(row))
            continue;
        setRowState(row, FuncMapRow());
        MarkAsChanged(row, false);
    }
}

void FuncMapListBox::MarkAsChanged(qint64 row, bool changed)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item)
        return;
    // The flag is the tag of column 19, which IsChanged reads back.
    SetCellTag(row, ChangedColumn, changed);
    if (app().gDebugging) {
        // An unchanged marker goes back to the list's font, so it follows the
        // text size again.
        if (changed) {
            QFont italic = font();
            italic.setItalic(true);
            item->setFont(0, italic);
        } else {
            item->setData(0, Qt::FontRole, QVariant());
        }
    }
    ShowRowChanged(row, changed);
}

void FuncMapListBox::MarkAllAsChanged(bool changed)
{
    for (qint64 row = 0; row < ListCount(); ++row)
        MarkAsChanged(row, changed);
}

bool FuncMapListBox::IsChanged(qint64 row) const
{
    return rowItem(row) && CellTag(row, ChangedColumn).toBool();
}

void FuncMapListBox::AddRowLabel(const QString &label)
{
    AddingRow(QString());
    SetCell(LastIndex(), LabelColumn, label);
}

// Pixel size when the font is set in pixels, otherwise the point size truncated: 9.5 points reads
// 9.
qint64 FuncMapListBox::GetTextSize() const
{
    const QFont shown = font();
    return shown.pixelSize() > 0 ? shown.pixelSize() : qint64(shown.pointSizeF());
}

// Always switches the font to a pixel size, clamped to 1..4096 (0 becomes 1), so GetTextSize
// reports pixels afterwards.
void FuncMapListBox::SetTextSize(qint64 size)
{
    QFont shown = font();
    shown.setPixelSize(int(std::clamp<qint64>(size, 1, 4096)));
    setFont(shown);
}
