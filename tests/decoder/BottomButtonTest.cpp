// The picture button of the list bars: its three looks, its colour rules, its
// tooltips per language and its answer to the owner.
#include "decoder/BottomButton.h"

#include "core/Pictures.h"
#include "i18n/LanguageIndex.h"

#include "support/AppFixture.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using LanguageIndex::kGerman;

// The colour expected around a picture smaller than the button.
const QColor kWhite(255, 255, 255);
const QColor kPictureRed(180, 40, 40);

// A plain RGB32 picture of one colour.
QImage filled(int width, int height, const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The colour rules go through HSV, whose rounding may differ by one.
::testing::AssertionResult near(const QColor &actual, const QColor &expected)
{
    // Passes when every channel is within 1 of the expected value and alpha is full, absorbing HSV
    // rounding.
    const int off = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                              std::abs(actual.blue() - expected.blue())});
    if (off <= 1 && actual.alpha() == 255)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual.name().toStdString() << ", expected about "
                                         << expected.name().toStdString();
}

} // namespace

class BottomButtonTest : public AppFixture
{
protected:
    // Each test gets a new 31 x 25 button, the size every look is built at.
    void SetUp() override
    {
        AppFixture::SetUp();
        button = std::make_unique<BottomButton>();
        button->resize(31, 25);
    }

    std::unique_ptr<BottomButton> button;
};

TEST_F(BottomButtonTest, PictureStandsCentredAtRestAndOverAndOnePixelLowerWhenPressed)
{
    // A 16 x 16 picture on a 31 x 25 button sits at (31-16)/2 = 7 and (25-16)/2 = 4 in integer
    // division, so it covers x 7 to 22 and y 4 to 19.
    button->SetIcon(filled(16, 16, kPictureRed));
    ASSERT_EQ(button->IconDefault.size(), QSize(31, 25));
    // Expected colours come from HighlightPixel itself: type 5 for the over look and type 0 for
    // pressed, which also darkens the white surround.
    const QColor over = BottomButton::HighlightPixel(kPictureRed, 5, false);
    const QColor pressed = BottomButton::HighlightPixel(kPictureRed, 0, false);
    const QColor pressedWhite = BottomButton::HighlightPixel(kWhite, 0, false);

    // First and last pixel of the picture, and the white just outside it.
    EXPECT_EQ(button->IconDefault.pixelColor(7, 4), kPictureRed);
    EXPECT_EQ(button->IconDefault.pixelColor(22, 19), kPictureRed);
    EXPECT_EQ(button->IconDefault.pixelColor(6, 4), kWhite);
    EXPECT_EQ(button->IconDefault.pixelColor(7, 3), kWhite);
    EXPECT_EQ(button->IconDefault.pixelColor(23, 19), kWhite);
    EXPECT_EQ(button->IconOver.pixelColor(7, 4), over);
    EXPECT_EQ(button->IconOver.pixelColor(6, 4), kWhite);

    // The pressed picture is shifted one pixel right and down, to x 8 to 23 and y 5 to 20.
    EXPECT_EQ(button->IconPressed.pixelColor(8, 5), pressed);
    EXPECT_EQ(button->IconPressed.pixelColor(23, 20), pressed);
    EXPECT_EQ(button->IconPressed.pixelColor(7, 5), pressedWhite);
    EXPECT_EQ(button->IconPressed.pixelColor(8, 4), pressedWhite);

    // Setting the looks leaves the backdrop alone.
    EXPECT_TRUE(button->Backdrop().isNull());
}

TEST_F(BottomButtonTest, WiderPictureIsCroppedOnBothSides)
{
    // Column 4 of a 40-pixel picture is the first one on a 31-pixel button.
    QImage picture = filled(40, 10, QColor(0, 0, 200));
    // A red column at x 4 on blue shows the crop: (40-31)/2 = 4 columns are dropped on the left
    // and 5 on the right.
    for (int y = 0; y < picture.height(); ++y)
        picture.setPixelColor(4, y, kPictureRed);
    button->SetIcon(picture);
    // The 10 rows are centred at y 7 to 16, so y 6 stays white.
    EXPECT_EQ(button->IconDefault.pixelColor(0, 7), kPictureRed);
    EXPECT_EQ(button->IconDefault.pixelColor(1, 7), QColor(0, 0, 200));
    EXPECT_EQ(button->IconDefault.pixelColor(30, 7), QColor(0, 0, 200));
    EXPECT_EQ(button->IconDefault.pixelColor(0, 6), kWhite);
}

