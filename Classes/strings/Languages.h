#pragma once

#include "engine/app/language.h"

// The game's language index `LanguageID`: its own numbering of the languages it has texts in. The language
// chooser offers them, the stored choice keeps one, the host is told one, and every table of texts is read
// by one. The device reports its language as the engine's language code; idForDevice is the one mapping from
// that code to an index.
namespace Languages {

inline constexpr int kChinese = 0;
inline constexpr int kFrench = 1;
inline constexpr int kGerman = 2;
inline constexpr int kSpanish = 3;
inline constexpr int kRussian = 4;
inline constexpr int kKorean = 5;
inline constexpr int kJapanese = 6;
inline constexpr int kDutch = 7;
inline constexpr int kArabic = 8;
inline constexpr int kHindi = 9;
inline constexpr int kEnglish = 10;
// A device language without texts of its own (Italian, Hungarian, Portuguese): it reads the English ones.
inline constexpr int kWithoutTexts = 11;

// The languages with texts of their own are 0 to kWithTexts - 1.
inline constexpr int kWithTexts = 11;

// The index for a device language; every language the engine does not tell apart counts as English.
int idForDevice(engine::LanguageType deviceLanguage);

}  // namespace Languages
