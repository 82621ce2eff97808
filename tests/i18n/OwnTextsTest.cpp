// The program's own messages exist in every menu language, each language with
// the markers the caller fills in.
#include "i18n/OwnTexts.h"

#include "support/AppFixture.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Languages that have their own menu texts. Hebrew (10) is missing.
constexpr qint64 kMenuLanguages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
constexpr qint64 kJapaneseIndex = 11;

// Collects the "%" plus one digit markers and sorts them, so texts that place markers in a
// different order still match.
QStringList markers(const QString &text)
{
    QStringList found;
    const QRegularExpression marker(QStringLiteral("%\\d"));
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

bool hasJapaneseLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        // Hiragana and katakana (U+3040–U+30FF) and the common CJK ideographs (U+4E00–U+9FFF).
        return (c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF);
    });
}

} // namespace

using OwnTextsTest = AppFixture;

TEST_F(OwnTextsTest, EveryTextHasEveryMenuLanguageWithTheSameMarkers)
{
    for (const OwnTexts::Row &row : OwnTexts::all()) {
        SCOPED_TRACE(row.name.toString().toStdString());
        // Index 0 is English, the reference for markers and the text that other languages must
        // differ from.
        const QString english = pick(*row.texts, 0);
        ASSERT_FALSE(english.isEmpty());
        for (qint64 language : kMenuLanguages) {
            SCOPED_TRACE(language);
            const QString text = pick(*row.texts, language);
            EXPECT_EQ(markers(text), markers(english));
            EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
            if (language != 0) {
                EXPECT_NE(text, english) << "left in English";
            }
            // Japanese letters must appear in the Japanese text and in no other language.
            EXPECT_EQ(hasJapaneseLetters(text), language == kJapaneseIndex);
        }
    }
}

TEST_F(OwnTextsTest, ATextFollowsTheLanguageInForceAndIsEnglishWithoutAnApp)
{
    app().gLanguage = 7;
    EXPECT_EQ(OwnTexts::PortClosed(), QStringLiteral("Port lukket"));
    app().gLanguage = 11;
    EXPECT_EQ(OwnTexts::SaveButton(), QStringLiteral("保存"));
    // An explicit index overrides the language in force.
    EXPECT_EQ(OwnTexts::SaveButton(2), QStringLiteral("Sichern"));
    // Once the app is gone, the text method gives English.
    m_app.reset();
    EXPECT_EQ(OwnTexts::PortClosed(), QStringLiteral("Port closed"));
}
