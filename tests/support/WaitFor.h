// Window-system and socket events arrive later, even off screen: pumps the
// event loop until the condition holds or the time is up.
#pragma once

#include <functional>

// How long a wait for something that is to happen lasts at most. A wait ends
// as soon as its condition holds, so only a test that fails waits this long;
// a machine running many tests at once may take several times as long as an
// idle one for what a test waits for.
inline constexpr int kWaitLimitMs = 30000;

bool waitFor(const std::function<bool()> &condition, int timeoutMs = kWaitLimitMs);

// The same on the program's tick clock, for what the program paces in ticks:
// every pump advances the clock (one tick on the test clock), so tick-timed
// sends and replies come due while the test waits. The deadline is real time,
// so a busy machine only makes the wait longer, never the verdict different.
// Needs an App alive.
bool pumpUntil(const std::function<bool()> &condition, int timeoutMs = kWaitLimitMs);
