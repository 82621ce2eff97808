// The pop-ups of the 64-function mapping list: a trigger or effect code picked
// from the named codes, and a condition byte changed one bit group at a time.
// Both return an integer directly: the new value, -1 when the user asks to
// type instead, or the value they were given when the menu is dismissed.
//
// The condition arithmetic is kept apart from the menu so it can be reasoned
// about (and checked) without one.
#pragma once

#include <QImage>
#include <QtGlobal>

#include <optional>

namespace MappingPopups {

// The code of "no entry"; the tag of the trigger/effect menu's clear entry.
inline constexpr qint64 kNoCode = 255;
// The tag of both menus' edit entry.
inline constexpr qint64 kEditEntry = -1;
// The condition menu's clear entry: no restriction, level on.
inline constexpr qint64 kConditionCleared = 0;

// The three groups of the condition byte; bits 0 and 1 belong to none.
inline constexpr qint64 kStandDriveMask = 12;
inline constexpr qint64 kDirectionMask = 48;
inline constexpr qint64 kLevelMask = 192;

// The two condition entries whose bit value is 0 carry a marker instead, so
// that choosing them is told apart from the clear entry.
inline constexpr qint64 kDefaultsMarker = -96;
inline constexpr qint64 kLevelOnMarker = -95;

// The condition byte after choosing the entry tagged `tag` (none: dismissed,
// or an entry without a tag). A bit value replaces its group and keeps every
// other bit; the defaults entry clears bits 0..5, the level-on entry bits 6
// and 7; the edit and clear entries answer their own tag. Works on the
// two's-complement bits of any c, so a group choice always lies in 0..255.
constexpr qint64 conditionAfterChoice(qint64 c, std::optional<qint64> tag)
{
    if (!tag)
        return c;
    const qint64 t = *tag;
    // The masked group is 0, so adding the chosen bits never carries.
    constexpr auto allBut = [](qint64 group) { return 255 & ~group; };
    if (t == kLevelOnMarker)
        return c & allBut(kLevelMask);
    if (t == kDefaultsMarker)
        return c & kLevelMask;
    if (t <= 0)
        return t;
    if (t >= 64)
        return (c & allBut(kLevelMask)) + t;
    if (t >= 16)
        return (c & allBut(kDirectionMask)) + t;
    return (c & allBut(kStandDriveMask)) + t;
}

// Trigger or effect: one entry "code - name" per named code 0..254, checked
// on `current`, then the edit and clear entries. Answers the chosen code, -1
// (edit), 255 (clear) or `current` (dismissed).
qint64 TriggerEffectBox(qint64 current);

// Condition byte: defaults, standing, driving, forward, reverse, a separator,
// level on, level off, rising and falling edge, then the edit and clear
// entries. The letter pictures for standing and driving come from the list.
// Answers conditionAfterChoice for the chosen entry.
qint64 ConditionBox(qint64 c, const QImage &pictCharS, const QImage &pictCharF);

} // namespace MappingPopups
