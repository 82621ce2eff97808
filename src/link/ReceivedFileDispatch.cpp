// The received-file dispatch: every file that arrives from the central unit,
// an HTTP download or a completed configuration data stream, is told apart by
// its bytes and the kind code its caller passes, and handed to the window that
// shows it.
#include "link/ReceivedFileDispatch.h"

#include "App.h"
#include "backup/BackupFormat.h"
#include "backup/WindowMetaInfos.h"
#include "link/Downloads.h"
#include "operate/WindowControlLoco.h"
#include "tools/WindowCS2SuchFenster.h"
#include "tools/WindowJSONtree.h"

namespace {

// Kind codes that callers pass to ResponseToDataAvailable; each picks a route only together with a
// matching start of the data.
constexpr qint64 kKindLokPicture = 3;
constexpr qint64 kKindSearchAnswer = 14;
constexpr qint64 kKindGleisbilderDirectory = 51;

const QByteArray kPngSignature("\x89PNG\r\n\x1A\n", 8);
const QByteArray kJfifStart("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
// Written in lower case because the searches below lower the data, not the needle.
const QByteArray kHttpErrorLine("http/1.0 400");
const QByteArray kIndexTitle("<title>index of /config/gleisbilder/</title>");

// Searches and comparisons ignore the letter case of ASCII letters.
qsizetype indexOfNoCase(const QByteArray &text, const QByteArray &lowerNeedle, qsizetype from = 0)
{
    // Lowers a copy of the whole text on each call; lowering keeps every byte's place, so the
    // position found is valid in the original.
    return text.toLower().indexOf(lowerNeedle, from);
}

bool startsWithNoCase(const QByteArray &text, const QByteArray &lowerPrefix)
{
    return text.left(lowerPrefix.size()).toLower() == lowerPrefix;
}

bool searchWindowShown()
{
    const WindowCS2SuchFenster *search = WindowCS2SuchFenster::existing();
    return search && search->isVisible();
}

} // namespace

namespace ReceivedFile {

QByteArray receivedText(const QByteArray &data)
{
    const qsizetype error = indexOfNoCase(data, kHttpErrorLine);
    // A match at byte 0 keeps everything, so only an error response that follows some data is cut
    // off. For "abc HTTP/1.0 400 ..." the result is "abc ".
    return error >= 1 ? data.left(error) : data;
}

QByteArray decodeChunked(const QByteArray &received)
{
    QByteArray result;
    qsizetype position = 0;
    // Each round reads a hex size line and then that many bytes after its CRLF. For
    // "5\r\nhello\r\n0\r\n\r\n" the size is 5 and position becomes 3, so "hello" is taken and
    // position becomes 3 + 5 + 2 = 10. The next line reads 0 and ends the loop, giving "hello".
    while (position < received.size()) {
        const qsizetype lineEnd = received.indexOf("\r\n", position);
        const qsizetype lineLength = (lineEnd < 0 ? received.size() : lineEnd) - position;
        const qint64 size = App::HexToInt(QString::fromLatin1(received.mid(position, lineLength)));
        // Skips the size line and its CRLF; when the line had no CRLF, position lands two past the
        // end and the check below stops the loop.
        position += lineLength + 2;
        if (size == 0)
            break;
        // A size beyond the data left (or one that is no size at all) would
        // read past the end or back into the data already taken.
        if (size < 0 || position > received.size() || size > received.size() - position)
            break;
        result += received.mid(position, size);
        // The 2 skips the CRLF that closes each chunk's data.
        position += size + 2;
    }
    return result;
}

QByteArray content(const QByteArray &received)
{
    // The order matters: every form recognised here is handed on as it came, and only data that
    // matches none of them is taken as chunked.
    if (BackupFormat::looksLikeJson(QByteArrayView(received)))
        return received;
    if (received.startsWith(kPngSignature) || received.startsWith("BM") || startsWithNoCase(received, "[lokomotive]")
        || startsWithNoCase(received, "[magnetartikel]"))
        return received;
    // A byte-order mark (or any three bytes) before the section line goes.
    if (indexOfNoCase(received, "[mfxcs2]") == 3)
        return received.mid(3);
    if (startsWithNoCase(received, "[geraet]") || indexOfNoCase(received, kIndexTitle) >= 0
        || received.startsWith(kJfifStart) || isBracketedSection(received))
        return received;
    return decodeChunked(received);
}

bool isBracketedSection(const QByteArray &text)
{
    // A "]" at index 2 or later means at least one character between the brackets: "[a]" passes
    // and "[]" does not.
    return text.startsWith('[') && text.indexOf(']') >= 2;
}

QString sectionFileName(const QByteArray &text)
{
    const qsizetype open = text.indexOf('[');
    const qsizetype close = text.indexOf(']');
    // The text between the first "[" and the first "]", so "[lokomotive]..." gives "lokomotive"
    // before decoding and the ".cs2" suffix.
    const QByteArray name = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QByteArray();
    return BackupFormat::decodeFileText(name) + QStringLiteral(".cs2");
}

} // namespace ReceivedFile

void AppReceiver::ResponseToDataAvailable(qint64 status, const QByteArray &body, qint64 kind, const QString &name)
{
    // Without a window, a loco picture finds no cab to show it in, because qobject_cast of a null
    // pointer gives null.
    ResponseToDataAvailable(status, body, kind, name, nullptr);
}

void AppReceiver::ResponseToDataAvailable(qint64 status, const QByteArray &data, qint64 kind, const QString &name,
                                          QWidget *window)
{
    using namespace ReceivedFile;
    const QByteArray received = receivedText(data);
    // Only a 200 answer is routed; any other status drops the data.
    if (status != 200)
        return;
    const QByteArray shown = content(received);

    // Routes are tried in this order and the first match returns. JSON is tested on the received
    // text, and the picture is tested on the content that is handed on.
    if (BackupFormat::looksLikeJson(QByteArrayView(received))) {
        WindowJSONtree::create()->FillInJSONdata(BackupFormat::decodeFileText(shown), name);
        return;
    }
    if (shown.startsWith(kPngSignature)) {
        // A PNG of any other kind, or one that arrives without a cab window, is dropped.
        if (kind == kKindLokPicture)
            if (auto *cab = qobject_cast<WindowControlLoco *>(window))
                cab->AdjustLokPicture(App::gmStringToPicture(shown));
        return;
    }
    // Bitmap data starting with "BM" is taken in and dropped here.
    if (received.startsWith("BM"))
        return;
    // A "[geraet]" answer reaches the search window only while that window is visible; otherwise
    // it is dropped.
    if (startsWithNoCase(received, "[geraet]") && kind == kKindSearchAnswer) {
        if (searchWindowShown() && !shown.isEmpty())
            WindowCS2SuchFenster::existing()->RespondToGeraeteVRS(App::GetEthernetRemoteAddr(),
                                                                  BackupFormat::decodeFileText(shown));
        return;
    }
    if (kind == kKindGleisbilderDirectory && indexOfNoCase(received, kIndexTitle) >= 0) {
        if (!shown.isEmpty())
            Downloads::ParseCS2GleisBilderDirectory(BackupFormat::decodeFileText(shown));
        return;
    }
    if (kind == kKindSearchAnswer && received.startsWith(kJfifStart)) {
        if (searchWindowShown() && !shown.isEmpty())
            WindowCS2SuchFenster::existing()->RespondToECoSImage(App::GetEthernetRemoteAddr(), shown);
        return;
    }
    // Any remaining bracketed text goes to the meta-infos window under the caller's name, or under
    // its section name when the caller gave none. This includes a "[mfxcs2]" file with its three
    // leading bytes cut.
    if (isBracketedSection(shown))
        WindowMetaInfos::LoadReceivedDocument(shown, name.isEmpty() ? sectionFileName(received) : name);
}
