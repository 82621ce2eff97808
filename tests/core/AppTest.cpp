#include "support/AppFixture.h"

using AppTest = AppFixture;

TEST_F(AppTest, OneAppIsCurrentAndSettingsStartAtTheirDefaults)
{
    EXPECT_TRUE(App::exists());
    EXPECT_EQ(&app(), m_app.get());
    EXPECT_EQ(app().gDevice, 13);
    EXPECT_EQ(app().gBroadcastCS2Hash, 0x0300);
    EXPECT_EQ(app().gMetaColumnDefaults3Lokomotive, QStringLiteral("nr\\typ\\dauer\\wert\\fs\\"));
    EXPECT_FALSE(app().gDebugging);
    EXPECT_TRUE(app().gBroadcastOutDevice.isNull());
}
