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
    // (end of configuration data streams)

    // --- the program's own device replies ---
    // (end of own device replies)

    // --- reply dispatch ---
    // (end of reply dispatch)

private:
    CanReplyReceiver *m_receiver = nullptr;

    // --- private state and helpers, one block per topic ---
    // (end of private)
};
