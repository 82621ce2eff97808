// The start-up share of App: the steps' observer and the tables start-up fills
// before any user data is read.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class StartupApp
{
public:
    // --- tables built at construction ---
    // The ten icon search-path slots, emptied.
    void InitMyCS3IconPaths();

    // Told the name of each start-up and shut-down step as it begins (tests
    // follow the order through it).
    void setStepObserver(std::function<void(const QString &)> observer) { m_stepObserver = std::move(observer); }

protected:
    void step(const QString &name) const
    {
        if (m_stepObserver)
            m_stepObserver(name);
    }

private:
    std::function<void(const QString &)> m_stepObserver;
};
