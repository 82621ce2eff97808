/*
 * Implements the mfx mapping list, whose rows hold trigger, condition and effect bytes as cell
 * text, plus size, CV, index and a changed flag. The constructor and Open set columns, headings
 * and pictures, and column widths come from a width text parsed by ColumnWidths and reapplied on
 * each resize. cellNumber and GetValueM4 turn cell text into bytes, an empty or non-numeric cell
 * reading as 255 (0 for the condition). CellBackgroundPaint draws each trigger/effect code's name
 * from a table filled once from TextTriggerMSD3, and for conditions the direction, F/S letters and
 * level pictures chosen by the condition tests. MarkAsChanged keeps the changed flag in the tag of
 * the last column.
 */
#include "decoder/FuncMapMSD3ListBox.h"

#include "App.h"
#include "core/LayoutFont.h"
#include "core/NumberText.h"
#include "core/PictureServices.h"
#include "core/Pictures.h"
#include "core/Sonderzeichen.h"
#include "decoder/MappingPopups.h"

#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

constexpr int kMsd3Columns = 8;
// 255 is the byte for "none", returned for empty, out-of-range or invalid cells.
constexpr qint64 kNone = 255;

// Where the names and condition pictures start in a cell: right of the
// number, which the list draws at the cell's left.
constexpr int kNameX = 36;
// x offsets of the condition parts in a cell: direction picture, F letter, S letter, level
// picture.
constexpr int kDirectionX = 36;
constexpr int kDrivingX = 54;
constexpr int kStandingX = 64;
constexpr int kLevelX = 72;
constexpr int kPictureY = 1;
constexpr int kBaseLineAboveBottom = 3;

// A row of the code table: the codes first..last are named by the fixed text,
// followed by code - numberBase when numberBase is set.
struct CodeName
{
    int first;
    int last;
    const char *text;
    // For example, {82, 87, "AUX", 81} names code 84 "AUX3"; without a base every code in the
    // range gets the bare text.
    std::optional<int> numberBase;
};

// The names that are one text or a text and a number; the two that carry a
// special letter and the flip-flops are made in TextTriggerMSD3.
constexpr CodeName kCodeNames[] = {
    {0, 63, "F", 0},
    {64, 64, "immer", {}},
    {66, 66, "Fahrtwechsel", {}},
    {67, 67, "Richtungswechsel", {}},
    {68, 68, "Sensor1", {}},
    {69, 69, "Sensor2", {}},
    {74, 74, "bei Dampfstoss (Wuff1)", {}},
    {79, 79, "Random", {}},
    {80, 80, "Licht vorne", {}},
    {81, 81, "Licht hinten", {}},
    {82, 87, "AUX", 81},
    {112, 112, "ABV aus", {}},
    {113, 113, "Rangiergang", {}},
    {114, 114, "Bremsenquietschen aus", {}},
    {117, 117, "Sound Mute", {}},
    {118, 118, "Bremsenquietschen Spielewelt", {}},
    {119, 119, "Motor halten", {}},
    {120, 120, "Sound halten", {}},
    {121, 121, "Alt. Motorsound", {}},
    {128, 148, "SUSI-", 128},
    {160, 167, "Und", 159},
    {168, 171, "Timer", 167},
    {176, 176, "Fahrsound", {}},
    {177, 204, "Sound", 176},
    {208, 215, "Oder", 207},
    {216, 219, "Xoder", 215},
    // One "Und" series with 160..167: Und9 to Und16.
    {224, 231, "Und", 215},
    {255, 255, "<empty>", {}},
};

// Wuff2 and the flip-flops 240 to 247 have no table row; TextTriggerMSD3 builds their names.
constexpr int kWuff2 = 75;
constexpr int kFirstFlipFlop = 240;
constexpr int kLastFlipFlop = 247;

