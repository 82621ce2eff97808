// The CAN codec of one link: builds every outgoing frame (13 bytes, or the zero
// frame for refused arguments), gives the program its identity on the CAN bus,
// assembles configuration data streams and dispatches every received frame to
// its receivers. Each link owns one codec for its whole life; codecs of
// different links keep independent state. No widgets here: receivers are
// reached through CanReplyReceiver.
#pragma once

#include "can/CanFrame.h"
#include "can/CanReplyReceiver.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class CANMaster13
{
public:
    // A null receiver drops what the dispatch would hand on.
    explicit CANMaster13(CanReplyReceiver *receiver = nullptr);

    void setReceiver(CanReplyReceiver *receiver);
    CanReplyReceiver &receiver() const;

    // --- state (public, as the rest of the codec and its tests read it) ---
    QByteArray pCS2HashString{2, '\0'};  // own CAN hash, high byte first
    QByteArray p13ZeroBytes{CanFrame::kSize, '\0'};
    qint64 pCS2LocalID = 0;              // own CAN UID
    qint64 pDeviceUID = 0;               // first device that answered a ping or bootloader request
    QString pDeviceSWversion;            // its version text
    qint64 pDeviceType = 0;              // its device type
    QByteArray pStatusDatenBuffer;       // device description packets collected so far
    qint64 pStatusDatenHashNumber = 0;   // hash field of the last description packet collected
    bool pStatusDatenDropped = false;    // the description being sent outgrew the buffer
    // A description numbers its packets in the 16-bit hash field, so a longer
    // collection is none.
    static constexpr qsizetype kMaxStatusDatenSize = 0xFFFF * 8;
    // The packet number (the hash's low byte) of a description's first packet.
    static constexpr qint64 kFirstStatusDatenPacket = 1;
    QByteArray pCS2BootloaderReplyPrefix;
    QByteArray pCS2MfxSeekPrefix;
    QByteArray pCS2MfxSeekReplyPrefix;
    QString pListFileName;               // configuration data stream being received
    qint64 pListLength = 0;              // its announced length
    qint64 pListCheckSum = 0;            // its announced CRC-16
    QByteArray pListBuffer;              // its bytes received so far
    qint64 pMFXNeuanmeldezaehler = 5;    // mfx re-registration counter

    // --- frame, hash and own identity ---
    // Takes h as the own hash (its low 16 bits), as given: the value is not
    // brought into CS2 form, so any hash the user sets is the hash sent.
    void SetMyHash(qint64 h);
    qint64 GetMyHash() const;
    // Resets the codec for a new connection: prefixes, own CAN UID from the
    // network card App.gEthernetCard, own hash from App.gBroadcastCS2Hash, zero
    // frame, first device, half-collected descriptions and streams.
    void Init();
    // UID of the first device that answered a ping or bootloader request since
    // Init; 0 or less while none has.
    qint64 GetDeviceUID() const;
    // False for negative UIDs and the accessory range 0x3000..0x3FFF.
    static bool CheckLocalIDisValidVehicleID(qint64 uid);
    static QString DeviceTypeAsText(qint64 type);
    // The name of the protocol range ("MM", "MFX", "DCC", ...) a locomotive UID lies in.
    static QString IdentifyDecoderProtocolByLocalID(qint64 uid);
    // The computer's name for the own device description; empty when unknown.
    static QString GetComputerName();

    // --- system, locomotive, accessory, track-protocol, device-request and ping frames ---
    // Each returns one frame carrying the own hash, or p13ZeroBytes for
    // arguments it refuses.
    QByteArray MagnetBefehlAn(qint64 address, qint64 position, qint64 code) const;
    QByteArray MagnetBefehlAus(qint64 address, qint64 position, qint64 code) const;
    QByteArray Freigabe() const;
    QByteArray Nothalt() const;
    // speed in steps 0..126.
    QByteArray LokBefehl(qint64 uid, qint64 speed) const;
    // direction 0 forward, 1 backward, 2 keep.
    QByteArray LokUmschalten(qint64 uid, qint64 direction) const;
    QByteArray FunktionsBefehl(qint64 uid, qint64 function, bool on) const;
    // Addressed to the first device found (all devices while none is); the
    // mask is kept in App.gSyntaxCS2LastGleisProtokolleFreischalten.
    QByteArray GleisProtokollFreischalten(bool mm2, bool dcc, bool mfx);
    // Index 0 asks for the device description itself, 1 and up for a measurement
    // channel's. The reply's first packet starts its collection, not the request:
    // requests may overlap the replies to earlier ones.
    QByteArray AbfrageStatusDatenKonfiguration(qint64 uid, qint64 index) const;
    QByteArray Ping() const;
    QByteArray AbfrageStatusMesswert(qint64 uid, qint64 channel) const;

    // --- hash and UID texts ---
    // The CS2 form of a hash: high byte OR 3, low byte AND 127, bits in place.
    static qint64 SetHashToCS2Format(qint64 h);
    // The CAN hash that a device of this UID puts in its frames, the UID given
    // as its bytes, high byte first (missing bytes count as 0).
    static qint64 SetHashFromUID(const QByteArray &uid);
    // "[" + bytes 0 and 1 as characters + " " + bytes 2 and 3 as hex + "h]".
    static QString TranslateUIDtoString(qint64 b0, qint64 b1, qint64 b2, qint64 b3);

    // --- mfx configuration, S88, memory-route, device-identifier frames ---
    // mfx configuration access. A configuration byte is addressed by CV 0-1023
    // and index 0-63, sent as one 16-bit field index * 1024 + CV; a UID below 1
    // or an address outside those ranges gives the zero frame. count and value
    // go out as their low byte.
    QByteArray GetCVmfxCVandIndex(qint64 uid, qint64 cv, qint64 index, qint64 count) const;
    QByteArray GetCVmfxBlockbeschreibung(qint64 uid, qint64 cv) const;  // 6 bytes from index 0
    QByteArray GetCVmfxLokSpeedtable(qint64 uid, qint64 cv) const;      // 26 bytes from index 3
    QByteArray SetCVmfxSingle(qint64 uid, qint64 cv, qint64 index, qint64 value) const;
    QByteArray LokDecoderReset(qint64 uid) const;  // 0xC6 to CV 0 index 4
    QByteArray SetMfxAccessoryWakeUp() const;
    qint64 GetMFXNeuanmeldezaehler() const;
    // Only remembers the counter: the program sends no frame for it.
    void SetMFXNeuanmeldezaehler(qint64 uid, qint64 counter);

    // A memory route of the central unit, from 1 (below 1: the zero frame). The
    // syntax code names the calling link and does not enter the frame.
    QByteArray MemoryFahrstrasseAktivieren(qint64 route, qint64 syntaxCode) const;
    // A feedback event in the form an S88 module reports it, so that the central
    // unit and every other listener treat it as one. Out-of-range arguments are
    // replaced (identifier 0, contact 1, states 0), never refused.
    QByteArray S88KontaktSetzenZelm(qint64 identifier, qint64 contact, qint64 oldState, qint64 newState) const;
    // Asks a device (UID below 1: every device) for its device identifier.
    QByteArray AbfrageAutomatikGeratekennung(qint64 uid) const;

    // --- device service and CAN-digital-Bahn frames ---
    QByteArray DeviceStatus() const;                  // system status query
    QByteArray BootloaderCANResetAllDevices() const;  // bootloader code 0x11 to every device
    // Received-frame tests of the TCP and serial paths. Frames of any length are
    // fine: one too short for a test fails it.
    bool IsBootloaderReply(const QByteArray &frame) const;
    bool IsMfxSeek(const QByteArray &frame) const;
    // Service frames of CAN-digital-Bahn modules carry a hash field that no CS2
    // hash can have: bits 1-0 of its high byte 10, bit 7 of its low byte set.
    static bool cdbIsCanDigitalBahnServiceCommand(const QByteArray &frame);
    // The program takes no action on these frames; they are only logged.
    static void cdbParseReply(const QByteArray &frame);

    // --- configuration data streams ---
    // The 19 stream names; a name's position is its stream kind number.
    static constexpr int kConfigFileCount = 19;
    // The name of a kind; empty outside 0..18.
    static QString GetConfigFileName(qint64 index);
    // The kind of a name (exact comparison), 10 for every name beginning "gbs-",
    // -1 for a name not in the list.
    static qint64 GetConfigFileIdx(const QString &name);
    // Whether the stream of this name (up to its first NUL, any letter case)
    // carries a 4-byte size and zlib data.
    static bool IsZLIBcompressedFileName(const QString &name);
    // Two runs of digits separated by one blank: a start and a count of the
    // loco-name list.
    static bool IsLoknamenRangeFileName(const QString &name);

    // The request frame for a stream: its first 8 bytes, NUL-padded. Resets the
    // list buffer to that name; an empty name gives the zero frame and resets
    // nothing.
    QByteArray GetConfigDataList(const QByteArray &name);
    QByteArray GetConfigDataList(const QString &name); // its UTF-8 bytes

    // Prepares the reception of the stream called name (the bytes before the
    // first NUL): empty buffer, length and CRC 0, no loknamen range.
    void InitListBuffer(const QByteArray &name);

    // A received frame of a configuration data stream: command 0x20 with the
    // response bit (the acknowledgement that names the stream) or 0x21 (header
    // with DLC 6 or 7, packet with DLC 8); other frames change nothing. A stream
    // is complete when its announced length has arrived: it is checked against
    // its CRC, expanded when compressed and handed to the receiver.
    void HandleConfigDataFrame(const CanFrame::Fields &f, const QByteArray &frame);

    // Upload side: the body of an upload (4-byte UTF-8 length and the zlib data
    // of the text), empty when zlib is unusable, the text is empty or
    // compression fails.
    static QByteArray CtDataSender_GenerateData(const QString &text);
    static QByteArray CtDataSender_GenerateZlibCompressedData(const QString &text);
    // CRC-16/CCITT-FALSE: start 0xFFFF, polynomial 0x1021, no final XOR.
    static quint16 CtDataSender_GenerateCRC(const QByteArray &bytes);
    static qint64 CtDataSender_GenerateSpecialByte();
    // The stream header frame; the zero frame for a length outside 1..0xFFFFFFFF.
    QByteArray CtDataSender_AnnounceConfigChange(qint64 length, qint64 crc) const;
    // One data frame; the zero frame unless the packet is exactly 8 bytes.
    QByteArray CtDataSender_SendConfigChangedatStreamPackage(const QByteArray &packet) const;

    // The numbers of the last loknamen range name received; -1 after a reset.
    qint64 pListLoknamenRangeStart = -1;
    qint64 pListLoknamenRangeCount = -1;

    // --- the program's own device replies ---
    // The answer to a ping: own UID, the program's version and device type 0xEEEE.
    QByteArray ReplyToPing() const;
    // Frame number packet of the program's device description for index; for
    // index 0 packets 0-4 make the whole description. Always 13 bytes.
    QByteArray ReplyToAbfrageStatusDatenKonfiguration(qint64 index, qint64 packet) const;
    // The same frame from explicit inputs: the UID, the serial number (1..254)
    // and the computer's name that the reply above takes from the codec, the
    // chosen network card and the system.
    static QByteArray DescriptionFrame(qint64 uid, qint64 index, qint64 packet, qint64 serialByte,
                                       const QString &computerName);

    // --- reply dispatch ---
    // Forgets what the dispatch collects between frames (a half-received device
    // description); part of Init.
    void resetReplyState();
    // The one entry point for a received frame, of any length (missing bytes
    // read as 0): decodes it and tells the receiver what it reports. Frames of
    // no interest are dropped silently. The codec sends nothing itself: the
    // program's own answers to pings and description requests are the
    // receiver's to send.
    void ParseReplyZelm(const QByteArray &frame);

private:
    CanReplyReceiver *m_receiver = nullptr;

    // configuration data streams
    void takeStreamHeader(const CanFrame::Fields &f);
    void takeStreamPacket(const CanFrame::Fields &f);
    void deliverStream(const QByteArray &received, qint64 length, qint64 checkSum);
    // reply dispatch
    void handleLocoMessage(const CanFrame::Fields &f);
    void handleSystemMessage(const CanFrame::Fields &f);
    void handleAccessoryMessage(const CanFrame::Fields &f);
    void handleMemoryRouteMessage(const CanFrame::Fields &f);
    void handleMfxReadReply(const CanFrame::Fields &f);
    void handleMfxWriteReply(const CanFrame::Fields &f);
    void handleFuelValue(const CanFrame::Fields &f);
    void handleS88Poll(const CanFrame::Fields &f);
    void handleS88Event(const CanFrame::Fields &f);
    void handlePing(const CanFrame::Fields &f);
    void handleDeviceAnswer(const CanFrame::Fields &f);
    void handleStatusData(const CanFrame::Fields &f);
    void reportDeviceDescription(qint64 uid, const QByteArray &record);
};
