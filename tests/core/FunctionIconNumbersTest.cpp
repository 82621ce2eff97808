// The function-icon pictures by number: which catalogue picture each number
// shares, the written F-numbers, the numbers without picture, the "on" look
// pixel by pixel, and white made transparent only without HiDPI support.
#include "support/AppFixture.h"

#include <QPainter>

namespace {

class FunctionIconNumbersTest : public AppFixture
{
protected:
    void TearDown() override
    {
        App::SetHiDPISupportForTests(std::nullopt);
        AppFixture::TearDown();
    }

    // A new run of the program on a screen with or without HiDPI support.
    void restartWithHiDPI(bool withHiDPI)
    {
        App::SetHiDPISupportForTests(withHiDPI);
        restartApp();
    }
};

TEST_F(FunctionIconNumbersTest, EachNumberShowsItsPicture)
{
    enum class Shows { Named, FNumber, Blank, Nothing };
    struct Case
    {
        int number;
        Shows shows;
        const char *what; // the icon name, or the text written on the blank
    };
    const Case cases[] = {
        {0, Shows::Named, "#NONE"},        {1, Shows::Named, "#LIGHT"},      {5, Shows::Named, "#SND"},
        {49, Shows::Named, "#STEAM"},      {50, Shows::FNumber, "F0"},       {63, Shows::FNumber, "F13"},
        {81, Shows::FNumber, "F31"},       {82, Shows::Named, "#TELE2"},     {126, Shows::Named, "#INTERNE"},
        {127, Shows::Blank, ""},           {149, Shows::Named, "#SCHIEBETOR"}, {150, Shows::Nothing, ""},
        {175, Shows::Nothing, ""},         {200, Shows::Nothing, ""},        {201, Shows::Named, "#DAMPF"},
        {219, Shows::Named, "#SND"},       {268, Shows::Named, "#MSTOP"},    {295, Shows::Named, "#KURBEL"},
        {296, Shows::Named, "#AMBIANSAGE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const QImage &inactive = m_app->gFuncIconInactive[c.number];
        const QImage &active = m_app->gFuncIconActive[c.number];
        switch (c.shows) {
        case Shows::Named:
            EXPECT_EQ(App::FuncIconNumberName(c.number), QString::fromLatin1(c.what));
            EXPECT_EQ(inactive.cacheKey(), App::Name2Icon(QString::fromLatin1(c.what)).cacheKey());
            break;
        case Shows::FNumber:
            EXPECT_EQ(inactive.size(), QSize(34, 16));
            EXPECT_EQ(inactive, App::DrawTextOverIcon(m_app->gFuncIconGraphics[0], QString::fromLatin1(c.what)));
            EXPECT_NE(inactive.convertToFormat(QImage::Format_RGB32), m_app->gFuncIconGraphics[0]);
            break;
        case Shows::Blank:
            EXPECT_EQ(inactive.cacheKey(), m_app->gFuncIconGraphics[0].cacheKey());
            break;
        case Shows::Nothing:
            EXPECT_TRUE(inactive.isNull());
            EXPECT_TRUE(active.isNull());
            continue;
        }
        ASSERT_FALSE(active.isNull());
        EXPECT_EQ(active.size(), inactive.size());
        EXPECT_NE(active.cacheKey(), inactive.cacheKey());
    }
}

TEST_F(FunctionIconNumbersTest, EveryPictureHasItsOwnActiveLook)
{
    int withPicture = 0;
    for (int n = 0; n <= 296; ++n) {
        SCOPED_TRACE(n);
        const bool has = !m_app->gFuncIconInactive[n].isNull();
        EXPECT_EQ(!m_app->gFuncIconActive[n].isNull(), has);
        EXPECT_EQ(has, n < 150 || n > 200);
        withPicture += has;
    }
    EXPECT_EQ(withPicture, 297 - 51);

    // Two numbers of one name share the inactive picture, not the active one.
    EXPECT_EQ(m_app->gFuncIconInactive[5].cacheKey(), m_app->gFuncIconInactive[219].cacheKey());
    EXPECT_NE(m_app->gFuncIconActive[5].cacheKey(), m_app->gFuncIconActive[219].cacheKey());
    EXPECT_EQ(m_app->gFuncIconActive[5], m_app->gFuncIconActive[219]);
}

TEST(ActiveLookTest, RecolouringOfOnePixel)
{
    struct Case
    {
        const char *name;
        QRgb in;
        QRgb out;
    };
    const Case cases[] = {
        {"black stays black", qRgb(0, 0, 0), qRgb(0, 0, 0)},
        // A grey has no saturation: half its level, times 3, 1.5 and 1.
        {"grey", qRgb(128, 128, 128), qRgb(192, 96, 64)},
        {"dark grey", qRgb(40, 40, 40), qRgb(60, 30, 20)},
        // Half of 255 rounds to 128; red would be 384 and is held at 255.
        {"white", qRgb(255, 255, 255), qRgb(255, 192, 128)},
        // Saturation 0.5 becomes 0.65: 100, 35, 35 before the channel factors.
        {"pale red", qRgb(200, 100, 100), qRgb(255, 52, 35)},
        // Saturation 0.8 would be 1.04 and is held at 1.
        {"strong red", qRgb(255, 50, 50), qRgb(255, 0, 0)},
        {"blue", qRgb(0, 0, 255), qRgb(0, 0, 128)},
        {"green", qRgb(0, 200, 0), qRgb(0, 150, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(App::ActiveColour(c.in), c.out);
    }
}

TEST(ActiveLookTest, PicturesAreRecolouredPixelByPixelOnWhite)
{
    EXPECT_TRUE(App::GenerateIconActive(QImage()).isNull());

    QImage picture(4, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(128, 128, 128));
    picture.setPixel(2, 0, qRgb(255, 255, 255));
    picture.setPixel(3, 0, qRgba(0, 0, 0, 0)); // clear: the copy shows white there
    const QImage active = App::GenerateIconActive(picture);
    ASSERT_EQ(active.size(), QSize(4, 1));
    EXPECT_FALSE(active.hasAlphaChannel());
    EXPECT_EQ(active.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(active.pixel(1, 0), qRgb(192, 96, 64));
    EXPECT_EQ(active.pixel(2, 0), qRgb(255, 192, 128));
    EXPECT_EQ(active.pixel(3, 0), qRgb(255, 192, 128));
}

TEST_F(FunctionIconNumbersTest, WhiteIsTransparentOnlyWithoutHiDPISupport)
{
    for (const bool withHiDPI : {false, true}) {
        SCOPED_TRACE(withHiDPI ? "with HiDPI" : "without HiDPI");
        restartWithHiDPI(withHiDPI);
        for (const int n : {1, 50, 81, 127, 219, 296}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(m_app->gFuncIconActive[n].hasAlphaChannel(), !withHiDPI);
        }
        for (const int n : {50, 81})
            EXPECT_EQ(m_app->gFuncIconInactive[n].hasAlphaChannel(), !withHiDPI);
        // The named pictures are the catalogue's, which keep their white.
        for (const int n : {0, 1, 127, 296})
            EXPECT_FALSE(m_app->gFuncIconInactive[n].hasAlphaChannel());

        // A white pixel of the blank's text picture: clear without HiDPI only.
        QImage blank = App::DrawTextOverIcon(QImage(), QStringLiteral("F1"));
        EXPECT_EQ(blank.size(), QSize(34, 16));
        EXPECT_EQ(blank.hasAlphaChannel(), !withHiDPI);
        QImage white(2, 2, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QImage written = App::DrawTextOverIcon(white, QString());
        EXPECT_EQ(qAlpha(written.pixel(1, 1)), withHiDPI ? 255 : 0);
    }
}

TEST(HiDPIRuleTest, OnlyAScreenThatScalesCounts)
{
    struct Case
    {
        const char *platform;
        qreal ratio;
        bool without;
    };
    const Case cases[] = {
        {"offscreen", 1.0, true}, {"offscreen", 2.0, true}, {"xcb", 1.0, true},
        {"xcb", 2.0, false},      {"wayland", 1.25, false}, {"minimal", 0.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.ratio));
        EXPECT_EQ(App::RunsWithoutHiDPISupport(QString::fromLatin1(c.platform), c.ratio), c.without);
    }
    // The tests run offscreen.
    EXPECT_TRUE(App::RunsWithoutHiDPISupport());
}

} // namespace
