// The motor, timer, legacy, sound and misc pages of the mfx window, built as
// the window builds them: each control under its name, of its kind, in its
// group box, at its design place and in its design state.
#include "core/Canvas.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"
#include "support/ListBoxProbes.h"

#include <gtest/gtest.h>

#include <QSet>

#include <memory>

namespace {

// One control's expected design: parent "" skips the parent check, text
// nullptr skips the text check.
struct Expected
{
    // Object name searched for under the page; the names are unique across the panel, as
    // ButtonsStartBoundToCVZeroAndNamesAreUnique checks.
    const char *name;
    // Kind test, given as an is<T> instance, applied to the found widget; on failure the widget's
    // actual class name is printed.
    bool (*isOfKind)(const QWidget *);
    // Object name of the widget's direct parent; an empty string passes any parent.
    const char *parent;
    QRect rect; // window coordinates
    // Compared with !isHidden(), the widget's own hidden flag, because content is never shown and
    // isVisible() would be false for every control.
    bool shown;
    bool enabled;
    // Expected text as UTF-8, compared against textOf.
    const char *text = nullptr;
};

// textOf takes the text by widget type in this order: group box title, button text (check boxes
// and radio buttons included, as QAbstractButton subclasses), label text, line-edit text, combo
// box current text; any other widget gives an empty string, which an expected "" also matches.
QString textOf(const QWidget *widget)
{
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    if (auto *popup = qobject_cast<const QComboBox *>(widget))
        return popup->currentText();
    return {};
}

// Builds the five pages as the window builds them: each page gets the stacked panel to add itself
// to and the content widget in whose coordinates windowRect reads places.
class MfxPagesMotorToMiscTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        content = std::make_unique<QWidget>();
        // 868 is the design width, and 2200 is higher than the 10 + 2186 the motor canvas reaches.
        content->resize(868, 2200);
        panel = new QStackedWidget(content.get());
        // The panel starts at x 180 and is 688 wide, matching the page panel at 868 wide in the
        // layout test.
        panel->setGeometry(180, 0, 688, 2200);
        // The pages ahead of these in the window only take their places.
        for (int page = 0; page < 2; ++page)
            panel->addWidget(new QWidget);
        // The two placeholders make motor page index 2; each later placeholder moves the next page
        // on by one.
        motor = new MfxPageMotor(panel, content.get());
        // Two more placeholders put timer at index 5.
        panel->addWidget(new QWidget);
        panel->addWidget(new QWidget);
        timer = new MfxPageTimer(panel, content.get());
        // One more puts the two legacy pages at 7 and 8, which leaves sound at 9 and misc at 10.
        panel->addWidget(new QWidget);
        // One MfxPagesLegacy object adds two pages, pageAnalog and pageMMDCC, and holds the
        // control arrays that run across both.
        legacy = std::make_unique<MfxPagesLegacy>(panel, content.get());
        sound = new MfxPageSound(panel, content.get());
        misc = new MfxPageMisc(panel, content.get());
    }

    QRect windowRect(const QWidget *widget) const
    {
        // Same measurement as placesOf in the layout test: position relative to content via
        // windowOrigin, plus the widget's own size.
        return {windowOrigin(widget, content.get()), widget->size()};
    }

    void expectControls(const QWidget *page, std::initializer_list<Expected> table) const
    {
        for (const Expected &row : table) {
            SCOPED_TRACE(row.name);
            // findChild searches every descendant of the page, so controls inside group boxes and
            // canvases are found by name alone.
            const auto *widget = page->findChild<QWidget *>(QLatin1String(row.name));
            // ASSERT_NE returns from the whole helper, so later rows of the table are not checked
            // after a missing control.
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(row.isOfKind(widget)) << widget->metaObject()->className();
            if (*row.parent) {
                EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(row.parent));
            }
            EXPECT_EQ(windowRect(widget), row.rect);
            EXPECT_EQ(!widget->isHidden(), row.shown);
            EXPECT_EQ(widget->isEnabled(), row.enabled);
            if (row.text) {
                EXPECT_EQ(textOf(widget), QString::fromUtf8(row.text));
            }
        }
    }

    // Every member of an array exists but those listed, under its array
    // name, inside the widget that parentOf names.
    template <typename T, int N, typename ParentOf>
    void expectArray(const ControlArray<T, N> &array, const char *name, ParentOf parentOf,
                     QSet<int> missing = {}) const
    {
        // Every index from 0 to N-1 is checked; listed indexes must yield nullptr, and every other
        // index a widget named by arrayMemberName from the array name and index, whose direct
        // parent is parentOf(i).
        for (int i = 0; i < N; ++i) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(i).toStdString());
            if (missing.contains(i)) {
                EXPECT_EQ(array(i), nullptr);
                continue;
            }
            // A null member ends the helper here, before objectName() would be called on it.
            ASSERT_NE(array(i), nullptr);
            EXPECT_EQ(array(i)->objectName(), arrayMemberName(QLatin1String(name), i));
            EXPECT_EQ(array(i)->parentWidget(), parentOf(i));
        }
        // The call operator must answer nullptr for an index just outside each end instead of
        // reaching past the array.
        EXPECT_EQ(array(-1), nullptr);
        EXPECT_EQ(array(N), nullptr);
    }

    // content is created with no parent and freed by the unique_ptr; panel is created with content
    // as its parent, so it goes with content.
    std::unique_ptr<QWidget> content;
    QStackedWidget *panel = nullptr;
    MfxPageMotor *motor = nullptr;
    MfxPageTimer *timer = nullptr;
    // Members are destroyed in reverse declaration order, so legacy is freed before content.
    std::unique_ptr<MfxPagesLegacy> legacy;
    MfxPageSound *sound = nullptr;
    MfxPageMisc *misc = nullptr;
};

