// The small decisions of the mfx structure scan that need no window: how the
// root lists and the block descriptions are written and read back, which block
// a description names, and how many directory CVs a block can have.
// Widget-free, so they are tested and measured alone.
#pragma once

#include "mfx/MfxConfigModel.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace MfxScanSteps {

// The highest CV a frame's address field carries.
constexpr qint64 kLastAddressableCv = 1023;

// "40 (28h)": decimal, then upper-case hex without leading zeros.
QString codeCellText(qint64 value);
// "13h => CV 76": a group offset and the block start CV it names.
QString groupOffsetText(qint64 offset);
// One description byte as two upper-case hex digits ("00", "0A", "FF").
QString descriptionByteText(qint64 value);

// The name of a root element type code; "unknown" for codes without one.
QString rootElementName(qint64 code);
// The model property that receives the CV of a root element of this code;
// null for the Blocks element (recorded once the list is complete) and for
// unknown codes.
qint64 MfxConfigModel::*rootElementProperty(qint64 code);
constexpr qint64 kBlocksElement = 23;

// Bytes 0, 1 and 2 of a valid root description are each 1.
bool rootDescriptionValid(const QString &byte0, const QString &byte1, const QString &byte2);
// The number a cell's text starts with, truncated ("" and non-numbers read 0).
qint64 wholeNumber(const QString &text);

// A description's hex text names block type k when its first five digits are
// k's identify string.
bool describesBlock(const QString &description, qint64 k);
// The version digit: the sixth hex digit read as a decimal digit, so A..F
// (and a missing digit) read 0.
qint64 descriptionVersion(const QString &description);
// The number of directory CVs of a block starting at start: byte 4 × byte 5,
// cut so that the last one, start + count, is still a CV a frame can carry.
qint64 blockCount(qint64 start, qint64 byte4, qint64 byte5);

// The row before the first row whose text is empty; the last row when none is
// empty; -1 for an empty first row or no rows.
qint64 lastValidRow(const QStringList &offsetTexts);

// The block types the first block of a scan is looked for among, in order;
// function set and mapping inputs follow the mapping block later.
constexpr qint64 kFirstBlockOrder[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13};

// The fixed group offsets of the short ways, which skip the root elements of
// decoders whose blocks sit where locomotive decoders keep them.
constexpr qint64 kShortWayMotorOffsets[] = {0x03, 0x04, 0x05, 0x13};
constexpr qint64 kShortWayGameWorldOffsets[] = {0x03, 0x04, 0x05, 0x13, 0x16, 0x1D, 0x1F, 0x23, 0x24};

} // namespace MfxScanSteps
