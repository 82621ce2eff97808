// The walk through a CS3's device list ("/app/api/devs") that finds the folders
// where the unit keeps locomotive pictures: the mount point or path of each
// storage device (type 65280) that has a name. Widget-free, so the walk is
// tested on its own.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace DeviceListIconPaths {

// Calls found(name, path) for each storage device of the JSON text, in list
// order. Every value is read as text and a missing one as "error", so a value
// "error" counts as missing. Entries of another type are passed over among the
// first sixteen and end the walk from then on. Values of an unexpected kind
// (an entry or partition that is no object, a partition table that is no list)
// are passed over. Throws JSONException for a text that is no JSON and
// TypeMismatchException when its top level is no list; the devices found
// before stay found.
void walk(const QByteArray &json, const std::function<void(const QString &name, const QString &path)> &found);

} // namespace DeviceListIconPaths