TEST_F(MfxPagesMotorToMiscTest, PagesTakeTheirPanelsInPageOrder)
{
    EXPECT_EQ(motor->pageIndex(), 2);
    EXPECT_EQ(timer->pageIndex(), 5);
    EXPECT_EQ(legacy->pageAnalog->pageIndex(), 7);
    EXPECT_EQ(legacy->pageMMDCC->pageIndex(), 8);
    EXPECT_EQ(sound->pageIndex(), 9);
    EXPECT_EQ(misc->pageIndex(), 10);
}

TEST_F(MfxPagesMotorToMiscTest, MotorPageControlsStandAtTheirDesignPlaces)
{
    // Places are in content coordinates: canvases at x 190, ten pixels right of the panel's 180,
    // group boxes at 192 and their controls from 200; the controls in group boxes start disabled
    // while the canvas and scroll bar are enabled.
    expectControls(motor, {
        {"CanvasMotors", is<Canvas>, "", {190, 10, 660, 2186}, true, true},
        {"ScrollBarMotors", is<ScrollBarExtVertically>, "", {852, 10, 16, 2186}, true, true},
        {"GroupBoxMotor_0", is<QGroupBox>, "CanvasMotors", {192, 14, 656, 49}, true, false, "Vmin"},
        {"SliderMotorCV_0", is<QSlider>, "GroupBoxMotor_0", {200, 30, 270, 20}, true, false},
        {"EditFieldMotorCV_0", is<QLineEdit>, "GroupBoxMotor_0", {510, 30, 60, 22}, true, false, ""},
        {"PushButtonMotorReadCV_0", is<CVReadPushButton>, "GroupBoxMotor_0", {590, 30, 120, 22}, true, false,
         "Read CV"},
        {"PushButtonMotorWriteCV_0", is<CVWritePushButton>, "GroupBoxMotor_0", {720, 30, 120, 22}, true, false,
         "Write CV"},
        {"StaticTextExplainMotorCVAcc", is<QLabel>, "GroupBoxMotor_2", {285, 152, 100, 12}, true, false, ""},
        {"StaticTextExplainMotorCVEMKMax", is<QLabel>, "GroupBoxMotor_16", {285, 866, 100, 12}, true, false,
         "16 bit"},
        {"PopupMenuMotorCVReglerAnalog", is<QComboBox>, "GroupBoxMotor_18", {200, 948, 270, 22}, true, false},
        {"RadioButtonMotorCVPWM_1", is<QRadioButton>, "GroupBoxMotor_20", {300, 1050, 90, 22}, true, false,
         "30 kHz"},
        {"StaticTextMotorCVPWM", is<QLabel>, "GroupBoxMotor_20", {510, 1050, 60, 22}, true, false, ""},
        {"CheckBoxMotorCVMBremsstrecke_5", is<QCheckBox>, "GroupBoxMotor_22", {200, 1196, 270, 22}, true, false,
         "DC mit der Fahrtrichtung"},
        {"GroupBoxMotor_24", is<QGroupBox>, "CanvasMotors", {192, 1282, 656, 71}, true, false, "Gear"},
        {"EditFieldMotorGearByte_0", is<QLineEdit>, "GroupBoxMotor_24", {435, 1298, 60, 22}, true, false},
        {"EditFieldMotorGearByte_1", is<QLineEdit>, "GroupBoxMotor_24", {510, 1298, 60, 22}, true, false},
        {"CheckBoxMotorGearByteLittleEndian", is<QCheckBox>, "GroupBoxMotor_24", {435, 1320, 135, 22}, true, false,
         "Little Endian"},
        {"PushButtonMotorReadCV_24", is<CVReadPushButton>, "GroupBoxMotor_24", {590, 1298, 120, 22}, true, false},
        {"CheckBoxMotorCVBremswegKonfig_1", is<QCheckBox>, "GroupBoxMotor_29", {200, 1597, 270, 22}, true, false,
         "Immer an"},
        {"GroupBoxMotor_31", is<QGroupBox>, "CanvasMotors", {192, 1683, 656, 49}, true, false,
         "Bremsweg rückwärts"},
        {"StaticTextExplainMotorCVBrakeDistanceBackward", is<QLabel>, "GroupBoxMotor_31", {285, 1719, 100, 12}, true,
         false, "[cm]"},
        {"GroupBoxMotor_40", is<QGroupBox>, "CanvasMotors", {192, 2142, 656, 49}, true, false,
         "Regler D (ControlInfoMT)"},
        // Filling their indexes only, above the content area.
        {"SliderMotorCV_29", is<QSlider>, "", {200, -57, 270, 20}, true, true},
        {"EditFieldMotorCV_20", is<QLineEdit>, "", {510, -57, 60, 22}, true, true},
    });
}

