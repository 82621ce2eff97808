#include "mfx/MfxGameWorldValues.h"

#include "mfx/MfxConfigModel.h"

namespace MfxGameWorldValues {

namespace {

// How a group lays out its bytes from index 1: count fields of width bytes
// each, from firstField on.
struct Layout
{
    qint64 groupCV;
    qint64 firstField;
    qint64 fields;
    qint64 width;
};

} // namespace

std::optional<Target> targetOf(const MfxConfigModel &m, qint64 cv, qint64 index)
{
    // Absent groups hold -1, which no reply CV is.
    if (cv < 0)
        return std::nullopt;
    const Layout order[] = {
        {m.pSpieleweltSimPlusModeCV, 0, 1, 1},
        {m.pSpieleweltSimFuelActualCV, 1, 3, 1},
        {m.pSpieleweltSimFuelCapacityCV, 4, 3, 2},
        {m.pSpieleweltSimFuelFaktorCV, 7, 3, 1},
        {m.pSpieleweltSimFuelIntervallCV, 10, 2, 1},
        {m.pSpieleweltSimNotlaufschwelleCV, 13, 3, 1},
        {m.pSpieleweltSimNotlaufgeschwindigkeitCV, 16, 2, 1},
        {m.pSpieleweltSimFahrdauerCV, 19, 1, 4},
        {m.pSpieleweltSimWegstreckeCV, 20, 1, 4},
        {m.pSpieleweltSimLastCV, 21, 1, 2},
        {m.pSpieleweltSimGearCV, 22, 1, 2},
        {m.pSpieleweltSimFahrpulttypCV, 23, 1, 2},
    };
    for (const Layout &group : order) {
        if (group.groupCV != cv)
            continue;
        if (index < 1 || index > group.fields * group.width)
            return std::nullopt;
        return Target{group.firstField + (index - 1) / group.width, group.width, (index - 1) % group.width + 1};
    }
    return std::nullopt;
}

} // namespace MfxGameWorldValues
