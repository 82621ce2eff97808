// What the received-file dispatch makes of a file from the central unit before
// it routes it: the received text (cut before a trailing HTTP error response),
// the content handed on (whole, without a leading byte-order mark before
// "[mfxcs2]", or chunk-decoded), and the tests the routes ask. No widgets here;
// the routing itself is AppReceiver::ResponseToDataAvailable.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace ReceivedFile {

// The data before an "HTTP/1.0 400" that occurs after the first byte; the
// data whole otherwise.
QByteArray receivedText(const QByteArray &data);

// The content the routes take (see the header comment).
QByteArray content(const QByteArray &received);

// HTTP/1.1 chunked transfer coding reduced to sizes and data. A size line that
// reads as 0 ends it; a size that is negative or larger than the data left
// ends it too, keeping the chunks before it, so nothing past the data is read.
QByteArray decodeChunked(const QByteArray &received);

// The text begins with "[" and its first "]" comes at the third byte or later.
bool isBracketedSection(const QByteArray &text);

// The name a CS2 text is known by when its source gave none: the text between
// its first brackets, followed by ".cs2".
QString sectionFileName(const QByteArray &text);

} // namespace ReceivedFile
