// The mfx window following its size: the rules as pure geometry over the real
// window's design places, and the pass applied to the window's widgets.
#include "mfx/MfxLayout.h"

#include "mfx/MfxControls.h"
#include "mfx/WindowMfxProgramming.h"

#include "support/AppFixture.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

// Field selects which part of a placed rectangle one expectation checks; the failure message
// prints it as its number, 0 for Left through 3 for Height.
enum Field { Left, Top, Width, Height };

// Expect is one row of a check table: a control's object name, a part of its rect, and the value
// that part must have after a pass, in the central widget's coordinates.
struct Expect
{
    const char *name;
    Field field;
    int value;
};

int fieldOf(const QRect &rect, Field field)
{
    switch (field) {
    case Left:
        return rect.left();
    case Top:
        return rect.top();
    case Width:
        return rect.width();
    case Height:
        return rect.height();
    }
    // This line is reached only for a value outside the four enumerators, since each of them
    // returns above.
    return 0;
}

// The named controls of a window in window coordinates, as they stand.
MfxDesignGeometry placesOf(const WindowMfxProgramming *window)
{
    const QWidget *content = window->centralWidget();
    MfxDesignGeometry places;
    // findChildren searches the whole tree, so controls nested in group boxes and canvases are
    // included, each placed by windowOrigin relative to the central widget and not to its own
    // parent.
    for (const QWidget *widget : content->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Unnamed widgets and Qt's own "qt_"-prefixed helpers are skipped; when two widgets share
        // a name, the first one found keeps its place.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !places.contains(name))
            places.insert(name, QRect(windowOrigin(widget, content), widget->size()));
    }
    return places;
}

// Each test gets a new window and the design places read from it before it is shown; a test may
// edit design before calling pass, and pass and check read it as it stands at that moment.
class MfxLayoutTest : public AppFixture
{
protected:
    void SetUp() override
    {
        // The base setup runs before the window is built, and TearDown deletes the window before
        // the base teardown runs, so the window lives entirely inside the fixture's setup.
        AppFixture::SetUp();
        window = WindowMfxProgramming::create();
        // Before the window is shown no pass has run: these are the design places.
        design = placesOf(window);
    }
    void TearDown() override
    {
        // QPointer turns null if the window is destroyed some other way, and deleting a null
        // pointer does nothing.
        delete window.data();
        AppFixture::TearDown();
    }

    // The places of one pass, by name; a name the pass does not set fails.
    QHash<QString, QRect> pass(QSize size, int basicWidth = 224) const
    {
        QHash<QString, QRect> byName;
        // mfxLayoutPass only computes places and touches no widget; if it returns a name twice,
        // insert keeps the later rect.
        for (const MfxLayoutPlace &place : mfxLayoutPass(size, basicWidth, design))
            byName.insert(place.name, place.rect);
        return byName;
    }

    void check(QSize size, std::initializer_list<Expect> expects, int basicWidth = 224) const
    {
        // ASSERT_TRUE in this void helper returns from check on the first missing name, so the
        // rest of that table goes unchecked while the test itself carries on.
        const QHash<QString, QRect> places = pass(size, basicWidth);
        for (const Expect &expect : expects) {
            const QString name = QString::fromLatin1(expect.name);
            ASSERT_TRUE(places.contains(name)) << expect.name;
            EXPECT_EQ(fieldOf(places.value(name), expect.field), expect.value)
                << expect.name << " field " << expect.field << " at " << size.width() << "x" << size.height();
        }
    }

    // The window comes from WindowMfxProgramming::create() and is owned by the fixture until
    // TearDown.
    QPointer<WindowMfxProgramming> window;
    // Design places in central-widget coordinates, taken in SetUp; MissingSignalSliderIsPassedOver
    // removes an entry from it.
    MfxDesignGeometry design;
};

