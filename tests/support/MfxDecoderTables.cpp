/*
 * Builds the configuration byte tables of simulated mfx decoders, keyed by (CV, index).
 * MfxDecoderLayout collects root elements, blocks of groups and loose bytes, and build() lays them
 * out. Each block starts at a CV that is a multiple of 4, with a header at that CV and one group
 * per following CV, the group's type code at index 0 and its values at indexes 1 and up. The root
 * goes to CV 0 onward, where the Blocks element holds each block's start divided by 4, and the
 * loose bytes are written last. The MfxDecoders functions build fixed decoder layouts from the
 * group lists that the helpers make.
 */
#include "support/MfxDecoderTables.h"

#include <QtGlobal>

#include <cstddef>

namespace {

using MfxDecoderLimits::kMaxCv;
using MfxDecoderLimits::kMaxIndex;
// The Blocks root element holds one offset byte for each of up to 16 blocks; unused slots stay 0.
constexpr int kGroupOffsetCount = 16;
constexpr int kNameBytes = 16;

int roundUpTo4(int cv)
{
    // 5 becomes 8; 8 stays 8.
    return (cv + 3) / 4 * 4;
}

void put(MfxDecoderTable &table, int cv, quint8 code, const QByteArray &values)
{
    // One group fills one CV: code at index 0 and values at 1 up to n, so it holds at most
    // kMaxIndex values. A later put at the same address overwrites.
    Q_ASSERT_X(cv >= 0 && cv <= kMaxCv && values.size() <= kMaxIndex, "MfxDecoderLayout", "group does not fit");
    table.insert({cv, 0}, code);
    for (qsizetype i = 0; i < values.size(); ++i)
        table.insert({cv, int(i) + 1}, quint8(values.at(i)));
}

QByteArray nameBytes(const QByteArray &name)
{
    // Padded with zeros or cut to 16 bytes: a two-letter name is followed by 14 zero bytes.
    return (name + QByteArray(kNameBytes, '\0')).left(kNameBytes);
}

} // namespace

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result += char(v);
    return result;
}

MfxDecoderLayout &MfxDecoderLayout::rootElement(quint8 code, const QByteArray &values)
{
    // Root elements keep their call order and become CVs 1, 2 and so on in that order.
    m_root.append(Group{code, values});
    return *this;
}

MfxDecoderLayout &MfxDecoderLayout::block(quint8 kind, quint8 version, const QList<Group> &groups, int groupSize,
                                          int startCv)
{
    // The number of groups must be a multiple of groupSize; a negative startCv means the next free
    // multiple of 4.
    Q_ASSERT_X(groupSize >= 1 && groups.size() % groupSize == 0, "MfxDecoderLayout", "group size must divide");
    Q_ASSERT_X(startCv < 0 || startCv % 4 == 0, "MfxDecoderLayout", "blocks start at multiples of 4");
    m_blocks.append(Block{kind, version, groups, groupSize, startCv});
    return *this;
}

MfxDecoderLayout &MfxDecoderLayout::byte(int cv, int index, quint8 value)
{
    // Loose bytes are written after everything else in build, so they override the layout.
    m_extra.insert({cv, index}, value);
    return *this;
}

