/*
 * Chooses a topic's text by language index, with English as the fallback, and builds the registry
 * that names each shared text method together with a pointer to it. The kind of pointer that is
 * set in each entry depends on which list the method comes from.
 */
#include "i18n/TextMethod.h"

#include "App.h"

QString pick(const LanguageTexts &texts, qint64 language)
{
    // Default-constructed and empty; it stays empty for any index that has no case below.
    QStringView chosen;
    switch (language) {
    case 1: chosen = texts.fr; break;
    case 2: chosen = texts.de; break;
    case 3: chosen = texts.it; break;
    case 4: chosen = texts.nl; break;
    case 5: chosen = texts.sv; break;
    case 6: chosen = texts.es; break;
    case 7: chosen = texts.da; break;
    case 8: chosen = texts.pt; break;
    case 9: chosen = texts.no; break;
    case 11: chosen = texts.ja; break;
    case 25: chosen = texts.pl; break;
    case 26: chosen = texts.hu; break;
    default: break;
    }
    // An index without a case and a case whose column is empty both leave chosen empty, so both
    // return English.
    return (chosen.isEmpty() ? texts.en : chosen).toString();
}

QString pick(const LanguageTexts &texts)
{
    // Index 0 is English, so code that runs without an App still gets a text.
    return pick(texts, App::exists() ? app().gLanguage : 0);
}

const std::vector<TextMethod> &TextMethodRegistry::all()
{
#define ZELM_PLAIN_ENTRY(method) TextMethod{u"" #method, &App::method, nullptr, nullptr},
#define ZELM_WITH_TEXT_ENTRY(method) TextMethod{u"" #method, nullptr, &App::method, nullptr},
#define ZELM_WITH_FLAG_ENTRY(method) TextMethod{u"" #method, nullptr, nullptr, &App::method},
    // Built once, on the first call, and shared by every later call.
    static const std::vector<TextMethod> methods{
        ZELM_LANGUAGE_TEXT_METHODS(ZELM_PLAIN_ENTRY)
        ZELM_LANGUAGE_TEXT_METHODS_WITH_TEXT(ZELM_WITH_TEXT_ENTRY)
        ZELM_LANGUAGE_TEXT_METHODS_WITH_FLAG(ZELM_WITH_FLAG_ENTRY)
    };
#undef ZELM_PLAIN_ENTRY
#undef ZELM_WITH_TEXT_ENTRY
#undef ZELM_WITH_FLAG_ENTRY
    return methods;
}
