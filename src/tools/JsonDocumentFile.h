// Writing a JSON viewer's document text to a file: the new file replaces the
// old one only once it is complete, so a failed write leaves the old file as
// it was; with a backup wanted, the old file is first copied to its ".bak" name.
#pragma once

#include <QString>

namespace JsonDocumentFile {

struct Result
{
    bool written = false;
    // Why the file was not written (empty when it was).
    QString failure;
    // Why the old file's backup copy could not be kept (the file was still written).
    QString backupFailure;
};

// Writes text as UTF-8 to path. backupEnding (".bak") names the copy of an
// existing file; an empty one keeps no copy.
Result write(const QString &path, const QString &text, const QString &backupEnding);

} // namespace JsonDocumentFile
