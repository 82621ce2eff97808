// The named function-icon catalogue as start-up leaves it: the name list, the
// pictures cut from the strip band by band, the look-up by name; and the strip
// itself, with and without the pictogram font.
#include "core/FunctionIconGlyphs.h"
#include "core/FunctionIconStrip.h"
#include "core/Pictures.h"
#include "support/AppFixture.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QSet>

namespace {

// Gives the tests m_app, whose icon tables they read; it adds nothing of its own.
class FunctionIconCatalogueTest : public AppFixture
{
};

// Band i of a strip as the catalogue shows it: drawn on a white picture.
QImage bandOnWhite(const QImage &strip, int band)
{
    // The strip is 34 pixels wide, with one 16-pixel band per icon. Filling with white first makes
    // transparent strip pixels come out white, as in the catalogue pictures, which have no alpha
    // channel.
    QImage picture(34, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Shifting the strip up by 16 × band puts the wanted band at the top: for band 2 it is drawn
    // at y = -32, so strip rows 32 to 47 land on rows 0 to 15, and the rest is clipped.
    painter.drawImage(0, -16 * band, strip);
    return picture;
}

QByteArray pixelHash(const QImage &picture)
{
    // Each scan line contributes width × 4 bytes of RGB32, which is exactly the visible pixels.
    // Pictures that look alike therefore hash alike.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 4));
    return hash.result();
}

TEST(FunctionIconNameListTest, HoldsThe310NamesInOneText)
{
    const QString &list = App::FuncIconNameList();
    EXPECT_EQ(list.size(), 2700);
    const QStringList names = list.split(QLatin1Char(';'));
    // The 2700-character text must split into 310 distinct names, so there can be no empty piece
    // from a doubled or trailing semicolon.
    ASSERT_EQ(names.size(), 310);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 310);
    qsizetype longest = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.startsWith(QLatin1Char('#')));
        // Upper case throughout, with a leading '#', which is what the case-insensitive look-up
        // below is tested against.
        EXPECT_EQ(name, name.toUpper());
        longest = std::max(longest, name.size());
    }
    EXPECT_EQ(longest, 16);
    EXPECT_EQ(names.first(), QStringLiteral("#EMPTY"));
    EXPECT_EQ(names.at(150), QStringLiteral("#LANGSE"));
    EXPECT_EQ(names.last(), QStringLiteral("#ENTERF"));
}

TEST_F(FunctionIconCatalogueTest, StartUpFillsSlotsUpTo309AndLeavesTheRestEmpty)
{
    const QStringList names = App::FuncIconNameList().split(QLatin1Char(';'));
    // Slot i holds name i of the list and a 34×16 picture without alpha.
    for (int i = 0; i < 310; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_app->gFuncIconName[i], names.at(i));
        const QImage &picture = m_app->gFuncIconGraphics[i];
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(34, 16));
        EXPECT_FALSE(picture.hasAlphaChannel());
    }
    EXPECT_EQ(m_app->gFuncIconName[309], QStringLiteral("#ENTERF"));
    // The table reaches at least slot 320, but only the first 310 slots are filled at start-up.
    for (int i = 310; i <= 320; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(m_app->gFuncIconName[i].isEmpty());
        EXPECT_TRUE(m_app->gFuncIconGraphics[i].isNull());
    }
}

TEST_F(FunctionIconCatalogueTest, PictureIIsBandIOfTheStrip)
{
    const QImage strip = Pictures::named(QStringLiteral("AlleIcons"));
    ASSERT_EQ(strip.size(), QSize(34, 310 * 16));
    for (int i = 0; i < 310; ++i) {
        SCOPED_TRACE(i);
        // Compared by pixels, not by cache key, because the expected picture is drawn afresh here.
        EXPECT_EQ(m_app->gFuncIconGraphics[i], bandOnWhite(strip, i));
    }
}

TEST_F(FunctionIconCatalogueTest, Name2IconFindsTheFirstEqualNameWhateverTheCase)
{
    struct Case
    {
        const char *name;
        int slot; // -1: no picture
    };
    const Case cases[] = {
        {"#LIGHT", 1},   {"#light", 1},  {"#Light", 1},    {"#EMPTY", 0}, {"#ENTERF", 309},
        {"#sndtankenw", 203}, {"", -1},  {"#NOSUCHICON", -1}, {"LIGHT", -1}, {"#LIGHT ", -1},
    };
    // Matching ignores letter case but nothing else. "LIGHT" without the hash sign, "#LIGHT " with
    // a trailing blank and an empty name find nothing. A match returns the stored image itself, so
    // the cache keys agree.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = App::Name2Icon(QString::fromLatin1(c.name));
        if (c.slot < 0)
            EXPECT_TRUE(picture.isNull());
        else
            EXPECT_EQ(picture.cacheKey(), m_app->gFuncIconGraphics[c.slot].cacheKey());
    }
}

TEST(FunctionIconStripTest, EveryNameHasAPictogramAndNoTwoBandsLookAlike)
{
    const QStringList names = App::FuncIconNameList().split(QLatin1Char(';'));
    for (const QString &name : names)
        EXPECT_TRUE(FunctionIconStrip::HasPictogram(name)) << name.toStdString();

    // The names are checked above without the font; only the pixel comparison needs it, so only
    // that part is skipped.
    if (FunctionIconGlyphs::pictogramFamily().isEmpty())
        GTEST_SKIP() << "the pictogram font is not installed";
    const QImage strip = FunctionIconStrip::AlleIcons();
    QHash<QByteArray, QString> seen;
    for (int i = 0; i < names.size(); ++i) {
        // Hashing each band allows one pass over the strip; on a clash the message names both
        // icons.
        const QByteArray hash = pixelHash(bandOnWhite(strip, i));
        EXPECT_FALSE(seen.contains(hash)) << names.at(i).toStdString() << " looks like "
                                          << seen.value(hash).toStdString();
        seen.insert(hash, names.at(i));
    }
}

TEST(FunctionIconStripTest, WithoutTheFontEveryIconButTheBlankShowsSomething)
{
    // An empty family draws the strip without the pictogram font. Band 0, "#EMPTY", is the blank
    // every other band must differ from.
    const QImage strip = FunctionIconStrip::AlleIcons(QString());
    ASSERT_EQ(strip.size(), QSize(34, 310 * 16));
    const QImage blank = bandOnWhite(strip, 0);
    const QStringList names = App::FuncIconNameList().split(QLatin1Char(';'));
    for (int i = 1; i < names.size(); ++i)
        EXPECT_NE(bandOnWhite(strip, i), blank) << names.at(i).toStdString();
}

} // namespace