TEST_F(BottomButtonTest, HoverKeepsNearWhiteAndBlackAndTurnsTheRestBlue)
{
    // A white picture of the button's own size with four test pixels placed in one row.
    QImage picture = filled(31, 25, kWhite);
    const struct
    {
        QPoint at;
        QColor pixel;
        bool kept;
    } cases[] = {
        {{3, 3}, QColor(200, 200, 200), true},
        {{4, 3}, QColor(199, 255, 255), false},
        {{5, 3}, QColor(0, 0, 0), true},
        {{6, 3}, QColor(128, 128, 128), false},
    };
    for (const auto &c : cases)
        picture.setPixelColor(c.at, c.pixel);
    button->SetIcon(picture);
    // Each kept pixel must come through unchanged; every other pixel must equal HighlightPixel
    // type 5 of itself.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pixel.name().toStdString());
        const QColor over = button->IconOver.pixelColor(c.at);
        EXPECT_EQ(over == c.pixel, c.kept);
        EXPECT_EQ(over, c.kept ? c.pixel : BottomButton::HighlightPixel(c.pixel, 5, false));
    }
    // Grey turns blue: half as bright, then blue tripled.
    EXPECT_TRUE(near(button->IconOver.pixelColor(6, 3), QColor(89, 149, 192)));
}

TEST_F(BottomButtonTest, PressedLookHasTheGreyEdgeAndDarkensEveryPixel)
{
    button->SetIcon(filled(31, 25, kWhite));
    // The pressed look's corners share one grey edge colour near (90, 90, 90).
    const QColor edge = button->IconPressed.pixelColor(0, 0);
    EXPECT_TRUE(near(edge, QColor(90, 90, 90)));
    EXPECT_EQ(button->IconPressed.pixelColor(30, 0), edge);
    EXPECT_EQ(button->IconPressed.pixelColor(0, 24), edge);
    // White at value 0.9 is light grey.
    EXPECT_TRUE(near(button->IconPressed.pixelColor(1, 1), QColor(230, 230, 230)));
    EXPECT_TRUE(near(button->IconPressed.pixelColor(30, 24), QColor(230, 230, 230)));
}

TEST_F(BottomButtonTest, ColourRulesKeepEveryChannelInRange)
{
    const QColor grey(100, 100, 100);
    const QColor blue(0, 0, 255);
    const struct
    {
        const char *name;
        QColor colour;
        qint64 type;
        bool flag;
        QColor expected;
    } cases[] = {
        {"type 1 grey", grey, 1, false, {150, 75, 50}},
        {"type 2 grey", grey, 2, false, {50, 150, 75}},
        {"type 3 grey", grey, 3, false, {70, 83, 150}},
        {"type 4 grey", grey, 4, false, {125, 125, 50}},
        {"type 5 blue beyond 255", blue, 5, false, {0, 0, 255}},
        {"type 5 black", Qt::black, 5, false, {0, 0, 0}},
        {"type 6 flag black beyond 255", Qt::black, 6, true, {255, 246, 222}},
        {"type 6 flag white", kWhite, 6, true, {180, 119, 95}},
        // Value below 0 and saturation above 1 are held at the ends.
        {"type 6 no flag black", Qt::black, 6, false, {127, 36, 0}},
        {"type 0 white", kWhite, 0, false, {230, 230, 230}},
        {"type 7 as pressed", kWhite, 7, false, {230, 230, 230}},
        {"negative as pressed", kWhite, -1, false, {230, 230, 230}},
        {"flag ignored outside 6", grey, 1, true, {150, 75, 50}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(near(BottomButton::HighlightPixel(c.colour, c.type, c.flag), c.expected));
    }
}

TEST_F(BottomButtonTest, WithoutPictureEveryLookIsEmptyAndSoIsTheBackdrop)
{
    // Setting an empty picture after a real one must clear all three looks rather than keep the
    // old ones.
    button->SetIcon(filled(16, 16, kPictureRed));
    button->SetIcon(QImage());
    EXPECT_TRUE(button->IconDefault.isNull());
    EXPECT_TRUE(button->IconOver.isNull());
    EXPECT_TRUE(button->IconPressed.isNull());
    // With no looks, entering leaves the backdrop empty even though a picture was set on it just
    // before.
    button->SetBackdrop(filled(31, 25, kPictureRed));
    button->Event_MouseEnter();
    EXPECT_TRUE(button->Backdrop().isNull());
}

TEST_F(BottomButtonTest, OpeningBuildsTheLooksFromTheBackdropAndForgetsTheTooltipType)
{
    // SetHelpTag(3) sets the tooltip; opening must reset HelpTagType to -1 but keep the tooltip
    // text.
    button->SetHelpTag(3);
    const QString tooltip = button->toolTip();
    const QImage design = filled(16, 16, kPictureRed);
    // The backdrop set before opening is the design picture Event_Open builds the three looks
    // from, as the red pixel at (7, 4) shows.
    button->SetBackdrop(design);
    bool opened = false;
    // onOpen is the owner's hook and must run during Event_Open.
    button->onOpen = [&] { opened = true; };
    button->Event_Open();
    EXPECT_TRUE(opened);
    EXPECT_EQ(button->HelpTagType, -1);
    EXPECT_EQ(button->toolTip(), tooltip);
    EXPECT_EQ(button->IconDefault.pixelColor(7, 4), kPictureRed);
    // Until the pointer comes the design picture is shown as it is.
    EXPECT_EQ(button->Backdrop(), design);
}

TEST_F(BottomButtonTest, PointerSwapsTheLooksAndTheOwnerDecidesAboutTheRelease)
{
    button->SetIcon(filled(16, 16, kPictureRed));
    button->show();
    // Without an onMouseDown owner the press is not taken, yet the pressed look is shown.
    EXPECT_FALSE(button->Event_MouseDown(3, 3)); // no owner: not taken
    EXPECT_EQ(button->Backdrop(), button->IconPressed);

    int ups = 0;
    button->onMouseUp = [&](int, int) { ++ups; };
    bool answer = false;
    QPoint pressedAt;
    // The owner gets the press position and decides by its return value whether the release
    // reaches onMouseUp.
    button->onMouseDown = [&](int x, int y) {
        pressedAt = QPoint(x, y);
        return answer;
    };

    // Not taken: no release, the pressed look stays until the pointer leaves.
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(pressedAt, QPoint(5, 6));
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(button->Backdrop(), button->IconPressed);
    button->Event_MouseExit();
    EXPECT_EQ(button->Backdrop(), button->IconDefault);

    // Taken: the release calls onMouseUp once and restores the default look.
    answer = true;
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(button->Backdrop(), button->IconPressed);
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(button->Backdrop(), button->IconDefault);

    // Entering shows the over look.
    button->Event_MouseEnter();
    EXPECT_EQ(button->Backdrop(), button->IconOver);
}

TEST_F(BottomButtonTest, TooltipFollowsTypeAndLanguage)
{
    // A null text means the tooltip must equal the shared App text: zoom-in for type 3, the
    // go-to-first-accessory text with "MM" for type 21.
    const struct
    {
        qint64 language;
        qint64 type;
        const char *text;
    } cases[] = {
        {0, 0, "add row"},
        {0, 2, "delete row"},
        {0, 3, "Zoom in"},
        {0, 4, "Zoom out"},
        {0, 5, "popup task menu"},
        {0, 6, "resize column width"},
        {0, 7, "load associated sound-file"},
        {0, 8, "play the sound"},
        {0, 9, "Actualize"},
        {0, 10, "Show help text..."},
        {0, 20, "go to the first address of accessories"},
        {0, 21, "go to the first address of MM-accessories"},
        {0, 22, "go to the first address of DCC-accessories"},
        {0, 30, "go to first address of routes"},
        {kGerman, 5, "Aufgabenmenü öffnen"},
        {kGerman, 30, "gehe zur ersten Fahrstraßenadresse"},
        {kGerman, 3, nullptr}, // the shared German text
        {kGerman, 21, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", type " << c.type);
        app().gLanguage = c.language;
        button->SetHelpTag(c.type);
        EXPECT_EQ(button->HelpTagType, c.type);
        if (c.text)
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.text));
        else if (c.type == 3)
            EXPECT_EQ(button->toolTip(), App::LanguageStringZoomIn());
        else
            EXPECT_EQ(button->toolTip(), App::LanguageStringGoToFirstAccAddr(QStringLiteral("MM")));
    }
}

