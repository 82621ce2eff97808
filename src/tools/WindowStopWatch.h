// Placeholder until the utility windows are built: the stopwatch, one shared instance.
// Its sensor feed is a stand-in: the start and stop sensors are set by code
// (tests) and the sensor events it is handed are recorded.
#pragma once

#include "i18n/LanguageClient.h"

#include <QList>
#include <QWidget>

class WindowStopWatch : public QWidget, public LanguageClient
{
public:
    // The one instance, made hidden on first use.
    static WindowStopWatch *instance();

    WindowStopWatch();

    void AdjustToLanguage() override;

    // The contact number and S88 device identifier of the start sensor (0) and
    // the stop sensor (1); -1 for any other index. A contact number of 0 means
    // no sensor is set.
    qint64 GetSensorAddr(qint64 index) const;
    qint64 GetGeraetekennerID(qint64 index) const;
    // Stand-in: sets the sensor of that index (0 or 1).
    void setSensor(qint64 index, qint64 contact, qint64 identifier);

    // A sensor event (on: the contact is occupied). Stand-in: recorded only.
    void SetSensorAction(qint64 contact, bool on);
    struct SensorAction
    {
        qint64 contact;
        bool on;
        bool operator==(const SensorAction &) const = default;
    };
    QList<SensorAction> sensorActions;

private:
    qint64 m_sensorAddr[2] = {0, 0};
    qint64 m_sensorIdentifier[2] = {0, 0};
};
