// A window that shows texts of the current language. The language switch calls
// AdjustToLanguage once on every open window that implements it; the window
// calls it itself when it opens and when it is activated, so both paths show
// the same texts.
#pragma once

class LanguageClient
{
public:
    virtual ~LanguageClient() = default;
    // Re-applies every text of the window for app().gLanguage.
    virtual void AdjustToLanguage() = 0;
};
