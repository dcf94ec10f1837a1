/*
 * Turns the language the device reports into the index by which the tables of texts are read, one
 * case for each language with texts of its own.
 */
#include "strings/Languages.h"

namespace Languages {

int idForDevice(engine::LanguageType deviceLanguage) {
    using engine::LanguageType;
    switch (deviceLanguage) {
        case LanguageType::Chinese:
            return kChinese;
        case LanguageType::French:
            return kFrench;
        case LanguageType::German:
            return kGerman;
        case LanguageType::Spanish:
            return kSpanish;
        case LanguageType::Russian:
            return kRussian;
        case LanguageType::Korean:
            return kKorean;
        case LanguageType::Japanese:
            return kJapanese;
        case LanguageType::Dutch:
            return kDutch;
        case LanguageType::Arabic:
            return kArabic;
        case LanguageType::Hindi:
            return kHindi;
        case LanguageType::English:
            return kEnglish;
        // Italian, Hungarian and Portuguese, for example, give 11, one past the last row, so
        // PerLanguage falls back to row 10, English.
        default:
            return kWithoutTexts;
    }
}

}  // namespace Languages