TEST_F(MfxLayoutTest, DesignWidthAtOpeningHeight)
{
    // At 868 by 530 with basic width 224, the page panel is 868 - 180 = 688 wide and the full 530
    // high, and the bottom buttons of the left list sit at 506, 24 above the bottom edge.
    check({868, 530},
          {
              {"PagePanelCV", Width, 688},
              {"PagePanelCV", Height, 530},
              {"HinweisTextLesenSchreiben", Width, 640},
              {"HinweisTextDelayBetweenTwoCVReads", Width, 545},
              {"HinweisTextTimeOutWriteCV", Width, 545},
              {"ListBoxMainLeft", Height, 385},
              {"ListBottomBack", Top, 506},
              {"ListBottomCharSizeDec", Top, 506},
              {"ListBottomCharSizeInc", Top, 506},
              {"ListBottomShowTaskmenu", Top, 506},
              {"ListBottomShowTaskmenu", Left, 62},
              {"CanvasIdentifyRoots", Width, 660},
              {"ScrollBarIdentifyRoots", Left, 852},
              {"CanvasMotors", Height, 510},
              {"ScrollBarMotors", Height, 510},
              {"CanvasSounds", Height, 505},
              {"CanvasMisc", Width, 662},
              {"ScrollBarMisc", Left, 852},
              {"GroupBoxM4RootWhatToRead", Width, 180},
              {"CheckBoxLabelReadMotorElements", Width, 140},
              {"CheckBoxLabelClearValuesOnNewSearch", Width, 140},
              {"GroupBoxMotor_40", Width, 656},
              {"GroupBoxMisc_9", Width, 658},
              {"SliderMotorCV_0", Width, 240},
              {"PopupMenuMotorCVType", Width, 240},
              {"CheckBoxMotorCVMBremsstrecke_5", Width, 240},
              {"CheckBoxMotorCVBremswegKonfig_1", Width, 240},
              {"EditFieldMotorCV_0", Left, 480},
              {"PushButtonMotorReadCV_0", Left, 560},
              {"PushButtonMotorWriteCV_0", Left, 690},
              {"StaticTextMotorCVPWM", Left, 480},
              {"PushButtonMotorWriteCV_20", Left, 690},
              {"EditFieldMotorGearByte_1", Left, 480},
              {"EditFieldMotorGearByte_0", Left, 405},
              {"CheckBoxMotorGearByteLittleEndian", Left, 405},
              {"PushButtonMotorReadCV_24", Left, 560},
              {"StaticTextExplainMotorCVAcc", Left, 270},
              {"StaticTextExplainMotorCVBrakeDistanceBackward", Left, 270},
              {"StaticTextExplainTimerCV_3", Left, 270},
              {"PushButtonRandomWriteCV_2", Left, 690},
              {"PushButtonSoundWriteCV_14", Left, 690},
              {"PushButtonRootInfoReadCV_0", Left, 590},
              {"PushButtonRootInfoWriteCV_1", Left, 720},
              {"PushButtonRootInfoReadCV_2", Left, 720},
              {"PushButtonRootInfoWriteCV_2", Left, 720},
              {"PushButtonM4ScanVersion", Left, 720},
              {"PushButtonM4CmdAnalogInfoScan", Left, 720},
              {"ListboxM4VersionStrings", Width, 505},
              {"CanvasCVSpeed", Left, 192},
              {"CanvasCVSpeed", Width, 327},
              {"CanvasCVSpeed", Height, 454},
              {"ListboxCVSpeed", Left, 529},
              {"ListboxCVSpeed", Width, 327},
              {"ListboxCVSpeed", Height, 454},
              {"CanvasHorizontalSliderCVSpeed", Left, 522},
              {"CanvasHorizontalSliderCVSpeed", Top, 270},
              {"ListboxFuncBasic", Height, 424},
              {"ListboxFuncMapping16", Left, 422},
              {"ListboxFuncMapping16", Width, 437},
              {"ListboxFuncMapping64", Top, 76},
              {"ListboxFuncMapping64", Width, 437},
              {"ListboxOutputs", Width, 670},
              {"ListboxOutputs", Height, 453},
              {"GroupBoxLegacy_4", Width, 656},
              {"PushButtonMiscReadCV_11", Left, 590},
              {"PushButtonMiscWriteCV_7", Left, 720},
              {"EditFieldMiscCV_9", Left, 510},
              {"StaticTextOCinfo_3", Width, 300},
              {"CheckBoxMiscPorts4Bit_6", Width, 299},
              {"CheckBoxMiscPersistenceBit_2", Width, 299},
              {"CheckBoxMiscErrorInfoBit_2", Width, 299},
              {"CanvasSUSI", Height, 505},
              {"ScrollBarSUSI", Left, 852},
              {"EditFieldSpieleweltSimCV_23", Left, 480},
              {"PushButtonSpieleweltSimWriteCV_0", Left, 690},
              {"SliderSpieleweltSimCV_17", Width, 240},
              {"PopupMenuSpieleweltFahrpulttyp", Width, 240},
              {"StaticTextExplainFuelActualACV", Left, 230},
              {"StaticTextExplainFahrdauer", Left, 230},
              {"PushButtonSemaphoreKonfigReadCV_22", Left, 560},
              {"PopupMenuSemaphoreKonfigurationsListe_7", Width, 240},
              {"PopupMenuSemaphoreModusPresetM83", Width, 240},
              {"ListBoxSemaphoreKonfigSidings", Width, 337},
              {"CanvasCVServo_0", Width, 303},
              {"CanvasHorizontalSliderCVServo_1", Left, 515},
              {"ListboxCVServo_1", Left, 528},
              {"ListboxCVServo_0", Width, 303},
              {"PushButtonSemaphoreServoWriteCV_0", Left, 690},
              {"StaticTextExplainTelemetryFahrdauer_1", Left, 230},
              {"GroupBoxTelemetry_3", Width, 656},
              {"GroupBoxEnergy_4", Width, 656},
              {"PushButtonEnergyWriteCV_12", Left, 690},
              {"StaticTextEnergyWartenCV_1", Width, 270},
              {"PushButtonSusiReadCV_5", Left, 560},
              {"PushButtonSusiWriteCV_3", Left, 690},
              {"ListboxSusiCV_3", Width, 350},
              {"ListboxSusiCV_4", Width, 352},
              {"StaticTextHintSusiCV_5", Left, 690},
          });
    // Sliders of the hidden play-world rows keep their design width.
    EXPECT_FALSE(pass({868, 530}).contains(QStringLiteral("SliderSpieleweltSimCV_12")));
}

