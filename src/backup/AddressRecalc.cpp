/*
 * Turns the recalculation sheet's field texts into Settings, then shifts the address cells of
 * qualifying rows that lie within the range by the offset. run walks the model row by row and asks
 * its hooks before each row, so a hook can stop the run. Each cell it writes is recorded with its
 * old text, so undo can put those texts back. settingsFrom has to supply the Settings that
 * recalculated and run use.
 */
#include "backup/AddressRecalc.h"

#include "core/NumberText.h"

#include <QAbstractItemModel>

#include <limits>

namespace AddressRecalc {

namespace {

// These bounds let addSaturating and leadingInteger clamp results instead of overflowing.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A cell holding a huge number must not wrap around when it is shifted.
qint64 addSaturating(qint64 a, qint64 b)
{
    // Example: with a = kMax - 1 and b = 5, a exceeds kMax - 5, so the result is kMax rather than
    // a wrapped negative number.
    if (b > 0 && a > kMax - b)
        return kMax;
    if (b < 0 && a < kMin - b)
        return kMin;
    return a + b;
}

} // namespace

QString Settings::valueText() const
{
    return QString::number(offset);
}

QString Settings::startText() const
{
    // A limit of -1, the default, means there is none, so its text is empty.
    return lower < 0 ? QString() : QString::number(lower);
}

QString Settings::endText() const
{
    return upper < 0 ? QString() : QString::number(upper);
}

std::optional<Settings> settingsFrom(const Fields &fields)
{
    Settings settings;
    if (fields.mathOn && !isBlank(fields.value)) {
        settings.offset = NumberText::StringToAddress(fields.value, 0);
        // A negative result means the text held no number, and nothing is returned.
        if (settings.offset < 0)
            return std::nullopt;
    }
    // Negation runs even when the offset stayed 0 (math off or a blank value), which leaves it 0.
    if (fields.minus)
        settings.offset = -settings.offset;

    if (!isBlank(fields.start)) {
        settings.lower = NumberText::StringToAddress(fields.start, 0);
        if (settings.lower < 0)
            return std::nullopt;
    }

    if (fields.endOn) {
        const qint64 upper = NumberText::StringToAddress(fields.end, 0);
        // An end of 0 or below, unreadable text included, means there is no upper limit.
        settings.upper = upper <= 0 ? -1 : upper;
    }
    return settings;
}

bool qualifies(Kind kind, QStringView keyword)
{
    // Only this keyword, in any letter case, marks a sensor; Accessories takes every other
    // non-empty keyword.
    const bool sensor = keyword.compare(u"s88kontakt", Qt::CaseInsensitive) == 0;
    switch (kind) {
    case Kind::Sensors:
        return sensor;
    case Kind::Accessories:
        return !sensor && !keyword.isEmpty();
    case Kind::None:
        break;
    }
    return false;
}

qint64 leadingInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype length = text.size();
    while (i < length && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < length && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Digits after the point are the fraction, which is cut off.
    qint64 value = 0;
    for (; i < length && isDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        // This checks before multiplying, so a long digit run stops at kMax. Example: " -12.7"
        // reads 12, stops at the point and returns -12.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<QString> recalculated(const Settings &settings, Kind kind, QStringView keyword, QStringView address)
{
    if (!qualifies(kind, keyword) || address.trimmed().isEmpty())
        return std::nullopt;
    const qint64 value = leadingInteger(address);
    // With no start, lower stays -1, so every value of -1 or above passes the lower check.
    if (value < settings.lower || (settings.upper >= 0 && value > settings.upper))
        return std::nullopt;
    return QString::number(addSaturating(value, settings.offset));
}

Outcome run(QAbstractItemModel &model, int keywordColumn, int valueColumn, const Settings &settings, Kind kind,
            bool onlySelected, const RowHooks &hooks)
{
    Outcome outcome;
    // The row count is asked anew each time: the hook runs events, and a
    // table that lost rows meanwhile must not be read past its end.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (hooks.beforeRow && !hooks.beforeRow(row)) {
            outcome.complete = false;
            return outcome;
        }
        // The hook may have removed rows, so the row is checked again before it is read.
        if (row >= model.rowCount())
            break;
        if (onlySelected && !(hooks.isSelected && hooks.isSelected(row)))
            continue;
        const QString keyword = model.index(row, keywordColumn).data().toString().toLower();
        const QModelIndex cell = model.index(row, valueColumn);
        const QString before = cell.data().toString();
        const std::optional<QString> after = recalculated(settings, kind, keyword, before);
        // A cell whose text would stay the same is skipped, so it is neither written nor recorded.
        if (!after || *after == before)
            continue;
        // Only a write the model accepted is recorded, so undo touches only cells that really
        // changed.
        if (model.setData(cell, *after, Qt::EditRole))
            outcome.changes.append({row, before});
    }
    return outcome;
}

void undo(QAbstractItemModel &model, int valueColumn, const QList<Change> &changes)
{
    for (auto it = changes.crbegin(); it != changes.crend(); ++it)
        model.setData(model.index(it->row, valueColumn), it->before, Qt::EditRole);
}

} // namespace AddressRecalc
