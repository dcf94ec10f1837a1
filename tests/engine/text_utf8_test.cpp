/*
 * Decodes well-formed and malformed UTF-8 from a table, then encodes and decodes a text with a
 * character of each length.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "text/utf8.h"

namespace {

using engine::text::decodeUtf8;
using engine::text::encodeUtf8;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string text;
};

// Names the case in test output.
void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesCodePointsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().text);
}

// A broken sequence gives one U+FFFD for all its bytes, not one a byte, and the character that
// interrupts it is kept. Values that fit the bit pattern but aren't characters are refused as
// well: the surrogate case would be U+D800, and past_unicode U+110000, one beyond the last code
// point.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Utf8Decode,
    testing::Values(DecodeCase{"ascii", "ON", U"ON"}, DecodeCase{"accented", "Étape", U"Étape"},
                    DecodeCase{"cjk_and_hangul", "下一步 다음", U"下一步 다음"},
                    DecodeCase{"beyond_the_basic_plane", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    DecodeCase{"lone_continuation", "a\x80z", U"a\uFFFDz"},
                    DecodeCase{"truncated_sequence", "a\xE4\xB8", U"a\uFFFD"},
                    DecodeCase{"interrupted_sequence", "\xE4\xB8z", U"\uFFFDz"},
                    DecodeCase{"overlong_slash", "\xC0\xAF", U"\uFFFD"},
                    DecodeCase{"surrogate", "\xED\xA0\x80", U"\uFFFD"},
                    DecodeCase{"past_unicode", "\xF4\x90\x80\x80", U"\uFFFD"},
                    DecodeCase{"invalid_lead", "\xFF", U"\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Encode, RoundTripsEveryLength) {
    const std::u32string text = U"a\u00E9\u4E0B\U0001F600";
    EXPECT_EQ(decodeUtf8(encodeUtf8(text)), text);
    // The characters take one, two, three and four bytes, so a wrong length can't hide behind a
    // matching round trip.
    EXPECT_EQ(encodeUtf8(text).size(), 1u + 2u + 3u + 4u);
}

}  // namespace
