// What the network search makes of a web server's answer: whether it counts
// as a central unit's, and the device and version texts its device
// description ("/config/geraet.vrs") gives. No widgets here.
#pragma once

#include <QByteArray>
#include <QString>

namespace DeviceDescription {

// The device text ("CS" + model digit + " #" + serial number, empty without a
// serial number) and the hardware version, as the result list shows them.
struct Row
{
    QString device;
    QString version;
};

// The model digit that an article number stands for: "3" for 60216 and
// 60226, "4" for 60217 and 60227, "2" for anything else.
QString modelDigit(const QString &articleNumber);

// Reads the description line by line; the keys ".sernum=", ".hardvers=" and
// ".articleno=" count anywhere in a line, in any letter case, and the first
// one a line holds is the one it sets. A line's value runs from its first "="
// to the next "=" or the line end. An article number read after the serial
// number still corrects the model digit.
Row read(const QString &text);

// Only a whole answer (status 200) with a body counts, and not when it is the
// server's "404 - Not Found" page after all.
bool isCentralUnitAnswer(int status, const QByteArray &body);

} // namespace DeviceDescription
