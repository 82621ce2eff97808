/*
 * Builds the text of one entry as UTF-8 lines: preface lines first on request (with the group
 * lines too for a CVGruppe layout), then the entry as BackupWriter appends it, then the epilog
 * lines on request.
 */
#include "backup/EntryText.h"

#include "backup/BackupWriter.h"

namespace EntryText {

QString Save60213Entry(const BackupDocumentData &data, qsizetype row, bool withPreface, bool withEpilog,
                       bool addGleisBildCoords)
{
    if (row < 0 || row >= data.entries.size())
        return {};
    QByteArray bytes;
    if (withPreface) {
        for (const QString &line : data.preface)
            BackupWriter::appendLine(bytes, 0, line);
        // The group lines belong to the preface only in a CVGruppe layout, so they come after the
        // preface lines and before the entry.
        if (data.layout.special == BackupLayout::Special::CVGruppe) {
            for (const QString &line : data.groupLines)
                BackupWriter::appendLine(bytes, 0, line);
        }
    }
    BackupWriter::appendEntry(bytes, data, row, addGleisBildCoords, true);
    if (withEpilog) {
        for (const QString &line : data.epilog)
            BackupWriter::appendLine(bytes, 0, line);
    }
    return QString::fromUtf8(bytes);
}

} // namespace EntryText
