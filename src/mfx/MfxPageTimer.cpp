/*
 * Builds the timer page: on one 800 px scrolling canvas, four timer groups followed by three
 * random-value groups. Both kinds are placed by the template placeGroups, which takes a
 * GroupArrays bundle of references to the page's arrays, names each control from its kind, and
 * returns the top below its last box. The second call starts from that return value, so the random
 * groups follow the timers directly.
 */
#include "mfx/MfxPageTimer.h"

#include "core/Canvas.h"

namespace {
namespace timerLayout {

using namespace MfxDesign;
using namespace MfxDesign::EditRows;

// Each box takes 50 px plus a 6 px gap, so the seven boxes fill 392 px below FirstGroupTop.
constexpr int CanvasHeight = 800;
constexpr int BoxHeight = 50;
constexpr int BoxGap = 6;

// Indexed by box; placeGroups reads captions[i] for i below N, so each list has exactly N entries.
const char *const timerCaptions[4] = {"Timer 1 (mSD3)", "Timer 2 (mSD3)", "Timer 3 (mSD3)", "Timer 4 (mSD3)"};
const char *const randomCaptions[3] = {"Random 1 - Zufallsintervall  (mSD3)", "Random 1 - Mittelwert  (mSD3)",
                                       "Random 1 - Abweichung  (mSD3)"};

// The controls of one kind of group: timers or random values.
template <int N>
struct GroupArrays
{
    // References, so the placed widgets land in the page's own arrays, not in copies.
    ControlArray<QGroupBox, N> &boxes;
    ControlArray<QSlider, N> &sliders;
    ControlArray<QLineEdit, N> &fields;
    ControlArray<CVReadPushButton, N> &reads;
    ControlArray<CVWritePushButton, N> &writes;
    ControlArray<QLabel, N> &explanations;
    const char *kind; // "Timer" or "Random", the middle of every name
    const char *const *captions;
    const char *explanation; // the label's text until the slider first moves
};

// Places the N groups of one kind from top down and returns the top below them.
template <int N>
int placeGroups(MfxScrollingPage *page, QWidget *canvas, const GroupArrays<N> &arrays, int top)
{
    // Names are built as prefix + kind + suffix; kind "Timer" gives e.g. "SliderTimerCV" and
    // "PushButtonTimerReadCV".
    const QString kind = QLatin1String(arrays.kind);
    for (int i = 0; i < N; ++i) {
        QGroupBox *box = page->placeGroup(arrays.boxes, i, canvas, QStringLiteral("GroupBox") + kind, top,
                                          QString::fromUtf8(arrays.captions[i]), BoxHeight);
        const int line = top + BoxTitle;
        // setUpSlider is called without a maximum here.
        MfxScrollingPage::setUpSlider(placeInWindow(arrays.sliders, i, box, page->content(),
                                     QStringLiteral("Slider") + kind + QStringLiteral("CV"), SliderLeft, line,
                                     SliderWidth, 20));
        // The label lies under the slider, 20 px below the row, and is centred.
        auto *explanation = placeInWindow(arrays.explanations, i, box, page->content(),
                                          QStringLiteral("StaticTextExplain") + kind + QStringLiteral("CV"),
                                          ExplainLeft, line + 20, ExplainWidth, 14);
        explanation->setAlignment(Qt::AlignCenter);
        explanation->setText(QString::fromUtf8(arrays.explanation));
        page->placeValueField(arrays.fields, i, box, QStringLiteral("EditField") + kind + QStringLiteral("CV"), line,
                              Columns);
        page->placeReadWrite(arrays.reads, arrays.writes, i, box,
                             QStringLiteral("PushButton") + kind + QStringLiteral("ReadCV"),
                             QStringLiteral("PushButton") + kind + QStringLiteral("WriteCV"), line, Columns);
        // Each group moves top down by 56, so four timers from FirstGroupTop return FirstGroupTop
        // + 224.
        top += BoxHeight + BoxGap;
    }
    return top;
}

} // namespace timerLayout
} // namespace

MfxPageTimer::MfxPageTimer(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace timerLayout;
    CanvasTimer1 = placeCanvas(QStringLiteral("CanvasTimer1"), CanvasHeight);
    ScrollBarTimer1 = placeScrollBar(QStringLiteral("ScrollBarTimer1"), CanvasHeight);

    int top = placeGroups<4>(this, CanvasTimer1,
                             {GroupBoxTimer, SliderTimerCV, EditFieldTimerCV, PushButtonTimerReadCV,
                              PushButtonTimerWriteCV, StaticTextExplainTimerCV, "Timer", timerCaptions, "0 sec."},
                             FirstGroupTop);
    // The result is dropped; nothing is placed below the random groups.
    placeGroups<3>(this, CanvasTimer1,
                   {GroupBoxRandom, SliderRandomCV, EditFieldRandomCV, PushButtonRandomReadCV, PushButtonRandomWriteCV,
                    StaticTextExplainRandomCV, "Random", randomCaptions, "10 ms"},
                   top);
}
