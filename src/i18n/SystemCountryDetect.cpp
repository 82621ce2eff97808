#include "i18n/SystemCountryDetect.h"

#include <QLocale>
#include <QStringView>

#include <utility>

namespace SystemCountryDetect {

namespace {

struct LanguageCode
{
    QStringView code;
    qint64 index;
};

// Faroese shares the Danish texts and both written Norwegians share one index;
// the generic Norwegian "no" is deliberately absent and falls back to English.
constexpr LanguageCode kLanguageCodes[] = {
    {u"en", 0},  {u"fr", 1},  {u"de", 2},  {u"it", 3},  {u"nl", 4},  {u"sv", 5},  {u"es", 6},
    {u"da", 7},  {u"fo", 7},  {u"pt", 8},  {u"nb", 9},  {u"nn", 9},  {u"he", 10}, {u"ja", 11},
    {u"ar", 12}, {u"fi", 13}, {u"el", 14}, {u"is", 15}, {u"mt", 16}, {u"tr", 17}, {u"hr", 18},
    {u"zh", 19}, {u"ko", 23}, {u"pl", 25}, {u"hu", 26},
};

std::function<QString()> &localeProvider()
{
    static std::function<QString()> provider;
    return provider;
}

constexpr char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// The locale the user set for messages, as set: LC_ALL beats LC_MESSAGES
// beats LANG, an empty variable counts as unset; codeset and modifier
// ("no_NO.UTF-8@euro") are dropped. Read here rather than from QLocale, which
// renames the generic Norwegian "no" as Bokmål "nb" and lets LANGUAGE, a list
// of preferred languages, override the locale.
QString localeAsSet()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    }
    return {};
}

} // namespace

qint64 GetSystemLanguage()
{
    return languageIndexForLocale(GetLocaleCocoa());
}

void setLocaleProvider(std::function<QString()> provider)
{
    localeProvider() = std::move(provider);
}

QString GetLocaleCocoa()
{
    if (const auto &provider = localeProvider())
        return provider();
    // The C/POSIX locale names no language ("C"); its messages are US English,
    // so it gets an identifier that begins with a language code like any other.
    const QString posixEnglish = QStringLiteral("en_US_POSIX");
    const QString asSet = localeAsSet();
    if (asSet == QLatin1String("C") || asSet == QLatin1String("POSIX"))
        return posixEnglish;
    if (!asSet.isEmpty())
        return asSet;
    // Nothing set: whatever the platform defaults to.
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return posixEnglish;
    return locale.name();
}

qint64 languageIndexForLocale(const QString &localeIdentifier)
{
    if (localeIdentifier.size() < 2)
        return 0;
    const char16_t first = asciiLower(localeIdentifier[0].unicode());
    const char16_t second = asciiLower(localeIdentifier[1].unicode());
    for (const LanguageCode &language : kLanguageCodes) {
        if (language.code[0] == first && language.code[1] == second)
            return language.index;
    }
    return 0;
}

} // namespace SystemCountryDetect
