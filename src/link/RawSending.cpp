// Raw command sending: the direct command console's bytes go out unchanged,
// without a frame around them or a syntax code, through the one link that the
// interface settings name.
#include "link/LinkApp.h"

#include "App.h"
#include "link/InterfaceCodes.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QStringDecoder>

namespace {
constexpr qint64 kCanOverUdpFirst = kEthernetDevice;
constexpr qint64 kCanOverUdpLast = kEthernetDeviceOld;

// The TCP link writes text as UTF-8. Bytes that already are UTF-8 (what the
// console's text mode gives) come back as the same bytes on the wire; other
// bytes (hex mode above 0x7F) are taken one character each, so every byte
// reaches the wire as its own UTF-8 sequence and shows in the log as typed,
// rather than turning into replacement characters.
QString tcpText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

void LinkApp::ChangeDeviceSendRawString(const QByteArray &bytes)
{
    App &a = app();
    if (!a.gUseEthernet) {
        SerialCU *serial = a.gSerialDevice;
        if (a.gComPort < 0 || !serial || !serial->CheckPort())
            return;
        if (a.gDevice == kSerialDevice)
            serial->WriteFastStringCCSchnitte2(bytes);
        else
            // Waits for each byte to be transmitted before the next.
            serial->WriteString(bytes);
        return;
    }

    if (a.gEthernetProtocol == kProtocolTcp) {
        EthernetCU *tcp = a.gEthernetDevice;
        if (!tcp || !tcp->CheckPort())
            return;
        tcp->WriteString(tcpText(bytes));
        tcp->FlushBuffer();
    } else if (a.gEthernetProtocol == kProtocolUdp) {
        BroadcastCU *udp = a.gBroadcastOutDevice;
        if (!udp || !udp->CheckPort())
            return;
        if (a.gDevice >= kCanOverUdpFirst && a.gDevice <= kCanOverUdpLast)
            udp->SendBytesCS2(bytes);
        else
            udp->SendBytesZ21(bytes);
        udp->Poll();
    }
}