// Whether the text begins, after blanks, with what NumberText::Val reads as a
// number: a sign, then digits or a point followed by a digit.
bool beginsWithNumber(QStringView text)
{
    // For example, " -.5x" begins with a number, while "-", "+.x" and "abc" do not.
    text = text.trimmed();
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    if (at < text.size() && text[at] == u'.')
        ++at;
    return at < text.size() && text[at].unicode() >= u'0' && text[at].unicode() <= u'9';
}

void setRightAligned(QTreeWidgetItem *item)
{
    // Columns 4 to 7 (size, CV, index, changed) are right-aligned; column 0 and the byte columns
    // keep their alignment.
    for (int column = 4; column < kMsd3Columns; ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

FuncMapMSD3ListBox::FuncMapMSD3ListBox(QWidget *parent)
    : ListBoxExt(parent)
{
    // The set-up is done here rather than when the list is first shown: the
    // window builds rows into the hidden list.
    SetColumnCount(kMsd3Columns);
    SetHasHeading(true);
    // Placeholder headings; AdjustToLanguage replaces those of columns 0 to 3 and 7.
    SetHeadings({QStringLiteral("."), QStringLiteral("Byte1"), QStringLiteral("Byte2"), QStringLiteral("Byte3"),
                 QStringLiteral("Size"), QStringLiteral("CV#"), QStringLiteral("Idx#"), QStringLiteral("Changed")});
    SetColumnType(0, ColumnType::Default);
    for (qint64 column = TriggerColumn; column <= EffectColumn; ++column)
        SetColumnType(column, ColumnType::Editable);
    for (qint64 column = SizeColumn; column <= ChangedColumn; ++column)
        SetColumnType(column, ColumnType::Default);
    setRightAligned(headerItem());
    // Without this the last column would stretch over the widths ColumnWidths computes.
    header()->setStretchLastSection(false);

    m_menuTriangle = Pictures::named(QStringLiteral("blacktriangleformenu"));
    m_dirForward = Pictures::named(QStringLiteral("blacktriangledirforward"));
    m_dirBackward = Pictures::named(QStringLiteral("blacktriangledirbackward"));
    m_dirBoth = Pictures::named(QStringLiteral("blacktriangledirboth"));
    m_levelOn = Pictures::named(QStringLiteral("pegelistan"));
    m_levelOff = Pictures::named(QStringLiteral("pegelistaus"));
    m_edgeRising = Pictures::named(QStringLiteral("pegelflankesteigend"));
    m_edgeFalling = Pictures::named(QStringLiteral("pegelflankefallend"));

    // With debugging, size and index show at 50 pixels and changed at 50; otherwise only the CV
    // column shows among them, at 40.
    m_widthText = ColumnWidthText(App::exists() && app().gDebugging);
    applyColumnWidths();
    // Made once and handed to the condition pop-up by ConditionBox.
    pPictCharS = DrawStandFahrt(QStringLiteral("S"));
    pPictCharF = DrawStandFahrt(QStringLiteral("F"));
}

void FuncMapMSD3ListBox::Open()
{
    // Recomputed on each open, so the widths follow the debugging flag as it is now.
    m_widthText = ColumnWidthText(App::exists() && app().gDebugging);
    applyColumnWidths();
    // The window may not have named the columns in the language yet.
    AdjustToLanguage();
    ListBoxExt::Open();
}

void FuncMapMSD3ListBox::RowAdded(qint64 row)
{
    // Size, CV and index line up as numbers.
    if (QTreeWidgetItem *item = rowItem(row))
        setRightAligned(item);
    ListBoxExt::RowAdded(row);
}

// ------------------------------------------------------------------ columns

QString FuncMapMSD3ListBox::ColumnWidthText(bool debugging)
{
    return debugging ? QStringLiteral("24,*,*,*,50,50,50,0") : QStringLiteral("24,*,*,*,0,40,0,0");
}

QList<int> FuncMapMSD3ListBox::ColumnWidths(const QString &widthText, int available)
{
    // A "*" is held as -1 until shares are known; a number below 0 becomes 0, and a non-numeric
    // part also reads as 0, which hides its column.
    const QStringList parts = widthText.split(QLatin1Char(','));
    QList<int> widths;
    int fixed = 0;
    int shares = 0;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (trimmed == QLatin1String("*")) {
            ++shares;
            widths.append(-1);
        } else {
            const int width = std::max(0, trimmed.toInt());
            fixed += width;
            widths.append(width);
        }
    }
    if (shares == 0)
        return widths;
    // For example, "24,*,*,*,0,40,0,0" in 401 pixels: fixed 64, rest 337, so 113, 112, 112. When
    // the fixed widths exceed the space, every share is 0 and applyColumnWidths hides those
    // columns.
    const int rest = std::max(0, available - fixed);
    int left = rest % shares;
    for (int &width : widths) {
        if (width >= 0)
            continue;
        width = rest / shares + left;
        left = 0;
    }
    return widths;
}

void FuncMapMSD3ListBox::applyColumnWidths()
{
    const QList<int> widths = ColumnWidths(m_widthText, viewport()->width());
    // Only columns present both in the width list and in the view are touched.
    for (int column = 0; column < int(widths.size()) && column < columnCount(); ++column) {
        setColumnHidden(column, widths.at(column) == 0);
        if (widths.at(column) > 0)
            setColumnWidth(column, widths.at(column));
    }
}

void FuncMapMSD3ListBox::resizeEvent(QResizeEvent *event)
{
    ListBoxExt::resizeEvent(event);
    // Runs after the base has handled the resize, taking the viewport width at that point.
    applyColumnWidths();
}

void FuncMapMSD3ListBox::AdjustToLanguage()
{
    if (!HasHeading())
        return;
    // Column 0 gets a blank heading; size, CV and index headings are left as set in the
    // constructor.
    SetHeading(0, QStringLiteral(" "));
    SetHeading(TriggerColumn, App::LanguageStringTrigger());
    SetHeading(ConditionColumn, App::LanguageStringCondition());
    SetHeading(EffectColumn, App::LanguageStringEffect());
    SetHeading(ChangedColumn, QString());
}

void FuncMapMSD3ListBox::SetTextSize(qint64 size)
{
    // The size is clamped to 1 to 4096, and the current bold state is kept.
    setLayoutFont(this, int(std::clamp<qint64>(size, 1, 4096)), font().bold());
}

qint64 FuncMapMSD3ListBox::GetTextSize() const
{
    const QFont &current = font();
    // Pixel size when the font has one, otherwise the point size with its fraction cut off.
    return current.pixelSize() > 0 ? current.pixelSize() : qint64(current.pointSizeF());
}

// ----------------------------------------------------------- values, marks

void FuncMapMSD3ListBox::ClearAllValues(bool all)
{
    // With all false, only selected rows are cleared; columns 0 to 3 are blanked and the rest
    // stay.
    for (qint64 row = 0; row < ListCount(); ++row) {
        if (!all && !Selected(row))
            continue;
        for (qint64 column = 0; column <= EffectColumn; ++column)
            SetCell(row, column, QString());
        MarkAsChanged(row, false);
    }
}

void FuncMapMSD3ListBox::MarkAllAsChanged(bool changed)
{
    for (qint64 row = 0; row < ListCount(); ++row)
        MarkAsChanged(row, changed);
}

void FuncMapMSD3ListBox::MarkAsChanged(qint64 row, bool changed)
{
    QTreeWidgetItem *item = rowItem(row);
    if (!item)
        return;
    // The flag lives in the tag of ChangedColumn; the italic marker on column 0 is added only when
    // debugging.
    SetCellTag(row, ChangedColumn, changed);
    if (App::exists() && app().gDebugging) {
        QFont marked = item->font(0);
        marked.setItalic(changed);
        item->setFont(0, marked);
    }
    ShowRowChanged(row, changed);
}

bool FuncMapMSD3ListBox::IsChanged(qint64 row) const
{
    return rowItem(row) && CellTag(row, ChangedColumn).toBool();
}

std::optional<qint64> FuncMapMSD3ListBox::cellNumber(qint64 row, qint64 column) const
{
    const QString text = Cell(row, column);
    if (!beginsWithNumber(text))
        return std::nullopt;
    // NumberText::ValWhole cuts off any fraction, so "12.7abc" gives 12.
    return NumberText::ValWhole(text);
}

qint64 FuncMapMSD3ListBox::GetValueM4(qint64 row, qint64 column, qint64 unused) const
{
    Q_UNUSED(unused);
    // For example, an empty condition cell gives 0, a trigger "300" gives 255, and an effect "abc"
    // gives 255.
    if (!rowItem(row) || column < TriggerColumn || column > EffectColumn)
        return kNone;
    const std::optional<qint64> number = cellNumber(row, column);
    if (!number)
        return column == ConditionColumn ? 0 : kNone;
    return *number < 0 || *number > 255 ? kNone : *number;
}

// -------------------------------------------------------------- vocabulary

QString FuncMapMSD3ListBox::TextTriggerMSD3(qint64 code)
{
    // Wuff2's name carries the special letter from Sonderzeichen, so it is built here.
    if (code == kWuff2)
        return QStringLiteral("zwischen Dampfst") + Sonderzeichen::ckoe + QStringLiteral("ssen (Wuff2)");
    if (code >= kFirstFlipFlop && code <= kLastFlipFlop) {
        // Two codes per flip-flop: 240 sets and 241 resets flip-flop 1, up to 246/247 for
        // flip-flop 4.
        const QString flipFlop = QStringLiteral("Flipflop %1 ").arg(code / 2 - 119);
        return code % 2 == 0 ? flipFlop + QStringLiteral("setzen")
                             : flipFlop + QStringLiteral("r") + Sonderzeichen::ckue + QStringLiteral("cksetzen");
    }
    // The first range holding the code names it. Codes in no range, such as 65, are "reserved";
    // 224 gives "Und9".
    for (const CodeName &name : kCodeNames) {
        if (code < name.first || code > name.last)
            continue;
        QString text = QString::fromUtf8(name.text);
        if (name.numberBase)
            text += QString::number(code - *name.numberBase);
        return text;
    }
    return QStringLiteral("reserved");
}

bool FuncMapMSD3ListBox::IsConditionNurImStand(qint64 condition)
{
    // Bits 2 to 5 restrict to standing (4), driving (8), forward (16) and backward (32). For
    // example, condition 84 = 64 + 16 + 4 means standing, forward only, level off.
    return (condition & 4) == 4;
}

bool FuncMapMSD3ListBox::IsConditionNurBeiFahrt(qint64 condition)
{
    return (condition & 8) == 8;
}

bool FuncMapMSD3ListBox::IsConditionNurBeiVorwaerts(qint64 condition)
{
    return (condition & 16) == 16;
}

bool FuncMapMSD3ListBox::IsConditionNurBeiRueckwaerts(qint64 condition)
{
    return (condition & 32) == 32;
}

bool FuncMapMSD3ListBox::IsConditionPegelEin(qint64 condition)
{
    // Bits 6 and 7 pick the level: 0 on, 64 off, 128 rising edge, 192 falling edge.
    return (condition & 192) == 0;
}

bool FuncMapMSD3ListBox::IsConditionPegelAus(qint64 condition)
{
    return (condition & 192) == 64;
}

bool FuncMapMSD3ListBox::IsConditionFlankeSteigend(qint64 condition)
{
    return (condition & 192) == 128;
}

bool FuncMapMSD3ListBox::IsConditionFlankeFallend(qint64 condition)
{
    return (condition & 192) == 192;
}

QImage FuncMapMSD3ListBox::DrawStandFahrt(const QString &letter)
{
    // Without an application object a 32-bit picture is made.
    const qint64 depth = App::exists() ? app().gColorDepthToolbarButtons : 32;
    QImage picture = PictureServices::gmNewPicture(16, 12, depth, false);
    if (picture.isNull())
        return picture;
    {
        QPainter painter(&picture);
        // A grey field from x 3 to 15 and y 2 to 10, with the letter in 8-pixel type at (9, 9).
        painter.fillRect(QRect(3, 2, 13, 9), QColor(0xE6, 0xE6, 0xE6));
        QFont font = painter.font();
        font.setPixelSize(8);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(9, 9), letter);
    }
    // Transparency is set only where HiDPI support is absent.
    if (PictureServices::RunsWithoutHiDPISupport())
        PictureServices::gmSetTransparency(picture, 1);
    return picture;
}

