// What the information page's handlers make of their controls, free of
// widgets: the bytes of the name and target elements as written, the article
// number the three article fields form, and the rows of the page's pop-ups.
#pragma once

#include "mfx/MfxPageRows.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace MfxInfoHandlers {

// Read and write buttons 0 name, 1 user, 2 target; nullptr for any other.
const MfxPageRows::Row *rootInfoRow(qint64 button);

// The bytes a name or user element holds.
constexpr qint64 kNameBytes = 16;

// text as UTF-8 in exactly byteCount bytes, as hex (two upper-case digits per
// byte, first byte first): padded with zero bytes, or cut after the last
// character that fits whole, so the decoder never holds half a character.
QString utf8Hexed(const QString &text, qint64 byteCount);

// The eight target bytes as hex, index 1 first, from the texts of the fields
// that hold them (index 1 and 3 already as the number the box or radio button
// stands for). An empty text counts as 0; any other text must be a whole
// number 0..255, else there is no hex.
std::optional<QString> targetHex(const QStringList &byteTexts);

// What target index 3 holds: 0 for the built-in symbol, 32 for a user's
// own, else the number in the field (empty: 0).
QString esuSymbolText(bool builtIn, bool usersOwn, const QString &field);

// The article number of the three article fields: empty when all three are
// empty, else (first << 16) + (second << 8) + third of the numbers they begin
// with, not reduced to bytes.
QString articleNumber(const QString &high, const QString &middle, const QString &low);

// The manufacturer id of a manufacturer pop-up row; -1 for no row.
qint64 manufacturerOfRow(qint64 row);

// The MS1 symbol of a symbol pop-up row as text; empty for no row.
QString ms1SymbolOfRow(qint64 row);

} // namespace MfxInfoHandlers
