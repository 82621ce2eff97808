// The device monitor's own pictures, merged into Pictures::named's table.
#pragma once

#include "core/Pictures.h"

namespace MonitorPictures {

// The veil laid over the part of a gauge's bar beyond the current value.
QImage GreyedOut500x50();

Pictures::PainterTable painters();

} // namespace MonitorPictures
