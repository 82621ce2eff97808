// What every family of shared texts needs: its rows are LanguageTexts constants
// in a namespace `texts` of its own source file, one per method, named by the
// method's topic; a plain method is a one-line lookup of its row.
#pragma once

#include "App.h"
#include "i18n/LanguageApp.h"
#include "i18n/TextMethod.h"

// Defines App::LanguageString<topic>() as the pick of the row texts::<topic>.
#define ZELM_TEXT_LOOKUP(topic)                                                                                        \
    QString LanguageApp::LanguageString##topic()                                                                       \
    {                                                                                                                  \
        return pick(texts::topic);                                                                                     \
    }
