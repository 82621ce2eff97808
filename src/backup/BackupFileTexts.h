// Our own texts about the bytes of a backup file, in every language of the
// program. Widget-free, so a language can be checked without a window.
#pragma once

#include <QString>
#include <QtGlobal>

namespace BackupFileTexts {

// Said once when a file is opened whose bytes are not all UTF-8: the path
// named, and that those bytes are kept and saved as they are.
QString bytesNotUtf8Kept(const QString &path, qint64 language);

} // namespace BackupFileTexts
