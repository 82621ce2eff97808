/*
 * Builds the telemetry page: four captioned group boxes stacked on a 1288 px scrolling canvas,
 * each with one value field and a read/write pair on a single row. Only the first two boxes, the
 * operating-time and driving-time counters, also get a unit label reading "[sec.]".
 */
#include "mfx/MfxPageTelemetry.h"

MfxPageTelemetry::MfxPageTelemetry(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace MfxDesign;
    using namespace MfxDesign::LayoutRows;

    CanvasTelemetry = placeCanvas(QStringLiteral("CanvasTelemetry"), 1288);
    ScrollBarTelemetry = placeScrollBar(QStringLiteral("ScrollBarTelemetry"), 1288);

    const QStringList captions{QStringLiteral("Betriebsdauer"), QStringLiteral("Fahrdauer"),
                               QStringLiteral("Wegstrecke"), QStringLiteral("Empfangsfehler")};
    MfxGroupStack stack;
    for (int k = 0; k < GroupBoxTelemetry.size(); ++k) {
        QGroupBox *box = placeGroup(GroupBoxTelemetry, k, CanvasTelemetry,
                                    QStringLiteral("GroupBoxTelemetry"), stack.beginGroup(),
                                    captions.at(k));
        const int top = stack.row();
        placeValueField(EditFieldTelemetryCV, k, box, QStringLiteral("EditFieldTelemetryCV"), top);
        placeReadWrite(PushButtonTelemetryReadCV, PushButtonTelemetryWriteCV, k, box,
                       QStringLiteral("PushButtonTelemetryReadCV"),
                       QStringLiteral("PushButtonTelemetryWriteCV"), top);
        // The two time counters name their unit in the row's left-hand place.
        if (k < StaticTextExplainTelemetryFahrdauer.size()) {
            // The condition is k < 2, so boxes 2 and 3 get no label. The label sits 3 px below the
            // row top.
            QLabel *unit = place(StaticTextExplainTelemetryFahrdauer, k, box,
                                 QStringLiteral("StaticTextExplainTelemetryFahrdauer"), ExplainLeft,
                                 top + 3, ExplainWidth, ExplainHeight);
            unit->setText(QStringLiteral("[sec.]"));
        }
        finishGroup(box, stack.endGroup());
    }
}
