#pragma once

#include "strings/PerLanguage.h"

// The surgery scene's words. The scene reads them in the device's language.
namespace SurgeryTexts {

// The torch's labels by its switch, the words each language writes on a switch: off until it comes on.
inline constexpr PerLanguage<const char*> kTorchOn({
    {Languages::kChinese, "开"},
    {Languages::kFrench, "MARCHE"},
    {Languages::kGerman, "AN"},
    {Languages::kSpanish, "ON"},
    {Languages::kRussian, "ВКЛ"},
    {Languages::kKorean, "켜짐"},
    {Languages::kJapanese, "オン"},
    {Languages::kDutch, "AAN"},
    {Languages::kArabic, "تشغيل"},
    {Languages::kHindi, "चालू"},
    {Languages::kEnglish, "ON"},
});

inline constexpr PerLanguage<const char*> kTorchOff({
    {Languages::kChinese, "关"},
    {Languages::kFrench, "ARRÊT"},
    {Languages::kGerman, "AUS"},
    {Languages::kSpanish, "OFF"},
    {Languages::kRussian, "ВЫКЛ"},
    {Languages::kKorean, "꺼짐"},
    {Languages::kJapanese, "オフ"},
    {Languages::kDutch, "UIT"},
    {Languages::kArabic, "إيقاف"},
    {Languages::kHindi, "बंद"},
    {Languages::kEnglish, "OFF"},
});

// Words on a label drawn twice: a reddish copy at `backSize` behind the white text at `frontSize`. Where the
// words are wider than their room the scene draws both smaller by one factor.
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
    {Languages::kSpanish, {"Siguiente paso", 42, 40}},
    {Languages::kRussian, {"Следующий шаг", 40, 39}},
    {Languages::kKorean, {"다음 단계", 58, 55}},
    {Languages::kJapanese, {"次の ステップ", 50, 48}},
    {Languages::kDutch, {"Volgende stap", 40, 39}},
    {Languages::kArabic, {"الخطوة القادمة", 65, 61}},
    {Languages::kHindi, {"अगला चरण", 65, 61}},
    {Languages::kEnglish, {"Next Step", 65, 61}},
});

}  // namespace SurgeryTexts
