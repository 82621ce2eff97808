// The frame sequences of uploads and configuration-file requests, the same on
// every link: each link checks its own syntax code and sends the frames with
// its own send step.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class CANMaster13;

namespace ConfigTransfer {

// An edited entry for the central unit: the stream header frame, then the data
// frames. Empty when the entry cannot be packed (nothing is sent then).
QList<QByteArray> EntryUploadFrames(CANMaster13 &codec, const QString &section, const QString &entryText);

// The request frame for the configuration file of a kind (a stream name index).
QList<QByteArray> ConfigFileRequestFrames(CANMaster13 &codec, qint64 kind);

// The three request frames for one locomotive's information.
QList<QByteArray> LokinfoRequestFrames(CANMaster13 &codec, const QString &locoName);

} // namespace ConfigTransfer
