/*
 * Builds the SUSI page: six group boxes stacked on a scrolling canvas, each with a read/write pair
 * on its first row. Boxes 0–2 add a value field beside the pair. Boxes 3–5 are slave groups: a
 * tall row holds a 40-row, three-column list of SUSI CVs, and a hint label sits below the write
 * button. The participant number's write button is hidden once the loop is done.
 */
#include "mfx/MfxPageSusi.h"

namespace {

constexpr int SlaveListHeight = 260;
constexpr int SlaveRows = 40;
constexpr int HintWidth = 140;

} // namespace

MfxPageSusi::MfxPageSusi(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace MfxDesign;
    using namespace MfxDesign::LayoutRows;

    CanvasSUSI = placeCanvas(QStringLiteral("CanvasSUSI"), 1288);
    ScrollBarSUSI = placeScrollBar(QStringLiteral("ScrollBarSUSI"), 1288);

    const QStringList captions{QStringLiteral("Susi Teilnehmer Nr."), QStringLiteral("SUSI: CV #1020"),
                               QStringLiteral("SUSI: CV #1021"),      QStringLiteral("SUSI: Slave #1"),
                               QStringLiteral("SUSI: Slave #2"),      QStringLiteral("SUSI: Slave #3")};
    MfxGroupStack stack;
    for (int k = 0; k < GroupBoxSUSI.size(); ++k) {
        QGroupBox *box = placeGroup(GroupBoxSUSI, k, CanvasSUSI, QStringLiteral("GroupBoxSUSI"),
                                    stack.beginGroup(), captions.at(k));
        const bool slave = k >= 3;
        // Slave rows are taller by SlaveListHeight − ControlHeight, so the next group starts below
        // the 260 px list.
        const int top = stack.row(slave ? SlaveListHeight + MfxGroupStack::RowPitch - ControlHeight
                                        : MfxGroupStack::RowPitch);
        placeReadWrite(PushButtonSusiReadCV, PushButtonSusiWriteCV, k, box,
                       QStringLiteral("PushButtonSusiReadCV"),
                       QStringLiteral("PushButtonSusiWriteCV"), top);
        if (!slave) {
            placeValueField(EditFieldSusiCV, k, box, QStringLiteral("EditFieldSusiCV"), top);
        } else {
            // Slave s holds SUSI CVs 900 + 40 (s - 1) onwards; its first two
            // rows are only read, which the hint under the write button names.
            const int firstCV = 900 + 40 * (k - 3);
            const int left = k == 4 ? 198 : 200;
            SUSIListBox *list = place(ListboxSusiCV, k, box, QStringLiteral("ListboxSusiCV"), left,
                                      top, ReadLeft - left - 10, SlaveListHeight);
            list->SetColumnCount(3);
            for (int row = 0; row < SlaveRows; ++row)
                list->AddRow(QStringLiteral("CV #") + QString::number(firstCV + row));

            QLabel *hint = place(StaticTextHintSusiCV, k, box, QStringLiteral("StaticTextHintSusiCV"),
                                 WriteLeft, top + MfxGroupStack::RowPitch, HintWidth, ExplainHeight);
            // For k = 3 this gives "(CV #902 - #939)".
            hint->setText(QStringLiteral("(CV #%1 - #%2)").arg(firstCV + 2).arg(firstCV + SlaveRows - 1));
        }
        finishGroup(box, stack.endGroup());
    }
    // The participant number is only read.
    PushButtonSusiWriteCV(0)->hide();
}
