// The language share of App: the shared text methods, one per topic. Each reads
// app().gLanguage at every call and gives English for an index without a text.
#pragma once

#include "i18n/TextMethod.h"

#include <QString>

class LanguageApp
{
public:
    // The shared text methods, each giving its text for app().gLanguage at the
    // moment of the call (declared from the one list in TextMethod.h).
#define ZELM_DECLARE_PLAIN_TEXT_METHOD(method) static QString method();
#define ZELM_DECLARE_TEXT_METHOD_WITH_TEXT(method) static QString method(const QString &argument);
#define ZELM_DECLARE_TEXT_METHOD_WITH_FLAG(method) static QString method(bool flag);
    ZELM_LANGUAGE_TEXT_METHODS(ZELM_DECLARE_PLAIN_TEXT_METHOD)
    ZELM_LANGUAGE_TEXT_METHODS_WITH_TEXT(ZELM_DECLARE_TEXT_METHOD_WITH_TEXT)
    ZELM_LANGUAGE_TEXT_METHODS_WITH_FLAG(ZELM_DECLARE_TEXT_METHOD_WITH_FLAG)
#undef ZELM_DECLARE_PLAIN_TEXT_METHOD
#undef ZELM_DECLARE_TEXT_METHOD_WITH_TEXT
#undef ZELM_DECLARE_TEXT_METHOD_WITH_FLAG

    // Stores the language index, checks its Help > Language item (none for an
    // index without one) and re-captions the menus and the open windows.
    static void SetLanguage(qint64 language);
    // Re-captions the application menu bar for app().gLanguage, then calls
    // AdjustToLanguage once on every open window that is a LanguageClient.
    static void AdjustMenusToLanguage();
    // "," or "." for app().gLanguage.
    static QString LanguageDecimalSeparator();

    // The explanation of a backup-file keyword (any letter case, matched whole)
    // in the given language; empty when that language has none, never English
    // in its place. German explains seven keywords only.
    static QString DictionaryTranslation(const QString &keyword, qint64 language);
    // The warning before an mfx structure scan through a central unit on the
    // network, in app().gLanguage: a beep and one modal box. `signal`: a signal
    // decoder is to be read, which adds a second paragraph.
    static void ErrorMsgDisableCS2GUI(bool signal);
};
