// What every family of the mfx window's texts needs: its rows are LanguageTexts
// constants in a namespace `mfxtexts` of its own source file, one per method,
// named by the method's topic; a plain method is a one-line lookup of its row.
#pragma once

#include "i18n/TextMethod.h"
#include "mfx/MfxTexts.h"

// Defines MfxTexts::LanguageText<topic>() as the pick of the row mfxtexts::<topic>.
#define ZELM_MFX_TEXT_LOOKUP(topic)                                                                                    \
    QString MfxTexts::LanguageText##topic()                                                                            \
    {                                                                                                                  \
        return pick(mfxtexts::topic);                                                                                  \
    }
