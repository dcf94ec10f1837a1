#pragma once

#include <string_view>

namespace engine {

// The languages the engine tells apart, as the codes the game indexes its texts by. Every other language
// counts as English.
enum class LanguageType : int {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Hindi = 13,
};

// The language of a locale name such as "fr", "pt-BR", "de_DE.UTF-8" or "sr@latin": its language part,
// in any letter case.
LanguageType languageFromLocale(std::string_view locale);

}  // namespace engine
