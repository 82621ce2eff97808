// The arithmetic behind the mfx pages' value fields: the MM2 address a legacy
// block stores as one byte, a multi-byte value assembled byte by byte, the two
// gear-ratio bytes, and which ready-made speed curve a speed table equals.
// Widget-free; the window's members put the results into its fields.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace MfxValueConverters {

// An MM2 address 0..255 as the byte the legacy block stores, -1 outside that
// range. The addresses 1 to 79 are their four base-3 digits as bit pairs
// (0 -> 00, 1 -> 11, 2 -> 01), the digit for 27 first; the others follow the
// decoders' fixed table. Over 0..255 every byte value is used exactly once.
qint64 AdresseMM2ToCVmfx(qint64 address);
// The inverse on 0..255; -1 for a value that is no byte.
qint64 CVmfxToAdresseMM2(qint64 byte);

// The value shown in a field that holds current, once byte position (1 = most
// significant) of a size-byte big-endian number has arrived as value. The
// other bytes keep what current held, so the bytes may come in any order.
// Sizes other than 2 and 4 hold the byte alone. A position outside 1..size
// gives nothing: the field stays as it is.
std::optional<qint64> withBigEndianByte(qint64 current, qint64 size, qint64 position, qint64 value);

// The 16-bit gear ratio from its two bytes; littleEndian: byte 0 is the low one.
double gearValue(double byte0, double byte1, bool littleEndian);
// A gear value as the gear field shows it: whole numbers without a decimal
// point, fractions with the digits they need.
QString gearText(double value);

// The first of the speed-table templates 0..6 whose values equal the list's
// cells, compared as texts ("010" is not "10") over the shorter of the two;
// -1 when none does. An empty list equals the first template.
qint64 matchingSpeedTableTemplate(const QStringList &cells);

} // namespace MfxValueConverters
