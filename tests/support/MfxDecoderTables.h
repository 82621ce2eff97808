// The configuration bytes of simulated mfx decoders, laid out the way a decoder
// describes itself: the root description at CV 0 (indexes 0-5: 1, 1, 1, 0, 0,
// number of root elements), the root elements at CVs 1..n (type code at index 0,
// values from index 1), the Blocks element whose indexes 1-16 hold the group
// offsets (offset * 4 = block start CV), each block's six-byte description at
// its start CV (01, kind, version, 00, byte 4, byte 5) and its directory CVs
// start + 1 .. start + byte 4 * byte 5 (group type code at index 0, the group's
// value bytes from index 1).
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QtGlobal>

#include <utility>

// (CV, index) -> byte.
using MfxDecoderTable = QMap<std::pair<int, int>, quint8>;

namespace MfxCodes {

// Root element type codes.
constexpr quint8 Product = 16;
constexpr quint8 Production = 17;
constexpr quint8 Bootcode = 18;
constexpr quint8 Applicationcode = 19;
constexpr quint8 Protocol = 20;
constexpr quint8 Group = 21;
constexpr quint8 Target = 22;
constexpr quint8 Blocks = 23;
constexpr quint8 Name = 24;
constexpr quint8 User = 25;

// Block kinds: byte 1 of a block description.
constexpr quint8 FunctionSetBlock = 0x02;
constexpr quint8 MappingInputsBlock = 0x03;
constexpr quint8 FunctionMappingBlock = 0x04;
constexpr quint8 MotorBlock = 0x05;
constexpr quint8 OutputsBlock = 0x06;
constexpr quint8 LegacyBlock = 0x07;
constexpr quint8 SoundBlock = 0x08;
constexpr quint8 MiscBlock = 0x09;
constexpr quint8 GameWorldBlock = 0x0A;
constexpr quint8 AccessoryBlock = 0x0B;
constexpr quint8 ServoBlock = 0x0C;
constexpr quint8 TelemetryBlock = 0x0D;
constexpr quint8 EnergyBlock = 0x0E;
constexpr quint8 SusiBlock = 0x0F;

constexpr int kMaxBlocks = 16;

} // namespace MfxCodes

class MfxDecoderLayout
{
public:
    struct Group
    {
        quint8 code = 0;
        QByteArray values; // indexes 1..n
    };

    // Root elements in CV order from CV 1. A Blocks element given here gets the
    // group offsets as its values; without one it is added last.
    MfxDecoderLayout &rootElement(quint8 code, const QByteArray &values = {});
    // A block after the blocks given so far, each group one directory CV.
    // groupSize is byte 5 of the description (byte 4 = groups / groupSize), so
    // it must divide the number of groups. startCv, a multiple of 4 past the
    // CVs before, places the block; -1 takes the first free multiple of 4.
    MfxDecoderLayout &block(quint8 kind, quint8 version, const QList<Group> &groups, int groupSize = 1,
                            int startCv = -1);
    // Extra bytes laid over the structure (values outside any group).
    MfxDecoderLayout &byte(int cv, int index, quint8 value);

    MfxDecoderTable build() const;

private:
    struct Block
    {
        quint8 kind;
        quint8 version;
        QList<Group> groups;
        int groupSize;
        int startCv;
    };
    QList<Group> m_root;
    QList<Block> m_blocks;
    MfxDecoderTable m_extra;
};

namespace MfxDecoders {

// Both ready decoders keep their first nine blocks where locomotive decoders
// have them (the start CVs the window's short ways assume): function set at
// CV 12, mapping inputs 16, function mapping 20, motor 76, legacy 88, misc
// 116, outputs 124, telemetry 140 and game-world simulation 144 (fuel level
// at CV 145, capacity at 146).
constexpr int kShortWayStartCvs[] = {12, 16, 20, 76, 88, 116, 124, 140, 144};

// A locomotive decoder with 16 functions (function-mapping block version 1).
MfxDecoderTable loco16Functions(const QByteArray &name = QByteArrayLiteral("BR 218"));
// A locomotive decoder with the 64-function mapping (function-mapping block
// version 2, 32 functions and 8 mapping groups) and a sound block after the
// nine.
MfxDecoderTable loco64Functions(const QByteArray &name = QByteArrayLiteral("ICE 3"));

} // namespace MfxDecoders
