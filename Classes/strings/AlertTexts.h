#pragma once

#include "strings/PerLanguage.h"

// The alert view's text sizes. It reads them in the device's language.
namespace AlertTexts {

struct Sizes {
    float title;
    float text;  // the message and the buttons' words
};

inline constexpr Sizes kUsual{25, 20};

// Russian's longer words take a smaller pair.
inline constexpr PerLanguage<Sizes> kSizes({
    {Languages::kChinese, kUsual},
    {Languages::kFrench, kUsual},
    {Languages::kGerman, kUsual},
    {Languages::kSpanish, kUsual},
    {Languages::kRussian, {20, 18}},
    {Languages::kKorean, kUsual},
    {Languages::kJapanese, kUsual},
    {Languages::kDutch, kUsual},
    {Languages::kArabic, kUsual},
    {Languages::kHindi, kUsual},
    {Languages::kEnglish, kUsual},
});

}  // namespace AlertTexts
