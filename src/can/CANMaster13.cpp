#include "can/CANMaster13.h"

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
    return m_receiver ? *m_receiver : s_nobody;
}
