#pragma once

#include "strings/PerLanguage.h"

// The surgery scene's words. The scene reads them in the device's language.
namespace SurgeryTexts {

// The torch's labels by its switch: off until it comes on.
inline constexpr PerLanguage<const char*> kTorchOn({
    {Languages::kChinese, "上"},
    {Languages::kFrench, "sur"},
    {Languages::kGerman, "auf"},
    {Languages::kSpanish, "EN"},
    {Languages::kRussian, "на"},
    {Languages::kKorean, "에"},
    {Languages::kJapanese, "オン"},
    {Languages::kDutch, "op"},
    {Languages::kArabic, "على"},
    {Languages::kHindi, "पर"},
    {Languages::kEnglish, "ON"},
});

inline constexpr PerLanguage<const char*> kTorchOff({
    {Languages::kChinese, "关闭"},
    {Languages::kFrench, "de"},
    {Languages::kGerman, "ab"},
    {Languages::kSpanish, "OFF"},
    {Languages::kRussian, "от"},
    {Languages::kKorean, "오프"},
    {Languages::kJapanese, "オフ"},
    {Languages::kDutch, "af"},
    {Languages::kArabic, "من"},
    {Languages::kHindi, "बंद"},
    {Languages::kEnglish, "OFF"},
});

// Words on a label drawn twice: a reddish copy at `backSize` behind the white text at `frontSize`. The sizes
// fit the words' length.
struct DoubledWords {
    const char* text;
    float backSize;
    float frontSize;
};

// The next-step popup's button.
inline constexpr PerLanguage<DoubledWords> kNextStep({
    {Languages::kChinese, {"下一步", 65, 61}},
    {Languages::kFrench, {"Étape suivante", 40, 39}},
    {Languages::kGerman, {"Nächster Schritt", 40, 39}},
    {Languages::kSpanish, {"Siguiente Paso", 42, 40}},
    {Languages::kRussian, {"Следующая Шаг", 40, 39}},
    {Languages::kKorean, {"다음 단계", 58, 55}},
    {Languages::kJapanese, {"次の ステップ", 50, 48}},
    {Languages::kDutch, {"Volgende stap", 40, 39}},
    {Languages::kArabic, {"الخطوة القادمة", 65, 61}},
    {Languages::kHindi, {"अगला चरण", 65, 61}},
    {Languages::kEnglish, {"Next Step", 65, 61}},
});

}  // namespace SurgeryTexts
