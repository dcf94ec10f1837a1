/*
 * Classifies characters by code point, without state. scriptOf() finds the script by binary search
 * in a table of ranges, and the other functions build on it: bidiClassOf() derives a direction
 * once digits are dealt with, scriptTag() names the script for shaping, and breaksAnywhere() tells
 * line breaking which scripts need no spaces. The table must stay sorted and free of overlaps,
 * since the lookup examines a single range.
 */
#include "text/script.h"

#include <algorithm>
#include <array>

namespace engine::text {
namespace {

// Both ends are inclusive. Gaps between ranges are allowed, and code points in them come out as
// Other.
struct ScriptRange {
    char32_t first;
    char32_t last;
    Script script;
};

// Sorted by first code point; anything not listed is Other.
constexpr std::array kScriptRanges = {
    ScriptRange{0x0000, 0x0040, Script::Common},     ScriptRange{0x0041, 0x005A, Script::Latin},
    ScriptRange{0x005B, 0x0060, Script::Common},     ScriptRange{0x0061, 0x007A, Script::Latin},
    ScriptRange{0x007B, 0x00BF, Script::Common},     ScriptRange{0x00C0, 0x024F, Script::Latin},
    ScriptRange{0x0250, 0x02FF, Script::Latin},      ScriptRange{0x0300, 0x036F, Script::Inherited},
    ScriptRange{0x0370, 0x03FF, Script::Greek},      ScriptRange{0x0400, 0x052F, Script::Cyrillic},
    ScriptRange{0x0590, 0x05FF, Script::Hebrew},     ScriptRange{0x0600, 0x06FF, Script::Arabic},
    ScriptRange{0x0750, 0x077F, Script::Arabic},     ScriptRange{0x08A0, 0x08FF, Script::Arabic},
    ScriptRange{0x0900, 0x0963, Script::Devanagari}, ScriptRange{0x0964, 0x0965, Script::Common},
    ScriptRange{0x0966, 0x097F, Script::Devanagari}, ScriptRange{0x1100, 0x11FF, Script::Hangul},
    ScriptRange{0x1C80, 0x1C8F, Script::Cyrillic},   ScriptRange{0x1CD0, 0x1CFF, Script::Devanagari},
    ScriptRange{0x1E00, 0x1EFF, Script::Latin},      ScriptRange{0x1F00, 0x1FFF, Script::Greek},
    ScriptRange{0x2000, 0x200B, Script::Common},     ScriptRange{0x200C, 0x200D, Script::Inherited},
    ScriptRange{0x200E, 0x2BFF, Script::Common},     ScriptRange{0x2C60, 0x2C7F, Script::Latin},
    ScriptRange{0x2DE0, 0x2DFF, Script::Cyrillic},   ScriptRange{0x2E00, 0x2E7F, Script::Common},
    ScriptRange{0x2E80, 0x2FDF, Script::Han},        ScriptRange{0x3000, 0x3004, Script::Common},
    ScriptRange{0x3005, 0x3007, Script::Han},        ScriptRange{0x3008, 0x303F, Script::Common},
    ScriptRange{0x3040, 0x309F, Script::Hiragana},   ScriptRange{0x30A0, 0x30FF, Script::Katakana},
    ScriptRange{0x3130, 0x318F, Script::Hangul},     ScriptRange{0x31F0, 0x31FF, Script::Katakana},
    ScriptRange{0x3400, 0x4DBF, Script::Han},        ScriptRange{0x4E00, 0x9FFF, Script::Han},
    ScriptRange{0xA640, 0xA69F, Script::Cyrillic},   ScriptRange{0xA720, 0xA7FF, Script::Latin},
    ScriptRange{0xA8E0, 0xA8FF, Script::Devanagari}, ScriptRange{0xA960, 0xA97F, Script::Hangul},
    ScriptRange{0xAC00, 0xD7FF, Script::Hangul},     ScriptRange{0xF900, 0xFAFF, Script::Han},
    ScriptRange{0xFB1D, 0xFB4F, Script::Hebrew},     ScriptRange{0xFB50, 0xFDFF, Script::Arabic},
    ScriptRange{0xFE00, 0xFE0F, Script::Inherited},  ScriptRange{0xFE10, 0xFE6F, Script::Common},
    ScriptRange{0xFE70, 0xFEFF, Script::Arabic},     ScriptRange{0xFF00, 0xFF20, Script::Common},
    ScriptRange{0xFF21, 0xFF3A, Script::Latin},      ScriptRange{0xFF3B, 0xFF40, Script::Common},
    ScriptRange{0xFF41, 0xFF5A, Script::Latin},      ScriptRange{0xFF5B, 0xFF65, Script::Common},
    ScriptRange{0xFF66, 0xFF9F, Script::Katakana},   ScriptRange{0xFFA0, 0xFFDC, Script::Hangul},
    ScriptRange{0xFFE0, 0xFFFF, Script::Common},     ScriptRange{0x20000, 0x3134F, Script::Han},
};

// The few Latin-1 letters inside what the table calls Common.
bool isLatin1Letter(char32_t c) {
    // The ordinal signs U+00AA and U+00BA and the micro sign U+00B5 lie within the range U+007B to
    // U+00BF, so scriptOf() must test for them before it consults the table.
    return c == 0xAA || c == 0xB5 || c == 0xBA;
}

// ASCII, Arabic-Indic, extended Arabic-Indic and fullwidth digits. Devanagari digits are not
// listed; they get left-to-right through their script.
bool isDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) ||
           (c >= 0xFF10 && c <= 0xFF19);
}

}  // namespace

