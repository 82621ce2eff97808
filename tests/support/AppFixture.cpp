/*
 * Gives each test a fresh App on a fake clock and a recording presenter. XDG_CONFIG_HOME points at
 * a temporary folder, and the HTTP port at a held port that refuses connections. TearDown restores
 * both.
 */
#include "support/AppFixture.h"

#include <QStandardPaths>

void AppFixture::SetUp()
{
    ASSERT_TRUE(m_configDir.isValid());
    m_hadXdgConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_savedXdgConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_configDir.path().toLocal8Bit());
    m_closedWebPort = HeldPort(QAbstractSocket::TcpSocket, {QHostAddress(QHostAddress::LocalHost)});
    ASSERT_NE(m_closedWebPort.port(), 0);
    App::setHttpPort(m_closedWebPort.port());
    restartApp();
}

void AppFixture::TearDown()
{
    // The App is destroyed first, before the port and environment it uses are restored.
    m_app.reset();
    App::setHttpPort(80);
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
