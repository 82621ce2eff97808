#include "i18n/TextMethod.h"

#include "support/AppFixture.h"

#include <QSet>

namespace {

// Every index a caller could hand over, with room on both sides of the table.
constexpr qint64 kFirstIndex = -3;
constexpr qint64 kLastIndex = 30;

bool hasOwnText(qint64 language)
{
    return (language >= 1 && language <= 9) || language == 11 || language == 25 || language == 26;
}

// The methods that give Polish and Hungarian texts; all others give English there.
const QSet<QString> &methodsWithPolishAndHungarian()
{
    static const QSet<QString> names{QStringLiteral("LanguageStringNone"), QStringLiteral("LanguageStringDeselectAll"),
                                     QStringLiteral("LanguageStringCopySpecialCV"),
                                     QStringLiteral("LanguageStringIgnoreSensorEvents"),
                                     QStringLiteral("LanguageStringSendeBootNachInit"),
                                     QStringLiteral("LanguageStringSendeBootHelpTag"),
                                     QStringLiteral("LanguageStringPathForLocoIcons"),
                                     QStringLiteral("LanguageStringUseIt"),
                                     QStringLiteral("LanguageStringSearchPath")};
    return names;
}

// The texts a method gives for one language, both variants of a Boolean method.
QStringList textsOf(const TextMethod &method)
{
    static const QString marker = QStringLiteral("\u2039ARG\u203a");
    if (method.plain)
        return {method.plain()};
    if (method.withText)
        return {method.withText(marker)};
    return {method.withFlag(true), method.withFlag(false)};
}

} // namespace

using TextMethodTest = AppFixture;

TEST_F(TextMethodTest, RegistryNamesEachMethodOnceWithOneFunction)
{
    QSet<QString> names;
    for (const TextMethod &method : TextMethodRegistry::all()) {
        SCOPED_TRACE(method.name.toString().toStdString());
        EXPECT_TRUE(method.name.startsWith(u"LanguageString"));
        EXPECT_FALSE(names.contains(method.name.toString()));
        names.insert(method.name.toString());
        EXPECT_EQ(int(method.plain != nullptr) + int(method.withText != nullptr) + int(method.withFlag != nullptr), 1);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("LanguageStringCheckFirewallLongText")));
    EXPECT_TRUE(names.contains(QStringLiteral("LanguageStringRequiresZLIB")));
}

TEST_F(TextMethodTest, EveryMethodGivesCleanTextForEveryIndex)
{
    for (const TextMethod &method : TextMethodRegistry::all()) {
        app().gLanguage = 0;
        const QStringList english = textsOf(method);
        for (qint64 language = kFirstIndex; language <= kLastIndex; ++language) {
            SCOPED_TRACE(method.name.toString().toStdString() + " for language " + std::to_string(language));
            app().gLanguage = language;
            const QStringList texts = textsOf(method);
            for (int variant = 0; variant < texts.size(); ++variant) {
                const QString &text = texts[variant];
                EXPECT_FALSE(text.isEmpty());
                EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
                EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
                // A line break stands in the same place of the sentence in every language.
                EXPECT_EQ(text.count(QChar(13)), english[variant].count(QChar(13)));
                if (method.withText) {
                    EXPECT_EQ(text.count(QStringLiteral("\u2039ARG\u203a")), 1);
                }
            }
            const bool ownText = hasOwnText(language)
                && ((language != 25 && language != 26) || methodsWithPolishAndHungarian().contains(method.name.toString()));
            if (!ownText) {
                EXPECT_EQ(texts, english);
            } else if (language == 25 || language == 26) {
                EXPECT_NE(texts, english);
            }
        }
    }
}

