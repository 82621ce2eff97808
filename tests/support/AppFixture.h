// Fixture for tests that need an App: a fresh App per test on a fake clock and a
// recording presenter, with the user's configuration folder in a temporary
// folder and its web requests sent to a closed port of 127.0.0.1.
#pragma once

#include "App.h"
#include "support/FakeTickClock.h"
#include "support/LoopbackPorts.h"
#include "support/RecordingPresenter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the App by a fresh one (a new run of the program), keeping the
    // configuration folder.
    void restartApp();

    QString configDir() const { return m_configDir.path(); }

    std::unique_ptr<App> m_app;
    FakeTickClock *clock = nullptr;         // owned by m_app
    RecordingPresenter *presenter = nullptr; // owned by m_app

private:
    QTemporaryDir m_configDir;
    // Where the program's web requests go unless a test serves them: a port
    // of this machine that refuses them, rather than port 80, where a web
    // server of the machine may answer.
    HeldPort m_closedWebPort;
    QByteArray m_savedXdgConfig;
    bool m_hadXdgConfig = false;
};
