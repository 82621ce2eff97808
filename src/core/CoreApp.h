// Subsystem 1's share of App: the program-wide settings and the shared services
// (number conversion, waits, error reports, the preferences file).
#pragma once

#include "core/AppSettings.h"
#include "core/ErrorReport.h"
#include "core/NumberText.h"
#include "core/PreferencesFile.h"
#include "core/Waits.h"

class CoreApp : public CoreSettings,
                public NumberText,
                public Waits,
                public ErrorReport,
                public PreferencesFile
{
};
