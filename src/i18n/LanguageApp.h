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
};
