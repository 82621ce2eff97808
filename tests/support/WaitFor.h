// Window-system and socket events arrive later, even off screen: pumps the
// event loop until the condition holds or the time is up.
#pragma once

#include <functional>

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);

// The same on the program's tick clock, for what the program paces in ticks:
// every pump advances the clock (one tick on the test clock), so tick-timed
// sends and replies come due while the test waits. The deadline is real time,
// so a busy machine only makes the wait longer, never the verdict different.
// Needs an App alive.
bool pumpUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
