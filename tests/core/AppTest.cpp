/*
 * Checks the App the fixture constructs: its default and derived globals, and which settings
 * survive a close and a new start. Event_Close writes the preferences file and marks the app as
 * quitting. restartApp then builds a fresh App, whose Event_Open reads that file back.
 */
#include "support/AppFixture.h"

#include "core/Sonderzeichen.h"

#include <QFile>

using AppTest = AppFixture;

TEST_F(AppTest, ConstructionGivesTheDefaultsAndTheComputedValues)
{
    EXPECT_TRUE(App::exists());
    EXPECT_EQ(&app(), m_app.get());
    EXPECT_EQ(app().gDevice, 13);
    EXPECT_EQ(app().gBroadcastCS2Hash, 0x0300);
    EXPECT_EQ(app().gMetaColumnDefaults3Lokomotive, QStringLiteral("nr\\typ\\dauer\\wert\\fs\\"));
    EXPECT_FALSE(app().gDebugging);
    EXPECT_TRUE(app().gBroadcastOutDevice.isNull());
    EXPECT_FALSE(app().gZLIBversionFound.isEmpty());
    EXPECT_NE(app().gZLIBversionFound, QStringLiteral("not found"));
    EXPECT_EQ(Sonderzeichen::cCR, QStringLiteral("\r"));
    EXPECT_TRUE(presenter->events.isEmpty());
}

TEST_F(AppTest, SettingsChangedInOneRunComeBackInTheNextOnlyWhenStored)
{
    m_app->Event_Open();
    app().gLanguage = 2;           // stored
    app().gDelayTicksCommand = 9;  // not stored
    m_app->Event_Close();
    EXPECT_TRUE(app().gAppIsQuitting);
    EXPECT_TRUE(QFile::exists(configDir() + QStringLiteral("/ZelmPrefs.plist")));

    restartApp();
    m_app->Event_Open();
    EXPECT_EQ(app().gLanguage, 2);
    // Unsaved, the delay is back at its default of 1.
    EXPECT_EQ(app().gDelayTicksCommand, 1);
    EXPECT_FALSE(app().gAppIsQuitting);
    EXPECT_TRUE(app().gWindowMainIsVisible);
    EXPECT_TRUE(presenter->events.isEmpty());
}
