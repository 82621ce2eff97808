/*
 * Implements the step trace and empties App's icon-path tables.
 */
#include "core/StartupApp.h"

#include "App.h"

// --- the trace ---

void StartupApp::traceStep(const QString &name) const
{
    // Ends the previous step before its name buffer is overwritten.
    m_tracedStep.reset();
    m_tracedName = name.toUtf8();
    m_tracedStep = std::make_unique<StartupTrace::Step>(m_tracedName.constData());
}

// --- tables ---

void StartupApp::InitMyCS3IconPaths()
{
    App &a = app();
    a.gCS3IconPathsNames.fill(QString());
    a.gCS3IconPathsPaths.fill(QString());
    a.gCS3IconPathsUseIt.fill(false);
}
