// The start-up share of App: the steps' observer and the tables start-up fills
// before any user data is read.
#pragma once

#include "core/StartupTrace.h"

#include <QByteArray>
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
    // Begins a step, which lasts until the next one begins or endSteps().
    void step(const QString &name) const
    {
        if (m_stepObserver)
            m_stepObserver(name);
        if (StartupTrace::enabled())
            traceStep(name);
    }
    void endSteps() const { m_tracedStep.reset(); }

private:
    void traceStep(const QString &name) const;

    std::function<void(const QString &)> m_stepObserver;
    // The step's name must outlive its trace entry.
    mutable QByteArray m_tracedName;
    mutable std::unique_ptr<StartupTrace::Step> m_tracedStep;
};
