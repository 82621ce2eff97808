#include "i18n/LanguageApp.h"

#include "App.h"
#include "core/MenuBar1.h"

