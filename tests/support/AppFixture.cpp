#include "support/AppFixture.h"

#include <QStandardPaths>

void AppFixture::SetUp()
{
    ASSERT_TRUE(m_configDir.isValid());
    m_hadXdgConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_savedXdgConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_configDir.path().toLocal8Bit());
    restartApp();
}

void AppFixture::TearDown()
{
    m_app.reset();
    if (m_hadXdgConfig)
        qputenv("XDG_CONFIG_HOME", m_savedXdgConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void AppFixture::restartApp()
{
    m_app.reset();
    auto fakeClock = std::make_unique<FakeTickClock>();
    auto recorder = std::make_unique<RecordingPresenter>();
    clock = fakeClock.get();
    presenter = recorder.get();
    m_app = std::make_unique<App>(std::move(fakeClock), std::move(recorder));
}
