/*
 * Plain arithmetic on qint64 values with no state. CV29 bits are taken out by division and put
 * back by doubling, and the long address is split into and rebuilt from CV17 and CV18 with masks
 * and multiples of 256.
 */
#include "tools/DccCalculations.h"

#include "core/NumberText.h"

#include <cmath>
#include <limits>

namespace DccCalculations {

std::array<bool, kCV29Bits> cv29Bits(qint64 value)
{
    std::array<bool, kCV29Bits> bits{};
    for (int bit = 0; bit < kCV29Bits; ++bit) {
        // Division truncates toward zero, so a negative value's quotient has
        // the low bit of its magnitude's quotient.
        const qint64 quotient = value / (qint64(1) << bit);
        bits[bit] = (quotient & 1) != 0;
    }
    return bits;
}

qint64 cv29Value(const std::array<bool, kCV29Bits> &bits)
{
    qint64 value = 0;
    // The value is built from bit 5 down. With bits 0 and 2 set it runs 0, 0, 0, 1, 2, 5.
    for (int bit = kCV29Bits - 1; bit >= 0; --bit)
        value = 2 * value + (bits[bit] ? 1 : 0);
    return value;
}

std::optional<LongAddressCVs> cvsOfLongAddress(qint64 address)
{
    if (address < 1 || address > kLongAddressMax)
        return std::nullopt;
    // Address 1000 gives 1000 / 256 = 3, so CV17 = 3 | 192 = 195, and 1000 & 255 = 232 for CV18.
    return LongAddressCVs{(address / 256) | 192, address & 255};
}

LongAddressFromCVs longAddressOfCVs(qint64 cv17, qint64 cv18)
{
    const qint64 high = cv17 & 63;
    const qint64 low = cv18 & 255;
    // CV17 values 195 or 3 with CV18 232 both give address 3 * 256 + 232 = 1000 and CV17 195. Both
    // CVs masking to zero give address 0, below cvsOfLongAddress's range.
    return LongAddressFromCVs{high * 256 + low, LongAddressCVs{high | 192, low}};
}

QString hexTextToDecimal(const QString &hex)
{
    return QString::number(NumberText::HexToInt(hex));
}

QString decimalTextToHex(const QString &decimal)
{
    return QStringLiteral("0x") + NumberText::HexFormat(NumberText::ValWhole(decimal), 1);
}

} // namespace DccCalculations
