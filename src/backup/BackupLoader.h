// Reads the entries of a CS2 backup file into the document parts that the
// analysis prepared: preface, one entry per entry keyword line with its cells,
// previous name, sub-entry records and own keyword line, and (cvgruppe) the
// group's lines.
#pragma once

#include "backup/BackupDocumentData.h"
#include "backup/BackupFormat.h"
#include "backup/BackupLineScan.h"

#include <QString>

namespace BackupLoader {

// The kind's rules, by its file id.
BackupLayout::Special specialOf(QStringView kind, const BackupFormatSettings &settings);

// Fills data (which it empties first, keeping data.layout) from the text's
// lines, read as the document reads them (BackupTextLines). The scan is what
// the analysis of the same text found out about its lines; a line it does not
// describe is told apart here.
// False when the header names another kind than data.layout.kind, when no
// entry keyword line comes before the end, or when the first one is the last
// line; what was read up to there stays in data.
bool Load60213File(QStringView text, const LineScan &scan, BackupDocumentData &data,
                   const BackupFormatSettings &settings);

// The six hex digits of a track-diagram element id (markers 0x, &H, X, H,
// HEX removed, padded with zeros at the front, the last six kept).
QString ExpandHexToSixDigits(const QString &text);

// Fills the derived page, row and column cells of a gleisbild element row
// from its element id cell (decimal numbers; no hex digit gives 0).
void deriveGleisbildCoordinates(const BackupLayout &layout, BackupEntry &entry);

} // namespace BackupLoader
