#pragma once

#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Malformed sequences, surrogates and values past U+10FFFF each become U+FFFD, so odd text still shows.
std::u32string decodeUtf8(std::string_view utf8);
void appendUtf8(std::string& out, char32_t codepoint);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine::text