TEST_F(BottomButtonTest, OwnTooltipsHaveATextPerLanguageAndEnglishElsewhere)
{
    // Types with texts of their own: each language in the first list must differ from English,
    // while 10, 25 and 26 give the English text.
    const qint64 ownTypes[] = {0, 5, 6, 7, 30};
    for (const qint64 type : ownTypes) {
        app().gLanguage = 0;
        button->SetHelpTag(type);
        const QString english = button->toolTip();
        for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", language " << language);
            app().gLanguage = language;
            // AdjustHelpTagToLanguage builds the text for the stored type again under the new
            // language without the type being set again.
            button->AdjustHelpTagToLanguage();
            EXPECT_FALSE(button->toolTip().isEmpty());
            EXPECT_NE(button->toolTip(), english);
        }
        for (const qint64 language : {10, 25, 26}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", language " << language);
            app().gLanguage = language;
            button->AdjustHelpTagToLanguage();
            EXPECT_EQ(button->toolTip(), english);
        }
    }
}

TEST_F(BottomButtonTest, TypesWithoutTooltipKeepTheOldOneAndNegativeClearsIt)
{
    app().gLanguage = 0;
    button->SetHelpTag(4);
    // Types without a tooltip change only HelpTagType; the earlier "Zoom out" stays.
    for (const qint64 type : {1, 11, 19, 23, 29, 31, 500}) {
        SCOPED_TRACE(type);
        button->SetHelpTag(type);
        EXPECT_EQ(button->HelpTagType, type);
        EXPECT_EQ(button->toolTip(), QStringLiteral("Zoom out"));
    }
    // A negative type clears the tooltip.
    button->SetHelpTag(-1);
    EXPECT_TRUE(button->toolTip().isEmpty());
}

TEST_F(BottomButtonTest, BarPicturesExistByName)
{
    // Each bar picture must be found by name in Pictures.
    for (const char *name : {"greybuttonASmall", "greybuttonABig", "greybuttonZahnMenu", "listbottombackground100"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Pictures::named(QString::fromLatin1(name)).isNull());
    }
}
