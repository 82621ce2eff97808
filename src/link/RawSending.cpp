// Raw command sending: the direct command console's bytes go out unchanged,
// without a frame around them or a syntax code, through the one link that the
// interface settings name. Only a central unit's TCP stream gets them padded
// to whole 13-byte frames, the one form that stream is read in.
#include "link/LinkApp.h"

#include "App.h"
#include "can/CanFrame.h"
#include "link/InterfaceCodes.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QStringDecoder>

namespace {
constexpr qint64 kCanOverEthernetFirst = kEthernetDevice;
constexpr qint64 kCanOverEthernetLast = kEthernetDeviceOld;

bool speaksCanFrames(qint64 device)
{
    return device >= kCanOverEthernetFirst && device <= kCanOverEthernetLast;
}

// A central unit reads its TCP stream in 13-byte frames: a short rest would
// put every later frame out of step, so the bytes are padded with zero bytes
// to whole frames, as the UDP link pads its one frame.
void sendCanFramesOverTcp(EthernetCU &tcp, const QByteArray &bytes)
{
    QByteArray padded = bytes;
    const qsizetype rest = padded.size() % CanFrame::kSize;
    if (rest != 0)
        padded.append(CanFrame::kSize - rest, '\0');
    for (qsizetype at = 0; at < padded.size(); at += CanFrame::kSize)
        tcp.SendBytesCS2(padded.mid(at, CanFrame::kSize));
}

// Any other device over TCP gets the bytes unchanged. Text that is UTF-8 (what
// the console's text mode gives) goes as text, so the log shows it readable;
// it reaches the wire as the same bytes. Other bytes (hex mode above 0x7F) go
// raw: as text each would leave as a two-byte UTF-8 sequence.
void sendRawOverTcp(EthernetCU &tcp, const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        tcp.SendBytesCS2(bytes);
    else
        tcp.WriteString(text);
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
        if (speaksCanFrames(a.gDevice))
            sendCanFramesOverTcp(*tcp, bytes);
        else
            sendRawOverTcp(*tcp, bytes);
        tcp->FlushBuffer();
    } else if (a.gEthernetProtocol == kProtocolUdp) {
        BroadcastCU *udp = a.gBroadcastOutDevice;
        if (!udp || !udp->CheckPort())
            return;
        if (speaksCanFrames(a.gDevice))
            udp->SendBytesCS2(bytes);
        else
            udp->SendBytesZ21(bytes);
        udp->Poll();
    }
}
