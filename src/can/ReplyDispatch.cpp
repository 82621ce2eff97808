#include "can/CANMaster13.h"

void CANMaster13::resetReplyState()
{
    pStatusDatenBuffer.clear();
    pStatusDatenHashNumber = 0;
}
