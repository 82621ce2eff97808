#include "transport/ConfigTransfer.h"

#include "can/CANMaster13.h"

namespace ConfigTransfer {

QList<QByteArray> EntryUploadFrames(CANMaster13 &codec, const QString &section, const QString &entryText)
{
    Q_UNUSED(codec); Q_UNUSED(section); Q_UNUSED(entryText);
    return {};
}

QList<QByteArray> ConfigFileRequestFrames(CANMaster13 &codec, qint64 kind)
{
    Q_UNUSED(codec); Q_UNUSED(kind);
    return {};
}

QList<QByteArray> LokinfoRequestFrames(CANMaster13 &codec, const QString &locoName)
{
    Q_UNUSED(codec); Q_UNUSED(locoName);
    return {};
}

} // namespace ConfigTransfer