TEST_F(MfxPagesMotorToMiscTest, MotorArraysHaveEveryRow)
{
    const auto box = [this](int i) { return motor->GroupBoxMotor(i); };
    // Group boxes sit directly on the canvas, and each row's controls inside the group box of the
    // same index.
    expectArray(motor->GroupBoxMotor, "GroupBoxMotor", [this](int) { return motor->CanvasMotors; });
    expectArray(motor->PushButtonMotorReadCV, "PushButtonMotorReadCV", box);
    expectArray(motor->PushButtonMotorWriteCV, "PushButtonMotorWriteCV", box);
    // Field 20 hangs on the page itself, as the EditFieldMotorCV_20 row above shows at y -57.
    expectArray(motor->EditFieldMotorCV, "EditFieldMotorCV",
                [this, box](int i) { return i == 20 ? static_cast<QWidget *>(motor) : box(i); });
    // Sliders 18 to 24 do not exist, and slider 29 hangs on the page like field 20.
    expectArray(motor->SliderMotorCV, "SliderMotorCV",
                [this, box](int i) { return i == 29 ? static_cast<QWidget *>(motor) : box(i); },
                {18, 19, 20, 21, 22, 23, 24});
    // The Bremsstrecke check boxes all live in group box 22, where indexes 1 to 3 are absent.
    expectArray(motor->CheckBoxMotorCVMBremsstrecke, "CheckBoxMotorCVMBremsstrecke", [box](int) { return box(22); },
                {1, 2, 3});
    // The groups follow one another down the canvas, and all fit on it.
    for (int i = 1; i < 41; ++i)
        EXPECT_GT(windowRect(motor->GroupBoxMotor(i)).top(), windowRect(motor->GroupBoxMotor(i - 1)).bottom()) << i;
    // QRect::bottom() is top + height - 1, so the last box ends at 2142 + 49 - 1 = 2190, inside
    // the canvas bottom of 10 + 2186 - 1 = 2195.
    EXPECT_LE(windowRect(motor->GroupBoxMotor(40)).bottom(), windowRect(motor->CanvasMotors).bottom());
}

