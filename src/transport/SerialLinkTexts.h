// The serial link's own words for a port it had to close: the reason shown on
// the set-up window's status line and the traffic-log line, in the user's
// language at the moment of the call.
#pragma once

#include "transport/SerialPortIO.h"

#include <QString>

namespace SerialLinkTexts {

// Why the port was closed; empty for an error the port survives.
QString closingReason(SerialPortIO::Error error);
// The start of the traffic-log line that tells of the closing.
QString portClosed();

} // namespace SerialLinkTexts
