/*
 * Builds the two legacy pages in one pass over five groups: groups 0 and 1 on the analog page's
 * canvas, groups 2 to 4 on the MM/DCC page's, each page first getting a canvas and scroll bar of
 * one fixed height. Each group box is sized from legacyShape and placed below the previous one.
 * Inside it every line gets an edit field, the first line of each part gets a read/write pair,
 * each function line gets a row of eight check boxes, and each address line gets a label. Every
 * array index is derived from the group number, so each group owns its own slots and no two groups
 * share one.
 */
#include "mfx/MfxPagesLegacy.h"

#include "core/Canvas.h"

#include <type_traits>

namespace {
namespace legacyLayout {

using namespace MfxDesign;
using namespace MfxDesign::EditRows;

// The same height goes to the canvas and the scroll bar of both pages.
constexpr int CanvasHeight = 905;
constexpr int BoxGap = 4;
constexpr int LineHeight = 22;
constexpr int FieldHeight = 20;

// A legacy group's lines: its protocol byte, its flags, its function bytes
// and its four address or speed bytes, each part with its read/write pair on
// its first line. Groups 0 to 3 have eight function bytes, group 4 two.
struct LegacyShape
{
    int firstField;
    int functionLines;
};
constexpr LegacyShape legacyShape(int group)
{
    // Groups 0 to 3 take fourteen edit fields each, starting at 14g (group 3 uses 42 to 55), so
    // group 4 starts at 56 and its eight lines end at field 63, the last of the 64.
    return group < 4 ? LegacyShape{14 * group, 8} : LegacyShape{56, 2};
}
constexpr int legacyLines(int group)
{
    // Protocol and flag lines, then the function lines, then four address lines: 14 lines for
    // groups 0 to 3 and 8 for group 4.
    return 2 + legacyShape(group).functionLines + 4;
}
constexpr int legacyBoxHeight(int group)
{
    // With LineHeight 22 this is BoxTitle + 314 pixels for groups 0 to 3 and BoxTitle + 182 for
    // group 4.
    return BoxTitle + legacyLines(group) * LineHeight + 6;
}

constexpr int FuncLeft = 200;
constexpr int FuncWidth = 38;
constexpr int AddressLabelLeft = 440;
constexpr int AddressLabelWidth = 64;

} // namespace legacyLayout
} // namespace

