// The plain texts that the mfx window puts on the clipboard: a list's rows as
// "CV c, Idx i =" lines, one column of a list as a bracketed sequence, and the
// values a page shows, one "label = value" line each. Built from plain data, so
// that nothing here needs a widget; the window gathers what its controls show.
//
// Lines end with CR alone and cells are parted by TAB, as the programs that
// take these texts expect.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace MfxClipboardTexts {

// The decimal number at the start of a text (leading blanks, a sign and a
// fraction allowed); 0 when the text does not begin with one.
double leadingNumber(const QString &text);

// One row of a list: "CV " cv ", Idx " index " =" and a TAB before each cell
// after the first. A whole index is written without a decimal point.
QString cvListLine(qint64 cv, double index, const QStringList &cells);

// A list as seen by the exports: its rows' cells, which rows are selected and
// the current selection index (-1 for none).
struct ListRows
{
    std::vector<QStringList> rows;
    std::vector<bool> selected;
    qint64 listIndex = -1;
    qint64 columnCount = 0;
};

// Where a row is written to: its CV and index.
struct RowTarget
{
    qint64 cv = 0;
    double index = 0;
};

// The CV-list text of a list. Two or more selected rows give one line each,
// each ended by CR; otherwise the row at the selection index gives its line
// alone. Nothing to copy gives no text.
std::optional<QString> cvListText(const ListRows &list, const std::function<RowTarget(qint64 row)> &targetOf);

// The CV-list text with the same CV for every row and the index taken from the
// number in the row's first cell plus an offset.
std::optional<QString> cvListText(const ListRows &list, qint64 cv, qint64 indexOffset);

// "(" the cells of one column of all rows parted by "," ")". No text for an
// empty list or a column outside it.
std::optional<QString> valueSequenceText(const ListRows &list, qint64 column);

// The words that fuel values carry, in the user-interface language.
struct FuelWords
{
    QString water, diesel, coal, oil, sand;
};

// What one page shows, by control object name (arrays "Name_N"): the caption
// of group boxes, check boxes and radio buttons, the text of fields, labels and
// pop-up menus; which group boxes are enabled and which buttons are chosen; the
// rows of the sidings list. A name that is absent reads as empty, off, unchosen.
struct PageShown
{
    QHash<QString, QString> texts;
    QSet<QString> enabled;
    QSet<QString> checked;
    std::vector<QStringList> sidings;
    FuelWords fuel;

    QString text(const QString &name) const { return texts.value(name); }
};

// The page-values text of page (a page of the page panel). Every line ends with
// CR; a page without values or without enabled groups gives an empty text.
QString pageValuesText(qint64 page, const PageShown &shown);

} // namespace MfxClipboardTexts
