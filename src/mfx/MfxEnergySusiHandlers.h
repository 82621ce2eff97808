// What the energy-buffer and SUSI pages' handlers decide without a widget:
// their row tables and the check of a SUSI slave list before it is written.
#pragma once

#include "mfx/MfxPageRows.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace MfxEnergySusiHandlers {

constexpr qint64 kEnergyFieldCount = 13;
// Fields 0..3 are the configuration bytes; box 8 * b + n shows bit n of
// byte b.
constexpr qint64 kEnergyConfigBytes = 4;

// The energy field's group, index and byte count; nullptr outside 0..12.
const MfxPageRows::Row *energyRow(qint64 field);

// SUSI groups 0..2 (participant number, CV 1020, CV 1021) are one byte each;
// groups 3..5 are the slaves 1..3, whose CVs the model keeps in an array and
// which are read and written here.
const MfxPageRows::Row *susiSingleRow(qint64 group);

constexpr qint64 kFirstSlaveGroup = 3;
constexpr qint64 kSlaveGroupCount = 3;
constexpr qint64 kSlaveRows = 40;
// A slave write leaves out the first rows (manufacturer and version), which
// the decoder only reports.
constexpr qint64 kFirstWrittenSlaveRow = 2;
constexpr qint64 kSlaveWrittenBytes = kSlaveRows - kFirstWrittenSlaveRow;

// The SUSI CV a slave list's row stands for: slave 1 row 0 is CV 900.
qint64 susiCvOfSlaveRow(qint64 slave, qint64 row);

// What a slave write sends: the hex bytes of the written rows, or, when a
// value is not a byte (empty, not a whole number, above 255), the first row
// that is not and nothing to send.
struct SlaveWrite
{
    QString hex;
    qint64 badRow = -1;
};
// values: column 1 of every row of the list, row 0 first; rows the list
// lacks count as empty.
SlaveWrite slaveWrite(const QStringList &values);

} // namespace MfxEnergySusiHandlers
