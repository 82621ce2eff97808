#include "mfx/MfxMappingValues.h"

namespace MfxMappingValues {

namespace {

constexpr qint64 kVersion16 = 1;
constexpr qint64 kVersion64 = 2;

// The 16-function decoder types; rows 0, 1 and 9 are the prompt and the
// separators. Rows 5 and 6 share a codec.
struct KindRow
{
    qint64 row;
    qint64 kind;
};
constexpr KindRow kKinds16[] = {
    {2, 0}, {3, 11}, {4, 1}, {5, 12}, {6, 12}, {7, 24}, {8, 2}, {10, 23},
};

// The 64-function types all share the three-byte rows.
constexpr qint64 kFirstType64Row = 2;
constexpr qint64 kLastType64Row = 4;

} // namespace

Decoding decodingOf(qint64 version, qint64 popupRow)
{
    if (version == kVersion64) {
        if (popupRow >= kFirstType64Row && popupRow <= kLastType64Row)
            return {Decoding::Target::Rows64, -1};
        return {};
    }
    if (version == kVersion16) {
        for (const KindRow &k : kKinds16) {
            if (k.row == popupRow)
                return {Decoding::Target::Rows16, k.kind};
        }
    }
    return {};
}

} // namespace MfxMappingValues
