// Page 14 of the mfx window: the telemetry groups.
#pragma once

#include "mfx/MfxScrollingPage.h"

#include "core/Canvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

// Holds the telemetry page's controls, which the constructor places.
class MfxPageTelemetry : public MfxScrollingPage
{
public:
    MfxPageTelemetry(QStackedWidget *pagePanel, const QWidget *content);

    Canvas *CanvasTelemetry = nullptr;
    ScrollBarExtVertically *ScrollBarTelemetry = nullptr;

    // Indexed by box 0–3; each box's field and buttons share its index.
    ControlArray<QGroupBox, 4> GroupBoxTelemetry;
    ControlArray<QLineEdit, 4> EditFieldTelemetryCV;
    ControlArray<CVReadPushButton, 4> PushButtonTelemetryReadCV;
    ControlArray<CVWritePushButton, 4> PushButtonTelemetryWriteCV;
    // Only two members, for boxes 0 and 1; the loop compares k with this size.
    ControlArray<QLabel, 2> StaticTextExplainTelemetryFahrdauer;
};
