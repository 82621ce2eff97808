/*
 * Builds the info page's whole widget tree in one constructor: a canvas with a vertical scroll bar
 * to its right, five group boxes stacked on the canvas, and the controls inside each box. All
 * positions come from the constants and tables in the anonymous namespace, and every child's
 * coordinates are in the same frame as the boxes' own, so moving a box in kBoxes means the rows
 * derived from its top move with it. Controls go into ControlArray slots by index or into single
 * typed members through place(), and every group box is created disabled. Pop-ups start with no
 * selection, and the legacy calculator controls are created but hidden.
 */
#include "mfx/MfxPageInfo.h"

#include "core/Canvas.h"
#include "core/ColumnShares.h"
#include "core/ListBoxExt.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The canvas rectangle in page coordinates; the scroll bar below sits 2 pixels right of it, at x
// 190 + 660 + 2 = 852, with the same top and height.
constexpr int kCanvasLeft = 190;
constexpr int kCanvasTop = 10;
constexpr int kCanvasWidth = 660;
constexpr int kCanvasHeight = 800;

// Group boxes span the canvas less 2 pixels each side; their buttons stand in
// the button column at the right, as the layout pass puts them.
constexpr int kBoxLeft = 192;
// 660 - 4 = 656, so every group box runs from x 192 to 848.
constexpr int kBoxWidth = kCanvasWidth - 4;
// The read button of a read and write pair: 192 + 656 - 258 = 590; the write button follows at 590
// + 120 + 10 = 720 and ends at 840, 8 pixels inside the box.
constexpr int kPairReadLeft = kBoxLeft + kBoxWidth - 258;
// 192 + 656 - 128 = 720, the same x as a pair's write button, so lone buttons and paired ones
// share one right column.
constexpr int kSingleButtonLeft = kBoxLeft + kBoxWidth - 128;
constexpr int kInfoButtonWidth = 120;
constexpr int kFieldLeft = 202;
constexpr int kFieldWidth = 60;

// One box's vertical place and its Latin-1 title; the left edge and width are shared constants.
struct BoxPlace {
    int top;
    int height;
    const char *caption;
};
// Name, user, symbol (target), firmware, analog command.
const BoxPlace kBoxes[5] = {
    {12, 60, "Name"}, {80, 60, "User"}, {148, 244, "Symbol"}, {400, 200, "Firmware"}, {608, 104, "Command Analog"},
};

// The symbol box holds one inner box per kind of central unit; each row of
// values has its caption on the left, in one column, the fields beside it.
constexpr int kTargetBoxLeft = kFieldLeft;
// The inner boxes run from x 202 to 710, clear of the symbol box's button column at 720.
constexpr int kTargetBoxWidth = 508;
// All three lie inside the symbol box's 148 to 392 span: MS1 166 to 216, CS1 / ECoS1 222 to 300,
// CS2 306 to 384.
const BoxPlace kTargetBoxes[3] = {{166, 50, "MS1"}, {222, 78, "CS1 / ECoS1"}, {306, 78, "CS2"}};
// Caption column at 212, 64 wide; value column at 212 + 64 + 4 = 280.
constexpr int kCaptionLeft = kTargetBoxLeft + 10;
constexpr int kCaptionWidth = 64;
constexpr int kValueLeft = kCaptionLeft + kCaptionWidth + 4;

} // namespace

