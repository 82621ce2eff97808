#include "mfx/WindowMfxProgramming.h"

#include "mfx/MfxReplyRouting.h"

namespace {

// Oldest first; an entry leaves with its window.
QList<QPointer<WindowMfxProgramming>> &openWindowList()
{
    static QList<QPointer<WindowMfxProgramming>> list;
    return list;
}

} // namespace

WindowMfxProgramming::OpenWindowEntry::OpenWindowEntry(WindowMfxProgramming *w)
    : window(w)
{
    openWindowList().append(QPointer<WindowMfxProgramming>(w));
}

WindowMfxProgramming::OpenWindowEntry::~OpenWindowEntry()
{
    // Runs while the window is being destroyed, before its QPointers clear.
    openWindowList().removeIf([this](const QPointer<WindowMfxProgramming> &p) {
        return p.isNull() || p.data() == window;
    });
}

QList<WindowMfxProgramming *> WindowMfxProgramming::openWindows()
{
    QList<WindowMfxProgramming *> windows;
    for (const QPointer<WindowMfxProgramming> &window : openWindowList()) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

void WindowMfxProgramming::ResponseToCVDataAvailable(qint64 cv, qint64 index, qint64 value)
{
    using S = MfxReplyStep;
    const MfxReplyRoute route = chooseMfxReplyRoute(*this, cv, index);
    Q_EMIT cvReplyRouted(cv, index, value, int(route.step));
    switch (route.step) {
    case S::Dropped: return;
    case S::RootBlockDescription: SetMFXRootBlockbeschreibung(index, value); return;
    case S::BlockDescription: SetMFXAnyBlockbeschreibung(index, value); return;
    case S::TypeCode: SetMFXZeroIndex(cv, value); return;
    case S::GroupOffset: SetMFXGroupOffsets(index, value); return;
    case S::CommandAnalogInfo: SetMFXCommandAnalogInfo(index, value); return;
    case S::MotorSpeedTableHead: SetMFXMotorValue(cv, index, value); return;
    case S::SpeedTableStep: SetMFXSpeedtableValue(index - 2, value); return;
    case S::MotorValue: SetMFXMotorValue(cv, index, value); return;
    case S::LegacyValue: SetMFXLegacyValue(cv, index, value); return;
    case S::MiscValue: SetMFXMiscValue(cv, index, value); return;
    case S::RandomValue: SetMFXRandomValue(cv, index, value); return;
    case S::SoundValue: SetMFXSoundValue(cv, index, value); return;
    case S::FirmwareValue: SetMFXFirmwareValue(cv, index, value); return;
    case S::OutputsValue: SetMFXOutputsValue(cv, cv - GetBlockStartCV(7) + 1, index, value); return;
    case S::SpieleweltSimValue: SetMFXSpieleweltSimValue(cv, index, value); return;
    case S::SemaphoreKonfigValue: SetMFXSemaphoreKonfigValue(cv, index, value); return;
    case S::SemaphoreServoValue: SetMFXSemaphoreServoValue(cv, index, value); return;
    case S::TelemetrieInfoValue: SetMFXTelemetrieInfoValue(cv, index, value); return;
    case S::EnergyInfoValue: SetMFXEnergyInfoValue(cv, index, value); return;
    case S::SusiInfoValue: SetMFXSusiInfoValue(cv, index, value); return;
    // The mapping entries' value byte is the entry's CV offset in block 4.
    case S::FunctionSetEntry: EnableFuncMapping(QStringLiteral("F") + QString::number(index - 1), value); return;
    case S::DriveEntry: EnableFuncMapping(QStringLiteral("Drive"), value); return;
    case S::StandEntry: EnableFuncMapping(QStringLiteral("Stand"), value); return;
    case S::SensorEntry:
        EnableFuncMapping(QStringLiteral("Sensor ") + QString::number(route.sensor + 1), value);
        return;
    case S::FuncMapValue16:
    case S::FuncMapValue64: SetMFXFuncMapValue(cv, index, value); return;
    case S::TimerValue: SetMFXTimerValue(cv, index, value); return;
    }
}

// Stand-ins until the value decoders of the pages are built.
void WindowMfxProgramming::SetMFXCommandAnalogInfo(qint64 index, qint64 value)
{
    Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXMotorValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXSpeedtableValue(qint64 step, qint64 value)
{
    Q_UNUSED(step); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXLegacyValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXMiscValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXRandomValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXSoundValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXFirmwareValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXOutputsValue(qint64 cv, qint64 row, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(row); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXSpieleweltSimValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXSemaphoreKonfigValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXSemaphoreServoValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXTelemetrieInfoValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXEnergyInfoValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXSusiInfoValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXFuncMapValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}

void WindowMfxProgramming::SetMFXTimerValue(qint64 cv, qint64 index, qint64 value)
{
    Q_UNUSED(cv); Q_UNUSED(index); Q_UNUSED(value);
}
