// Subsystem 1's share of App: the program-wide settings, the shared services
// (number conversion, waits, error reports, the preferences file), the window
// registries, the start-up steps and the menu handlers.
#pragma once

#include "core/AppMenus.h"
#include "core/AppSettings.h"
#include "core/ErrorReport.h"
#include "core/FunctionIcons.h"
#include "core/ListEditActions.h"
#include "core/NumberText.h"
#include "core/PictureServices.h"
#include "core/PreferencesFile.h"
#include "core/Sheets.h"
#include "core/StartupApp.h"
#include "core/Waits.h"
#include "core/WindowRegistry.h"

class CoreApp : public CoreSettings,
                public NumberText,
                public Waits,
                public ErrorReport,
                public PreferencesFile,
                public WindowRegistry,
                public StartupApp,
                public AppMenus,
                public ListEditActions,
                public PictureServices,
                public FunctionIcons,
                public Sheets
{
};
