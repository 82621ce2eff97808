// Writes a document back in the line format: the preface, per entry its own
// keyword line, its key lines, its kept other lines and its blocks with their
// sub-key lines, then the epilog. Every line ends with LF and is UTF-8, but
// for the bytes of the file that were not UTF-8 and are written back as they
// came (BackupFormat::decodeKeepingBytes).
#pragma once

#include "backup/BackupDocumentData.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace BackupWriter {

// The whole file.
QByteArray Save60213File(const BackupDocumentData &data, bool addGleisBildCoords);

// Writes the whole file to an open stream. False when there is no stream or
// the stream does not take all bytes.
bool Save60213File(QIODevice *stream, const BackupDocumentData &data, bool addGleisBildCoords);

// One line through the stream: the text as UTF-8 and the line end of mode
// (0 LF, 2 CR, any other CR LF).
void gmWriteLine(QIODevice &stream, qint64 mode, const QString &text);
// The same line appended to bytes.
void appendLine(QByteArray &bytes, qint64 mode, QStringView text);

// The lines of one entry (without preface and epilog), each ended with LF.
// previousNameLine adds " .vor" + Name key + "=" + previous name after the
// Name key line when the name changed (letter case ignored) since loading.
void appendEntry(QByteArray &bytes, const BackupDocumentData &data, qsizetype row, bool addGleisBildCoords,
                 bool previousNameLine);

} // namespace BackupWriter
