// The icon tables are made where they are first read, not at start: a start
// with all three windows makes no icon picture, and a number's picture makes
// only the catalogue picture it shows. (The pictures themselves are checked
// in FunctionIconCatalogueTest, FunctionIconNumbersTest and AccessoryIconsTest.)
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "support/AppFixture.h"
#include "support/WaitFor.h"

namespace {

class IconTablesOnFirstUseTest : public AppFixture
{
};

// What a table holds without making anything (from here on it counts as
// made, so this is the last look a test takes).
template <class Table>
const auto &heldSoFar(Table &table)
{
    return table.fillingItems();
}

TEST_F(IconTablesOnFirstUseTest, AFirstStartMakesNoIconPicture)
{
    m_app->Event_Open();
    WindowMain *start = WindowMain::instance();
    m_app->windowOrder().bringToFront(start);
    ASSERT_TRUE(waitFor([start] { return start->isVisible(); }));

    for (const QImage &picture : heldSoFar(m_app->gFuncIconGraphics))
        EXPECT_TRUE(picture.isNull());
    for (const QString &name : heldSoFar(m_app->gFuncIconName))
        EXPECT_TRUE(name.isEmpty());
    for (const QImage &picture : heldSoFar(m_app->gFuncIconInactive))
        EXPECT_TRUE(picture.isNull());
    for (const QImage &picture : heldSoFar(m_app->gFuncIconActive))
        EXPECT_TRUE(picture.isNull());
    for (const QImage &picture : heldSoFar(m_app->gMagnetIconMini))
        EXPECT_TRUE(picture.isNull());
}

TEST_F(IconTablesOnFirstUseTest, ANumbersPictureMakesOnlyWhatItShows)
{
    // Number 1 shows "#LIGHT", catalogue picture 1.
    const QImage light = m_app->gFuncIconInactive[1];
    ASSERT_FALSE(light.isNull());

    const auto &inactive = heldSoFar(m_app->gFuncIconInactive);
    const auto &catalogue = heldSoFar(m_app->gFuncIconGraphics);
    EXPECT_EQ(catalogue[1].cacheKey(), light.cacheKey());
    EXPECT_TRUE(inactive[2].isNull());
    EXPECT_TRUE(catalogue[2].isNull());
    EXPECT_TRUE(heldSoFar(m_app->gFuncIconActive)[1].isNull());
    EXPECT_TRUE(heldSoFar(m_app->gMagnetIconMini)[0].isNull());
}

} // namespace