qint64 FuncMapMSD3ListBox::TriggerEffectBox(qint64 current) const
{
    return MappingPopups::TriggerEffectBox(current);
}

qint64 FuncMapMSD3ListBox::ConditionBox(qint64 condition) const
{
    return MappingPopups::ConditionBox(condition, pPictCharS, pPictCharF);
}

// ---------------------------------------------------------------- painting

const QString &FuncMapMSD3ListBox::cachedName(qint64 code)
{
    // All 256 names are built on the first call and reused afterwards.
    if (!m_namesFilled) {
        for (int each = 0; each < int(m_names.size()); ++each)
            m_names[size_t(each)] = TextTriggerMSD3(each);
        m_namesFilled = true;
    }
    static const QString reserved = QStringLiteral("reserved");
    // A code outside 0 to 255 falls back to one shared "reserved" text.
    return code >= 0 && code < qint64(m_names.size()) ? m_names[size_t(code)] : reserved;
}

void FuncMapMSD3ListBox::CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell)
{
    // Only the byte cells of existing rows get the menu triangle at the right edge and a drawn
    // value.
    if (column >= TriggerColumn && column <= EffectColumn && row >= 0 && row < ListCount()) {
        g.save();
        if (!m_menuTriangle.isNull())
            g.drawImage(cell.width() - 2 - m_menuTriangle.width(), kPictureY, m_menuTriangle);

        // White text when the row is selected and the list or a cell has focus.
        const bool white = Selected(row) && (HasFocus || HasCellFocus);
        g.setPen(white ? QColor(Qt::white) : QColor(Qt::black));
        QFont smaller = font();
        // One pixel below the text size, but at least 1.
        smaller.setPixelSize(int(std::max<qint64>(1, GetTextSize() - 1)));
        g.setFont(smaller);
        const int baseLine = cell.height() - kBaseLineAboveBottom;

        const std::optional<qint64> number = cellNumber(row, column);
        // A trigger or effect number beyond 0 to 255 draws "reserved" through cachedName.
        if (number && column != ConditionColumn) {
            g.drawText(kNameX, baseLine, cachedName(*number));
        } else if (number && *number >= 0 && *number <= 255) {
            const qint64 condition = *number;
            // Forward wins when both direction bits are set; neither bit set shows the both-ways
            // picture.
            const QImage &direction = IsConditionNurBeiVorwaerts(condition)     ? m_dirForward
                                      : IsConditionNurBeiRueckwaerts(condition) ? m_dirBackward
                                                                                : m_dirBoth;
            g.drawImage(kDirectionX, kPictureY, direction);
            if (IsConditionNurBeiFahrt(condition))
                g.drawText(kDrivingX, baseLine, QStringLiteral("F"));
            if (IsConditionNurImStand(condition))
                g.drawText(kStandingX, baseLine, QStringLiteral("S"));
            const QImage &level = IsConditionFlankeFallend(condition)    ? m_edgeFalling
                                  : IsConditionFlankeSteigend(condition) ? m_edgeRising
                                  : IsConditionPegelAus(condition)       ? m_levelOff
                                                                         : m_levelOn;
            g.drawImage(kLevelX, kPictureY, level);
        }
        g.restore();
    }
    // The base paint runs last, after the value parts are drawn.
    ListBoxExt::CellBackgroundPaint(g, row, column, cell);
}
