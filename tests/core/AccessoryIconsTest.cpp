// The accessory pictures as start-up puts them into their table, the icon-path
// slots beside them, and the pictures of the decoder controls that are drawn
// by name.
#include "core/Pictures.h"
#include "support/AppFixture.h"

#include <QSet>

namespace {

class AccessoryIconsTest : public AppFixture
{
protected:
    // Clears the HiDPI override so later tests start with the default setting.
    void TearDown() override
    {
        App::SetHiDPISupportForTests(std::nullopt);
        AppFixture::TearDown();
    }
};

TEST_F(AccessoryIconsTest, EntriesSkipTheUnusedPictureNumbers)
{
    struct Case
    {
        int entry;
        const char *picture;
    };
    // Entries count up while picture numbers skip 13, 14 and 29. Entries 0 to 12 map to pictures
    // 00 to 12, entries 13 to 26 to pictures 15 to 28, and entries 27 to 36 to pictures 30 to 39.
    // Past 36 and below 0, the name is empty.
    const Case cases[] = {
        {0, "AccIcon_00_Zuda"},  {12, "AccIcon_12_Zuda"}, {13, "AccIcon_15_Zuda"}, {26, "AccIcon_28_Zuda"},
        {27, "AccIcon_30_Zuda"}, {36, "AccIcon_39_Zuda"}, {37, ""},                {-1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(App::AccessoryPictureName(c.entry), QString::fromLatin1(c.picture));
    }
    // The skipped numbers, and 40, have no picture at all.
    for (const char *unused : {"AccIcon_13_Zuda", "AccIcon_14_Zuda", "AccIcon_29_Zuda", "AccIcon_40_Zuda"})
        EXPECT_TRUE(Pictures::named(QString::fromLatin1(unused)).isNull()) << unused;
}

TEST_F(AccessoryIconsTest, TableHolds37DistinctPicturesWithWhiteClearWithoutHiDPI)
{
    for (const bool withHiDPI : {false, true}) {
        SCOPED_TRACE(withHiDPI ? "with HiDPI" : "without HiDPI");
        App::SetHiDPISupportForTests(withHiDPI);
        // The table is filled at start-up, so the app is restarted after each change of the HiDPI
        // setting.
        restartApp();
        for (int entry = 0; entry <= 36; ++entry) {
            SCOPED_TRACE(entry);
            const QImage &picture = m_app->gMagnetIconMini[entry];
            const QImage drawn = Pictures::named(App::AccessoryPictureName(entry));
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(24, 24));
            EXPECT_EQ(picture.hasAlphaChannel(), !withHiDPI);
            // The corner is white paper: clear without HiDPI, else kept.
            EXPECT_EQ(drawn.pixel(0, 0), qRgb(255, 255, 255));
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), withHiDPI ? 255 : 0);
            if (withHiDPI) {
                // With HiDPI the table entry shares the drawn image's data, so the two cache keys
                // match.
                EXPECT_EQ(picture.cacheKey(), drawn.cacheKey());
            }
        }
        // The table reaches index 40, but entries past 36 stay empty.
        for (int entry = 37; entry <= 40; ++entry)
            EXPECT_TRUE(m_app->gMagnetIconMini[entry].isNull()) << entry;
    }

    // No two accessory types share a look.
    QSet<QByteArray> looks;
    for (int entry = 0; entry <= 36; ++entry) {
        const QImage drawn = Pictures::named(App::AccessoryPictureName(entry));
        // Raw pixel bytes stand in for the look, so a set of 37 means no two drawn pictures are
        // byte-equal.
        looks.insert(QByteArray(reinterpret_cast<const char *>(drawn.constBits()), drawn.sizeInBytes()));
    }
    EXPECT_EQ(looks.size(), 37);
}

TEST_F(AccessoryIconsTest, IconPathSlotsStartEmptyAndOff)
{
    // Ten slots are checked, each for its name, path and use flag.
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(m_app->gCS3IconPathsNames[slot].isEmpty());
        EXPECT_TRUE(m_app->gCS3IconPathsPaths[slot].isEmpty());
        EXPECT_FALSE(m_app->gCS3IconPathsUseIt[slot]);
    }
}

TEST(DecoderPicturesTest, EachNamedPictureIsDrawnAtItsSize)
{
    struct Case
    {
        QString name;
        QSize size;
    };
    // Five fixed pictures plus 3 looks times 7 curves give 26 names.
    QList<Case> cases = {
        {QStringLiteral("smalldeletefield"), {16, 16}},
        {QStringLiteral("colorminisymbolmissing"), {32, 16}},
        {QStringLiteral("colorminisymbolelectric"), {32, 16}},
        {QStringLiteral("colorminisymboldiesel"), {32, 16}},
        {QStringLiteral("colorminisymbolsteam"), {32, 16}},
    };
    for (const char *look : {"plain", "blue", "darkblue"}) {
        for (int curve = 0; curve <= 6; ++curve)
            cases.append({QStringLiteral("speedtemplategraph%1%2").arg(QLatin1String(look)).arg(curve, 2, 10,
                                                                                                   QLatin1Char('0')),
                          {34, 30}});
    }
    QSet<QByteArray> looks;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QImage picture = Pictures::named(c.name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), c.size);
        looks.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(looks.size(), cases.size());
    // Curve 07 and an unknown look have no picture.
    EXPECT_TRUE(Pictures::named(QStringLiteral("speedtemplategraphplain07")).isNull());
    EXPECT_TRUE(Pictures::named(QStringLiteral("speedtemplategraphred00")).isNull());
}

} // namespace