TEST_F(MfxPagesMotorToMiscTest, TimerPageControlsStandAtTheirDesignPlaces)
{
    expectControls(timer, {
        {"CanvasTimer1", is<Canvas>, "", {190, 10, 660, 800}, true, true},
        {"ScrollBarTimer1", is<ScrollBarExtVertically>, "", {852, 10, 16, 800}, true, true},
        {"GroupBoxTimer_0", is<QGroupBox>, "CanvasTimer1", {192, 14, 656, 50}, true, false, "Timer 1 (mSD3)"},
        {"SliderTimerCV_0", is<QSlider>, "GroupBoxTimer_0", {200, 30, 270, 20}, true, false},
        {"StaticTextExplainTimerCV_0", is<QLabel>, "GroupBoxTimer_0", {285, 50, 100, 14}, true, false, "0 sec."},
        {"EditFieldTimerCV_0", is<QLineEdit>, "GroupBoxTimer_0", {510, 30, 60, 22}, true, false, ""},
        {"PushButtonTimerReadCV_0", is<CVReadPushButton>, "GroupBoxTimer_0", {590, 30, 120, 22}, true, false,
         "Read CV"},
        {"PushButtonTimerWriteCV_3", is<CVWritePushButton>, "GroupBoxTimer_3", {720, 198, 120, 22}, true, false,
         "Write CV"},
        {"GroupBoxRandom_0", is<QGroupBox>, "CanvasTimer1", {192, 238, 656, 50}, true, false,
         "Random 1 - Zufallsintervall  (mSD3)"},
        {"GroupBoxRandom_2", is<QGroupBox>, "CanvasTimer1", {192, 350, 656, 50}, true, false,
         "Random 1 - Abweichung  (mSD3)"},
        {"StaticTextExplainRandomCV_2", is<QLabel>, "GroupBoxRandom_2", {285, 386, 100, 14}, true, false, "10 ms"},
        {"PushButtonRandomReadCV_2", is<CVReadPushButton>, "GroupBoxRandom_2", {590, 366, 120, 22}, true, false,
         "Read CV"},
    });
    const auto box = [this](int i) { return timer->GroupBoxTimer(i); };
    // Timer sliders and fields share index with the timer group boxes.
    expectArray(timer->SliderTimerCV, "SliderTimerCV", box);
    expectArray(timer->EditFieldTimerCV, "EditFieldTimerCV", box);
    // The random arrays hang in the random group boxes, which follow the timer boxes on the same
    // canvas.
    expectArray(timer->StaticTextExplainRandomCV, "StaticTextExplainRandomCV",
                [this](int i) { return timer->GroupBoxRandom(i); });
    expectArray(timer->PushButtonRandomWriteCV, "PushButtonRandomWriteCV",
                [this](int i) { return timer->GroupBoxRandom(i); });
}

TEST_F(MfxPagesMotorToMiscTest, LegacyPagesControlsStandAtTheirDesignPlaces)
{
    // Groups 0 and 1 are on the analog page, each 330 high, the second starting at 14 + 330 + 4 =
    // 348.
    expectControls(legacy->pageAnalog, {
        {"CanvasLegacyAnalog", is<Canvas>, "", {190, 10, 660, 905}, true, true},
        {"ScrollBarLegacyAnalog", is<ScrollBarExtVertically>, "", {852, 10, 16, 905}, true, true},
        {"GroupBoxLegacy_0", is<QGroupBox>, "CanvasLegacyAnalog", {192, 14, 656, 330}, true, false, "#1"},
        {"EditFieldLegacyCV_0", is<QLineEdit>, "GroupBoxLegacy_0", {510, 30, 60, 20}, true, false, ""},
        {"CheckBoxLegacyGroupActive_0", is<QCheckBox>, "GroupBoxLegacy_0", {200, 52, 120, 20}, true, false},
        {"PushButtonLegacyReadCV_2", is<CVReadPushButton>, "GroupBoxLegacy_0", {590, 74, 120, 22}, true, false,
         "Read CV"},
        {"CheckBoxLegacyFunc_0", is<QCheckBox>, "GroupBoxLegacy_0", {200, 74, 38, 20}, true, false, "F56"},
        {"CheckBoxLegacyFunc_63", is<QCheckBox>, "GroupBoxLegacy_0", {466, 228, 38, 20}, true, false, "F7"},
        {"StaticTextLegacyAdr_3", is<QLabel>, "GroupBoxLegacy_0", {440, 316, 64, 20}, true, false, ""},
        {"GroupBoxLegacy_1", is<QGroupBox>, "CanvasLegacyAnalog", {192, 348, 656, 330}, true, false, "#2"},
        {"EditFieldLegacyCV_14", is<QLineEdit>, "GroupBoxLegacy_1", {510, 364, 60, 20}, true, false},
    });
    // Groups 2 to 4 are on the MMDCC page; group 4 is only 198 high because it holds two function
    // bytes.
    expectControls(legacy->pageMMDCC, {
        {"CanvasLegacyMMDCC", is<Canvas>, "", {190, 10, 660, 905}, true, true},
        {"GroupBoxLegacy_2", is<QGroupBox>, "CanvasLegacyMMDCC", {192, 14, 656, 330}, true, false, "#3"},
        // The protocol's own controls wait hidden for a protocol byte.
        {"CheckBoxLegacyMM2V27", is<QCheckBox>, "GroupBoxLegacy_2", {330, 52, 48, 20}, false, false, "V27"},
        {"PopupMenuLegacyMM2Addressen", is<QComboBox>, "GroupBoxLegacy_2", {380, 52, 70, 20}, false, false, "1 Adr."},
        {"CheckBoxLegacyMM2FolgeAdrEin", is<QCheckBox>, "GroupBoxLegacy_2", {452, 52, 54, 20}, false, false, "Vary"},
        {"CheckBoxLegacyDCC28Steps", is<QCheckBox>, "GroupBoxLegacy_3", {330, 386, 58, 20}, false, false, "14/28"},
        {"CheckBoxLegacyDCCLongAddr", is<QCheckBox>, "GroupBoxLegacy_3", {448, 386, 56, 20}, false, false, "Long"},
        {"GroupBoxLegacy_4", is<QGroupBox>, "CanvasLegacyMMDCC", {192, 682, 656, 198}, true, false, "#5"},
        {"EditFieldLegacyCV_56", is<QLineEdit>, "GroupBoxLegacy_4", {510, 698, 60, 20}, true, false},
        {"CheckBoxLegacyFunc_256", is<QCheckBox>, "GroupBoxLegacy_4", {200, 742, 38, 20}, true, false, "F8"},
        {"CheckBoxLegacyFunc_271", is<QCheckBox>, "GroupBoxLegacy_4", {466, 764, 38, 20}, true, false, "F7"},
        {"PushButtonLegacyWriteCV_19", is<CVWritePushButton>, "GroupBoxLegacy_4", {720, 786, 120, 22}, true, false,
         "Write CV"},
        {"EditFieldLegacyCV_63", is<QLineEdit>, "GroupBoxLegacy_4", {510, 852, 60, 20}, true, false},
        {"StaticTextLegacyAdr_19", is<QLabel>, "GroupBoxLegacy_4", {440, 852, 64, 20}, true, false},
    });
}

