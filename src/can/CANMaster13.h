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
    QByteArray pCS2BootloaderReplyPrefix;
    QByteArray pCS2MfxSeekPrefix;
    QByteArray pCS2MfxSeekReplyPrefix;
    QString pListFileName;               // configuration data stream being received
    qint64 pListLength = 0;              // its announced length
    qint64 pListCheckSum = 0;            // its announced CRC-16
    QByteArray pListBuffer;              // its bytes received so far
    qint64 pMFXNeuanmeldezaehler = 5;    // mfx re-registration counter

    // --- frame, hash and own identity ---
    // (end of frame, hash and own identity)

    // --- system, locomotive, accessory, track-protocol, device-request and ping frames ---
    // (end of system frames)

    // --- hash and UID texts ---
    // (end of hash and UID texts)

    // --- mfx configuration, S88, memory-route, device-identifier frames ---
    // (end of mfx and S88 frames)

    // --- device service and CAN-digital-Bahn frames ---
    // (end of device service frames)

    // --- configuration data streams ---
    // Prepares the reception of the stream called name (the bytes before the
    // first NUL): empty buffer, length and CRC 0.
    void InitListBuffer(const QByteArray &name);
    // (end of configuration data streams)

    // --- the program's own device replies ---
    // (end of own device replies)

    // --- reply dispatch ---
    // Forgets what the dispatch collects between frames (a half-received device
    // description); part of Init.
    void resetReplyState();
    // (end of reply dispatch)

private:
    CanReplyReceiver *m_receiver = nullptr;

    // --- private state and helpers, one block per topic ---
    // (end of private)
};