MfxPageInfo::MfxPageInfo(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
    CanvasRootInfo =
        place<Canvas>(this, QStringLiteral("CanvasRootInfo"), kCanvasLeft, kCanvasTop, kCanvasWidth, kCanvasHeight);
    // 16 pixels wide, at x 852, flush with the canvas's height.
    ScrollBarRootInfo = place<ScrollBarExtVertically>(this, QStringLiteral("ScrollBarRootInfo"),
                                                      kCanvasLeft + kCanvasWidth + 2, kCanvasTop, 16, kCanvasHeight);

    // Every group box starts disabled: the structure scan enables those the
    // decoder has.
    for (int i = 0; i < GroupBoxRootInfo.size(); ++i) {
        // The loop runs over the array's size, so kBoxes must have at least as many entries as
        // GroupBoxRootInfo has slots.
        QGroupBox *box = place(GroupBoxRootInfo, i, CanvasRootInfo, QStringLiteral("GroupBoxRootInfo"), kBoxLeft,
                               kBoxes[i].top, kBoxWidth, kBoxes[i].height);
        box->setTitle(QString::fromLatin1(kBoxes[i].caption));
        box->setEnabled(false);
    }

    // Name and user: a text field with its read and write pair.
    for (int i = 0; i < 2; ++i) {
        // Slots 0 and 1 of the field and button arrays belong to boxes 0 and 1; slot 2 of the
        // buttons goes to the symbol box below.
        QGroupBox *box = GroupBoxRootInfo(i);
        // 24 pixels below the box top clears the title: 36 for the name row, 104 for the user row.
        const int top = kBoxes[i].top + 24;
        // The 300-wide field ends at x 502, well left of the read button at 590.
        place(EditFieldRootInfo, i, box, QStringLiteral("EditFieldRootInfo"), kFieldLeft, top, 300, 22);
        place(PushButtonRootInfoReadCV, i, box, QStringLiteral("PushButtonRootInfoReadCV"), kPairReadLeft, top,
              kInfoButtonWidth, 20);
        place(PushButtonRootInfoWriteCV, i, box, QStringLiteral("PushButtonRootInfoWriteCV"),
              kPairReadLeft + kInfoButtonWidth + 10, top, kInfoButtonWidth, 20);
    }

    // Symbol: the target bytes, by the central unit that shows them; write
    // under read.
    QGroupBox *symbol = GroupBoxRootInfo(2);
    // 148 + 24 = 172 for the read button; the write button goes 28 lower, at 200.
    const int readTop = kBoxes[2].top + 24;
    // Unlike boxes 0 and 1, the symbol box stacks its pair vertically in the single-button column
    // at x 720, since the inner boxes take the width to the left.
    place(PushButtonRootInfoReadCV, 2, symbol, QStringLiteral("PushButtonRootInfoReadCV"), kSingleButtonLeft, readTop,
          kInfoButtonWidth, 20);
    place(PushButtonRootInfoWriteCV, 2, symbol, QStringLiteral("PushButtonRootInfoWriteCV"), kSingleButtonLeft,
          readTop + 28, kInfoButtonWidth, 20);
    // Captions are set only after slot 2 of each array has been placed, so all three buttons of
    // each array get their text.
    for (QPushButton *button : PushButtonRootInfoReadCV)
        button->setText(QStringLiteral("Read CV"));
    for (QPushButton *button : PushButtonRootInfoWriteCV)
        button->setText(QStringLiteral("Write CV"));
    // The inner boxes are children of the symbol box, positioned from kTargetBoxes in the shared
    // frame.
    for (int i = 0; i < GroupBoxRootTarget.size(); ++i) {
        QGroupBox *box = place(GroupBoxRootTarget, i, symbol, QStringLiteral("GroupBoxRootTarget"), kTargetBoxLeft,
                               kTargetBoxes[i].top, kTargetBoxWidth, kTargetBoxes[i].height);
        box->setTitle(QString::fromLatin1(kTargetBoxes[i].caption));
    }
    // Returns the label it captions, so it can wrap a place call and still hand back the widget.
    const auto caption = [](QLabel *label, const char *text) {
        label->setText(QString::fromLatin1(text));
        return label;
    };

    // MS1: the flag, the symbol number, its pop-up and picture.
    QGroupBox *ms1 = GroupBoxRootTarget(0);
    // 166 + 20 = 186 for the MS1 row.
    const int ms1Row = kTargetBoxes[0].top + 20;
    CheckBoxRootTargetMS1 =
        place<QCheckBox>(ms1, QStringLiteral("CheckBoxRootTargetMS1"), kCaptionLeft, ms1Row, kCaptionWidth, 20);
    CheckBoxRootTargetMS1->setText(QStringLiteral("MS1"));
    // The 22-high field is raised by 1 so it centres on the 20-high row.
    EditFieldRootTargetMS1 =
        place<QLineEdit>(ms1, QStringLiteral("EditFieldRootTargetMS1"), kValueLeft, ms1Row - 1, kFieldWidth, 22);
    // Pop-up at 280 + 68 = 348, ending at 408; the picture canvas follows at 280 + 136 = 416.
    PopupMenuTargetMS1Type =
        place<QComboBox>(ms1, QStringLiteral("PopupMenuTargetMS1Type"), kValueLeft + 68, ms1Row - 1, 60, 22);
    PopupMenuTargetMS1Type->addItems({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")});
    // -1 leaves the pop-up showing no item until a value is read into it.
    PopupMenuTargetMS1Type->setCurrentIndex(-1);
    // The 30-high picture is raised by 5 so it centres on the row.
    CanvasRootTargetMS1 =
        place<Canvas>(ms1, QStringLiteral("CanvasRootTargetMS1"), kValueLeft + 136, ms1Row - 5, 40, 30);

    // CS1 / ECoS: the kind of symbol with its number, then the symbol.
    QGroupBox *ecos = GroupBoxRootTarget(1);
    // 222 + 20 = 242 for the kind row, 270 for the symbol row.
    const int ecosKindRow = kTargetBoxes[1].top + 20;
    const int ecosSymbolRow = ecosKindRow + 28;
    const char *const esuCaptions[3] = {"internal symbol", "user def. symbol", "Idx 3:"};
    // The radios stand at x 212, 350 and 488; the third is 60 wide and ends at 548.
    const int esuLefts[3] = {kCaptionLeft, kCaptionLeft + 138, kCaptionLeft + 276};
    const int esuWidths[3] = {130, 130, 60};
    // The three tables above are sized for exactly three radios, matching RadioButtonTargetESU.
    for (int i = 0; i < RadioButtonTargetESU.size(); ++i) {
        QRadioButton *radio = place(RadioButtonTargetESU, i, ecos, QStringLiteral("RadioButtonTargetESU"),
                                    esuLefts[i], ecosKindRow, esuWidths[i], 20);
        radio->setText(QString::fromLatin1(esuCaptions[i]));
    }
    // Slot 0 is the number beside the third radio, at 488 + 60 + 2 = 550; slot 1 is the symbol
    // field on the row below.
    place(EditFieldRootTargetESU, 0, ecos, QStringLiteral("EditFieldRootTargetESU"), esuLefts[2] + esuWidths[2] + 2,
          ecosKindRow - 1, kFieldWidth, 22);
    StaticTextTargetESU = caption(
        place<QLabel>(ecos, QStringLiteral("StaticTextTargetESU"), kCaptionLeft, ecosSymbolRow, kCaptionWidth, 20),
        "Symbol:");
    place(EditFieldRootTargetESU, 1, ecos, QStringLiteral("EditFieldRootTargetESU"), kValueLeft, ecosSymbolRow - 1,
          kFieldWidth, 22);

    // CS2: the manufacturer, then the three bytes of the article number and
    // the number they make.
    QGroupBox *cs2 = GroupBoxRootTarget(2);
    // 306 + 20 = 326 for the manufacturer row, 354 for the article row.
    const int makerRow = kTargetBoxes[2].top + 20;
    const int articleRow = makerRow + 28;
    caption(place(StaticTextTargetCS2, 0, cs2, QStringLiteral("StaticTextTargetCS2"), kCaptionLeft, makerRow,
                  kCaptionWidth, 20),
            "Manufact.:");
    place(EditFieldRootTargetCS2, 0, cs2, QStringLiteral("EditFieldRootTargetCS2"), kValueLeft, makerRow - 1,
          kFieldWidth, 22);
    // Shares the MS1 pop-up's x of 348, but is 128 wide for its longer labels.
    PopupMenuTargetManufacturer = place<QComboBox>(cs2, QStringLiteral("PopupMenuTargetManufacturer"),
                                                   kValueLeft + 68, makerRow - 1, 128, 22);
    PopupMenuTargetManufacturer->addItems({QStringLiteral("Uhlbr. - 85"), QStringLiteral("Mrkl. - 131"),
                                           QStringLiteral("Zimo - 145"), QStringLiteral("ESU - 151"),
                                           QStringLiteral("Piko - 162")});
    // -1 leaves the pop-up showing no item until a value is read into it.
    PopupMenuTargetManufacturer->setCurrentIndex(-1);
    const char *const byteCaptions[3] = {"Idx 6:", "Idx 7:", "Idx 8:"};
    constexpr int kByteFieldWidth = 50;
    // Running x along the article row. Trace: i = 1 puts the caption at 212 (64 wide) and the
    // field at 280, ending at 338; i = 2 puts the caption at 338 and the field at 386; i = 3 puts
    // the caption at 444 and the field at 492; left ends at 550.
    int left = kCaptionLeft;
    // Slot 0 of both CS2 arrays holds the manufacturer row, so the byte fields and captions start
    // at slot 1.
    for (int i = 1; i < EditFieldRootTargetCS2.size(); ++i) {
        // The first byte's caption stands in the caption column.
        const int captionWidth = i == 1 ? kCaptionWidth : 44;
        caption(place(StaticTextTargetCS2, i, cs2, QStringLiteral("StaticTextTargetCS2"), left, articleRow,
                      captionWidth, 20),
                byteCaptions[i - 1]);
        left += captionWidth + 4;
        place(EditFieldRootTargetCS2, i, cs2, QStringLiteral("EditFieldRootTargetCS2"), left, articleRow - 1,
              kByteFieldWidth, 22);
        left += kByteFieldWidth + 8;
    }
    // Caption slot 4 takes the x where the loop stopped, 550 in the trace above.
    caption(place(StaticTextTargetCS2, 4, cs2, QStringLiteral("StaticTextTargetCS2"), left, articleRow, 70, 20),
            "Article:");
    // The width lets the label end 4 pixels inside the inner box: 202 + 508 - 4 - 624 = 82.
    ExplanationFieldRootTargetCS2 = place<QLabel>(cs2, QStringLiteral("ExplanationFieldRootTargetCS2"), left + 74,
                                                  articleRow, kTargetBoxLeft + kTargetBoxWidth - 4 - (left + 74), 20);

    // Firmware: the version list and the read that fills it.
    QGroupBox *firmware = GroupBoxRootInfo(3);
    // 400 + 22 = 422 for both the list and the read button.
    const int firmwareTop = kBoxes[3].top + 22;
    // 656 - 151 = 505 wide, from x 202 to 707, left of the button at 720; 200 - 30 = 170 high.
    ListboxM4VersionStrings = place<ListBoxExt>(firmware, QStringLiteral("ListboxM4VersionStrings"), kFieldLeft,
                                                firmwareTop, kBoxWidth - 151, kBoxes[3].height - 30);
    // Fifteen columns exist, but headings are given for three only and the rest are hidden below.
    ListboxM4VersionStrings->SetColumnCount(15);
    ListboxM4VersionStrings->SetHasHeading(true);
    ListboxM4VersionStrings->SetHeadings({QStringLiteral(" "), QStringLiteral("Version"), QStringLiteral("Date")});
    // Hides columns 3 to 14, leaving only the three headed ones.
    for (int column = 3; column < 15; ++column)
        ListboxM4VersionStrings->setColumnHidden(column, true);
    // Captions, version numbers and dates differ widely in length: each column
    // takes what its texts need where the list has the room.
    ColumnShares::keep(ListboxM4VersionStrings, {0, 1, 2});
    PushButtonM4ScanVersion = place<QPushButton>(firmware, QStringLiteral("PushButtonM4ScanVersion"),
                                                 kSingleButtonLeft, firmwareTop, kInfoButtonWidth, 20);
    PushButtonM4ScanVersion->setText(QStringLiteral("Read"));

    // Analog command: three numbers and the read bound to them by the scan.
    QGroupBox *analog = GroupBoxRootInfo(4);
    // 608 + 22 = 630; the three fields stand 26 apart, at 630, 656 and 682.
    const int analogTop = kBoxes[4].top + 22;
    for (int i = 0; i < EditFieldRootCmdAnalogInfo.size(); ++i)
        place(EditFieldRootCmdAnalogInfo, i, analog, QStringLiteral("EditFieldRootCmdAnalogInfo"), kFieldLeft,
              analogTop + 26 * i, kFieldWidth, 22);
    PushButtonM4CmdAnalogInfoScan = place<CVReadPushButton>(analog, QStringLiteral("PushButtonM4CmdAnalogInfoScan"),
                                                            kSingleButtonLeft, analogTop, kInfoButtonWidth, 20);
    PushButtonM4CmdAnalogInfoScan->setText(QStringLiteral("Read"));
    // Starts with all three arguments zero until something rebinds the button.
    PushButtonM4CmdAnalogInfoScan->SetToM4CV(0, 0, 0);

    // The legacy address calculator, below the groups; hidden unless debugging.
    const int calcTop = kBoxes[4].top + kBoxes[4].height + 14;
    // Below the last box: 608 + 104 + 14 = 726 for the first calculator row, 756 for the second.
    StaticTextHiddenLegacyCalcMM2 =
        place<QLabel>(CanvasRootInfo, QStringLiteral("StaticTextHiddenLegacyCalcMM2"), kFieldLeft, calcTop, 300, 20);
    StaticTextHiddenLegacyCalcMM2->setText(QStringLiteral("enter here the real MM2-address"));
    EditFieldHiddenLegacyCalcMM2 =
        place<QLineEdit>(CanvasRootInfo, QStringLiteral("EditFieldHiddenLegacyCalcMM2"), 510, calcTop, 60, 22);
    PushButtonHiddenLegacyCalcMM2 =
        place<QPushButton>(CanvasRootInfo, QStringLiteral("PushButtonHiddenLegacyCalcMM2"), 590, calcTop, 120, 20);
    PushButtonHiddenLegacyCalcMM2->setText(QStringLiteral("MM2 -> bin"));
    // 34 high with word wrap, so its long text can take two lines.
    StaticTextHiddenLegacyCalcBinary = place<QLabel>(CanvasRootInfo, QStringLiteral("StaticTextHiddenLegacyCalcBinary"),
                                                     kFieldLeft, calcTop + 30, 300, 34);
    StaticTextHiddenLegacyCalcBinary->setText(
        QStringLiteral("enter here the binary value to be stored in the M4-legacy CV"));
    StaticTextHiddenLegacyCalcBinary->setWordWrap(true);
    EditFieldHiddenLegacyCalcBinary =
        place<QLineEdit>(CanvasRootInfo, QStringLiteral("EditFieldHiddenLegacyCalcBinary"), 510, calcTop + 30, 60, 22);
    PushButtonHiddenLegacyCalcBinary = place<QPushButton>(
        CanvasRootInfo, QStringLiteral("PushButtonHiddenLegacyCalcBinary"), 590, calcTop + 30, 120, 20);
    PushButtonHiddenLegacyCalcBinary->setText(QStringLiteral("bin -> MM2"));
    // The casts give the braced list one element type, QWidget *, so the loop can hide labels,
    // fields and buttons alike.
    for (QWidget *control : {static_cast<QWidget *>(StaticTextHiddenLegacyCalcMM2),
                             static_cast<QWidget *>(StaticTextHiddenLegacyCalcBinary),
                             static_cast<QWidget *>(EditFieldHiddenLegacyCalcMM2),
                             static_cast<QWidget *>(EditFieldHiddenLegacyCalcBinary),
                             static_cast<QWidget *>(PushButtonHiddenLegacyCalcMM2),
                             static_cast<QWidget *>(PushButtonHiddenLegacyCalcBinary)})
        control->setVisible(false);
}