TEST_F(MfxPagesMotorToMiscTest, LegacyArraysRunAcrossBothPagesByGroup)
{
    const auto box = [this](int g) { return legacy->GroupBoxLegacy(g); };
    // Groups 0 and 1 sit on the analog canvas and groups 2 to 4 on the MMDCC canvas.
    expectArray(legacy->GroupBoxLegacy, "GroupBoxLegacy", [this](int g) {
        return g < 2 ? legacy->CanvasLegacyAnalog : legacy->CanvasLegacyMMDCC;
    });
    // Four read and write buttons and four address labels per group, so button 9 belongs to group
    // 2.
    expectArray(legacy->PushButtonLegacyReadCV, "PushButtonLegacyReadCV", [box](int i) { return box(i / 4); });
    expectArray(legacy->PushButtonLegacyWriteCV, "PushButtonLegacyWriteCV", [box](int i) { return box(i / 4); });
    expectArray(legacy->StaticTextLegacyAdr, "StaticTextLegacyAdr", [box](int i) { return box(i / 4); });
    // Groups 0 to 3 have 14 fields each (indexes 0 to 55); every field from 56 on belongs to group
    // 4, so field 30 is in group 2 and field 63 in group 4.
    expectArray(legacy->EditFieldLegacyCV, "EditFieldLegacyCV", [box](int i) { return box(i < 56 ? i / 14 : 4); });
    // Group 4 has two function bytes, F8 to F15 and F0 to F7.
    expectArray(legacy->CheckBoxLegacyFunc, "CheckBoxLegacyFunc", [box](int i) { return box(i / 64); });
    // One active check box per group, sharing the group's index.
    expectArray(legacy->CheckBoxLegacyGroupActive, "CheckBoxLegacyGroupActive", box);
    // Within a group each function line is one byte, its fields in byte
    // order down the box beside the check boxes of its bits.
    for (int g = 0; g < 5; ++g) {
        // A group's fields start at 14g, or at 56 for group 4, and its function bytes start two
        // fields in: group 1 at 16, group 4 at 58; field 2 at y 74 lines up with
        // CheckBoxLegacyFunc_0.
        const int firstFunctionField = (g < 4 ? 14 * g : 56) + 2;
        // Groups 0 to 3 have eight function bytes (64 bits); group 4 has two.
        const int lines = g < 4 ? 8 : 2;
        for (int k = 0; k < lines; ++k)
            for (int n = 0; n < 8; ++n) {
                // Group g, byte k, bit n is check box 64g + 8k + n, the layout the
                // CheckBoxLegacyFunc array keeps.
                const QWidget *bit = legacy->CheckBoxLegacyFunc(64 * g + 8 * k + n);
                EXPECT_EQ(windowRect(bit).top(), windowRect(legacy->EditFieldLegacyCV(firstFunctionField + k)).top())
                    << g << " " << k << " " << n;
                // Bytes run from the highest functions down: in group 0, box 0 (k 0, n 0) reads
                // F56 and box 63 (k 7, n 7) reads F7; in group 4, box 256 reads F8 and box 271
                // reads F7.
                EXPECT_EQ(qobject_cast<const QCheckBox *>(bit)->text(),
                          QStringLiteral("F%1").arg(8 * (lines - 1 - k) + n));
            }
    }
}

