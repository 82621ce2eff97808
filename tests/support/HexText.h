#pragma once

// Bytes written as hex digits and back, for frames in test tables and for
// readable diffs when an assertion on raw bytes fails.

#include <QByteArray>

#include <string>

// The bytes of hex digits; spaces between the digits are skipped.
inline QByteArray hexBytes(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// Upper-case hex, a space between bytes.
inline std::string spacedHex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

// Lower-case hex without separators.
inline std::string compactHex(const QByteArray &bytes)
{
    return bytes.toHex().toStdString();
}
