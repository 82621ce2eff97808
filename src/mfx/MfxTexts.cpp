/*
 * Builds the list once, on first call, from the macro lists that declare MfxTexts; plain methods
 * fill the second slot and text-taking methods the third.
 */
#include "mfx/MfxTexts.h"

const std::vector<TextMethod> &MfxTextMethodRegistry::all()
{
#define ZELM_PLAIN_ENTRY(method) TextMethod{u"" #method, &MfxTexts::method, nullptr, nullptr},
#define ZELM_WITH_TEXT_ENTRY(method) TextMethod{u"" #method, nullptr, &MfxTexts::method, nullptr},
    static const std::vector<TextMethod> methods{
        ZELM_MFX_TEXT_METHODS(ZELM_PLAIN_ENTRY)
        ZELM_MFX_TEXT_METHODS_WITH_TEXT(ZELM_WITH_TEXT_ENTRY)
    };
#undef ZELM_PLAIN_ENTRY
#undef ZELM_WITH_TEXT_ENTRY
    return methods;
}