MfxDecoderTable MfxDecoderLayout::build() const
{
    Q_ASSERT_X(m_blocks.size() <= MfxCodes::kMaxBlocks, "MfxDecoderLayout", "at most 16 blocks");
    QList<Group> root = m_root;
    bool hasBlocks = false;
    for (const Group &g : root)
        hasBlocks = hasBlocks || g.code == MfxCodes::Blocks;
    if (!hasBlocks)
        root.append(Group{MfxCodes::Blocks, {}});

    MfxDecoderTable table;
    QByteArray offsets(kGroupOffsetCount, '\0');
    // CV 0 and the root elements come first: six root elements fill CVs 0 to 6, so the first free
    // block CV is 8.
    int next = roundUpTo4(int(root.size()) + 1);
    for (qsizetype b = 0; b < m_blocks.size(); ++b) {
        const Block &block = m_blocks.at(b);
        // An explicit start must not lie below the end of the previous block.
        Q_ASSERT_X(block.startCv < 0 || block.startCv >= next, "MfxDecoderLayout", "block overlaps the one before");
        const int start = block.startCv < 0 ? next : block.startCv;
        const int groupCount = int(block.groups.size());
        // Stored in units of 4 CVs: a block at CV 76 gets offset 19.
        offsets[b] = char(start / 4);
        // The header holds kind, the version's low four bits, 0, the number of sets of groups and
        // the set size; eight legacy groups in sets of 4 give 2 and 4.
        put(table, start, 0x01,
            bytes({block.kind, block.version & 0x0F, 0x00, groupCount / block.groupSize, block.groupSize}));
        for (int g = 0; g < groupCount; ++g)
            put(table, start + 1 + g, block.groups.at(g).code, block.groups.at(g).values);
        // A block at 88 with eight groups uses CVs 88 to 96, so the next free start is 100.
        next = roundUpTo4(start + groupCount + 1);
    }

    // CV 0 is the root's own header and ends with the number of root elements.
    put(table, 0, 0x01, bytes({0x01, 0x01, 0x00, 0x00, int(root.size())}));
    for (qsizetype i = 0; i < root.size(); ++i) {
        const Group &g = root.at(i);
        // The Blocks element takes the offsets collected above instead of its own values, which is
        // why it is added without values.
        put(table, int(i) + 1, g.code, g.code == MfxCodes::Blocks ? offsets : g.values);
    }
    for (auto it = m_extra.cbegin(); it != m_extra.cend(); ++it)
        table.insert(it.key(), it.value());
    return table;
}