Script scriptOf(char32_t codepoint) {
    if (isLatin1Letter(codepoint))
        return Script::Latin;
    // Finds the first range that starts after the code point; the one before it is the only range
    // that can contain it. U+0965 stops at the range from U+0966 and steps back to U+0964 to
    // U+0965, which is Common.
    const auto after = std::upper_bound(kScriptRanges.begin(), kScriptRanges.end(), codepoint,
                                        [](char32_t c, const ScriptRange& range) { return c < range.first; });
    // Stepping back from the first range would leave the table, so this test must stay if the
    // table ever starts above zero.
    if (after == kScriptRanges.begin())
        return Script::Other;
    const ScriptRange& range = *(after - 1);
    // Starting below the code point is not enough: U+0530 steps back to the Cyrillic range ending
    // at U+052F, lies past it and is Other.
    return codepoint <= range.last ? range.script : Script::Other;
}

BidiClass bidiClassOf(char32_t codepoint) {
    // Digits must be caught before the script is asked for: '5' is Common and would become
    // Neutral, while U+0665 lies in the Arabic range and would run right to left.
    if (isDigit(codepoint))
        return BidiClass::Number;
    switch (scriptOf(codepoint)) {
        case Script::Common:
            return BidiClass::Neutral;
        case Script::Inherited:
            return BidiClass::Mark;
        case Script::Hebrew:
        case Script::Arabic:
            return BidiClass::RightToLeft;
        // Takes in Other too, so a character the table does not list, such as the emoji U+1F600,
        // is laid out left to right.
        default:
            return BidiClass::LeftToRight;
    }
}

// The result points to a string literal, so it is not null and needs no freeing. Common and
// Inherited have no case of their own and share the default with Other.
const char* scriptTag(Script script) {
    switch (script) {
        case Script::Latin:
            return "Latn";
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Hebrew:
            return "Hebr";
        case Script::Arabic:
            return "Arab";
        case Script::Devanagari:
            return "Deva";
        case Script::Hiragana:
            return "Hira";
        case Script::Katakana:
            return "Kana";
        case Script::Han:
            return "Hani";
        case Script::Hangul:
            return "Hang";
        default:
            return "Zzzz";  // unknown: HarfBuzz works the script out itself
    }
}

// Goes by the table, so halfwidth katakana (U+FF66 to U+FF9F) and the long vowel mark U+30FC count
// as kana.
bool isKana(char32_t codepoint) {
    const Script script = scriptOf(codepoint);
    return script == Script::Hiragana || script == Script::Katakana;
}

// Hangul is left out because Korean puts spaces between words; its lines break there. Adding a
// script here changes where lineStartOpportunities() allows breaks.
bool breaksAnywhere(Script script) {
    return script == Script::Han || script == Script::Hiragana || script == Script::Katakana;
}

}  // namespace engine::text
