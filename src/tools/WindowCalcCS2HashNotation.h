// The notations of the CAN-hash calculator, free of widgets: a four-byte UID
// as hex, text or decimal integer, and a hash as binary, hex, two characters
// or decimal integer. Text notations take one character per byte (Latin-1),
// so every byte shows and reads back as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace CS2HashNotation {

enum class Uid { Hex, Ascii, LongInt };
enum class Hash { Binary, Hex, Ascii, Integer };

// Hex and Long-Int give the four low bytes of the value read, most
// significant first; Ascii the text's bytes, neither padded nor cut.
QByteArray readUid(const QString &text, Uid notation);
// Hex "0x" and eight digits, Long-Int the unsigned decimal of the first four
// bytes, Ascii the bytes as they stand. A byte past a short UID reads 0.
QString showUid(const QByteArray &uid, Uid notation);

// Any 64-bit value; Ascii reads the first two bytes, high byte first.
qint64 readHash(const QString &text, Hash notation);
// Hex "0x" and at least four digits, Binary "0b" and at least sixteen,
// Integer the decimal, Ascii the two bytes of the low 16 bits.
QString showHash(qint64 hash, Hash notation);

QByteArray textBytes(const QString &text);
QString bytesText(const QByteArray &bytes);

} // namespace CS2HashNotation
