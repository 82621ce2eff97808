// What the traffic log shows, for tests: its rows without the log's own time of
// day in front.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

QStringList trafficLogTexts();
// The same as standard strings, for gtest's container matchers.
std::vector<std::string> trafficLogStdTexts();
// The standard-string rows after the first `before`: what was logged since the
// log held that many rows.
std::vector<std::string> trafficLogStdTextsSince(size_t before);
// Removes the rows from row first on, through the log window's own Clear: what
// a connection attempt that the test undoes had logged.
void forgetTrafficLogRowsFrom(qsizetype first);
