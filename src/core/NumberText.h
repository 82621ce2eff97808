// Reading numbers typed or stored as text, and writing numbers as text.
// Every method is pure and never fails: unreadable text gives 0, -1 or false.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct NumberText
{
    // Hexadecimal (binary) text with an optional marker such as 0x, &H, h or
    // HEX (0b, &B, b or BIN). Digits are read up to the first non-digit; a value
    // too large for 64 bits gives the largest Integer.
    static qint64 HexToInt(const QString &text);
    static qint64 BinToInt(const QString &text);

    // The decimal number a text begins with after blanks (sign, digits,
    // fraction, exponent), 0 when it begins with none or does not fit a double.
    static double Val(const QString &text);
    // What Val reads, cut toward zero; beyond the 64-bit range the nearer end
    // of it, so a typed number never overflows.
    static qint64 ValWhole(const QString &text);
    static qint64 Whole(double value);

    static bool gmIsNumerical(const QString &text);
    static bool gmIsHexNumerical(const QString &text);
    // Only a leading 0x and a trailing h or HEX count as markers here.
    static bool gmIsHexCoded(const QString &text);

    // A decoder address with an optional protocol word (DCC, MFX, SX, MM) that
    // adds the protocol's base; -1 for empty or digit-less text. The second
    // argument is accepted for the callers' sake and changes nothing.
    static qint64 StringToAddress(const QString &text, qint64 reserved);

    // Every occurrence of separator removed, ignoring letter case.
    static QString RemoveAllFields(const QString &text, const QString &separator);

    // Negative values are written as their 64-bit two's complement.
    static QString HexFormat(qint64 value, qint64 digits);
    static QString BinFormat(qint64 value, qint64 digits);

    // The UTF-8 bytes of text in a zero-filled field of count bytes, as
    // 2 x count upper-case hex digits; a multi-byte character may be cut.
    static QString gmText2UTF8Hexed(const QString &text, qint64 count);

    // bytes with the byte at the 1-based position replaced by insert, padded
    // with zero bytes first when shorter. Positions below 1 act as 1.
    static QByteArray gmSetMidB(const QByteArray &bytes, qint64 position, const QByteArray &insert);

    static bool gmIsLeapYear(qint64 year);
};
