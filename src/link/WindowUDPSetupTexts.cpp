#include "link/WindowUDPSetup.h"

#include "App.h"

void WindowUDPSetup::AdjustControlsToLanguage()
{
    setWindowTitle(App::LanguageStringInterfaceSetup());
}
