#include "mfx/MfxPageMisc.h"

#include "core/Canvas.h"

namespace {
namespace miscLayout {

using namespace MfxDesign;
using namespace MfxDesign::EditRows;

constexpr int CanvasHeight = 1280;
// This page's canvas and group boxes stand 2 pixels further left than on the
// other row pages.
constexpr int MiscCanvasLeft = 188;
constexpr int MiscBoxLeft = MiscCanvasLeft + 2;
constexpr int MiscBoxWidth = ScrollBarLeft - 2 - MiscCanvasLeft - 4;
constexpr int BoxGap = 4;
constexpr int BitLeft = 201;
constexpr int BitWidth = 299;
constexpr int BitHeight = 20;
constexpr int OCLineHeight = 24;
// A field row stands right-aligned in its box.
constexpr int FieldRowReadLeft = MiscBoxLeft + MiscBoxWidth - 258;
constexpr RowColumns FieldRowColumns{FieldRowReadLeft - 20 - FieldWidth, FieldRowReadLeft,
                                     FieldRowReadLeft + ButtonWidth + 10, ControlHeight};

const char *const boxCaptions[10] = {"Persistence",  "Preserve",          "Ports v1",          "Ports v2",
                                     "Ports v3",     "Ports v4",          "OC_Schwellen",      "Überstromschwelle",
                                     "Fehlerinformation", "Decoder Reset"};

// The captions the layout gives to port bits that no caption step writes.
struct PortBitCaption
{
    int version; // 1 to 4
    int bit;
    const char *caption;
};
const PortBitCaption portBitCaptions[] = {
    {2, 3, "SUSI logik"},
    {2, 4, "SUSI dir. invers"},
    {1, 5, "Aux 5 push/pull"},
    {1, 6, "Aux 6 push/pull"},
};

} // namespace miscLayout
} // namespace

MfxPageMisc::MfxPageMisc(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace miscLayout;
    CanvasMisc = placeCanvas(QStringLiteral("CanvasMisc"), CanvasHeight, MiscCanvasLeft);
    ScrollBarMisc = placeScrollBar(QStringLiteral("ScrollBarMisc"), CanvasHeight);

    // Field r with its read and write buttons, right-aligned in its box.
    const auto fieldRow = [this](int r, QGroupBox *box, int top) {
        placeValueField(EditFieldMiscCV, r, box, QStringLiteral("EditFieldMiscCV"), top, FieldRowColumns);
        placeReadWrite(PushButtonMiscReadCV, PushButtonMiscWriteCV, r, box, QStringLiteral("PushButtonMiscReadCV"),
                       QStringLiteral("PushButtonMiscWriteCV"), top, FieldRowColumns);
    };
    // A column of bit boxes from the box's first line down.
    const auto bitColumn = [this](auto &array, int count, QGroupBox *box, const QString &name, int top) {
        for (int n = 0; n < count; ++n)
            place(array, n, box, name, BitLeft, top + n * BitHeight, BitWidth, BitHeight);
    };
    ControlArray<QCheckBox, 7> *ports[4] = {&CheckBoxMiscPorts1Bit, &CheckBoxMiscPorts2Bit, &CheckBoxMiscPorts3Bit,
                                            &CheckBoxMiscPorts4Bit};

    int top = FirstGroupTop;
    for (int i = 0; i < 10; ++i) {
        int lines = 1;
        if (i == 0 || i == 8)
            lines = 3;
        else if (i >= 2 && i <= 5)
            lines = 7;
        const int height = i == 6 ? BoxTitle + 4 * OCLineHeight + 6 : BoxTitle + lines * BitHeight + 14;
        QGroupBox *box = placeGroup(GroupBoxMisc, i, CanvasMisc, QStringLiteral("GroupBoxMisc"), top,
                                    QString::fromUtf8(boxCaptions[i]), height, MiscBoxLeft, MiscBoxWidth);
        const int line = top + BoxTitle;
        switch (i) {
        case 0:
            fieldRow(0, box, line);
            bitColumn(CheckBoxMiscPersistenceBit, 3, box, QStringLiteral("CheckBoxMiscPersistenceBit"), line);
            // The last bit's caption is long; the layout gives it the box's width.
            CheckBoxMiscPersistenceBit(2)->resize(628, BitHeight);
            break;
        case 1:
            fieldRow(1, box, line);
            CheckBoxMiscPreserveDirection = place<QCheckBox>(box, QStringLiteral("CheckBoxMiscPreserveDirection"),
                                                             BitLeft, line, BitWidth, BitHeight);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            fieldRow(i, box, line);
            bitColumn(*ports[i - 2], 7, box, QStringLiteral("CheckBoxMiscPorts%1Bit").arg(i - 1), line);
            break;
        case 6:
            for (int n = 0; n < 4; ++n) {
                const int lineTop = line + n * OCLineHeight;
                place(StaticTextOCinfo, n, box, QStringLiteral("StaticTextOCinfo"), BitLeft, lineTop, 300,
                      ControlHeight);
                fieldRow(6 + n, box, lineTop);
            }
            break;
        case 7:
            fieldRow(10, box, line);
            break;
        case 8:
            fieldRow(11, box, line);
            bitColumn(CheckBoxMiscErrorInfoBit, 3, box, QStringLiteral("CheckBoxMiscErrorInfoBit"), line);
            CheckBoxMiscErrorInfoBit(2)->resize(628, BitHeight);
            // The decoder reports no third error bit.
            CheckBoxMiscErrorInfoBit(2)->setVisible(false);
            break;
        case 9: {
            // The reset is always at hand; it lies under a cover, and the
            // button is the cover's child so that pointing at the button
            // keeps the cover open.
            box->setEnabled(true);
            const int buttonLeft = MiscBoxLeft + MiscBoxWidth - 128;
            CanvasCoveringDecoderReset = place<Canvas>(box, QStringLiteral("CanvasCoveringDecoderReset"),
                                                       buttonLeft - 4, line - 2, ButtonWidth + 8, ControlHeight + 4);
            PushButtonM4DecoderReset = place<QPushButton>(CanvasCoveringDecoderReset,
                                                          QStringLiteral("PushButtonM4DecoderReset"), buttonLeft,
                                                          line, ButtonWidth, ControlHeight);
            PushButtonM4DecoderReset->setVisible(false);
            break;
        }
        }
        top += height + BoxGap;
    }
    for (const PortBitCaption &caption : portBitCaptions)
        (*ports[caption.version - 1])(caption.bit)->setText(QString::fromUtf8(caption.caption));
}
