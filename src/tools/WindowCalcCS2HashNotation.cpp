/*
 * Converts between the calculator's texts and raw values: a UID text becomes bytes and back, and a
 * hash text becomes a 64-bit integer and back, each in the chosen notation. Number notations parse
 * through NumberText and are cut to four or two bytes. Text notations map one Latin-1 character to
 * one byte through textBytes and bytesText. byteAt reads a missing byte of a short UID as zero, so
 * the show functions work on a UID of any length.
 */
#include "tools/WindowCalcCS2HashNotation.h"

#include "core/NumberText.h"

namespace {

// Keeps only the low 32 bits, most significant first: 0x12345678 gives bytes 12 34 56 78, and
// 0x100000005 gives 00 00 00 05.
QByteArray fourBytes(qint64 value)
{
    const quint64 v = quint64(value);
    QByteArray uid(4, '\0');
    for (int i = 0; i < 4; ++i)
        uid[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return uid;
}

// The quint8 cast reads the byte as unsigned, so 0xFF counts as 255, not -1; an index past the end
// gives 0.
qint64 byteAt(const QByteArray &bytes, qsizetype index)
{
    return index < bytes.size() ? quint8(bytes.at(index)) : 0;
}

} // namespace

namespace CS2HashNotation {

QByteArray textBytes(const QString &text)
{
    return text.toLatin1();
}

QString bytesText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray readUid(const QString &text, Uid notation)
{
    switch (notation) {
    case Uid::Hex:
        return fourBytes(NumberText::HexToInt(text));
    case Uid::LongInt:
        return fourBytes(NumberText::ValWhole(text));
    case Uid::Ascii:
        break;
    }
    return textBytes(text);
}

QString showUid(const QByteArray &uid, Uid notation)
{
    switch (notation) {
    case Uid::Hex: {
        QString text = QStringLiteral("0x");
        for (qsizetype i = 0; i < 4; ++i)
            text += NumberText::HexFormat(byteAt(uid, i), 2);
        return text;
    }
    case Uid::LongInt:
        // Builds a big-endian value from unsigned 64-bit byte values, so FF FF FF FF prints
        // 4294967295, never a negative number.
        return QString::number(byteAt(uid, 0) * 16777216 + byteAt(uid, 1) * 65536 + byteAt(uid, 2) * 256
                               + byteAt(uid, 3));
    case Uid::Ascii:
        break;
    }
    return bytesText(uid);
}

qint64 readHash(const QString &text, Hash notation)
{
    switch (notation) {
    case Hash::Hex:
        return NumberText::HexToInt(text);
    case Hash::Binary:
        return NumberText::BinToInt(text);
    case Hash::Integer:
        return NumberText::ValWhole(text);
    case Hash::Ascii:
        break;
    }
    const QByteArray bytes = textBytes(text);
    // The text "AB" reads as 65*256+66 = 16706; one character leaves the low byte 0, and empty
    // text gives 0.
    return byteAt(bytes, 0) * 256 + byteAt(bytes, 1);
}

QString showHash(qint64 hash, Hash notation)
{
    switch (notation) {
    case Hash::Hex:
        return QStringLiteral("0x") + NumberText::HexFormat(hash, 4);
    case Hash::Binary:
        return QStringLiteral("0b") + NumberText::BinFormat(hash, 16);
    case Hash::Integer:
        return QString::number(hash);
    case Hash::Ascii:
        break;
    }
    QByteArray bytes(2, '\0');
    // Only the low 16 bits show: 16706 gives "AB", and any higher bits are dropped.
    bytes[0] = char((quint64(hash) >> 8) & 0xFF);
    bytes[1] = char(quint64(hash) & 0xFF);
    return bytesText(bytes);
}

} // namespace CS2HashNotation
