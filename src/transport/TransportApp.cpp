/*
 * Builds fixed-layout hex views of CAN frames and Z21 datagrams, padding short input with zero
 * bytes so each view keeps its shape. It also hands out the link and console hooks, falling back
 * to file-local do-nothing objects while none is set.
 */
#include "transport/TransportApp.h"

namespace {
// Shared fallbacks returned by reference: every caller without a registered hook gets the same
// object.
LinkObserver s_noObserver;
ConsoleHook s_noConsole;
}

namespace {

// Missing bytes of a short input read as 0, so the views never fail.
quint8 frameByte(const QByteArray &bytes, qsizetype index)
{
    return index < bytes.size() ? quint8(bytes.at(index)) : 0;
}

void appendHex(QString &text, quint8 byte)
{
    // The high nibble picks the first digit and the low nibble the second, so 0x3C gives "3C".
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    text.append(QChar(digits[byte >> 4]));
    text.append(QChar(digits[byte & 0x0F]));
}

} // namespace

// Bytes 01 to 0D give "01020304 5 06070809 0A 0B 0C 0D". Byte 4 has no leading zero, and any bytes
// past the thirteenth follow "0D" with no separator.
QString TransportApp::gmConvertToCANviewString(const QByteArray &frame)
{
    QString view;
    // 32 covers the fixed part at its widest: 8 + 1 + 2 + 1 + 8 + 4 × 3.
    view.reserve(32 + 2 * qMax<qsizetype>(0, frame.size() - 13));
    for (qsizetype i = 0; i < 4; ++i)
        appendHex(view, frameByte(frame, i));
    view.append(u' ');
    view.append(QString::number(frameByte(frame, 4), 16).toUpper());
    view.append(u' ');
    for (qsizetype i = 5; i < 9; ++i)
        appendHex(view, frameByte(frame, i));
    for (qsizetype i = 9; i < 13; ++i) {
        view.append(u' ');
        appendHex(view, frameByte(frame, i));
    }
    for (qsizetype i = 13; i < frame.size(); ++i)
        appendHex(view, frameByte(frame, i));
    return view;
}

// Bytes 04 00 1A 00 FF give "0400 1A00  FF", with two spaces between the four-byte head and the
// rest.
QString TransportApp::gmConvertToZ21viewString(const QByteArray &datagram)
{
    QString view;
    // 11 is the fixed part: 4 digits, a space, 4 digits and two spaces.
    view.reserve(11 + 2 * qMax<qsizetype>(0, datagram.size() - 4));
    appendHex(view, frameByte(datagram, 0));
    appendHex(view, frameByte(datagram, 1));
    view.append(u' ');
    appendHex(view, frameByte(datagram, 2));
    appendHex(view, frameByte(datagram, 3));
    view.append(u"  ");
    for (qsizetype i = 4; i < datagram.size(); ++i)
        appendHex(view, frameByte(datagram, i));
    return view;
}

LinkObserver &TransportApp::linkObserver() const
{
    return m_linkObserver ? *m_linkObserver : s_noObserver;
}

ConsoleHook &TransportApp::consoleHook() const
{
    return m_consoleHook ? *m_consoleHook : s_noConsole;
}
