// The console's share of App: the bytes a typed command stands for. Widget-free,
// so the send path is tested without a window.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ConsoleApp
{
public:
    // The bytes that hexadecimal text stands for. Digits pair up from the left;
    // a blank, TAB, CR or LF ends a pair early (a lone digit gets a 0 in front),
    // every other character is skipped without ending one. Never fails: text
    // without digits gives no bytes.
    static QByteArray HexToString(const QString &text);

    // The bytes followed by their LocoNet check byte: 0xFF XOR every byte, so
    // that all bytes of the result XOR to 0xFF.
    static QByteArray ExtendStringByLocoNetChecksum(const QByteArray &bytes);
};

// The pieces of the console's send path that need no window.
namespace ConsoleSending {

// The lines of the input field, one hand-over each. Lines end at LF (pasted
// text keeps its line ends in the one-line field); empty lines count, an empty
// last one after a final LF included. An empty field has no line at all.
QStringList splitLines(const QString &input);

// The characters of a hex-mode line that are neither hexadecimal digits, nor
// blanks, TAB, CR or LF, nor the markers "x" (as in 0x1F), ":" and "-": each
// once, in the order they first appear. Empty for a line fit to send.
QString charactersNotHexadecimal(const QString &line);

// A line with CR, then LF, then the check byte over all of it, as chosen.
QByteArray lineWithEnding(QByteArray line, bool appendCR, bool appendLF, bool appendXOR);

} // namespace ConsoleSending