MfxPagesLegacy::MfxPagesLegacy(QStackedWidget *pagePanel, const QWidget *content)
    : pageAnalog(new MfxScrollingPage(pagePanel, content))
    , pageMMDCC(new MfxScrollingPage(pagePanel, content))
{
    using namespace legacyLayout;
    CanvasLegacyAnalog = pageAnalog->placeCanvas(QStringLiteral("CanvasLegacyAnalog"), CanvasHeight);
    ScrollBarLegacyAnalog = pageAnalog->placeScrollBar(QStringLiteral("ScrollBarLegacyAnalog"), CanvasHeight);
    CanvasLegacyMMDCC = pageMMDCC->placeCanvas(QStringLiteral("CanvasLegacyMMDCC"), CanvasHeight);
    ScrollBarLegacyMMDCC = pageMMDCC->placeScrollBar(QStringLiteral("ScrollBarLegacyMMDCC"), CanvasHeight);

    int top = FirstGroupTop;
    for (int g = 0; g < 5; ++g) {
        // Groups 0 and 1 are analog operation, 2 to 4 the digital protocols.
        MfxScrollingPage *page = g < 2 ? pageAnalog : pageMMDCC;
        Canvas *canvas = g < 2 ? CanvasLegacyAnalog : CanvasLegacyMMDCC;
        // Group 2 is the first box on the second page, so it starts again at the top of that
        // canvas instead of below group 1.
        if (g == 2)
            top = FirstGroupTop;
        const auto place = [page](auto &array, int index, QWidget *parent, const char *name, int left, int lineTop,
                                  int width) {
            return placeInWindow(array, index, parent, page->content(), QLatin1String(name), left, lineTop, width,
                                 FieldHeight);
        };
        // The caption is set only for check boxes. The branch is decided at compile time, so the
        // QComboBox instantiation never reaches setText, which QComboBox lacks. Each control
        // placed this way starts hidden.
        const auto single = [page]<typename W>(W *&member, QWidget *parent, const char *name, int left, int lineTop,
                                               int width, const char *caption) {
            member = placeInWindow<W>(parent, page->content(), QLatin1String(name), left, lineTop, width,
                                      FieldHeight);
            member->setVisible(false);
            if constexpr (std::is_same_v<W, QCheckBox>)
                member->setText(QLatin1String(caption));
        };

        QGroupBox *box = page->placeGroup(GroupBoxLegacy, g, canvas, QStringLiteral("GroupBoxLegacy"), top,
                                          QStringLiteral("#%1").arg(g + 1), legacyBoxHeight(g));
        const LegacyShape shape = legacyShape(g);
        const auto lineTop = [top](int line) { return top + BoxTitle + line * LineHeight; };
        const int firstPartLine[4] = {0, 1, 2, 2 + shape.functionLines};
        // Pair indexes 4g to 4g + 3 run from 0 to 19 over the five groups, filling both 20-slot
        // arrays.
        for (int p = 0; p < 4; ++p)
            page->placeReadWrite(PushButtonLegacyReadCV, PushButtonLegacyWriteCV, 4 * g + p, box,
                                 QStringLiteral("PushButtonLegacyReadCV"), QStringLiteral("PushButtonLegacyWriteCV"),
                                 lineTop(firstPartLine[p]), Columns);
        // One field per line, in the order of the group's bytes.
        for (int line = 0; line < legacyLines(g); ++line)
            place(EditFieldLegacyCV, shape.firstField + line, box, "EditFieldLegacyCV", FieldLeft, lineTop(line),
                  FieldWidth);

        // The group-active box takes the flags line from x 200 to 320, which leaves room for the
        // controls of groups 2 and 3 that start at x 330 on the same line.
        place(CheckBoxLegacyGroupActive, g, box, "CheckBoxLegacyGroupActive", FuncLeft, lineTop(1), 120);

        // Function line k holds bits 0 to 7 of its byte; the last line is F0
        // to F7, the ones above count up by eight.
        for (int k = 0; k < shape.functionLines; ++k)
            for (int n = 0; n < 8; ++n) {
                // Index 64g + 8k + n: group 3 ends at 255, and group 4, with two lines, ends at
                // 271, the last of the 272 slots.
                QCheckBox *function = place(CheckBoxLegacyFunc, 64 * g + 8 * k + n, box, "CheckBoxLegacyFunc",
                                            FuncLeft + n * FuncWidth, lineTop(2 + k), FuncWidth);
                // For example, group 4 has two function lines, so k 0 is captioned F8 to F15 and k
                // 1 is captioned F0 to F7.
                function->setText(QStringLiteral("F%1").arg(8 * (shape.functionLines - 1 - k) + n));
            }
        for (int n = 0; n < 4; ++n)
            place(StaticTextLegacyAdr, 4 * g + n, box, "StaticTextLegacyAdr", AddressLabelLeft,
                  lineTop(2 + shape.functionLines + n), AddressLabelWidth);

        if (g == 2) {
            single(CheckBoxLegacyMM2V27, box, "CheckBoxLegacyMM2V27", 330, lineTop(1), 48, "V27");
            single(PopupMenuLegacyMM2Addressen, box, "PopupMenuLegacyMM2Addressen", 380, lineTop(1), 70, "");
            for (int count = 1; count <= 4; ++count)
                PopupMenuLegacyMM2Addressen->addItem(QStringLiteral("%1 Adr.").arg(count));
            single(CheckBoxLegacyMM2FolgeAdrEin, box, "CheckBoxLegacyMM2FolgeAdrEin", 452, lineTop(1), 54, "Vary");
        } else if (g == 3) {
            single(CheckBoxLegacyDCC28Steps, box, "CheckBoxLegacyDCC28Steps", 330, lineTop(1), 58, "14/28");
            single(CheckBoxLegacyDCCPower, box, "CheckBoxLegacyDCCPower", 390, lineTop(1), 56, "Power");
            single(CheckBoxLegacyDCCLongAddr, box, "CheckBoxLegacyDCCLongAddr", 448, lineTop(1), 56, "Long");
        }
        // The running top moves past this box and a 4-pixel gap, so it carries on within the same
        // page until the reset at group 2.
        top += legacyBoxHeight(g) + BoxGap;
    }
}
