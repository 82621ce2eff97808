// The arithmetic of the DCC calculators: CV29's configuration bits, the long
// address in CV17 and CV18, and hexadecimal and decimal texts. No widgets here.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace DccCalculations {

// --- CV29 ---
constexpr int kCV29Bits = 6;
// Bits 0 to 5 of a value; a negative value gives the bits of its magnitude.
std::array<bool, kCV29Bits> cv29Bits(qint64 value);
// The value of bits 0 to 5 (bits 6 and 7 always clear): 0 to 63.
qint64 cv29Value(const std::array<bool, kCV29Bits> &bits);

// --- the long address ---
constexpr qint64 kLongAddressMax = 16383;

struct LongAddressCVs
{
    qint64 cv17 = 0; // 192 to 255: bits 6 and 7 always set
    qint64 cv18 = 0; // 0 to 255
};

// The two CVs of an address 1 to 16383; none outside that range.
std::optional<LongAddressCVs> cvsOfLongAddress(qint64 address);

// The address that two CV values stand for and the CV values that belong to
// it: CV17's bits 0 to 5 and CV18's bits 0 to 7 count, the rest is ignored.
struct LongAddressFromCVs
{
    qint64 address = 0;
    LongAddressCVs cvs;
};
LongAddressFromCVs longAddressOfCVs(qint64 cv17, qint64 cv18);

// --- hexadecimal and decimal ---
// The program's hexadecimal reading (markers such as 0x, &H, h, HEX), as
// plain decimal text with a sign when negative.
QString hexTextToDecimal(const QString &hex);
// The decimal reading as "0x" and upper-case hexadecimal digits without
// leading zeros; a negative value shows its 64-bit two's complement.
QString decimalTextToHex(const QString &decimal);

} // namespace DccCalculations
