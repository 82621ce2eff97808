// The analysis of a CS2 backup file before it is loaded: the file kind from
// the header, the key columns in the order the keys stand in the entries
// (seeded with the default lists for some kinds), every block with its
// sub-keys, and the layouts of Preferences, gleisbild and cvgruppe files.
#pragma once

#include "backup/BackupDocumentData.h"
#include "backup/BackupFormat.h"
#include "backup/BackupLineScan.h"

#include <QString>

namespace BackupAnalysis {

// The layout for the text; layout.kind is "" when the first line names no
// kind (nothing else is then filled). One pass over the text's lines, read as
// the document reads them (BackupTextLines).
// With a scan, what it finds out about each line after the first entry line
// is kept there for the loader.
BackupLayout Analyze60214File(QStringView text, const BackupFormatSettings &settings,
                              BackupLoader::LineScan *scan = nullptr);

} // namespace BackupAnalysis
