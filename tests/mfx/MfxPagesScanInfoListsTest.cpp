// The structure, information, speed-table, mapping and outputs pages of the mfx
// window: every control under its name, in its parent, at its place and in the
// state the window opens with.
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageSpeedTable.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "decoder/ScrollBarExtVertically.h"
#include "decoder/StaticTextExt.h"
#include "support/MenuTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// The window's content area at its design size with the page panel in it, as
// the window builds them; pages are made on its panel.
struct PagePanel {
    // content is the only owner held here: panel is made as its Qt child, so destroying content at
    // the end of a test deletes the panel along with it.
    std::unique_ptr<QWidget> content = std::make_unique<QWidget>();
    // Raw pointer with no ownership, since content's parent-child tree deletes it.
    QStackedWidget *panel = nullptr;

    PagePanel()
    {
        // Design size of the window's content area. The panel below starts at x 180 and is 688
        // wide, so it ends at 868, exactly the content's right edge.
        content->resize(868, 2200);
        panel = new QStackedWidget(content.get());
        // Because the panel sits 180 pixels to the right, every expected rectangle in the tables
        // is in content coordinates. Each has an x of 189 or more, even for controls placed
        // straight on a page.
        panel->setGeometry(180, 0, 688, 2200);
    }

    // Gives a control's rectangle in content coordinates. mapTo adds up the offsets of every
    // parent between the control and content, so a button inside a group box inside a canvas is
    // measured like one on the page itself. Content must be among the control's ancestors for the
    // mapping to mean anything.
    QRect windowRect(const QWidget *control) const
    {
        return QRect(control->mapTo(content.get(), QPoint()), control->size());
    }
};

// One control as the layout has it. Text is the caption, label text, title
// or selected pop-up row; no text means the row does not check it.
struct ExpectedPlacement {
    // Object name the control is found by, searched at any depth below the page.
    const char *name;
    // Object name of the control's direct parent; an empty string expects a parent whose object
    // name is unset.
    const char *parent;
    // Expected place and size in content coordinates, as windowRect reports them.
    QRect rect;
    // Compared with the control's own hidden flag, not with on-screen visibility; no window is
    // shown in these tests.
    bool shown = true;
    // Judged relative to the parent, so a control inside a disabled group box still counts as
    // enabled if it is not disabled itself.
    bool enabled = true;
    // An empty QString, unlike nullopt, requires the control to have a text and that text to be
    // empty. The bare radio buttons and check boxes whose caption is a separate label use this.
    std::optional<QString> text = std::nullopt;
};