TEST_F(MfxPagesMotorToMiscTest, SoundPageControlsStandAtTheirDesignPlaces)
{
    // Rows 9 and 10 keep a slider that starts hidden; row 9 instead shows a label, a count popup
    // and check boxes in the same place.
    expectControls(sound, {
        {"CanvasSounds", is<Canvas>, "", {190, 10, 660, 900}, true, true},
        {"ScrollBarSounds", is<ScrollBarExtVertically>, "", {852, 10, 16, 900}, true, true},
        {"GroupBoxSound_0", is<QGroupBox>, "CanvasSounds", {192, 14, 656, 48}, true, false, ""},
        {"SliderSoundCV_0", is<QSlider>, "GroupBoxSound_0", {200, 30, 270, 20}, true, false},
        {"EditFieldSoundCV_0", is<QLineEdit>, "GroupBoxSound_0", {510, 30, 60, 22}, true, false, ""},
        {"PushButtonSoundWriteCV_0", is<CVWritePushButton>, "GroupBoxSound_0", {720, 30, 120, 22}, true, false,
         "Write CV"},
        {"GroupBoxSound_9", is<QGroupBox>, "CanvasSounds", {192, 482, 656, 72}, true, false},
        {"SliderSoundCV_9", is<QSlider>, "GroupBoxSound_9", {200, 498, 270, 20}, false, false},
        {"StaticTextSoundCVMultiAnzahl", is<QLabel>, "GroupBoxSound_9", {200, 498, 80, 22}, true, false},
        {"PopupMenuSoundCVMultiAnzahl", is<QComboBox>, "GroupBoxSound_9", {285, 498, 60, 22}, true, false, "0"},
        {"CheckBoxSoundCVMultiBahnhof_2", is<QCheckBox>, "GroupBoxSound_9", {450, 522, 120, 22}, true, false},
        {"SliderSoundCV_10", is<QSlider>, "GroupBoxSound_10", {200, 574, 270, 20}, false, false},
        {"PushButtonSoundReadCV_10", is<CVReadPushButton>, "GroupBoxSound_10", {590, 574, 120, 22}, true, false},
        {"PushButtonSoundWriteCV_10", is<CVWritePushButton>, "GroupBoxSound_10", {720, 574, 120, 22}, false, false},
        {"GroupBoxSound_14", is<QGroupBox>, "CanvasSounds", {192, 766, 656, 48}, true, false},
    });
    // The count popup offers the values 0 to 15 as text, 16 items in all.
    EXPECT_EQ(sound->PopupMenuSoundCVMultiAnzahl->count(), 16);
    EXPECT_EQ(sound->PopupMenuSoundCVMultiAnzahl->itemText(15), QStringLiteral("15"));
    const auto box = [this](int i) { return sound->GroupBoxSound(i); };
    expectArray(sound->GroupBoxSound, "GroupBoxSound", [this](int) { return sound->CanvasSounds; });
    expectArray(sound->SliderSoundCV, "SliderSoundCV", box);
    expectArray(sound->EditFieldSoundCV, "EditFieldSoundCV", box);
    expectArray(sound->PushButtonSoundReadCV, "PushButtonSoundReadCV", box);
    expectArray(sound->PushButtonSoundWriteCV, "PushButtonSoundWriteCV", box);
}

