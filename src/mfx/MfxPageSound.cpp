#include "mfx/MfxPageSound.h"

#include "core/Canvas.h"

namespace {
namespace soundLayout {

using namespace MfxDesign;
using namespace MfxDesign::EditRows;

constexpr int CanvasHeight = 900;
constexpr int BoxHeight = 48;
constexpr int BoxGap = 4;
// Row 9 shows its byte also as a count and three bits, on a second line.
constexpr int MultiStationRow = 9;
constexpr int MultiStationHeight = BoxHeight + 24;
// Row 10 is a state the decoder reports; it is only read.
constexpr int ReadOnlyRow = 10;
// The direction-change sound counts speed steps.
constexpr int SpeedStepRow = 8;

} // namespace soundLayout
} // namespace

MfxPageSound::MfxPageSound(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace soundLayout;
    CanvasSounds = placeCanvas(QStringLiteral("CanvasSounds"), CanvasHeight);
    ScrollBarSounds = placeScrollBar(QStringLiteral("ScrollBarSounds"), CanvasHeight);

    int top = FirstGroupTop;
    for (int i = 0; i < 15; ++i) {
        const int height = i == MultiStationRow ? MultiStationHeight : BoxHeight;
        // The captions come with the caption refresh.
        QGroupBox *box =
            placeGroup(GroupBoxSound, i, CanvasSounds, QStringLiteral("GroupBoxSound"), top, QString(), height);
        const int line = top + BoxTitle;
        QSlider *slider = place(SliderSoundCV, i, box, QStringLiteral("SliderSoundCV"), SliderLeft, line, SliderWidth,
                                20);
        setUpSlider(slider, i == SpeedStepRow ? 28 : 255);
        // Rows 9 and 10 keep their slider only to fill the array.
        slider->setVisible(i != MultiStationRow && i != ReadOnlyRow);
        placeValueField(EditFieldSoundCV, i, box, QStringLiteral("EditFieldSoundCV"), line, Columns);
        placeReadWrite(PushButtonSoundReadCV, PushButtonSoundWriteCV, i, box, QStringLiteral("PushButtonSoundReadCV"),
                       QStringLiteral("PushButtonSoundWriteCV"), line, Columns);
        if (i == ReadOnlyRow)
            PushButtonSoundWriteCV(i)->setVisible(false);
        if (i == MultiStationRow) {
            StaticTextSoundCVMultiAnzahl = place<QLabel>(box, QStringLiteral("StaticTextSoundCVMultiAnzahl"),
                                                         SliderLeft, line, 80, ControlHeight);
            PopupMenuSoundCVMultiAnzahl = place<QComboBox>(box, QStringLiteral("PopupMenuSoundCVMultiAnzahl"),
                                                           SliderLeft + 85, line, 60, ControlHeight);
            for (int count = 0; count < 16; ++count)
                PopupMenuSoundCVMultiAnzahl->addItem(QString::number(count));
            for (int n = 0; n < 3; ++n)
                place(CheckBoxSoundCVMultiBahnhof, n, box, QStringLiteral("CheckBoxSoundCVMultiBahnhof"),
                      SliderLeft + n * 125, line + 24, 120, ControlHeight);
        }
        top += height + BoxGap;
    }
}
