// Shifting the addresses of a track-diagram page: the sensor numbers or the
// accessory addresses of its elements that lie in a range move by one offset.
// Widget-free: it reads the recalculation sheet's fields as texts and works on
// the entry table's model, so it is tested and measured without a window.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QAbstractItemModel;

namespace AddressRecalc {

// Which elements take part; the values are the rows of the sheet's pop-up.
enum class Kind { None = -1, Sensors = 0, Accessories = 1 };

// The sheet's fields as the user left them.
struct Fields
{
    QString value;
    QString start;
    QString end;
    bool endOn = false;      // the range has an upper limit
    bool mathOn = true;      // the value is added (or subtracted)
    bool minus = false;      // subtract instead of add
};

// What a run does; both limits are inclusive, -1 means none.
struct Settings
{
    qint64 offset = 0;
    qint64 lower = -1;
    qint64 upper = -1;

    // The fields rewritten in normal form: a signed offset, limits in decimal
    // or empty when there is none.
    QString valueText() const;
    QString startText() const;
    QString endText() const;
};

// The settings the fields give; nothing when the value (while it is added)
// or the start holds text but no number: reading such a field as -1 would
// move every address, so the sheet refuses it instead. A field of blanks only
// counts as empty.
std::optional<Settings> settingsFrom(const Fields &fields);

// The element type of a row decides whether it takes part.
bool qualifies(Kind kind, QStringView keyword);

// The whole number at the start of a cell, with its sign; a fraction is cut
// off toward zero and a cell that does not begin with a number reads as 0.
qint64 leadingInteger(QStringView text);

// The new text of an address cell, or nothing when the cell stays: a cell of
// another kind, outside the range, or empty (an element without an address
// gets none invented).
std::optional<QString> recalculated(const Settings &settings, Kind kind, QStringView keyword, QStringView address);

// One rewritten cell and the text it held, so a stopped run can be undone.
struct Change
{
    int row = -1;
    QString before;
};

// The table's side of a run: which rows are selected, and the pass before
// each row (progress, events), which may stop the run by returning false.
struct RowHooks
{
    std::function<bool(int row)> isSelected;
    std::function<bool(int row)> beforeRow;
};

// Runs over every row of the model, writing the recalculated address cells.
// onlySelected limits it to the selected rows. Returns the cells changed, in
// order, and whether the run went through every row (false: stopped by a hook).
struct Outcome
{
    QList<Change> changes;
    bool complete = true;
};
Outcome run(QAbstractItemModel &model, int keywordColumn, int valueColumn, const Settings &settings, Kind kind,
            bool onlySelected, const RowHooks &hooks);

// Puts the texts a run replaced back, last change first.
void undo(QAbstractItemModel &model, int valueColumn, const QList<Change> &changes);

} // namespace AddressRecalc