namespace MfxDecoders {

namespace {

using Group = MfxDecoderLayout::Group;

QList<Group> motorGroups()
{
    QByteArray speedTable;
    // 28 steps rising by 9, from 0 to 243.
    for (int step = 0; step < 28; ++step)
        speedTable += char(step * 9);
    return {
        {17, bytes({1})},                    // type
        {18, bytes({0x64, 0x10})},           // PWM
        {19, bytes({20, 20})},               // acceleration, deceleration
        {20, bytes({128, 128})},             // trim forward, reverse
        {21, bytes({60, 40, 20, 10, 5})},    // control
        {22, bytes({1})},                    // brake
        {23, speedTable},                    // speed table
        {25, bytes({0})},                    // direction
    };
}

// Two protocol groups: MM (info, flags, address, speed) and DCC.
QList<Group> legacyGroups()
{
    // Eight groups, read by the layouts as two sets of four.
    return {
        {16, bytes({1})}, {17, bytes({0x03})}, {19, bytes({0, 0, 0, 24})}, {20, bytes({14, 0})},
        {16, bytes({2})}, {17, bytes({0x06})}, {19, bytes({0, 0, 0, 3})},  {20, bytes({28, 0})},
    };
}

QList<Group> miscGroups()
{
    return {{16, bytes({1})}, {17, bytes({0})}, {18, bytes({0})}};
}

QList<Group> functionSetGroups()
{
    QByteArray set;
    // 16 bytes, the first four 1 and the rest 0.
    for (int f = 0; f < 16; ++f)
        set += char(f < 4 ? 1 : 0);
    return {{16, bytes({1})}, {17, set}, {18, bytes({0x0F, 0x00, 0x01})}};
}

QList<Group> mappingInputsV1()
{
    return {{16, bytes({0})}, {17, bytes({0})}, {18, bytes({0})}};
}

// Operating time, driving time, distance.
QList<Group> telemetryGroups()
{
    return {{16, bytes({0, 0, 0x12, 0x34})}, {17, bytes({0, 0, 0x05, 0x67})}, {18, bytes({0, 0x01, 0x23, 0x45})}};
}

// Fuel level (CV 145 when the block starts at 144), capacity, consumption,
// reserve, speed when empty, driving time, distance, plus mode.
QList<Group> gameWorldGroups()
{
    return {
        {16, bytes({80, 60, 0})},        {17, bytes({100, 0, 100, 0, 0, 0})}, {18, bytes({5, 3, 0})},
        {19, bytes({10, 10, 0})},        {20, bytes({20, 0})},                {21, bytes({0, 0, 0x0E, 0x10})},
        {22, bytes({0, 0, 0x27, 0x10})}, {26, bytes({0})},
    };
}

QList<Group> mappingInputsV2()
{
    return {{16, bytes({0, 1})}, {17, bytes({0, 0, 0, 1})}, {27, bytes({0, 3})}};
}

QList<Group> outputs(int count, int bytesPerOutput)
{
    QList<Group> groups;
    for (int o = 0; o < count; ++o) {
        // Each output is one group of type 16 whose first byte numbers it from 1; outputs(4, 3)
        // gives {1,0,0} up to {4,0,0}.
        QByteArray values(bytesPerOutput, '\0');
        values[0] = char(o + 1);
        groups.append({16, values});
    }
    return groups;
}

QList<Group> soundGroups()
{
    return {{16, bytes({200})}, {18, bytes({3, 1})}, {19, bytes({10, 20})}, {21, bytes({64})}, {25, bytes({0})}};
}

// Value bytes per group type code, for the blocks whose groups have a fixed
// size.
int tableByteCount(std::initializer_list<std::pair<int, int>> table, quint8 code)
{
    // Codes not listed give -1, which valueBytes turns into a group without values.
    for (const auto &[c, count] : table) {
        if (c == code)
            return count;
    }
    return -1;
}

// Bytes 1..count of one group: n * 10 + i, or first for byte 1 when given.
QByteArray valueBytes(int n, int count, int first = -1)
{
    QByteArray values;
    // n 3 with count 4 gives 31, 32, 33, 34; with first 2 it gives 2, 32, 33, 34. A count of 0 or
    // less gives no bytes.
    for (int i = 1; i <= count; ++i)
        values += char(i == 1 && first >= 0 ? first : n * 10 + i);
    return values;
}

QList<Group> groupsOf(const quint8 *codes, qsizetype size, std::initializer_list<std::pair<int, int>> byteCounts)
{
    QList<Group> groups;
    for (qsizetype i = 0; i < size; ++i)
        groups.append({codes[i], valueBytes(int(i) + 1, tableByteCount(byteCounts, codes[i]))});
    return groups;
}

template <std::size_t N>
QList<Group> groupsOf(const quint8 (&codes)[N], std::initializer_list<std::pair<int, int>> byteCounts)
{
    return groupsOf(codes, qsizetype(N), byteCounts);
}

// The 16-function locomotive decoder with the outputs block given.
MfxDecoderTable loco16(const QByteArray &name, int outputsVersion, const QList<Group> &outputGroups)
{
    QList<Group> mapping;
    // Three groups per function: info, forward and reverse. Function 0 sets its first byte, the
    // others set bit f % 8 of the fourth, so function 10 gets 4.
    for (int f = 0; f < 16; ++f) {
        mapping.append({16, bytes({f, 0, 0})});                                  // info
        mapping.append({18, bytes({f == 0 ? 0x01 : 0, 0, 0, f == 0 ? 0 : 1 << (f % 8)})}); // forward
        mapping.append({19, bytes({f == 0 ? 0x02 : 0, 0, 0, f == 0 ? 0 : 1 << (f % 8)})}); // reverse
    }
    mapping.append({33, bytes({0, 10, 20, 1})}); // timer
    mapping.append({35, bytes({5, 60, 1})});     // random

    // Fixed start CVs keep addresses the same for every build; build asserts that none overlaps.
    // The 15 groups of outputsGroups at 124 end at CV 139, just before telemetry at 140.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0x00, 0x00, 0x12, 0x34, 0x02, 0x05, 0x00, 0x0B}))
        .rootElement(MfxCodes::Production, bytes({0x20, 0x13, 0x06, 0x01}))
        .rootElement(MfxCodes::Protocol, bytes({0x07, 0x00}))
        .rootElement(MfxCodes::Blocks)
        .rootElement(MfxCodes::Name, nameBytes(name))
        .rootElement(MfxCodes::User, QByteArray(kNameBytes, '\0'))
        .block(MfxCodes::FunctionSetBlock, 1, functionSetGroups(), 1, 12)
        .block(MfxCodes::MappingInputsBlock, 1, mappingInputsV1(), 1, 16)
        .block(MfxCodes::FunctionMappingBlock, 1, mapping, 1, 20)
        .block(MfxCodes::MotorBlock, 1, motorGroups(), 1, 76)
        .block(MfxCodes::LegacyBlock, 1, legacyGroups(), 4, 88)
        .block(MfxCodes::MiscBlock, 1, miscGroups(), 1, 116)
        .block(MfxCodes::OutputsBlock, quint8(outputsVersion), outputGroups, 1, 124)
        .block(MfxCodes::TelemetryBlock, 1, telemetryGroups(), 1, 140)
        .block(MfxCodes::GameWorldBlock, 1, gameWorldGroups(), 1, 144)
        .build();
}

} // namespace

MfxDecoderTable loco16Functions(const QByteArray &name)
{
    return loco16(name, 1, outputs(4, 3));
}

MfxDecoderTable loco64Functions(const QByteArray &name)
{
    QList<Group> mapping;
    // 32 info groups plus eight mapping lines of 48 bytes, the first byte the line number and the
    // last a single bit.
    for (int f = 0; f < 32; ++f)
        mapping.append({16, bytes({f, 0, 0})}); // info
    for (int m = 0; m < 8; ++m) {
        QByteArray line(48, '\0');
        line[0] = char(m);
        line[47] = char(1 << (m % 8));
        mapping.append({34, line});
    }
    mapping.append({33, bytes({0, 10, 20, 1})}); // timer
    mapping.append({35, bytes({5, 60, 1})});     // random

    // The sound block has no start CV, so it follows the game world block: eight groups at 144 end
    // at 152, which puts it at 156.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0x00, 0x00, 0x56, 0x78, 0x04, 0x01, 0x00, 0x21}))
        .rootElement(MfxCodes::Production, bytes({0x20, 0x19, 0x11, 0x15}))
        .rootElement(MfxCodes::Protocol, bytes({0x07, 0x00}))
        .rootElement(MfxCodes::Blocks)
        .rootElement(MfxCodes::Name, nameBytes(name))
        .rootElement(MfxCodes::User, QByteArray(kNameBytes, '\0'))
        .block(MfxCodes::FunctionSetBlock, 1, functionSetGroups(), 1, 12)
        .block(MfxCodes::MappingInputsBlock, 2, mappingInputsV2(), 1, 16)
        .block(MfxCodes::FunctionMappingBlock, 2, mapping, 1, 20)
        .block(MfxCodes::MotorBlock, 1, motorGroups(), 1, 76)
        .block(MfxCodes::LegacyBlock, 1, legacyGroups(), 4, 88)
        .block(MfxCodes::MiscBlock, 1, miscGroups(), 1, 116)
        .block(MfxCodes::OutputsBlock, 3, outputs(6, 6), 1, 124)
        .block(MfxCodes::TelemetryBlock, 1, telemetryGroups(), 1, 140)
        .block(MfxCodes::GameWorldBlock, 1, gameWorldGroups(), 1, 144)
        .block(MfxCodes::SoundBlock, 1, soundGroups())
        .build();
}

int outputByteCount(quint8 kind, int version)
{
    switch (kind) {
    // Kind 16 has 3 bytes in version 1, 4 in version 2 and 6 from version 3; unknown kinds give
    // -1.
    case 16: return version >= 3 ? 6 : version == 2 ? 4 : 3;
    case 17:
    case 18: return version >= 3 ? 3 : 2;
    case 21: return 1;
    case 25: return 4;
    case 19:
    case 20:
    case 22:
    case 23:
    case 24:
    case 26: return 2;
    default: return -1;
    }
}

QList<Group> outputsGroups(int version)
{
    constexpr quint8 kinds[kOutputsGroupCount] = {16, 16, 16, 17, 18, 18, 21, 27, 19, 20, 22, 23, 24, 25, 26};
    // Mode bytes: physical outputs switch, dim and blink; logical outputs
    // follow function 1; sound slots play type 2.
    constexpr int firstBytes[kOutputsGroupCount] = {1, 1, 2, 1, 2, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    QList<Group> groups;
    for (int i = 0; i < kOutputsGroupCount; ++i) {
        const int n = i + 1;
        // Kind 27 has no byte count, so its group gets no values; a first byte of -1 keeps the
        // numbered pattern.
        groups.append({kinds[i], valueBytes(n, qMax(0, outputByteCount(kinds[i], version)), firstBytes[i])});
    }
    return groups;
}

MfxDecoderTable locoWithOutputs(int version, const QByteArray &name)
{
    return loco16(name, version, outputsGroups(version));
}

MfxDecoderTable accessory(const QByteArray &name)
{
    // Each config group gets the byte count listed for its type code, and 35 gets 30 bytes.
    QList<Group> config = groupsOf(kAccessoryConfigCodes, {{16, 1}, {17, 2}, {18, 1}, {19, 4}, {20, 1}, {21, 1},
                                                           {22, 1}, {23, 2}, {24, 2}, {25, 2}, {32, 8}, {33, 2},
                                                           {34, 1}, {35, 30}, {36, 2}});
    // A curve rises from 0 to 248 over its 32 support points.
    QByteArray left;
    QByteArray right;
    for (int p = 0; p < 32; ++p) {
        // The left curve rises from 0 to 248 in steps of 8 and the right one falls from 248 to 0.
        left += char(p * 8);
        right += char(248 - p * 8);
    }
    const QList<Group> servo{{16, bytes({4})}, {17, left}, {18, right}};

    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0x00, 0x00, 0x9A, 0xBC, 0x01, 0x02, 0x00, 0x05}))
        .rootElement(MfxCodes::Production, bytes({0x20, 0x21, 0x03, 0x10}))
        .rootElement(MfxCodes::Protocol, bytes({0x07, 0x00}))
        .rootElement(MfxCodes::Blocks)
        .rootElement(MfxCodes::Name, nameBytes(name))
        .rootElement(MfxCodes::User, QByteArray(kNameBytes, '\0'))
        .block(MfxCodes::ServoBlock, 1, servo, 1, kAccessoryServoStartCv)
        .block(MfxCodes::AccessoryBlock, 1, config, 1, kAccessoryConfigStartCv)
        .build();
}

