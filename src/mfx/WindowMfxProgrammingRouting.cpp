/*
 * Keeps a process-wide list of the open programming windows and sends each CV reply byte to the
 * handler its route names. An OpenWindowEntry adds its window to the list when built and removes
 * it when destroyed; openWindows hands back the live windows in opening order. A reply first
 * passes the read watch. chooseMfxReplyRoute then picks a step, cvReplyRouted announces it, and
 * routeDecoderByte calls the matching SetMFX handler. The read context is switched around that
 * call, so any read a handler starts counts toward the read action the byte belonged to.
 */
#include "mfx/WindowMfxProgramming.h"

#include "mfx/MfxReplyRouting.h"

namespace {

// Oldest first; an entry leaves with its window.
QList<QPointer<WindowMfxProgramming>> &openWindowList()
{
    // Function-local static: it is built on first use and shared by every window in the process.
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
        // Entries whose window has already gone are swept out in the same pass.
        return p.isNull() || p.data() == window;
    });
}

QList<WindowMfxProgramming *> WindowMfxProgramming::openWindows()
{
    QList<WindowMfxProgramming *> windows;
    // Entries whose QPointer has cleared are skipped, so callers get only windows that still
    // exist.
    for (const QPointer<WindowMfxProgramming> &window : openWindowList()) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

void WindowMfxProgramming::ResponseToCVDataAvailable(qint64 cv, qint64 index, qint64 value)
{
    const MfxReadWatch::Taken taken = takeReadByte(cv, index, value);
    // The guard is taken before anything can run: a slot on cvReplyRouted, or the handler itself,
    // may close and delete the window.
    const QPointer<WindowMfxProgramming> self(this);
    // The reads a handler makes from this byte belong to the read action the
    // byte was read for.
    const qint64 outer = m_readContext;
    if (taken.awaited)
        m_readContext = taken.context;
    // The route is chosen after the context switch, so the handler runs with the context of the
    // read this byte answers.
    const MfxReplyRoute route = chooseMfxReplyRoute(*this, cv, index);
    Q_EMIT cvReplyRouted(cv, index, value, int(route.step));
    if (self)
        routeDecoderByte(route, cv, index, value);
    if (!self)
        return;
    // The outer context is put back only while the window still exists, and before readByteRouted
    // sees the byte.
    m_readContext = outer;
    readByteRouted(taken);
}

void WindowMfxProgramming::routeDecoderByte(const MfxReplyRoute &route, qint64 cv, qint64 index, qint64 value)
{
    using S = MfxReplyStep;
    switch (route.step) {
    case S::Dropped: return;
    case S::RootBlockDescription: SetMFXRootBlockbeschreibung(index, value); return;
    case S::BlockDescription: SetMFXAnyBlockbeschreibung(index, value); return;
    case S::TypeCode: SetMFXZeroIndex(cv, value); return;
    case S::GroupOffset: SetMFXGroupOffsets(index, value); return;
    case S::CommandAnalogInfo: SetMFXCommandAnalogInfo(index, value); return;
    case S::MotorSpeedTableHead: SetMFXMotorValue(cv, index, value); return;
    // Speed table steps start at index 2 of their CV, so index 2 is step 0 and index 3 is step 1.
    case S::SpeedTableStep: SetMFXSpeedtableValue(index - 2, value); return;
    case S::MotorValue: SetMFXMotorValue(cv, index, value); return;
    case S::LegacyValue: SetMFXLegacyValue(cv, index, value); return;
    case S::MiscValue: SetMFXMiscValue(cv, index, value); return;
    case S::RandomValue: SetMFXRandomValue(cv, index, value); return;
    case S::SoundValue: SetMFXSoundValue(cv, index, value); return;
    case S::FirmwareValue: SetMFXFirmwareValue(cv, index, value); return;
    // The outputs handler gets the reply CV's 1-based place in block 7: the block's first CV gives
    // 1 and the next CV gives 2.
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
        // route.sensor counts from 0, while the shown name counts from 1.
        EnableFuncMapping(QStringLiteral("Sensor ") + QString::number(route.sensor + 1), value);
        return;
    case S::FuncMapValue16:
    case S::FuncMapValue64: SetMFXFuncMapValue(cv, index, value); return;
    case S::TimerValue: SetMFXTimerValue(cv, index, value); return;
    }
}
