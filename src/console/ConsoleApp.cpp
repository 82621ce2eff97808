/*
 * Turns typed console input into bytes: hexadecimal text becomes byte values, and CR, LF and a
 * LocoNet check byte are added as chosen. For a hex-mode line it also lists the characters that
 * stop it from being sent.
 */
#include "console/ConsoleApp.h"

#include <QList>

namespace {

int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

bool endsPair(char16_t c)
{
    return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t';
}

} // namespace

QByteArray ConsoleApp::HexToString(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() / 2 + 1);
    int high = -1; // the first digit of a pair still open
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        const int digit = hexDigitValue(c);
        if (digit >= 0) {
            if (high < 0) {
                high = digit;
            } else {
                // Example: "a 7f3" gives 0x0A (the blank closes the lone a), then 0x7F, then 0x03
                // from the digit still open at the end.
                bytes.append(char(high << 4 | digit));
                high = -1;
            }
        } else if (endsPair(c) && high >= 0) {
            bytes.append(char(high));
            high = -1;
        }
    }
    if (high >= 0)
        bytes.append(char(high));
    return bytes;
}

QByteArray ConsoleApp::ExtendStringByLocoNetChecksum(const QByteArray &bytes)
{
    // Starting from 0xFF, bytes 01 02 give 0xFF^0x01^0x02 = 0xFC as the check byte. Empty input
    // gives the single byte 0xFF.
    quint8 check = 0xFF;
    for (const char byte : bytes)
        check ^= quint8(byte);
    QByteArray extended = bytes;
    extended.append(char(check));
    return extended;
}

QStringList ConsoleSending::splitLines(const QString &input)
{
    if (input.isEmpty())
        return {};
    return input.split(QLatin1Char('\n'));
}

QString ConsoleSending::charactersNotHexadecimal(const QString &line)
{
    // By code point, so a character outside the BMP is named whole.
    QList<char32_t> found;
    // A code point above 0xFFFF is never allowed. The digit and blank tests only take 16-bit
    // values, and cutting such a code point down first could make it pass as a digit.
    for (const char32_t c : line.toUcs4()) {
        const bool bmp = c <= 0xFFFF;
        const bool allowed = bmp
            && (hexDigitValue(char16_t(c)) >= 0 || endsPair(char16_t(c)) || c == U'x' || c == U'X' || c == U':'
                || c == U'-');
        if (!allowed && !found.contains(c))
            found.append(c);
    }
    return QString::fromUcs4(found.constData(), found.size());
}

QByteArray ConsoleSending::lineWithEnding(QByteArray line, bool appendCR, bool appendLF, bool appendXOR)
{
    if (appendCR)
        line.append('\r');
    if (appendLF)
        line.append('\n');
    // The check byte is added last, so it covers the CR and LF appended before it.
    if (appendXOR)
        line = ConsoleApp::ExtendStringByLocoNetChecksum(line);
    return line;
}