// A readable rectangle for failure messages.
std::string placeOf(const QRect &rect)
{
    // For example, QRect(190, 10, 660, 1770) prints as "190, 10, 660 x 1770", and both sides of a
    // failed comparison show in this form.
    return QStringLiteral("%1, %2, %3 x %4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// Picks the text property by trying each widget kind in turn. QAbstractButton comes first and
// covers push, radio, check and tool buttons alike. Any other kind yields nullopt, which fails a
// row that asks for text.
std::optional<QString> controlText(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    // For a pop-up this is the selected row, not its list of rows.
    if (const auto *popup = qobject_cast<const QComboBox *>(control))
        return popup->currentText();
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    return std::nullopt;
}

// For each row, checks that the page holds exactly one widget of that name, and that its parent
// name, place, hidden flag, enabled state and, if given, its text match. An ASSERT failure returns
// from this function, so the rows after a missing or duplicated control go unchecked in that run.
void expectControls(const PagePanel &panel, const QWidget *page, const std::vector<ExpectedPlacement> &table)
{
    for (const ExpectedPlacement &row : table) {
        // Tags every failure below with the row's name, since the individual expectations do not
        // mention it.
        SCOPED_TRACE(row.name);
        // findChildren searches recursively, so controls nested in canvases and group boxes are
        // found starting from the page.
        const auto found = page->findChildren<QWidget *>(QString::fromLatin1(row.name));
        // Zero hits means the control is missing, and two or more means its name is shared; in
        // either case the checks below would test the wrong widget.
        ASSERT_EQ(found.size(), 1);
        const QWidget *control = found.first();
        // Guards the dereference on the following lines; a top-level control would have no parent
        // widget.
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        // Rectangles are compared as strings so that gtest prints both places readably.
        EXPECT_EQ(placeOf(panel.windowRect(control)), placeOf(row.rect));
        EXPECT_EQ(!control->isHidden(), row.shown);
        // isEnabledTo(parent) ignores whether the parent itself is disabled. The information page
        // relies on this: its info group boxes are expected disabled while the buttons inside them
        // are expected enabled.
        EXPECT_EQ(control->isEnabledTo(control->parentWidget()), row.enabled);
        if (row.text) {
            // controlText is evaluated twice; this first call only makes sure the second can be
            // dereferenced.
            ASSERT_TRUE(controlText(control).has_value());
            EXPECT_EQ(controlText(control)->toStdString(), row.text->toStdString());
        }
    }
}

// Later code finds controls by name, so no two widgets of a page share one.
void expectUniqueNames(const QWidget *page)
{
    // Names met so far on this page.
    QSet<QString> seen;
    for (const QWidget *child : page->findChildren<QWidget *>()) {
        const QString name = child->objectName();
        // Unnamed widgets and Qt's internal helpers, whose names begin with "qt_", may repeat and
        // are never looked up by name, so they are skipped.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // A name met three times is reported twice, once for each repeat after the first.
        EXPECT_FALSE(seen.contains(name)) << name.toStdString();
        seen.insert(name);
    }
}

// Headings of columns 0 to ColumnCount() - 1, in order; a list box with no columns gives an empty
// list.
QStringList headingsOf(const ListBox *list)
{
    QStringList headings;
    for (qint64 column = 0; column < list->ColumnCount(); ++column)
        headings << list->Heading(column);
    return headings;
}

// Builds a row's expected text from a Latin-1 literal; the table turns it into the optional text
// field.
QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

TEST(MfxPageIdentify, StructureScanControlsStandAtTheirDesignPlaces)
{
    PagePanel panel;
    auto *page = new MfxPageIdentify(panel.panel, panel.content.get());

    // The rows sample each region of the page: the canvas and its scroll bar, the root description
    // and element boxes, the first and last directory boxes, the what-to-read box and the
    // expert-mode box. The last row expects PushButtonM4ShortWayspieleweltSim hidden but still
    // enabled.
    expectControls(panel, page,
                   {
                       {"CanvasIdentifyRoots", "", {190, 10, 660, 1770}},
                       {"ScrollBarIdentifyRoots", "", {852, 10, 16, 1770}},
                       {"GroupBoxM4RootBlockbeschreibung", "CanvasIdentifyRoots", {192, 12, 460, 190}, true, true,
                        text("Root Block Description")},
                       {"ListboxM4RootBlockbeschreibung", "GroupBoxM4RootBlockbeschreibung", {202, 34, 200, 160}},
                       {"PushButtonM4RootBlockbeschreibung", "GroupBoxM4RootBlockbeschreibung", {412, 34, 120, 20},
                        true, true, text("Read")},
                       {"RadioButtonM4RootReadLocoOrSignal_0", "GroupBoxM4RootBlockbeschreibung", {412, 64, 20, 20},
                        true, true, QString()},
                       {"CanvasM4RootReadLocoOrSignal_1", "GroupBoxM4RootBlockbeschreibung", {434, 90, 20, 20}},
                       {"GroupBoxM4RootElements", "CanvasIdentifyRoots", {192, 210, 460, 170}, true, true,
                        text("Root Elements")},
                       {"ListboxM4RootGroupOffsets", "GroupBoxM4RootGroupOffsets", {202, 410, 440, 230}},
                       {"GroupBoxM4Directory_0", "CanvasIdentifyRoots", {192, 656, 323, 152}, true, true,
                        text("Motor Elements")},
                       {"ListboxM4Directory_0", "GroupBoxM4Directory_0", {202, 678, 303, 122}},
                       {"GroupBoxM4Directory_13", "CanvasIdentifyRoots", {525, 1616, 323, 152}, true, true,
                        text("SUSI CVs")},
                       {"GroupBoxM4RootWhatToRead", "CanvasIdentifyRoots", {662, 12, 180, 332}},
                       {"CheckBoxReadMotorElements", "GroupBoxM4RootWhatToRead", {672, 34, 20, 20}, true, true,
                        QString()},
                       {"CheckBoxLabelReadMotorElements", "GroupBoxM4RootWhatToRead", {697, 34, 140, 28}, true, true,
                        text("read motor elements")},
                       {"CheckBoxLabelClearValuesOnNewSearch", "GroupBoxM4RootWhatToRead", {697, 314, 140, 28}, true,
                        true, text("clear all values for a new identification read")},
                       {"GroupBoxM4RootExpertMode", "CanvasIdentifyRoots", {662, 352, 180, 142}, true, true,
                        text("Expert mode")},
                       {"StaticTextPrefixByte", "GroupBoxM4RootExpertMode", {672, 374, 160, 20}, true, true,
                        text("Function range:")},
                       {"PopupMenuPrefixByte", "GroupBoxM4RootExpertMode", {672, 398, 160, 22}, true, true,
                        text("no changes")},
                       {"PushButtonM4ShortWayMotor", "GroupBoxM4RootExpertMode", {672, 428, 160, 20}},
                       {"PushButtonM4ShortWayspieleweltSim", "GroupBoxM4RootExpertMode", {672, 454, 160, 20}, false},
                   });
    // A duplicate name fails here with the name itself in the message, not only as a hit count of
    // two above.
    expectUniqueNames(page);

    // Every member of both arrays is there, each list in the box of its index.
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        // Indexes 0 to 13 hold fourteen directory lists, each present and each with the same four
        // headings.
        ASSERT_NE(page->ListboxM4Directory(k), nullptr);
        // Each list sits directly in the group box of its own index, not in a neighbouring one.
        EXPECT_EQ(page->ListboxM4Directory(k)->parentWidget(), page->GroupBoxM4Directory(k));
        EXPECT_EQ(headingsOf(page->ListboxM4Directory(k)),
                  QStringList({"Idx", "Value", "Meaning", "Size"}));
    }
    // One past the last index gives nullptr rather than reading beyond the arrays.
    EXPECT_EQ(page->ListboxM4Directory(14), nullptr);
    EXPECT_EQ(page->GroupBoxM4Directory(9)->title(), "Signal-Config Elements");
    EXPECT_EQ(headingsOf(page->ListboxM4RootBlockbeschreibung), QStringList({"Idx", "Value"}));
    EXPECT_EQ(headingsOf(page->ListboxM4RootElements), QStringList({"Idx", "Value", "Meaning"}));
    // For the group-offset list only the column count of 4 is checked, not the headings.
    EXPECT_EQ(page->ListboxM4RootGroupOffsets->ColumnCount(), 4);

    // A locomotive decoder is read by default; both kinds are offered.
    EXPECT_TRUE(page->RadioButtonM4RootReadLocoOrSignal(0)->isChecked());
    // Index 0 is checked and index 1 is not, so exactly one of the pair starts selected.
    EXPECT_FALSE(page->RadioButtonM4RootReadLocoOrSignal(1)->isChecked());
    // The unchecked choice is still visible, so either kind can be picked.
    EXPECT_FALSE(page->RadioButtonM4RootReadLocoOrSignal(1)->isHidden());

    // Everything is read but the semaphore configuration.
    const std::pair<QCheckBox *, bool> ticks[] = {
        {page->CheckBoxReadMotorElements, true},         {page->CheckBoxReadLegacyElements, true},
        {page->CheckBoxReadMiscElements, true},          {page->CheckBoxReadSoundElements, true},
        {page->CheckBoxReadFuncMapElements, true},       {page->CheckBoxReadOutputConfigElements, true},
        {page->CheckBoxReadSpieleweltSim, true},         {page->CheckBoxReadTelemetrieInfos, true},
        {page->CheckBoxReadSemaphoreKonfig, false},      {page->CheckBoxReadBasicM4LocoValues, true},
        {page->CheckBoxClearValuesOnNewSearch, true},
    };
    // ASSERT_NE ends the test at the first missing check box, before it could be dereferenced.
    for (const auto &[checkBox, ticked] : ticks) {
        ASSERT_NE(checkBox, nullptr);
        // The object name shows which entry of the table failed.
        EXPECT_EQ(checkBox->isChecked(), ticked) << checkBox->objectName().toStdString();
    }

    // Five rows; the last, "no changes", is the one the placement table expects selected at start.
    EXPECT_EQ(rowsOf(page->PopupMenuPrefixByte),
              QStringList({"F15 - send byte 01h", "F31 - send byte 02h", "SUSI - send byte 03h",
                           "Automatic - send byte 04h", "no changes"}));
}

TEST(MfxPageInfo, InformationControlsStandAtTheirDesignPlaces)
{
    PagePanel panel;
    auto *page = new MfxPageInfo(panel.panel, panel.content.get());

    // The info group boxes are expected disabled while their buttons and inner boxes are expected
    // enabled, since enabled is judged against each control's parent. The legacy calculator rows
    // at the end are all expected hidden.
    expectControls(panel, page,
                   {
                       {"CanvasRootInfo", "", {190, 10, 660, 800}},
                       {"ScrollBarRootInfo", "", {852, 10, 16, 800}},
                       {"GroupBoxRootInfo_0", "CanvasRootInfo", {192, 12, 656, 60}, true, false, text("Name")},
                       {"GroupBoxRootInfo_2", "CanvasRootInfo", {192, 148, 656, 244}, true, false,
                        text("Symbol")},
                       {"GroupBoxRootInfo_4", "CanvasRootInfo", {192, 608, 656, 104}, true, false,
                        text("Command Analog")},
                       {"EditFieldRootInfo_1", "GroupBoxRootInfo_1", {202, 104, 300, 22}},
                       {"PushButtonRootInfoReadCV_0", "GroupBoxRootInfo_0", {590, 36, 120, 20}, true, true,
                        text("Read CV")},
                       {"PushButtonRootInfoWriteCV_1", "GroupBoxRootInfo_1", {720, 104, 120, 20}, true, true,
                        text("Write CV")},
                       {"PushButtonRootInfoReadCV_2", "GroupBoxRootInfo_2", {720, 172, 120, 20}},
                       {"PushButtonRootInfoWriteCV_2", "GroupBoxRootInfo_2", {720, 200, 120, 20}},
                       {"GroupBoxRootTarget_0", "GroupBoxRootInfo_2", {202, 166, 508, 50}, true, true, text("MS1")},
                       {"GroupBoxRootTarget_1", "GroupBoxRootInfo_2", {202, 222, 508, 78}, true, true,
                        text("CS1 / ECoS1")},
                       {"GroupBoxRootTarget_2", "GroupBoxRootInfo_2", {202, 306, 508, 78}, true, true, text("CS2")},
                       {"CheckBoxRootTargetMS1", "GroupBoxRootTarget_0", {212, 186, 64, 20}, true, true, text("MS1")},
                       {"EditFieldRootTargetMS1", "GroupBoxRootTarget_0", {280, 185, 60, 22}},
                       {"PopupMenuTargetMS1Type", "GroupBoxRootTarget_0", {348, 185, 60, 22}, true, true, QString()},
                       {"CanvasRootTargetMS1", "GroupBoxRootTarget_0", {416, 181, 40, 30}},
                       {"RadioButtonTargetESU_0", "GroupBoxRootTarget_1", {212, 242, 130, 20}, true, true,
                        text("internal symbol")},
                       {"RadioButtonTargetESU_2", "GroupBoxRootTarget_1", {488, 242, 60, 20}, true, true,
                        text("Idx 3:")},
                       {"EditFieldRootTargetESU_0", "GroupBoxRootTarget_1", {550, 241, 60, 22}},
                       {"StaticTextTargetESU", "GroupBoxRootTarget_1", {212, 270, 64, 20}, true, true, text("Symbol:")},
                       {"EditFieldRootTargetESU_1", "GroupBoxRootTarget_1", {280, 269, 60, 22}},
                       {"StaticTextTargetCS2_0", "GroupBoxRootTarget_2", {212, 326, 64, 20}, true, true,
                        text("Manufact.:")},
                       {"EditFieldRootTargetCS2_0", "GroupBoxRootTarget_2", {280, 325, 60, 22}},
                       {"PopupMenuTargetManufacturer", "GroupBoxRootTarget_2", {348, 325, 128, 22}, true, true,
                        QString()},
                       {"StaticTextTargetCS2_1", "GroupBoxRootTarget_2", {212, 354, 64, 20}, true, true,
                        text("Idx 6:")},
                       {"EditFieldRootTargetCS2_1", "GroupBoxRootTarget_2", {280, 353, 50, 22}},
                       {"StaticTextTargetCS2_3", "GroupBoxRootTarget_2", {444, 354, 44, 20}, true, true,
                        text("Idx 8:")},
                       {"EditFieldRootTargetCS2_3", "GroupBoxRootTarget_2", {492, 353, 50, 22}},
                       {"StaticTextTargetCS2_4", "GroupBoxRootTarget_2", {550, 354, 70, 20}, true, true,
                        text("Article:")},
                       {"ExplanationFieldRootTargetCS2", "GroupBoxRootTarget_2", {624, 354, 82, 20}},
                       {"ListboxM4VersionStrings", "GroupBoxRootInfo_3", {202, 422, 505, 170}},
                       {"PushButtonM4ScanVersion", "GroupBoxRootInfo_3", {720, 422, 120, 20}, true, true,
                        text("Read")},
                       {"EditFieldRootCmdAnalogInfo_2", "GroupBoxRootInfo_4", {202, 682, 60, 22}},
                       {"PushButtonM4CmdAnalogInfoScan", "GroupBoxRootInfo_4", {720, 630, 120, 20}, true, true,
                        text("Read")},
                       {"StaticTextHiddenLegacyCalcMM2", "CanvasRootInfo", {202, 726, 300, 20}, false, true,
                        text("enter here the real MM2-address")},
                       {"StaticTextHiddenLegacyCalcBinary", "CanvasRootInfo", {202, 756, 300, 34}, false, true,
                        text("enter here the binary value to be stored in the M4-legacy CV")},
                       {"EditFieldHiddenLegacyCalcMM2", "CanvasRootInfo", {510, 726, 60, 22}, false},
                       {"EditFieldHiddenLegacyCalcBinary", "CanvasRootInfo", {510, 756, 60, 22}, false},
                       {"PushButtonHiddenLegacyCalcMM2", "CanvasRootInfo", {590, 726, 120, 20}, false, true,
                        text("MM2 -> bin")},
                       {"PushButtonHiddenLegacyCalcBinary", "CanvasRootInfo", {590, 756, 120, 20}, false, true,
                        text("bin -> MM2")},
                   });
    expectUniqueNames(page);

    // The structure scan enables the groups the decoder has; none at first.
    for (QGroupBox *box : page->GroupBoxRootInfo)
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    // The analog-info read button starts with CVnr 0.
    EXPECT_EQ(page->PushButtonM4CmdAnalogInfoScan->CVnr, 0);

    // Three type rows for the MS1 pop-up; the placement table expects its selected text to be
    // empty.
    EXPECT_EQ(rowsOf(page->PopupMenuTargetMS1Type), QStringList({"9", "10", "11"}));
    // Each manufacturer row gives a short name, then a number after the dash.
    EXPECT_EQ(rowsOf(page->PopupMenuTargetManufacturer),
              QStringList({"Uhlbr. - 85", "Mrkl. - 131", "Zimo - 145", "ESU - 151", "Piko - 162"}));

    // Fifteen columns of which the first three show.
    ListBoxExt *versions = page->ListboxM4VersionStrings;
    // ASSERT_EQ, because the loop below reads columns up to 14.
    ASSERT_EQ(versions->ColumnCount(), 15);
    // Only the headings of the three visible columns are compared.
    EXPECT_EQ(headingsOf(versions).mid(0, 3), QStringList({" ", "Version", "Date"}));
    // Over columns 0 to 14, a column is hidden exactly when its index is 3 or more, which makes
    // twelve hidden columns.
    for (int column = 0; column < 15; ++column)
        EXPECT_EQ(versions->isColumnHidden(column), column >= 3) << column;
}

TEST(MfxPageInfo, EveryTargetFieldHasItsCaptionBesideIt)
{
    PagePanel panel;
    auto *page = new MfxPageInfo(panel.panel, panel.content.get());
    // Looks a control up at any depth; the result is nullptr when nothing has that name, and each
    // result is checked before use.
    const auto named = [page](const char *name) {
        return page->findChild<QWidget *>(QString::fromLatin1(name));
    };
    // caption is the label, check box or radio button; text is its expected caption; field is the
    // edit or explanation field it labels; box is the title of the group box both must share.
    struct Pair
    {
        const char *caption;
        const char *text;
        const char *field;
        const char *box;
    };
    // Eight pairs across the three inner boxes, including the "Idx 7:" pair, whose place only this
    // test checks.
    const Pair pairs[] = {
        {"CheckBoxRootTargetMS1", "MS1", "EditFieldRootTargetMS1", "MS1"},
        {"RadioButtonTargetESU_2", "Idx 3:", "EditFieldRootTargetESU_0", "CS1 / ECoS1"},
        {"StaticTextTargetESU", "Symbol:", "EditFieldRootTargetESU_1", "CS1 / ECoS1"},
        {"StaticTextTargetCS2_0", "Manufact.:", "EditFieldRootTargetCS2_0", "CS2"},
        {"StaticTextTargetCS2_1", "Idx 6:", "EditFieldRootTargetCS2_1", "CS2"},
        {"StaticTextTargetCS2_2", "Idx 7:", "EditFieldRootTargetCS2_2", "CS2"},
        {"StaticTextTargetCS2_3", "Idx 8:", "EditFieldRootTargetCS2_3", "CS2"},
        {"StaticTextTargetCS2_4", "Article:", "ExplanationFieldRootTargetCS2", "CS2"},
    };
    for (const Pair &pair : pairs) {
        SCOPED_TRACE(pair.caption);
        const QWidget *caption = named(pair.caption);
        const QWidget *field = named(pair.field);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(field, nullptr);
        // value_or keeps a caption kind without text from failing the optional access; such a
        // caption then compares as an empty string and fails.
        EXPECT_EQ(controlText(caption).value_or(QString()).toStdString(), pair.text);
        EXPECT_FALSE(caption->isHidden());
        // On the field's row, ending just before it.
        const QRect captionPlace = panel.windowRect(caption);
        const QRect fieldPlace = panel.windowRect(field);
        // QRect::right() is left + width - 1. For "Manufact.:" at x 212 and width 64, the right
        // edge is 275, and its field at 280 starts 5 pixels further on, within the 12 allowed
        // next.
        EXPECT_LT(captionPlace.right(), fieldPlace.left());
        EXPECT_LE(fieldPlace.left() - captionPlace.right(), 12);
        // Centres are compared with integer rounding. The caption at y 326, height 20, and the
        // field at y 325, height 22, both centre on y 335, a difference of 0.
        EXPECT_LE(qAbs(captionPlace.center().y() - fieldPlace.center().y()), 2);
        // Both in the inner box of the central unit the row is for.
        EXPECT_EQ(caption->parentWidget(), field->parentWidget());
        // qobject_cast gives nullptr when the shared parent is not a group box, and the ASSERT
        // then ends the test.
        const auto *box = qobject_cast<const QGroupBox *>(field->parentWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title().toStdString(), pair.box);
    }
}

TEST(MfxPageSpeedTable, SpeedTableControlsStandAtTheirDesignPlaces)
{
    PagePanel panel;
    auto *page = new MfxPageSpeedTable(panel.panel, panel.content.get());

    // Both CV buttons are expected disabled at start. The help button carries "?" as its caption.
    expectControls(panel, page,
                   {
                       {"PushButtonSpeedReadAllSpeedCVs", "", {191, 14, 145, 20}, true, false, text("Read all CVs")},
                       {"PushButtonSpeedWriteSelectedSpeedCVs", "", {342, 14, 145, 20}, true, false,
                        text("Write selected CVs")},
                       {"CanvasSpeedTableTemplate_0", "", {494, 8, 34, 30}},
                       {"CanvasSpeedTableTemplate_6", "", {698, 8, 34, 30}},
                       {"CanvasCVSpeed", "", {192, 46, 330, 320}},
                       {"CanvasHorizontalSliderCVSpeed", "", {525, 182, 10, 30}},
                       {"ListboxCVSpeed", "", {536, 46, 330, 320}},
                       {"BevelButtonHelp_1", "", {840, 14, 20, 20}, true, true, text("?")},
                   });
    expectUniqueNames(page);

    // Each template shows its plain picture, none is marked.
    for (int t = 0; t < 7; ++t) {
        // Seven templates, indexes 0 to 6; index 6 is also the last one placed in the table.
        ASSERT_NE(page->CanvasSpeedTableTemplate(t), nullptr) << t;
        // Every template must hold a picture.
        EXPECT_FALSE(page->CanvasSpeedTableTemplate(t)->Backdrop().isNull()) << t;
    }
    // The first and last pictures differ, so the templates are not all given one image.
    EXPECT_NE(page->CanvasSpeedTableTemplate(0)->Backdrop(), page->CanvasSpeedTableTemplate(6)->Backdrop());
    EXPECT_TRUE(page->bevelButtonHelp->font().bold());
    EXPECT_EQ(headingsOf(page->ListboxCVSpeed), QStringList({"Speed step", "Value"}));
    // Extended selection lets several speed rows be selected at once.
    EXPECT_EQ(page->ListboxCVSpeed->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The Rangfolge values 0 and 1 follow the two buttons' left-to-right order.
    EXPECT_EQ(page->PushButtonSpeedReadAllSpeedCVs->Rangfolge, 0);
    EXPECT_EQ(page->PushButtonSpeedWriteSelectedSpeedCVs->Rangfolge, 1);
}

TEST(MfxPageMapping, MappingControlsStandAtTheirDesignPlaces)
{
    PagePanel panel;
    auto *page = new MfxPageMapping(panel.panel, panel.content.get());

    // The two mapping lists share one rectangle: the 16-function list is expected shown at start
    // and the 64-function list hidden. The read and write buttons start disabled, while the
    // clear-markings button starts enabled.
    expectControls(panel, page,
                   {
                       {"PopupMenuM4FuncMapping", "", {189, 10, 224, 22}, true, true, text("select decoder type")},
                       {"StaticTextMappingDecoderName", "", {422, 10, 300, 22}, true, true, QString()},
                       {"BevelButtonHelp_2", "", {840, 10, 20, 20}, true, true, text("?")},
                       {"PushButtonMappingReadIconCVs", "", {189, 44, 120, 20}, true, false, text("Read icons")},
                       {"PushButtonMappingReadAllCVs", "", {422, 44, 120, 20}, true, false, text("Read mapping")},
                       {"PushButtonMappingWriteSelectedCVs", "", {552, 44, 120, 20}, true, false,
                        text("Write mapping")},
                       {"PushButtonMappingClearAllMarkings", "", {682, 44, 120, 20}, true, true,
                        text("Clear markings")},
                       {"ListboxFuncBasic", "", {189, 76, 224, 424}},
                       {"ListboxFuncMapping16", "", {422, 76, 437, 424}},
                       {"ListboxFuncMapping64", "", {422, 76, 437, 424}, false},
                   });
    expectUniqueNames(page);

    // Eleven rows, including two "-" rows; the first row is the one the placement table expects
    // selected.
    EXPECT_EQ(rowsOf(page->PopupMenuM4FuncMapping),
              QStringList({"select decoder type", "-", "LoPi 2/3 M4", "Mrkl. M4 (2010)", "LokSnd 3 M4",
                           "Mrkl. Snd M4 (2010)", "Mrkl. SUSI/TELEX M4 (2012)", "Mrkl. Spielewelt M4 (2014)",
                           "LokSnd 4 M4", "-", "Mrkl. mLD1/mSD1 M4 (16 Func.)"}));
    // The icon list: six columns, the last one only holding the changed flag.
    ASSERT_EQ(page->ListboxFuncBasic->ColumnCount(), 6);
    EXPECT_TRUE(page->ListboxFuncBasic->isColumnHidden(5));
    // Column 1 has a fixed width of 46.
    EXPECT_EQ(page->ListboxFuncBasic->columnWidth(1), 46);
    // The 16-function list shows a heading row.
    EXPECT_TRUE(page->ListboxFuncMapping16->HasHeading());
}

TEST(MfxPageOutputs, OutputListAndButtonsStandAtTheirDesignPlaces)
{
    PagePanel panel;
    auto *page = new MfxPageOutputs(panel.panel, panel.content.get());

    // Read and write start disabled, and the list fills the area below them.
    expectControls(panel, page,
                   {
                       {"PushButtonOutputsReadAllCVs", "", {189, 14, 145, 20}, true, false, text("Read outputs")},
                       {"PushButtonOutputsWriteSelectedCVs", "", {344, 14, 145, 20}, true, false,
                        text("Write outputs")},
                       {"ListboxOutputs", "", {189, 47, 670, 453}},
                   });
    expectUniqueNames(page);

    ListBoxExt *outputs = page->ListboxOutputs;
    // Eleven headings, in this order.
    EXPECT_EQ(headingsOf(outputs), QStringList({"Idx", "Name", "Type", "Bytes", "Modus", "Dimmer", "Blink",
                                                "Parameter", "Snd-Type", "Volume", "Changed"}));
    // Columns 3 ("Bytes") and 10 ("Changed") are hidden; the other nine show.
    for (int column = 0; column < 11; ++column)
        EXPECT_EQ(outputs->isColumnHidden(column), column == 3 || column == 10) << column;
}

} // namespace