TEST_F(MfxLayoutTest, OtherWidthsAndHeights)
{
    // At 2200 high, everything that follows the height grows by the 1670 pixels gained over 530:
    // the list 385 to 2055, the motor canvas 510 to 2180, the back button top 506 to 2176; the
    // horizontal place of a motor field stays at 480.
    check({868, 2200}, {{"ListBoxMainLeft", Height, 2055},
                        {"ListBottomBack", Top, 2176},
                        {"CanvasMotors", Height, 2180},
                        {"CanvasEnergy", Height, 2175},
                        {"EditFieldMotorCV_5", Left, 480}});
    // Canvas 499 and 500 wide: the row width steps down as the window grows.
    check({707, 530}, {{"CanvasMotors", Width, 499},
                       {"EditFieldMotorCV_0", Left, 330},
                       {"PushButtonMotorReadCV_0", Left, 410},
                       {"PushButtonMotorWriteCV_0", Left, 540},
                       {"StaticTextExplainMotorCVAcc", Left, 195},
                       {"EditFieldSoundCV_3", Left, 330},
                       {"StaticTextExplainFuelActualACV", Left, 155},
                       {"StaticTextExplainNotlaufGeschwindigkeitLeer", Left, 155}});
    // One pixel wider than 707 puts the canvas at 500 and moves the motor and energy fields from
    // 330 to 320, across the step named above.
    check({708, 530}, {{"EditFieldMotorCV_0", Left, 320}, {"EditFieldEnergyCV_0", Left, 320}});
    // At 719 the explaining labels stand at 196 and 156, one pixel right of their places at 707
    // (195 and 155).
    check({719, 530}, {{"StaticTextExplainMotorCVDec", Left, 196}, {"StaticTextExplainFuelActualACV", Left, 156}});
    // The what-to-read group box around its threshold.
    check({867, 530}, {{"GroupBoxM4RootWhatToRead", Width, 180}});
    // At 900 the what-to-read group box is 212, the 180 it has at 868 plus the 32 pixels the
    // window gained.
    check({900, 530}, {{"GroupBoxM4RootWhatToRead", Width, 212}, {"CheckBoxLabelReadTelemetrieInfos", Width, 172}});
    // A basic width of 240 instead of 224 puts the 64-mapping list at 438 and narrows it from 437
    // to 421, the 16 pixels the basic width grew.
    check({868, 530}, {{"ListboxFuncMapping64", Left, 438}, {"ListboxFuncMapping64", Width, 421}}, 240);
}

TEST_F(MfxLayoutTest, TinyWindowEndsWithoutNegativeSizes)
{
    // Even at 64 by 64 the pass still returns places up to StaticTextHintSusiCV_5, and every rect
    // it gives must have a width and height of zero or more.
    const std::vector<MfxLayoutPlace> places = mfxLayoutPass({64, 64}, 224, design);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.back().name, QStringLiteral("StaticTextHintSusiCV_5"));
    for (const MfxLayoutPlace &place : places) {
        EXPECT_GE(place.rect.width(), 0) << qPrintable(place.name);
        EXPECT_GE(place.rect.height(), 0) << qPrintable(place.name);
    }

    // The real window is shown before it is resized, and processEvents delivers the resize so the
    // pass runs on the widgets before the sizes are read.
    window->show();
    window->resize(64, 64);
    QCoreApplication::processEvents();
    // The panel collapses to width 0 but its height still follows the central widget.
    EXPECT_EQ(window->PagePanelCV->width(), 0);
    EXPECT_EQ(window->PagePanelCV->height(), window->centralWidget()->height());
}

