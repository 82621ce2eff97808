// The received-file dispatch up to the document: an HTTP body or a finished
// stream is cut before a trailing HTTP error, reduced to its content (whole,
// without a byte-order mark, or chunk-decoded) and, when it is a bracketed CS2
// text, loaded into a backup document under the name its section gives.
// Nothing of it may read past the data or make more of it than it got.
#include "FuzzTarget.h"

#include "backup/BackupDocument.h"
#include "link/ReceivedFileDispatch.h"

ZELM_FUZZ_TARGET(received_file)
{
    const QByteArray data_(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray received = ReceivedFile::receivedText(data_);
    fuzzCheck(data_.startsWith(received));
    const QByteArray shown = ReceivedFile::content(received);
    fuzzCheck(shown.size() <= received.size());
    const QByteArray chunks = ReceivedFile::decodeChunked(received);
    fuzzCheck(chunks.size() <= received.size());
    if (!ReceivedFile::isBracketedSection(shown))
        return 0;
    const QString name = ReceivedFile::sectionFileName(received);
    fuzzCheck(name.endsWith(QStringLiteral(".cs2")));
    static const BackupFormatSettings settings;
    BackupDocument document(settings);
    document.setName(name);
    const BackupDocument::LoadResult result = document.loadBytes(shown);
    if (result.kind.isEmpty())
        fuzzCheck(document.entryCount() == 0);
    return 0;
}
