#include "link/DeviceListIconPaths.h"

#include "core/Exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace DeviceListIconPaths {

namespace {

const QString &missing()
{
    static const QString text = QStringLiteral("error");
    return text;
}

// The device list's type of storage devices.
constexpr qint64 kStorageType = 65280;
// Entries of another type end the walk from this index on.
constexpr qsizetype kFirstEndingIndex = 16;

// A value as the walk compares it: text as it is, a number in decimal.
QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // A number beyond 64 bits is no type, name or path the unit sends: it
        // has no text, like the other values of an unexpected kind. (Converting
        // it to qint64 would be undefined.)
        const double number = value.toDouble();
        constexpr double kTwoTo63 = 9223372036854775808.0;
        if (!(number >= -kTwoTo63 && number < kTwoTo63))
            return QString();
        const auto whole = static_cast<qint64>(number);
        return double(whole) == number ? QString::number(whole) : QString::number(number);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Undefined:
        return missing();
    default:
        // Null, lists and objects have no text of their own.
        return QString();
    }
}

QString lookup(const QJsonObject &entry, const QString &key)
{
    return entry.contains(key) ? textOf(entry.value(key)) : missing();
}

// The first of the two keys that has a value.
QString lookupEither(const QJsonObject &entry, const QString &key, const QString &fallbackKey)
{
    const QString value = lookup(entry, key);
    return value == missing() ? lookup(entry, fallbackKey) : value;
}

bool present(const QString &value)
{
    // An empty name or path names no folder either.
    return !value.isEmpty() && value != missing();
}

// The device's folder: the last partition's mount point, the device path
// itself when it has no partitions, or its "path"; "error" when it names none.
QString pathOf(const QJsonObject &entry)
{
    const QString devicePath = lookup(entry, QStringLiteral("devicePath"));
    if (devicePath == missing())
        return lookup(entry, QStringLiteral("path"));
    const QJsonValue table = entry.value(QStringLiteral("partitionTable"));
    if (!table.isArray())
        return missing();
    const QJsonArray partitions = table.toArray();
    if (partitions.isEmpty())
        return devicePath;
    QString path = devicePath;
    for (const QJsonValue &partition : partitions) {
        if (partition.isObject())
            path = lookup(partition.toObject(), QStringLiteral("mountpoint"));
    }
    return path;
}

} // namespace

void walk(const QByteArray &json, const std::function<void(const QString &name, const QString &path)> &found)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw JSONException(error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset));
    if (!document.isArray())
        throw TypeMismatchException(QStringLiteral("the device list is no JSON list"));

    const QJsonArray entries = document.array();
    const QString storageType = QString::number(kStorageType);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonValue value = entries.at(i);
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        if (lookupEither(entry, QStringLiteral("_typ"), QStringLiteral("typ")) != storageType) {
            if (i < kFirstEndingIndex)
                continue;
            return;
        }
        const QString name = lookupEither(entry, QStringLiteral("_name"), QStringLiteral("name"));
        const QString path = pathOf(entry);
        if (present(name) && present(path))
            found(name, path);
    }
}

} // namespace DeviceListIconPaths
