/*
 * Decodes each received frame once and passes it to the handler for its command; resetReplyState
 * empties the description collection that handleStatusData builds up across several frames.
 */
#include "can/CANMaster13.h"
#include "can/CanCommands.h"

// All three are cleared together so that the next packet starts a new description. If an old hash
// were left behind, a first packet with that same hash would be dropped as a repeat.
void CANMaster13::resetReplyState()
{
    pStatusDatenBuffer.clear();
    pStatusDatenHashNumber = 0;
    pStatusDatenDropped = false;
}

void CANMaster13::ParseReplyZelm(const QByteArray &frame)
{
    // Several cases below also test response, dlc or uid before calling their handler. A frame
    // that fails those tests is dropped here without comment.
    const CanFrame::Fields f = CanFrame::decode(frame);

    switch (f.command) {
    case CanCommand::LokSpeed:
    case CanCommand::LokDirection:
    case CanCommand::LokFunction:
        if (CheckLocalIDisValidVehicleID(f.uid))
            handleLocoMessage(f);
        break;
    case CanCommand::System:
        handleSystemMessage(f);
        break;
    case 0x02:
    case 0x03:
        // Seen on the bus, but nothing of ours shows them.
        break;
    case CanCommand::Accessory:
        handleAccessoryMessage(f);
        break;
    case CanCommand::MfxRead:
        if (f.response)
            handleMfxReadReply(f);
        break;
    case CanCommand::MfxWrite:
        if (f.response && f.dlc == 8)
            handleMfxWriteReply(f);
        break;
    case CanCommand::S88Poll:
        if (f.dlc == 7)
            handleS88Poll(f);
        break;
    case CanCommand::S88Event:
        if (f.dlc == 8)
            handleS88Event(f);
        break;
    case CanCommand::Ping:
        handlePing(f);
        break;
    // Bootloader answers are handled like ping answers: eight data bytes and a nonzero uid, the
    // same test handlePing applies.
    case CanCommand::Bootloader:
        if (f.response && f.dlc == 8 && f.uid != 0)
            handleDeviceAnswer(f);
        break;
    case CanCommand::StatusDaten:
        handleStatusData(f);
        break;
    case CanCommand::ConfigDataRequest:
        // Both config-data commands hand the raw frame to HandleConfigDataFrame along with the
        // decoded fields. A request counts only as a response; a stream frame counts only with 6
        // to 8 data bytes.
        if (f.response)
            HandleConfigDataFrame(f, frame);
        break;
    case CanCommand::ConfigDataStream:
        if (f.dlc >= 6 && f.dlc <= 8)
            HandleConfigDataFrame(f, frame);
        break;
    case CanCommand::MemoryRoute:
        if (f.dlc == 6 && f.uid >= 1)
            handleMemoryRouteMessage(f);
        break;
    default:
        break;
    }
}