TEST_F(TextMethodTest, AnchorTexts)
{
    struct Case {
        const char *name;
        QString (*method)();
        qint64 language;
        QString text;
    };
    const Case cases[] = {
        {"ID for German", &App::LanguageStringIDnumber, 2, QStringLiteral("ID")},
        {"ID for Japanese", &App::LanguageStringIDnumber, 11, QStringLiteral("識別番号")},
        {"Diesel for French", &App::LanguageStringDiesel, 1, QStringLiteral("Diesel")},
        {"none for Swedish", &App::LanguageStringNone, 5, QStringLiteral("ingen")},
        {"none for Danish", &App::LanguageStringNone, 7, QStringLiteral("ingen")},
        {"none for Norwegian", &App::LanguageStringNone, 9, QStringLiteral("ingen")},
        {"none for Spanish", &App::LanguageStringNone, 6, QStringLiteral("nada")},
        {"none for Portuguese", &App::LanguageStringNone, 8, QStringLiteral("nada")},
        {"none for Polish", &App::LanguageStringNone, 25, QStringLiteral("nic")},
        {"none for Hungarian", &App::LanguageStringNone, 26, QStringLiteral("egyik sem")},
        {"Sand for Spanish", &App::LanguageStringSand, 6, QStringLiteral("Sand")},
        {"Version for French", &App::LanguageStringVersion, 1, QStringLiteral("Version")},
        {"zoom in for German, two accented letters in a row", &App::LanguageStringZoomIn, 2,
         QStringLiteral("Ansicht vergrößern")},
        {"water for Portuguese, starting with a capital accent", &App::LanguageStringWater, 8, QStringLiteral("Água")},
        {"Close for German", &App::LanguageStringClose, 2, QStringLiteral("Schließen")},
        {"French firewall text keeps its double and trailing blanks", &App::LanguageStringCheckFirewallLongText, 1,
         QStringLiteral("En cas de d'ennuis avec envoyer des données s'il vous plaît le vérifiez  les arrangements du "
                        "coup de feu de votre système. Le coup de feu doit permettre le trafic d'UDP! En outre, il se "
                        "peut que les programmes concurrents qui accèdent aussi le CS2, le bloc d'accès UDP. ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gLanguage = c.language;
        EXPECT_EQ(c.method(), c.text);
    }
}

TEST_F(TextMethodTest, EnglishFirewallTextIsOneParagraphOf234Characters)
{
    app().gLanguage = 0;
    const QString text = App::LanguageStringCheckFirewallLongText();
    EXPECT_EQ(text.size(), 234);
    EXPECT_FALSE(text.contains(QChar(13)));
    EXPECT_TRUE(text.startsWith(QStringLiteral("In case of troubles")));
}

TEST_F(TextMethodTest, SensorListTitlesShareOnlyTheJapaneseText)
{
    for (qint64 language = 0; language <= 11; ++language) {
        if (language == 10)
            continue;
        SCOPED_TRACE(language);
        app().gLanguage = language;
        if (language == 11) {
            EXPECT_EQ(App::LanguageStringListsOfSensors(), App::LanguageStringSingleListOfSensors());
        } else {
            EXPECT_NE(App::LanguageStringListsOfSensors(), App::LanguageStringSingleListOfSensors());
        }
    }
}

TEST_F(TextMethodTest, ZeroWidthSpacesBelongToTheirTexts)
{
    app().gLanguage = 25;
    const QString polish = App::LanguageStringIgnoreSensorEvents();
    EXPECT_EQ(polish.size(), 29);
    EXPECT_EQ(polish.count(QChar(0x200B)), 2);
    EXPECT_TRUE(polish.startsWith(QStringLiteral("Zignoruj \u200B\u200Bzdarzenia")));
    app().gLanguage = 7;
    EXPECT_EQ(App::LanguageStringFuelActual(), QStringLiteral("Opgørelsen af \u200B\u200Beksisterende ressourcer"));
}

TEST_F(TextMethodTest, EachCallReadsTheLanguageInForce)
{
    app().gLanguage = 2;
    EXPECT_EQ(App::LanguageStringCancel(), QStringLiteral("Abbruch"));
    app().gLanguage = 11;
    EXPECT_EQ(App::LanguageStringCancel(), QStringLiteral("取り消し"));
    app().gLanguage = 0;
    EXPECT_EQ(App::LanguageStringCancel(), QStringLiteral("Cancel"));
}

TEST(PickTest, EmptyTextFallsBackToEnglish)
{
    constexpr LanguageTexts texts{.en = u"ID", .ja = u"識別番号"};
    EXPECT_EQ(pick(texts, 1), QStringLiteral("ID"));
    EXPECT_EQ(pick(texts, 11), QStringLiteral("識別番号"));
    EXPECT_EQ(pick(texts, 25), QStringLiteral("ID"));
    EXPECT_EQ(pick(texts, 10), QStringLiteral("ID"));
}
