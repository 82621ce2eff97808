/*
 * Checks App::LanguageStringRequiresZLIB, which returns the note about the needed ZLIB library in
 * the language set in app().gLanguage. Indexes without a translation, whether out of range or
 * negative, fall back to the English text, and each translated language has its own wording ending
 * with the library's address.
 */
#include "support/AppFixture.h"

using LanguageAppTest = AppFixture;

TEST_F(LanguageAppTest, RequiresZlibTextFollowsTheLanguageIndex)
{
    // The expected fallback for every index that has no text of its own.
    const QString english = QStringLiteral("Requires installed ZLIB-library for uploading data to the CS2: https://zlib.net/");
    struct Case {
        const char *name;
        qint64 language;
        QString text;
    };
    const Case cases[] = {
        {"English", 0, english},
        {"French", 1, QStringLiteral("Requiert la bibliothèque ZLIB pour envoyer des données vers CS2: https://zlib.net/")},
        {"Swedish", 5, QStringLiteral("Kräver ZLIB-bibliotek för att ladda upp data till CS2: https://zlib.net/")},
        {"Norwegian", 9, QStringLiteral("Krever ZLIB-bibliotek for å laste opp data til i CS2: https://zlib.net/")},
        {"Japanese", 11,
         QStringLiteral("CS2 にデータをアップロードするために ZLIB ライブラリが必要です: https://zlib.net/")},
        {"Hebrew, no texts", 10, english},
        {"Polish, no text here", 25, english},
        {"beyond the table", 27, english},
        {"negative", -1, english},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The text method reads the language index from the fixture's app, so it is set before
        // each call.
        app().gLanguage = c.language;
        EXPECT_EQ(App::LanguageStringRequiresZLIB(), c.text);
    }
}

TEST_F(LanguageAppTest, EveryLanguageOfRequiresZlibEndsWithTheAddress)
{
    QStringList seen;
    // Every translated index except English.
    for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        SCOPED_TRACE(language);
        app().gLanguage = language;
        const QString text = App::LanguageStringRequiresZLIB();
        EXPECT_TRUE(text.endsWith(QStringLiteral(": https://zlib.net/")));
        // No two languages may share a text, so a language left as a copy of another fails here.
        EXPECT_FALSE(seen.contains(text));
        seen << text;
    }
}
