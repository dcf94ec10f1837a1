#pragma once

namespace engine::text {

// The writing systems the labels tell apart. Common covers spaces, digits and punctuation shared by all
// scripts; Inherited covers combining marks and joiners, which belong to the character before them.
enum class Script {
    Common,
    Inherited,
    Latin,
    Greek,
    Cyrillic,
    Hebrew,
    Arabic,
    Devanagari,
    Hiragana,
    Katakana,
    Han,
    Hangul,
    Other,
};

// The direction class of a character, reduced to what single-paragraph labels need.
enum class BidiClass {
    LeftToRight,
    RightToLeft,
    Number,   // digits: laid out left to right, even inside right-to-left text
    Neutral,  // spaces and punctuation: take the direction around them
    Mark,     // combining marks and joiners: take the direction of the character before
};

Script scriptOf(char32_t codepoint);
BidiClass bidiClassOf(char32_t codepoint);
// The ISO 15924 tag HarfBuzz shapes the script with.
const char* scriptTag(Script script);
bool isKana(char32_t codepoint);
// Scripts written without spaces, in which a line may break between any two characters.
bool breaksAnywhere(Script script);

}  // namespace engine::text