TEST_F(MfxPagesMotorToMiscTest, MiscPageControlsStandAtTheirDesignPlaces)
{
    // Misc places are two pixels left and wider than the other pages (canvas 188 and 662, boxes
    // 190 and 658); the reset group is the one box that starts enabled.
    expectControls(misc, {
        {"CanvasMisc", is<Canvas>, "", {188, 10, 662, 1280}, true, true},
        {"ScrollBarMisc", is<ScrollBarExtVertically>, "", {852, 10, 16, 1280}, true, true},
        {"GroupBoxMisc_0", is<QGroupBox>, "CanvasMisc", {190, 14, 658, 90}, true, false, "Persistence"},
        {"EditFieldMiscCV_0", is<QLineEdit>, "GroupBoxMisc_0", {510, 30, 60, 22}, true, false, ""},
        {"PushButtonMiscReadCV_0", is<CVReadPushButton>, "GroupBoxMisc_0", {590, 30, 120, 22}, true, false,
         "Read CV"},
        {"PushButtonMiscWriteCV_0", is<CVWritePushButton>, "GroupBoxMisc_0", {720, 30, 120, 22}, true, false,
         "Write CV"},
        {"CheckBoxMiscPersistenceBit_1", is<QCheckBox>, "GroupBoxMisc_0", {201, 50, 299, 20}, true, false},
        {"CheckBoxMiscPersistenceBit_2", is<QCheckBox>, "GroupBoxMisc_0", {201, 70, 628, 20}, true, false},
        {"GroupBoxMisc_1", is<QGroupBox>, "CanvasMisc", {190, 108, 658, 50}, true, false, "Preserve"},
        {"CheckBoxMiscPreserveDirection", is<QCheckBox>, "GroupBoxMisc_1", {201, 124, 299, 20}, true, false},
        {"GroupBoxMisc_2", is<QGroupBox>, "CanvasMisc", {190, 162, 658, 170}, true, false, "Ports v1"},
        {"CheckBoxMiscPorts1Bit_5", is<QCheckBox>, "GroupBoxMisc_2", {201, 278, 299, 20}, true, false,
         "Aux 5 push/pull"},
        {"CheckBoxMiscPorts1Bit_6", is<QCheckBox>, "GroupBoxMisc_2", {201, 298, 299, 20}, true, false,
         "Aux 6 push/pull"},
        {"CheckBoxMiscPorts2Bit_3", is<QCheckBox>, "GroupBoxMisc_3", {201, 412, 299, 20}, true, false, "SUSI logik"},
        {"CheckBoxMiscPorts2Bit_4", is<QCheckBox>, "GroupBoxMisc_3", {201, 432, 299, 20}, true, false,
         "SUSI dir. invers"},
        {"GroupBoxMisc_5", is<QGroupBox>, "CanvasMisc", {190, 684, 658, 170}, true, false, "Ports v4"},
        {"CheckBoxMiscPorts4Bit_6", is<QCheckBox>, "GroupBoxMisc_5", {201, 820, 299, 20}, true, false},
        {"GroupBoxMisc_6", is<QGroupBox>, "CanvasMisc", {190, 858, 658, 118}, true, false, "OC_Schwellen"},
        {"StaticTextOCinfo_3", is<QLabel>, "GroupBoxMisc_6", {201, 946, 300, 22}, true, false, ""},
        {"EditFieldMiscCV_9", is<QLineEdit>, "GroupBoxMisc_6", {510, 946, 60, 22}, true, false},
        {"PushButtonMiscWriteCV_9", is<CVWritePushButton>, "GroupBoxMisc_6", {720, 946, 120, 22}, true, false},
        {"GroupBoxMisc_7", is<QGroupBox>, "CanvasMisc", {190, 980, 658, 50}, true, false, "Überstromschwelle"},
        {"EditFieldMiscCV_10", is<QLineEdit>, "GroupBoxMisc_7", {510, 996, 60, 22}, true, false},
        {"GroupBoxMisc_8", is<QGroupBox>, "CanvasMisc", {190, 1034, 658, 90}, true, false, "Fehlerinformation"},
        {"PushButtonMiscReadCV_11", is<CVReadPushButton>, "GroupBoxMisc_8", {590, 1050, 120, 22}, true, false},
        {"CheckBoxMiscErrorInfoBit_2", is<QCheckBox>, "GroupBoxMisc_8", {201, 1090, 628, 20}, false, false},
        // The reset stays at hand whatever the decoder has, under its cover.
        {"GroupBoxMisc_9", is<QGroupBox>, "CanvasMisc", {190, 1128, 658, 50}, true, true, "Decoder Reset"},
        {"CanvasCoveringDecoderReset", is<Canvas>, "GroupBoxMisc_9", {716, 1142, 128, 26}, true, true},
        {"PushButtonM4DecoderReset", is<QPushButton>, "CanvasCoveringDecoderReset", {720, 1144, 120, 22}, false, true},
    });
    // fieldBox maps a row to its group box; the same mapping is used for the fields and for the
    // read and write buttons.
    const auto box = [this](int i) { return misc->GroupBoxMisc(i); };
    // Fields 6 to 9 share the over-current box; 10 and 11 have boxes 7 and 8.
    const auto fieldBox = [box](int r) { return box(r < 6 ? r : r < 10 ? 6 : r - 3); };
    expectArray(misc->GroupBoxMisc, "GroupBoxMisc", [this](int) { return misc->CanvasMisc; });
    expectArray(misc->EditFieldMiscCV, "EditFieldMiscCV", fieldBox);
    expectArray(misc->PushButtonMiscReadCV, "PushButtonMiscReadCV", fieldBox);
    expectArray(misc->PushButtonMiscWriteCV, "PushButtonMiscWriteCV", fieldBox);
    // All OC info labels live in the over-current box 6; each bit array below has one group box of
    // its own.
    expectArray(misc->StaticTextOCinfo, "StaticTextOCinfo", [box](int) { return box(6); });
    expectArray(misc->CheckBoxMiscPersistenceBit, "CheckBoxMiscPersistenceBit", [box](int) { return box(0); });
    expectArray(misc->CheckBoxMiscPorts1Bit, "CheckBoxMiscPorts1Bit", [box](int) { return box(2); });
    expectArray(misc->CheckBoxMiscPorts2Bit, "CheckBoxMiscPorts2Bit", [box](int) { return box(3); });
    expectArray(misc->CheckBoxMiscPorts3Bit, "CheckBoxMiscPorts3Bit", [box](int) { return box(4); });
    expectArray(misc->CheckBoxMiscPorts4Bit, "CheckBoxMiscPorts4Bit", [box](int) { return box(5); });
    expectArray(misc->CheckBoxMiscErrorInfoBit, "CheckBoxMiscErrorInfoBit", [box](int) { return box(8); });
}

