// Icons drawn on first paint: nothing is drawn until a pixmap is asked for,
// the picture is drawn once for the icon and all its copies, and what shows
// is the picture itself.
#include "core/FlagPictures.h"
#include "core/IconOnFirstPaint.h"
#include "core/MenuBar1.h"

#include "support/AppFixture.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(IconOnFirstPaintTest, DrawsOnceWhenFirstAskedAndCopiesShareTheDrawing)
{
    int drawings = 0;
    // The counter shows the drawing is lazy: making the icon and copying it must not call the
    // function.
    const QIcon icon = IconOnFirstPaint::make([&drawings] {
        ++drawings;
        QImage picture(16, 11, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        return picture;
    });
    // This copy is taken before any drawing, yet it reports the size drawn later for the original,
    // so both share one drawing.
    const QIcon copy = icon;
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(drawings, 0);

    const QImage shown = icon.pixmap(QSize(16, 11)).toImage();
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(shown.size(), QSize(16, 11));
    EXPECT_EQ(shown.pixelColor(8, 5), QColor(Qt::red));
    EXPECT_EQ(copy.availableSizes(), QList<QSize>{QSize(16, 11)});
    // A disabled-mode pixmap is derived from the same drawing and does not call the function
    // again.
    EXPECT_FALSE(icon.pixmap(QSize(16, 11), QIcon::Disabled).isNull());
    EXPECT_EQ(drawings, 1);
}

using LanguageFlagsTest = AppFixture;

TEST_F(LanguageFlagsTest, EachLanguageShowsItsFlag)
{
    const struct
    {
        const char *item;
        const char *flag;
    } rows[] = {{"HelpLanguageJapanese", "JapanFlag"}, {"HelpLanguageGerman", "FRGFlag"},
                {"HelpLanguageEnglish", "BritishFlag"}, {"HelpLanguageNorwegian", "NorwayFlag"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.item);
        // Each Help language item must show its flag pixel for pixel. Both sides are converted to
        // premultiplied ARGB, so a difference of image format alone does not fail the comparison.
        const QAction *language = app().menuBar1().item(QString::fromLatin1(row.item));
        ASSERT_NE(language, nullptr);
        const QImage expected = FlagPictures::flag(QString::fromLatin1(row.flag))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown =
            language->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
