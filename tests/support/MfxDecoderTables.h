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

#include <initializer_list>
#include <utility>

// (CV, index) -> byte.
using MfxDecoderTable = QMap<std::pair<int, int>, quint8>;

// The bytes of a table row or element, written as numbers.
QByteArray bytes(std::initializer_list<int> values);

// The last CV and the last index within a CV a decoder answers for.
namespace MfxDecoderLimits {
constexpr int kMaxCv = 1023;
constexpr int kMaxIndex = 63;
// A CV no page of the window reads a group from: replies about it change nothing.
constexpr qint64 kNoGroupCV = 99;
} // namespace MfxDecoderLimits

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

// The 16- and 64-function decoders keep their first nine blocks where locomotive decoders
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

// The groups of an outputs block of this version, one output per CV, each
// with the value bytes its kind has in that version (physical 3, 4 or 6 from
// version 1, 2, 3 on; logical and sound 2, then 3 from version 3; the other
// kinds the same in every version). Value byte i of output n (its CV counted
// from the block's start) is n * 10 + i, but for a first byte that names a
// mode, which is small. In CV order:
//   1-3 physical (light front, light back, AUX1), 4 logical, 5-6 sound,
//   7 light hobby, 8 an unknown code (27, no value bytes), 9 servo, 10 timer,
//   11 AND, 12 OR, 13 XOR, 14 flip-flop, 15 bus function.
constexpr int kOutputsGroupCount = 15;
QList<MfxDecoderLayout::Group> outputsGroups(int version);
// The value bytes an output of this kind (group type code) has in a block
// of this version; -1 for a code that is no output kind.
int outputByteCount(quint8 kind, int version);
// The 16-function locomotive decoder with the outputs block above in place of
// its own, at CV 124 (outputs at CVs 125-139), every other block unchanged.
MfxDecoderTable locoWithOutputs(int version, const QByteArray &name = QByteArrayLiteral("BR 218"));

// An accessory decoder: a servo block (support points, left and right servo
// curves) at CV kAccessoryServoStartCv and, after it, the accessory
// configuration block at kAccessoryConfigStartCv with one group of every
// configuration code, signal and turntable alike, in the order below. Root
// elements: product, production, protocol, Blocks (CV 4), name, user; no
// target. In both decoders below, value byte i of the group at the n-th CV of
// its block is n * 10 + i; the servo block instead holds 4 support points per
// interval and curves that rise (left) and fall (right) by 8 per point.
constexpr int kAccessoryServoStartCv = 8;   // CVs 9-11: codes 16, 17, 18
constexpr int kAccessoryConfigStartCv = 12; // CVs 13-27:
constexpr quint8 kAccessoryConfigCodes[] = {17, 18, 16, 22, 25, 32, 33, 21, 23, 24, 34, 19, 20, 35, 36};
MfxDecoderTable accessory(const QByteArray &name = QByteArrayLiteral("Signal 12"));

// A locomotive decoder with the play-world blocks: a motor block, the outputs
// block of version 2, telemetry, SUSI, game-world simulation and energy
// buffer, placed in this CV order (not the order of their types) at these
// start CVs; every code of the game-world, telemetry, energy and SUSI tables
// once, in the orders below. Root elements: product, production, protocol,
// target (CV 4), Blocks (CV 5), name (CV 6), user.
constexpr int kPlayWorldMotorStartCv = 8;      // CVs 9-16
constexpr int kPlayWorldOutputsStartCv = 20;   // CVs 21-35
constexpr int kPlayWorldTelemetryStartCv = 36; // CVs 37-40
constexpr int kPlayWorldSusiStartCv = 44;      // CVs 45-50
constexpr int kPlayWorldGameWorldStartCv = 52; // CVs 53-64
constexpr int kPlayWorldEnergyStartCv = 68;    // CVs 69-73
constexpr quint8 kPlayWorldTelemetryCodes[] = {16, 17, 18, 19};
constexpr quint8 kPlayWorldSusiCodes[] = {16, 20, 21, 17, 18, 19};
constexpr quint8 kPlayWorldGameWorldCodes[] = {26, 16, 17, 18, 25, 19, 20, 21, 22, 23, 24, 27};
constexpr quint8 kPlayWorldEnergyCodes[] = {16, 17, 18, 19, 20};
MfxDecoderTable playWorldLoco(const QByteArray &name = QByteArrayLiteral("V 200"));

} // namespace MfxDecoders
