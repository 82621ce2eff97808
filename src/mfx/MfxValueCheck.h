// The one check a typed value passes before it is written to an mfx decoder:
// a whole decimal number that the row's bytes can hold. Anything else is
// refused, so the decoder never gets a value other than the one the user sees
// (no cutting to the low byte, no rounding, no silent 0 for a blank field).
// Lists, fields and pop-ups all go through it, and the refusal names the range
// in the same words wherever it happens. Widget-free.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace MfxValueCheck {

// The largest value byteCount bytes hold: 255, 65535, 4294967295; byte counts
// outside 1..4 are held to four bytes.
qint64 largestValue(qint64 byteCount);

// The text's value when it is a whole number within 0..largestValue(byteCount).
std::optional<qint64> checkedValue(const QString &text, qint64 byteCount);

// What the status line says when a value is refused, in the user's language.
QString refusal(qint64 byteCount);

// value as two upper-case hex digits per byte over byteCount bytes, the most
// significant first, as the multi-byte write takes it.
QString hexBytes(qint64 value, qint64 byteCount);

} // namespace MfxValueCheck
