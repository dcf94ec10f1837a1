/*
 * Holds the picture file name of the title for each language, in a table checked at compile time.
 */
#pragma once

#include "strings/PerLanguage.h"

// The title screen's title, a picture a language, read by `LanguageID`.
namespace TitleImages {

// A row out of order stops the build, and so does a missing one: the last slot then has languageId
// 0 instead of 10.
inline constexpr PerLanguage<const char*> kTitle({
    {Languages::kChinese, "Chinese-Simplified.png"},
    {Languages::kFrench, "French.png"},
    {Languages::kGerman, "German.png"},
    {Languages::kSpanish, "Main_Screen_Title_Spanish.png"},
    {Languages::kRussian, "Main_Screen_Title_Russian.png"},
    {Languages::kKorean, "korian.png"},
    {Languages::kJapanese, "Main_Screen_Title_Japanese.png"},
    {Languages::kDutch, "Dutch.png"},
    {Languages::kArabic, "Arabic.png"},
    {Languages::kHindi, "Hindi.png"},
    {Languages::kEnglish, "MainScreen_Title.png"},
});

}  // namespace TitleImages
