/*
 * Builds the servo page: a scrolling canvas with three group boxes stacked top down through an
 * MfxGroupStack. beginGroup gives each box its top, row() hands out its rows, and endGroup's
 * result goes to finishGroup. Box 0 holds one value field with its read and write buttons. Boxes 1
 * and 2 each hold servo k = i − 1: a curve canvas, a narrow splitter canvas and a two-column list
 * with a heading, then the list's read-all and write-selected buttons on a row below them. The
 * controls go into the header's ControlArrays by index, so member k of every servo array belongs
 * to box k + 1.
 */
#include "mfx/MfxPageServo.h"

namespace {

// Each servo's curve, the splitter handle and the list of its support points
// side by side; the splitter shares the room between curve and list.
constexpr int CurveLeft = 209;
// The three parts share one row without overlap: the curve spans 209 to 496, the splitter 499 to
// 509, and the list 510 to 797.
constexpr int SplitterLeft = 499;
constexpr int SplitterWidth = 10;
constexpr int ServoListLeft = 510;
constexpr int CurveWidth = 287;
constexpr int ServoListWidth = 287;
constexpr int CurveHeight = 300;

} // namespace

MfxPageServo::MfxPageServo(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace MfxDesign;
    using namespace MfxDesign::LayoutRows;

    // The canvas and its scroll bar are given the same height, 1010, so the bar's range matches
    // the content.
    CanvasSemaphoreServo = placeCanvas(QStringLiteral("CanvasSemaphoreServo"), 1010);
    ScrollBarSemaphoreServo = placeScrollBar(QStringLiteral("ScrollBarSemaphoreServo"), 1010);

    const QStringList captions{QStringLiteral("Stützpunkt pro Int."), QStringLiteral("Servo 1"),
                               QStringLiteral("Servo 2")};
    MfxGroupStack stack;
    for (int i = 0; i < GroupBoxSemaphoreServo.size(); ++i) {
        QGroupBox *box = placeGroup(GroupBoxSemaphoreServo, i, CanvasSemaphoreServo,
                                    QStringLiteral("GroupBoxSemaphoreServo"), stack.beginGroup(),
                                    captions.at(i));
        if (i == 0) {
            const int top = stack.row();
            placeValueField(EditFieldSemaphoreServoCV, 0, box, QStringLiteral("EditFieldSemaphoreServoCV"), top);
            placeReadWrite(PushButtonSemaphoreServoReadCV, PushButtonSemaphoreServoWriteCV, 0, box,
                           QStringLiteral("PushButtonSemaphoreServoReadCV"),
                           QStringLiteral("PushButtonSemaphoreServoWriteCV"), top);
        } else {
            const int k = i - 1;
            // A plain row passes RowPitch, so this row's pitch is larger by CurveHeight −
            // ControlHeight, the extra height of the 300 px curve over a normal control. The next
            // stack.row() therefore lands below the curve.
            const int top = stack.row(CurveHeight + MfxGroupStack::RowPitch - ControlHeight);
            place(CanvasCVServo, k, box, QStringLiteral("CanvasCVServo"), CurveLeft, top, CurveWidth,
                  CurveHeight);
            place(CanvasHorizontalSliderCVServo, k, box, QStringLiteral("CanvasHorizontalSliderCVServo"),
                  SplitterLeft, top, SplitterWidth, CurveHeight);
            ListBoxExt *list = place(ListboxCVServo, k, box, QStringLiteral("ListboxCVServo"),
                                     ServoListLeft, top, ServoListWidth, CurveHeight);
            list->SetColumnCount(2);
            list->SetHasHeading(true);

            // The list's buttons stand under it, in the group box's button column.
            placeReadWrite(PushButtonServoReadAllServoCV, PushButtonServoWriteSelectedServoCV, k, box,
                           QStringLiteral("PushButtonServoReadAllServoCV"),
                           QStringLiteral("PushButtonServoWriteSelectedServoCV"), stack.row(),
                           RowColumns{ValueLeft, ColumnReadLeft, ColumnWriteLeft, ControlHeight},
                           QStringLiteral("Read all CVs"),
                           QStringLiteral("Write selected CVs"));
            // Both buttons start disabled; nothing on this page enables them.
            PushButtonServoReadAllServoCV(k)->setEnabled(false);
            PushButtonServoWriteSelectedServoCV(k)->setEnabled(false);
        }
        finishGroup(box, stack.endGroup());
    }
}
