// The language index that the program starts with, taken from the language
// of the user's current locale.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace SystemCountryDetect {

// The language index of the current locale; 0 (English) for any language
// without an index of its own.
qint64 GetSystemLanguage();

// The identifier of the user's current locale, e.g. "de_CH"; it begins with
// the ISO 639-1 code of the user's language.
QString GetLocaleCocoa();

// The mapping behind GetSystemLanguage: only the first two letters (the
// language code) decide, without regard to case; region and script are ignored.
qint64 languageIndexForLocale(const QString &localeIdentifier);

// Replaces the platform as the source of GetLocaleCocoa's identifier, so tests
// can start the program in any locale; an empty function restores the platform.
void setLocaleProvider(std::function<QString()> provider);

} // namespace SystemCountryDetect
