// The telemetry page's handlers and the repeat button "R". The four counters
// are multi-byte rows (index 1 the most significant byte), read and written
// through the handler core; their replies fill the fields through the value
// decoder, never through these handlers. The repeat button replays the
// window's last read as it was recorded, to the decoder it went to.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Presenter.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxControls.h"
#include "mfx/MfxPageTelemetry.h"

#include <QToolButton>

namespace {

// The telemetry canvas's height as designed.
constexpr qint64 kTelemetryHeight = 1288;

// Operating time and driving time in seconds, distance, reception errors.
constexpr MfxPageRows::Row kTelemetryRows[] = {
    {&MfxConfigModel::pTelemetryBetriebsdauerCV, 1, 4},
    {&MfxConfigModel::pTelemetryFahrdauerCV, 1, 4},
    {&MfxConfigModel::pTelemetryWegstreckeCV, 1, 4},
    {&MfxConfigModel::pTelemetryEmpfangsfehlerCV, 1, 2},
};

} // namespace

void WindowMfxProgramming::ConnectTelemetryHandlers()
{
    MfxPageTelemetry &page = *pageTelemetry;
    for (qint64 row = 0; row < qint64(std::size(kTelemetryRows)); ++row) {
        ConnectPageRow(row, page.PushButtonTelemetryReadCV(row), page.PushButtonTelemetryWriteCV(row), nullptr,
                       nullptr, &WindowMfxProgramming::PushButtonTelemetryReadCV_Action,
                       &WindowMfxProgramming::PushButtonTelemetryWriteCV_Action, nullptr, nullptr);
    }
    if (QScrollBar *bar = page.ScrollBarTelemetry)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarTelemetry_ValueChanged(); });
    if (BevelButtonRepeatGetCV)
        connect(BevelButtonRepeatGetCV, &QToolButton::clicked, this, [this] { BevelButtonRepeatGetCV_Action(); });
}

void WindowMfxProgramming::PushButtonTelemetryReadCV_Action(qint64 row)
{
    const MfxPageRows::Row *entry = MfxPageRows::rowOf(kTelemetryRows, row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    // The replies merge byte by byte into the number shown, so it starts
    // from zero rather than from the old count.
    ReadPageRow(*entry, [this, row] { setText(pageTelemetry->EditFieldTelemetryCV(row), QStringLiteral("0")); });
}

void WindowMfxProgramming::PushButtonTelemetryWriteCV_Action(qint64 row)
{
    const MfxPageRows::Row *entry = MfxPageRows::rowOf(kTelemetryRows, row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    WritePageRow(*entry, pageTelemetry->EditFieldTelemetryCV(row));
}

void WindowMfxProgramming::ScrollBarTelemetry_ValueChanged()
{
    scrollPageCanvas(pageTelemetry->CanvasTelemetry, pageTelemetry->ScrollBarTelemetry, kTelemetryHeight,
                     pM4TelemetryLastScrollTop);
}

void WindowMfxProgramming::BevelButtonRepeatGetCV_Action()
{
    // Neither the status line nor a Cancel stops a repeat: it is the user's
    // way to ask once more after a reply got lost. The dispatcher sends
    // nothing for an empty record and keeps it empty.
    GetMfxCV(pLastGetCVCalltype, pLastGetCVVehicleID, pLastGetCVnumber, pLastGetCVindex, pLastGetCVlength);
}
