/*
 * Holds the codec's link to its receiver, its own CAN hash and UID set-up, and static lookups that
 * turn device types and locomotive UIDs into text. receiver() never yields null: with no receiver
 * set it hands out a shared do-nothing one, so callers can use it without checks.
 */
#include "can/CANMaster13.h"

#include "App.h"
#include "can/OwnIdentity.h"

#include <QSysInfo>

namespace {
// Stands in while no receiver is set: every call is a no-op.
CanReplyReceiver s_nobody;
}

CANMaster13::CANMaster13(CanReplyReceiver *receiver)
    : m_receiver(receiver)
{
}

void CANMaster13::setReceiver(CanReplyReceiver *receiver)
{
    m_receiver = receiver;
}

CanReplyReceiver &CANMaster13::receiver() const
{
    // Falls back to the shared do-nothing receiver.
    return m_receiver ? *m_receiver : s_nobody;
}

// --- frame, hash and own identity ---

namespace {

constexpr qint64 kOwnUidBase = 0x7A656C00;

} // namespace

void CANMaster13::SetMyHash(qint64 h)
{
    pCS2HashString = CanFrame::be16(h);
}

qint64 CANMaster13::GetMyHash() const
{
    if (pCS2HashString.size() < 2)
        return 0;
    // The quint8 casts keep bytes above 0x7F from reading as negative; bytes 0x12 and 0x34 give 18
    // * 256 + 52 = 4660 (0x1234).
    return quint8(pCS2HashString[0]) * 256 + quint8(pCS2HashString[1]);
}

void CANMaster13::Init()
{
    pCS2BootloaderReplyPrefix = QByteArray("\x00\x37", 2);
    pCS2MfxSeekPrefix = QByteArray("\x00\x00", 2);
    pCS2MfxSeekReplyPrefix = QByteArray("\x00\x01", 2);

    // The own UID is this fixed base plus the low byte NetworkCards gives for the chosen card.
    pCS2LocalID = kOwnUidBase + NetworkCards::ownUidLowByte(app().gEthernetCard);

    SetMyHash(app().gBroadcastCS2Hash);
    p13ZeroBytes = CanFrame::zeroFrame();

    resetReplyState();
    pDeviceUID = 0;
    pMFXNeuanmeldezaehler = 5;

    InitListBuffer(QByteArray());
}

qint64 CANMaster13::GetDeviceUID() const
{
    return pDeviceUID;
}

bool CANMaster13::CheckLocalIDisValidVehicleID(qint64 uid)
{
    // E.g. 0x2FFF and 0x4000 pass, 0x3000 and -1 fail.
    return uid >= 0 && !(uid >= 0x3000 && uid <= 0x3FFF);
}

QString CANMaster13::DeviceTypeAsText(qint64 type)
{
    switch (type) {
    case 0x00: return QStringLiteral("GFP-2 60213 / Booster 60173");
    case 0x10: return QStringLiteral("Gleisbox 60112 && 60113");
    case 0x20: return QStringLiteral("6021-Adapter 60128");
    case 0x30: return QStringLiteral("MS 2 60653");
    case 0x32: return QStringLiteral("MS 2 60653");
    case 0x33: return QStringLiteral("MS 2 60657");
    case 0x40: return QStringLiteral("LinkS88");
    case 0x50: return QStringLiteral("GFP-3");
    case 0x70: return QStringLiteral("WICA 60117");
    case 0xEEEE: return QStringLiteral("MobileStation App");
    case 0xFF12: return QStringLiteral("CC-Schnitte spezial");
    case 0xFFFF: return QStringLiteral("CS2-GUI (Master)");
    // Unknown types show in decimal: 0x99 gives "unknown 153".
    default: return QStringLiteral("unknown ") + QString::number(type);
    }
}

QString CANMaster13::IdentifyDecoderProtocolByLocalID(qint64 uid)
{
    // Upper bounds of the UID ranges, in ascending order. SX1 has addresses
    // 0 to 1023, so its range ends at 0x0BFF.
    struct Range
    {
        qint64 last;
        const char *name;
    };
    static constexpr Range ranges[] = {
        {-1, "negative"},     {0x03FF, "MM"},       {0x07FF, "reserved"},
        {0x0BFF, "SX1"},      {0x2BFF, "reserved"}, {0x2FFF, "Consist"},
        {0x3FFF, "reserved"}, {0x7FFF, "MFX"},      {0xBFFF, "SX2"},
        {0xFFFF, "DCC"},
    };
    // The first range whose upper bound reaches uid wins, so order matters: 0x4000 passes every
    // bound up to 0x3FFF and matches 0x7FFF, giving "MFX".
    for (const Range &range : ranges) {
        if (uid <= range.last)
            return QString::fromLatin1(range.name);
    }
    // Only UIDs above 0xFFFF get here.
    return QStringLiteral("reserved");
}

QString CANMaster13::GetComputerName()
{
    return QSysInfo::machineHostName();
}
