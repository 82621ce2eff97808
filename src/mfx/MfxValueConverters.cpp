#include "mfx/MfxValueConverters.h"

#include "decoder/DecoderApp.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace MfxValueConverters {

namespace {

// The addresses 229 to 255 follow no formula.
constexpr std::array<qint64, 27> kTopAddressBytes{
    128, 131, 129, 140, 143, 141, 132, 135, 133, // 229 .. 237
    176, 179, 177, 188, 191, 189, 180, 183, 181, // 238 .. 246
    144, 147, 145, 156, 159, 157, 148, 151, 149, // 247 .. 255
};

// Base-3 digit d as its bit pair.
constexpr qint64 digitPair(qint64 digit)
{
    return digit == 1 ? 3 : digit == 2 ? 1 : 0;
}

// A formula of the form factor * a - offset over the addresses from .. to.
struct AddressRun
{
    qint64 from;
    qint64 to;
    qint64 factor;
    qint64 offset;
};

constexpr std::array<AddressRun, 13> kAddressRuns{{
    {81, 144, 4, 322},
    {145, 160, 16, 2312},
    {161, 176, 16, 2565},
    {177, 190, 16, 2823},
    {193, 196, 64, 12320},
    {197, 200, 64, 12573},
    {201, 204, 64, 12831},
    {205, 208, 64, 13076},
    {209, 212, 64, 13329},
    {213, 216, 64, 13587},
    {217, 220, 64, 13852},
    {221, 224, 64, 14105},
    {225, 228, 64, 14363},
}};

constexpr qint64 forward(qint64 a)
{
    if (a < 0 || a > 255)
        return -1;
    if (a == 0)
        return 85;
    if (a <= 79) {
        qint64 byte = 0;
        for (qint64 weight : {27, 9, 3, 1})
            byte = (byte << 2) + digitPair((a / weight) % 3);
        return byte;
    }
    if (a == 80)
        return 0;
    // These two would collide with the run they lie in.
    if (a == 83)
        return 233;
    if (a == 123)
        return 249;
    if (a == 191)
        return 10;
    if (a == 192)
        return 170;
    if (a >= 229)
        return kTopAddressBytes[size_t(a - 229)];
    for (const AddressRun &run : kAddressRuns) {
        if (a >= run.from && a <= run.to)
            return run.factor * a - run.offset;
    }
    return -1;
}

// The forward table turned round; the forward conversion is one-to-one over
// 0..255, which the tests hold it to.
constexpr std::array<qint64, 256> makeInverse()
{
    std::array<qint64, 256> inverse{};
    for (qint64 &address : inverse)
        address = -1;
    for (qint64 a = 0; a <= 255; ++a) {
        const qint64 byte = forward(a);
        if (byte >= 0 && byte <= 255)
            inverse[size_t(byte)] = a;
    }
    return inverse;
}

constexpr std::array<qint64, 256> kInverse = makeInverse();

} // namespace

qint64 AdresseMM2ToCVmfx(qint64 address)
{
    return forward(address);
}

qint64 CVmfxToAdresseMM2(qint64 byte)
{
    if (byte < 0 || byte > 255)
        return -1;
    return kInverse[size_t(byte)];
}

std::optional<qint64> withBigEndianByte(qint64 current, qint64 size, qint64 position, qint64 value)
{
    if (position < 1 || position > size)
        return std::nullopt;
    // The bytes a position leaves alone, as unsigned 32-bit masks.
    const auto keep = [&](quint32 mask) { return current & qint64(mask); };
    if (size == 4) {
        switch (position) {
        case 1: return value * (qint64(1) << 24) + keep(0x00FFFFFFu);
        case 2: return value * (qint64(1) << 16) + keep(0xFF00FFFFu);
        case 3: return value * (qint64(1) << 8) + keep(0xFFFF00FFu);
        default: return value + keep(0xFFFFFF00u);
        }
    }
    if (size == 2) {
        if (position == 1)
            return value * (qint64(1) << 8) + keep(0x000000FFu);
        return value + keep(0x0000FF00u);
    }
    return value;
}

double gearValue(double byte0, double byte1, bool littleEndian)
{
    return littleEndian ? byte1 * 256 + byte0 : byte0 * 256 + byte1;
}

QString gearText(double value)
{
    // Whole values within the exact range of a double are written as integers;
    // beyond it (and for fractions) the shortest text that reads back the same.
    constexpr double exactLimit = 9007199254740992.0; // 2^53
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < exactLimit)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

qint64 matchingSpeedTableTemplate(const QStringList &cells)
{
    for (qint64 i = 0;; ++i) {
        const QString curve = DecoderApp::gmGetSpeedTableTemplate(i);
        if (curve.isEmpty())
            return -1;
        const QStringList values = curve.split(QLatin1Char(','));
        const qsizetype n = std::min(values.size(), cells.size());
        bool equal = true;
        for (qsizetype j = 0; j < n && equal; ++j)
            equal = cells[j] == values[j];
        if (equal)
            return i;
    }
}

} // namespace MfxValueConverters