// Every read and write button starts bound to CV 0, and no two controls of
// the panel share a name, so each can be found by it.
TEST_F(MfxPagesMotorToMiscTest, ButtonsStartBoundToCVZeroAndNamesAreUnique)
{
    // The button classes carry no meta-object of their own.
    for (const auto *pushButton : panel->findChildren<QPushButton *>()) {
        // Push buttons that are not CV read or write buttons, such as the decoder reset, fail the
        // cast and are skipped.
        const auto *button = dynamic_cast<const CVReadWritePushButton *>(pushButton);
        if (!button)
            continue;
        SCOPED_TRACE(button->objectName().toStdString());
        // Before any use every button has CV number, start index and byte count at zero.
        EXPECT_EQ(button->CVnr, 0);
        EXPECT_EQ(button->CVStartIndex, 0);
        EXPECT_EQ(button->CVByteCount, 0);
    }
    QSet<QString> names;
    // Only descendants of the panel are searched, and Qt's own "qt_" helper objects and unnamed
    // widgets are left out.
    for (const auto *widget : panel->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
}

TEST_F(MfxPagesMotorToMiscTest, SlidersSpanTheirValues)
{
    // Each row pairs a label for SCOPED_TRACE with a slider and the maximum it must reach.
    const struct
    {
        const char *name;
        QSlider *slider;
        int maximum;
    } sliders[] = {
        {"motor 0", motor->SliderMotorCV(0), 255},
        {"motor 16, 16 bit", motor->SliderMotorCV(16), 65535},
        {"motor 28, 16 bit", motor->SliderMotorCV(28), 65535},
        {"timer 3", timer->SliderTimerCV(3), 255},
        {"random 0", timer->SliderRandomCV(0), 255},
        {"sound 8, speed steps", sound->SliderSoundCV(8), 28},
        {"sound 14", sound->SliderSoundCV(14), 255},
    };
    for (const auto &row : sliders) {
        SCOPED_TRACE(row.name);
        // Every slider starts at 0 and lies horizontally, whatever its maximum.
        EXPECT_EQ(row.slider->minimum(), 0);
        EXPECT_EQ(row.slider->maximum(), row.maximum);
        EXPECT_EQ(row.slider->orientation(), Qt::Horizontal);
    }
}

} // namespace
