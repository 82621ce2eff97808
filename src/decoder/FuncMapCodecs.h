// The byte codecs of the 16-output function mapping: how the mapping bytes A..E
// (indexes 1..5) of one mapping CV map to a row's output boxes and sound slots,
// per decoder kind. Widget-free: the mapping list hands a row's cells over as a
// FuncMapRow and writes the decoded row back.
#pragma once

#include <QString>
#include <QStringView>

#include <array>

// One row of the mapping list as the codecs see it.
struct FuncMapRow
{
    static constexpr int kFirstOutputColumn = 2;
    static constexpr int kLastOutputColumn = 17;
    static constexpr int kSoundSlotColumn = 18;

    // outputs[i] is the box of list column kFirstOutputColumn + i.
    std::array<bool, 16> outputs{};
    // The sound-slot text: slot numbers joined by ", ", or any text the user typed.
    QString slots;

    // The box of a list column 2..17; false (reading) or ignored (writing) outside.
    bool output(int column) const;
    void setOutput(int column, bool checked);

    bool operator==(const FuncMapRow &) const = default;
};

namespace FuncMapCodecs {

enum class Codec { MSD, LS3, LS4, Insolvenz, SpWv2 };

// LS3 for kinds 0, 1, 11; LS4 for 2; Insolvenz for 12; SpWv2 for 24; mSD for
// every other kind.
Codec codecOfKind(qint64 kind);
// The number of mapping bytes the codec has: 5 (mSD) or 4; indexes run 1..count.
int byteCount(Codec codec);
int byteCount(qint64 kind);

// Decodes one mapping byte (only bits 0..7 count) into the row: every box the
// byte carries is written, byte B empties the slot text first and every byte
// appends its set slots in rising order, so decoding in index order leaves the
// complete slot text. False, and nothing changes, for an index the kind's codec
// lacks.
bool setByte(FuncMapRow &row, qint64 kind, qint64 index, qint64 value);
bool setByte(FuncMapRow &row, Codec codec, qint64 index, qint64 value);

// Encodes one mapping byte from the row, 0..255; 0 for an index the kind's codec
// lacks. Slot pieces that are no number, or a number outside the byte's slots,
// add nothing; a slot listed twice sets its bit once.
qint64 getByte(const FuncMapRow &row, qint64 kind, qint64 index);
qint64 getByte(const FuncMapRow &row, Codec codec, qint64 index);

// One piece of a slot text read as a decimal conversion reads it: leading
// blanks skipped, the longest number at the start, truncated to a whole number;
// 0 when the piece starts with no number ("2.9" is 2, "abc" is 0).
qint64 slotNumber(QStringView piece);

// The byte setters and getters per codec, A = index 1 ... E = index 5.
void SetValueM4MSDA(FuncMapRow &row, qint64 value);
void SetValueM4MSDB(FuncMapRow &row, qint64 value);
void SetValueM4MSDC(FuncMapRow &row, qint64 value);
void SetValueM4MSDD(FuncMapRow &row, qint64 value);
void SetValueM4MSDE(FuncMapRow &row, qint64 value);
qint64 GetValueM4MSDA(const FuncMapRow &row);
qint64 GetValueM4MSDB(const FuncMapRow &row);
qint64 GetValueM4MSDC(const FuncMapRow &row);
qint64 GetValueM4MSDD(const FuncMapRow &row);
qint64 GetValueM4MSDE(const FuncMapRow &row);

void SetValueM4LS3A(FuncMapRow &row, qint64 value);
void SetValueM4LS3B(FuncMapRow &row, qint64 value);
void SetValueM4LS3C(FuncMapRow &row, qint64 value);
void SetValueM4LS3D(FuncMapRow &row, qint64 value);
qint64 GetValueM4LS3A(const FuncMapRow &row);
qint64 GetValueM4LS3B(const FuncMapRow &row);
qint64 GetValueM4LS3C(const FuncMapRow &row);
qint64 GetValueM4LS3D(const FuncMapRow &row);

void SetValueM4LS4A(FuncMapRow &row, qint64 value);
void SetValueM4LS4B(FuncMapRow &row, qint64 value);
void SetValueM4LS4C(FuncMapRow &row, qint64 value);
void SetValueM4LS4D(FuncMapRow &row, qint64 value);
qint64 GetValueM4LS4A(const FuncMapRow &row);
qint64 GetValueM4LS4B(const FuncMapRow &row);
qint64 GetValueM4LS4C(const FuncMapRow &row);
qint64 GetValueM4LS4D(const FuncMapRow &row);

void SetValueM4InsolvenzA(FuncMapRow &row, qint64 value);
void SetValueM4InsolvenzB(FuncMapRow &row, qint64 value);
void SetValueM4InsolvenzC(FuncMapRow &row, qint64 value);
void SetValueM4InsolvenzD(FuncMapRow &row, qint64 value);
qint64 GetValueM4InsolvenzA(const FuncMapRow &row);
qint64 GetValueM4InsolvenzB(const FuncMapRow &row);
qint64 GetValueM4InsolvenzC(const FuncMapRow &row);
qint64 GetValueM4InsolvenzD(const FuncMapRow &row);

void SetValueM4SpWv2A(FuncMapRow &row, qint64 value);
void SetValueM4SpWv2B(FuncMapRow &row, qint64 value);
void SetValueM4SpWv2C(FuncMapRow &row, qint64 value);
void SetValueM4SpWv2D(FuncMapRow &row, qint64 value);
qint64 GetValueM4SpWv2A(const FuncMapRow &row);
qint64 GetValueM4SpWv2B(const FuncMapRow &row);
qint64 GetValueM4SpWv2C(const FuncMapRow &row);
qint64 GetValueM4SpWv2D(const FuncMapRow &row);

} // namespace FuncMapCodecs