TEST_F(MfxLayoutTest, MissingSignalSliderIsPassedOver)
{
    // With a slider taken out of the design places, the pass leaves it out and still places later
    // controls at their usual widths, 240 and 350 as at 868 by 530.
    design.remove(QStringLiteral("SliderSemaphoreKonfigCV_4"));
    const QHash<QString, QRect> places = pass({868, 530});
    EXPECT_FALSE(places.contains(QStringLiteral("SliderSemaphoreKonfigCV_4")));
    EXPECT_EQ(places.value(QStringLiteral("PopupMenuSemaphoreMastTypMain")).width(), 240);
    EXPECT_EQ(places.value(QStringLiteral("ListboxSusiCV_5")).width(), 350);
}

TEST_F(MfxLayoutTest, ResizeMovesNestedControlsInWindowCoordinatesAndRepeatsExactly)
{
    window->show();
    // The central widget's y is the height of the menu bar above it, so adding it to 530 makes the
    // content area exactly 707 by 530, as the ASSERT_EQ confirms.
    const int menuHeight = window->centralWidget()->y();
    window->resize(707, 530 + menuHeight);
    QCoreApplication::processEvents();
    const QWidget *content = window->centralWidget();
    ASSERT_EQ(content->size(), QSize(707, 530));

    // A field in a group box on the motor page's canvas, by window coordinates.
    const QWidget *field = content->findChild<QWidget *>(QStringLiteral("EditFieldMotorCV_7"));
    ASSERT_NE(field, nullptr);
    // The field in a group box on the motor canvas reaches 330, the place the pure pass gives
    // EditFieldMotorCV_0 at 707, and keeps its design y, because a width change moves it only
    // sideways.
    EXPECT_EQ(windowOrigin(field, content).x(), 330);
    EXPECT_EQ(windowOrigin(field, content).y(), design.value(QStringLiteral("EditFieldMotorCV_7")).y());
    const QWidget *list = content->findChild<QWidget *>(QStringLiteral("ListboxCVServo_1"));
    ASSERT_NE(list, nullptr);
    // The applied list must start where the pure pass computed it, so the pass and the widgets
    // agree in window coordinates.
    EXPECT_EQ(QRect(windowOrigin(list, content), list->size()).left(),
              pass({707, 530}).value(QStringLiteral("ListboxCVServo_1")).left());

    // Growing and shrinking back leaves every control as the first pass had it.
    const MfxDesignGeometry first = placesOf(window);
    window->resize(1300, 900);
    QCoreApplication::processEvents();
    window->resize(707, 530 + menuHeight);
    QCoreApplication::processEvents();
    // After the resize back, one more explicit pass at the same size must also leave every place
    // unchanged.
    window->AdjustControlsToWindowSize();
    const MfxDesignGeometry again = placesOf(window);
    // value() returns an empty QRect for a name that has gone missing, so a control that vanished
    // also fails this comparison.
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_EQ(again.value(it.key()), it.value()) << qPrintable(it.key());
}

TEST_F(MfxLayoutTest, BackgroundCanvasBandTest)
{
    window->show();
    QCoreApplication::processEvents();
    const QWidget *content = window->centralWidget();
    const QWidget *canvas = content->findChild<QWidget *>(QStringLiteral("CanvasMotors"));
    const QWidget *inside = content->findChild<QWidget *>(QStringLiteral("GroupBoxMotor_0"));
    const QWidget *below = content->findChild<QWidget *>(QStringLiteral("GroupBoxMotor_40"));
    ASSERT_TRUE(canvas && inside && below);
    // The function returns true for the first motor group box, near the top of the canvas, and
    // false for the last group box far down the canvas and for a null control.
    EXPECT_TRUE(window->AdjustControlToBackgroundCanvas(inside, canvas));
    EXPECT_FALSE(window->AdjustControlToBackgroundCanvas(below, canvas));
    EXPECT_FALSE(window->AdjustControlToBackgroundCanvas(nullptr, canvas));
}

} // namespace
