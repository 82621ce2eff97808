// Reads the entries of a CS2 backup file into the document parts that the
// analysis prepared: preface, one entry per entry keyword line with its cells,
// previous name, sub-entry records and own keyword line, and (cvgruppe) the
// group's lines.
#pragma once

#include "backup/BackupDocumentData.h"
#include "backup/BackupFormat.h"

#include <QString>

namespace BackupLoader {

// How a line after the first entry line starts an entry, if it does: in
// gleisbild files a line that is no key, block or sub-key line and holds
// "seite" (a page) or else "element" (an element); in cvgruppe files a block
// line named prg or reg (a record); in other kinds a line the entry keyword
// test accepts.
enum class EntryStart { None, Entry, GleisbildPage, GleisbildElement, CVRecord };
EntryStart entryStart(const BackupLayout &layout, QStringView line, const BackupFormatSettings &settings);

// The kind's rules, by its file id.
BackupLayout::Special specialOf(QStringView kind, const BackupFormatSettings &settings);

// Fills data (which it empties first, keeping data.layout) from the text.
// False when the header names another kind than data.layout.kind, when no
// entry keyword line comes before the end, or when the first one is the last
// line; what was read up to there stays in data.
bool Load60213File(const QString &text, BackupDocumentData &data, const BackupFormatSettings &settings);

// The six hex digits of a track-diagram element id (markers 0x, &H, X, H,
// HEX removed, padded with zeros at the front, the last six kept).
QString ExpandHexToSixDigits(const QString &text);

// Fills the derived page, row and column cells of a gleisbild element row
// from its element id cell (decimal numbers; no hex digit gives 0).
void deriveGleisbildCoordinates(const BackupLayout &layout, BackupEntry &entry);

} // namespace BackupLoader
