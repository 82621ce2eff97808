// The language share of App: the shared text methods, one per topic. Each reads
// app().gLanguage at every call and gives English for an index without a text.
#pragma once

#include <QString>

class LanguageApp
{
public:
    // End of the message shown when the zlib library or one of its functions
    // cannot be loaded; every language ends with the zlib project's address.
    static QString LanguageStringRequiresZLIB();

    // Stand-ins giving the English text until the language issue fills them in.
    // The word for none (the Window menu's entry when no window is open).
    static QString LanguageStringNone();
    // The name of one feedback-sensor list.
    static QString LanguageStringSingleListOfSensors();
    // The word "Close" (File > Close's standard caption).
    static QString LanguageStringClose();

    // Stand-in until the language issue: stores App.gLanguage and ticks the one
    // Help > language item of that index (none for a language without an item);
    // re-captioning the menus and windows comes with that issue.
    static void SetLanguage(qint64 language);
};
