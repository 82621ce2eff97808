// The text of one entry for the upload to the central unit: the entry as the
// writer writes it, with the line naming its previous name when it was
// renamed since it was loaded or last uploaded; on request with the preface
// and the epilog around it.
#pragma once

#include "backup/BackupDocumentData.h"

#include <QString>

namespace EntryText {

// "" for a row outside the entries; otherwise lines ending in LF.
QString Save60213Entry(const BackupDocumentData &data, qsizetype row, bool withPreface, bool withEpilog,
                       bool addGleisBildCoords);

} // namespace EntryText
