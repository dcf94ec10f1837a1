/*
 * Turns a locale name into one of the engine's languages by its leading language code, ignoring
 * region, encoding and letter case.
 */
#include "engine/app/language.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

LanguageType languageFromLocale(std::string_view locale) {
    static constexpr std::array<std::pair<std::string_view, LanguageType>, 14> kLanguages = {{
        {"en", LanguageType::English},
        {"zh", LanguageType::Chinese},
        {"fr", LanguageType::French},
        {"it", LanguageType::Italian},
        {"de", LanguageType::German},
        {"es", LanguageType::Spanish},
        {"nl", LanguageType::Dutch},
        {"ru", LanguageType::Russian},
        {"ko", LanguageType::Korean},
        {"ja", LanguageType::Japanese},
        {"hu", LanguageType::Hungarian},
        {"pt", LanguageType::Portuguese},
        {"ar", LanguageType::Arabic},
        {"hi", LanguageType::Hindi},
    }};
    // Cut at the first separator: "pt_BR.UTF-8" leaves "pt" and "zh-Hans" leaves "zh". Without a
    // separator find_first_of gives npos, so the whole string stays.
    std::string language(locale.substr(0, locale.find_first_of("_-.@")));
    for (char& c : language)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [code, type] : kLanguages) {
        if (language == code)
            return type;
    }
    // An empty locale, "C" and codes outside the table end here.
    return LanguageType::English;
}

}  // namespace engine
