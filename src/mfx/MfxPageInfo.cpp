#include "mfx/MfxPageInfo.h"

#include "core/Canvas.h"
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

constexpr int kCanvasLeft = 190;
constexpr int kCanvasTop = 10;
constexpr int kCanvasWidth = 660;
constexpr int kCanvasHeight = 800;

// Group boxes span the canvas less 2 pixels each side; their buttons stand in
// the button column at the right, as the layout pass puts them.
constexpr int kBoxLeft = 192;
constexpr int kBoxWidth = kCanvasWidth - 4;
constexpr int kPairReadLeft = kBoxLeft + kBoxWidth - 258;
constexpr int kSingleButtonLeft = kBoxLeft + kBoxWidth - 128;
constexpr int kInfoButtonWidth = 120;
constexpr int kFieldLeft = 202;
constexpr int kFieldWidth = 60;

struct BoxPlace {
    int top;
    int height;
    const char *caption;
};
// Name, user, symbol (target), firmware, analog command.
const BoxPlace kBoxes[5] = {
    {12, 60, "Name"}, {80, 60, "User"}, {148, 142, "Symbol"}, {298, 200, "Firmware"}, {506, 104, "Command Analog"},
};

} // namespace

MfxPageInfo::MfxPageInfo(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
    CanvasRootInfo =
        place<Canvas>(this, QStringLiteral("CanvasRootInfo"), kCanvasLeft, kCanvasTop, kCanvasWidth, kCanvasHeight);
    ScrollBarRootInfo = place<ScrollBarExtVertically>(this, QStringLiteral("ScrollBarRootInfo"),
                                                      kCanvasLeft + kCanvasWidth + 2, kCanvasTop, 16, kCanvasHeight);

    // Every group box starts disabled: the structure scan enables those the
    // decoder has.
    for (int i = 0; i < GroupBoxRootInfo.size(); ++i) {
        QGroupBox *box = place(GroupBoxRootInfo, i, CanvasRootInfo, QStringLiteral("GroupBoxRootInfo"), kBoxLeft,
                               kBoxes[i].top, kBoxWidth, kBoxes[i].height);
        box->setTitle(QString::fromLatin1(kBoxes[i].caption));
        box->setEnabled(false);
    }

    // Name and user: a text field with its read and write pair.
    for (int i = 0; i < 2; ++i) {
        QGroupBox *box = GroupBoxRootInfo(i);
        const int top = kBoxes[i].top + 24;
        place(EditFieldRootInfo, i, box, QStringLiteral("EditFieldRootInfo"), kFieldLeft, top, 300, 22);
        place(PushButtonRootInfoReadCV, i, box, QStringLiteral("PushButtonRootInfoReadCV"), kPairReadLeft, top,
              kInfoButtonWidth, 20);
        place(PushButtonRootInfoWriteCV, i, box, QStringLiteral("PushButtonRootInfoWriteCV"),
              kPairReadLeft + kInfoButtonWidth + 10, top, kInfoButtonWidth, 20);
    }

    // Symbol: the target bytes in three rows; write under read.
    QGroupBox *symbol = GroupBoxRootInfo(2);
    const int rowA = kBoxes[2].top + 24;
    const int rowB = rowA + 28;
    const int rowC = rowB + 28;
    const int rowD = rowC + 28;
    place(PushButtonRootInfoReadCV, 2, symbol, QStringLiteral("PushButtonRootInfoReadCV"), kSingleButtonLeft, rowA,
          kInfoButtonWidth, 20);
    place(PushButtonRootInfoWriteCV, 2, symbol, QStringLiteral("PushButtonRootInfoWriteCV"), kSingleButtonLeft, rowB,
          kInfoButtonWidth, 20);
    for (QPushButton *button : PushButtonRootInfoReadCV)
        button->setText(QStringLiteral("Read CV"));
    for (QPushButton *button : PushButtonRootInfoWriteCV)
        button->setText(QStringLiteral("Write CV"));

    CheckBoxRootTargetMS1 = place<QCheckBox>(symbol, QStringLiteral("CheckBoxRootTargetMS1"), kFieldLeft, rowA, 60, 20);
    CheckBoxRootTargetMS1->setText(QStringLiteral("MS1"));
    EditFieldRootTargetMS1 =
        place<QLineEdit>(symbol, QStringLiteral("EditFieldRootTargetMS1"), 270, rowA, kFieldWidth, 22);
    PopupMenuTargetMS1Type = place<QComboBox>(symbol, QStringLiteral("PopupMenuTargetMS1Type"), 338, rowA, 60, 22);
    PopupMenuTargetMS1Type->addItems({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")});
    PopupMenuTargetMS1Type->setCurrentIndex(-1);
    CanvasRootTargetMS1 = place<Canvas>(symbol, QStringLiteral("CanvasRootTargetMS1"), 406, rowA - 4, 40, 30);

    const char *const esuCaptions[3] = {"internal symbol", "user def. symbol", "Idx 3:"};
    const int esuLefts[3] = {kFieldLeft, 340, 478};
    const int esuWidths[3] = {130, 130, 60};
    for (int i = 0; i < RadioButtonTargetESU.size(); ++i) {
        QRadioButton *radio = place(RadioButtonTargetESU, i, symbol, QStringLiteral("RadioButtonTargetESU"),
                                    esuLefts[i], rowB, esuWidths[i], 20);
        radio->setText(QString::fromLatin1(esuCaptions[i]));
    }
    place(EditFieldRootTargetESU, 0, symbol, QStringLiteral("EditFieldRootTargetESU"), 540, rowB, kFieldWidth, 22);
    place(EditFieldRootTargetESU, 1, symbol, QStringLiteral("EditFieldRootTargetESU"), kFieldLeft, rowC, kFieldWidth,
          22);

    PopupMenuTargetManufacturer =
        place<QComboBox>(symbol, QStringLiteral("PopupMenuTargetManufacturer"), 270, rowC, 128, 22);
    PopupMenuTargetManufacturer->addItems({QStringLiteral("Uhlbr. - 85"), QStringLiteral("Mrkl. - 131"),
                                           QStringLiteral("Zimo - 145"), QStringLiteral("ESU - 151"),
                                           QStringLiteral("Piko - 162")});
    PopupMenuTargetManufacturer->setCurrentIndex(-1);
    place(EditFieldRootTargetCS2, 0, symbol, QStringLiteral("EditFieldRootTargetCS2"), 406, rowC, kFieldWidth, 22);
    for (int i = 1; i < EditFieldRootTargetCS2.size(); ++i)
        place(EditFieldRootTargetCS2, i, symbol, QStringLiteral("EditFieldRootTargetCS2"),
              kFieldLeft + (i - 1) * (kFieldWidth + 8), rowD, kFieldWidth, 22);
    QLabel *article =
        place(StaticTextTargetCS2, 4, symbol, QStringLiteral("StaticTextTargetCS2"), 406, rowD, 70, 20);
    article->setText(QStringLiteral("Article:"));
    ExplanationFieldRootTargetCS2 =
        place<QLabel>(symbol, QStringLiteral("ExplanationFieldRootTargetCS2"), 480, rowD, 120, 20);

    // Firmware: the version list and the read that fills it.
    QGroupBox *firmware = GroupBoxRootInfo(3);
    const int firmwareTop = kBoxes[3].top + 22;
    ListboxM4VersionStrings = place<ListBoxExt>(firmware, QStringLiteral("ListboxM4VersionStrings"), kFieldLeft,
                                                firmwareTop, kBoxWidth - 151, kBoxes[3].height - 30);
    ListboxM4VersionStrings->SetColumnCount(15);
    ListboxM4VersionStrings->SetHasHeading(true);
    ListboxM4VersionStrings->SetHeadings({QStringLiteral(" "), QStringLiteral("Version"), QStringLiteral("Date")});
    for (int column = 3; column < 15; ++column)
        ListboxM4VersionStrings->setColumnHidden(column, true);
    PushButtonM4ScanVersion = place<QPushButton>(firmware, QStringLiteral("PushButtonM4ScanVersion"),
                                                 kSingleButtonLeft, firmwareTop, kInfoButtonWidth, 20);
    PushButtonM4ScanVersion->setText(QStringLiteral("Read"));

    // Analog command: three numbers and the read bound to them by the scan.
    QGroupBox *analog = GroupBoxRootInfo(4);
    const int analogTop = kBoxes[4].top + 22;
    for (int i = 0; i < EditFieldRootCmdAnalogInfo.size(); ++i)
        place(EditFieldRootCmdAnalogInfo, i, analog, QStringLiteral("EditFieldRootCmdAnalogInfo"), kFieldLeft,
              analogTop + 26 * i, kFieldWidth, 22);
    PushButtonM4CmdAnalogInfoScan = place<CVReadPushButton>(analog, QStringLiteral("PushButtonM4CmdAnalogInfoScan"),
                                                            kSingleButtonLeft, analogTop, kInfoButtonWidth, 20);
    PushButtonM4CmdAnalogInfoScan->setText(QStringLiteral("Read"));
    PushButtonM4CmdAnalogInfoScan->SetToM4CV(0, 0, 0);

    // The legacy address calculator, below the groups; hidden unless debugging.
    const int calcTop = 624;
    StaticTextHiddenLegacyCalcMM2 =
        place<QLabel>(CanvasRootInfo, QStringLiteral("StaticTextHiddenLegacyCalcMM2"), kFieldLeft, calcTop, 300, 20);
    StaticTextHiddenLegacyCalcMM2->setText(QStringLiteral("enter here the real MM2-address"));
    EditFieldHiddenLegacyCalcMM2 =
        place<QLineEdit>(CanvasRootInfo, QStringLiteral("EditFieldHiddenLegacyCalcMM2"), 510, calcTop, 60, 22);
    PushButtonHiddenLegacyCalcMM2 =
        place<QPushButton>(CanvasRootInfo, QStringLiteral("PushButtonHiddenLegacyCalcMM2"), 590, calcTop, 120, 20);
    PushButtonHiddenLegacyCalcMM2->setText(QStringLiteral("MM2 -> bin"));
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
    for (QWidget *control : {static_cast<QWidget *>(StaticTextHiddenLegacyCalcMM2),
                             static_cast<QWidget *>(StaticTextHiddenLegacyCalcBinary),
                             static_cast<QWidget *>(EditFieldHiddenLegacyCalcMM2),
                             static_cast<QWidget *>(EditFieldHiddenLegacyCalcBinary),
                             static_cast<QWidget *>(PushButtonHiddenLegacyCalcMM2),
                             static_cast<QWidget *>(PushButtonHiddenLegacyCalcBinary)})
        control->setVisible(false);
}
