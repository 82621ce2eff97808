// Which handler of the mfx window receives a byte read from the decoder. The
// choice depends only on the CV, the index and what the configuration model
// knows at that moment, never on the request that caused the reply: the
// structure handlers come first, then the value decoders of the pages chosen
// by the group CVs and the block table. Widget-free, so it can be checked as a
// table.
#pragma once

#include "mfx/MfxConfigModel.h"

#include <QtGlobal>

// The handlers in the order they are tried; the first whose condition holds
// takes the byte.
enum class MfxReplyStep {
    Dropped = 0,
    RootBlockDescription = 1, // CV 0
    BlockDescription,         // the block start CV whose description is awaited
    TypeCode,                 // index 0 of any other CV
    GroupOffset,              // the Blocks element, index 1 and up
    CommandAnalogInfo,
    MotorSpeedTableHead,      // the speed-table CV's first two bytes are motor values
    SpeedTableStep,           // its index 3 and up are speed steps 1 and up
    MotorValue,
    LegacyValue,
    MiscValue,
    RandomValue,
    SoundValue,
    FirmwareValue,            // a root element's bytes
    OutputsValue,
    SpieleweltSimValue,
    SemaphoreKonfigValue,
    SemaphoreServoValue,
    TelemetrieInfoValue,
    EnergyInfoValue,
    SusiInfoValue,
    FunctionSetEntry,         // F0..F63
    DriveEntry,
    StandEntry,
    SensorEntry,
    TimerValue,
    FuncMapValue16,           // 16-function mapping (block 4 version 1)
    FuncMapValue64,           // 64-function mapping (block 4 version 2)
};

struct MfxReplyRoute
{
    MfxReplyStep step = MfxReplyStep::Dropped;
    // For SensorEntry: which sensor (0..3); -1 otherwise.
    qint64 sensor = -1;
};

MfxReplyRoute chooseMfxReplyRoute(const MfxConfigModel &model, qint64 cv, qint64 index);

// The byte is a value a page shows (not a byte of the decoder's structure,
// whose handlers take the scan's next step).
bool isPageValue(MfxReplyStep step);