MfxDecoderTable playWorldLoco(const QByteArray &name)
{
    const QList<Group> telemetry = groupsOf(kPlayWorldTelemetryCodes, {{16, 4}, {17, 4}, {18, 4}, {19, 2}});
    const QList<Group> susi = groupsOf(kPlayWorldSusiCodes, {{16, 1}, {17, 40}, {18, 40}, {19, 40}, {20, 1}, {21, 1}});
    const QList<Group> gameWorld =
        groupsOf(kPlayWorldGameWorldCodes, {{16, 3}, {17, 6}, {18, 3}, {19, 3}, {20, 2}, {21, 4}, {22, 4}, {23, 2},
                                            {24, 2}, {25, 2}, {26, 1}, {27, 2}});
    const QList<Group> energy = groupsOf(kPlayWorldEnergyCodes, {{16, 4}, {17, 3}, {18, 3}, {19, 1}, {20, 2}});

    // Only this layout has a Target root element, so its root has seven elements and the root's
    // count byte says so.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0x00, 0x00, 0x34, 0x56, 0x03, 0x00, 0x00, 0x2A}))
        .rootElement(MfxCodes::Production, bytes({0x20, 0x22, 0x09, 0x30}))
        .rootElement(MfxCodes::Protocol, bytes({0x07, 0x00}))
        .rootElement(MfxCodes::Target, bytes({0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}))
        .rootElement(MfxCodes::Blocks)
        .rootElement(MfxCodes::Name, nameBytes(name))
        .rootElement(MfxCodes::User, QByteArray(kNameBytes, '\0'))
        .block(MfxCodes::MotorBlock, 1, motorGroups(), 1, kPlayWorldMotorStartCv)
        .block(MfxCodes::OutputsBlock, 2, outputsGroups(2), 1, kPlayWorldOutputsStartCv)
        .block(MfxCodes::TelemetryBlock, 1, telemetry, 1, kPlayWorldTelemetryStartCv)
        .block(MfxCodes::SusiBlock, 1, susi, 1, kPlayWorldSusiStartCv)
        .block(MfxCodes::GameWorldBlock, 1, gameWorld, 1, kPlayWorldGameWorldStartCv)
        .block(MfxCodes::EnergyBlock, 1, energy, 1, kPlayWorldEnergyStartCv)
        .build();
}

} // namespace MfxDecoders
