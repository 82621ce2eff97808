// The language indexes of app().gLanguage that code asks for by name, in the
// order of the Help > Language menu. Index 10 and those from 12 up come only
// from the system locale and show English where no text has them.
#pragma once

#include <QtGlobal>

namespace LanguageIndex {
inline constexpr qint64 kEnglish = 0;
inline constexpr qint64 kFrench = 1;
inline constexpr qint64 kGerman = 2;
inline constexpr qint64 kItalian = 3;
inline constexpr qint64 kDutch = 4;
inline constexpr qint64 kSwedish = 5;
inline constexpr qint64 kSpanish = 6;
inline constexpr qint64 kDanish = 7;
inline constexpr qint64 kPortuguese = 8;
inline constexpr qint64 kNorwegian = 9;
inline constexpr qint64 kJapanese = 11;
// Polish comes only from the system locale; part of the shared texts have it.
inline constexpr qint64 kPolish = 25;
} // namespace LanguageIndex
