// Window-system and socket events arrive later, even off screen: pumps the
// event loop until the condition holds or the time is up.
#pragma once

#include <functional>

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);
