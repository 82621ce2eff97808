#include "core/StartupApp.h"

#include "App.h"

// --- tables ---

void StartupApp::InitMyCS3IconPaths()
{
    App &a = app();
    a.gCS3IconPathsNames.fill(QString());
    a.gCS3IconPathsPaths.fill(QString());
    a.gCS3IconPathsUseIt.fill(false);
}
