#include "tools/WindowStopWatch.h"

#include "core/SingleInstance.h"

namespace {
QPointer<WindowStopWatch> s_instance;

bool isSensorIndex(qint64 index)
{
    return index == 0 || index == 1;
}
} // namespace

WindowStopWatch *WindowStopWatch::instance()
{
    return singleInstance(s_instance);
}

WindowStopWatch::WindowStopWatch()
{
    setObjectName(QStringLiteral("WindowStopWatch"));
    AdjustToLanguage();
}

void WindowStopWatch::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("Stopwatch"));
}

qint64 WindowStopWatch::GetSensorAddr(qint64 index) const
{
    return isSensorIndex(index) ? m_sensorAddr[index] : -1;
}

qint64 WindowStopWatch::GetGeraetekennerID(qint64 index) const
{
    return isSensorIndex(index) ? m_sensorIdentifier[index] : -1;
}

void WindowStopWatch::setSensor(qint64 index, qint64 contact, qint64 identifier)
{
    if (!isSensorIndex(index))
        return;
    m_sensorAddr[index] = contact;
    m_sensorIdentifier[index] = identifier;
}

void WindowStopWatch::SetSensorAction(qint64 contact, bool on)
{
    sensorActions.append({contact, on});
}
