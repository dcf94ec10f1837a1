/*
 * Wraps short texts and compares the lines that come out. The measure handed to wrapParagraph
 * counts ten pixels a code point, so expected breaks can be worked out by hand, and the ranges it
 * returns are cut back into strings.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "text/line_breaking.h"

namespace {

using engine::text::LineRange;
using engine::text::wrapParagraph;

// Ten pixels a character, as a monospaced font would measure.
std::vector<std::u32string> wrapped(const std::u32string& text, int maxWidth) {
    std::vector<std::u32string> lines;
    // Ranges are half open, and spaces at a break belong to neither line, so the pieces needn't
    // add up to the whole text.
    for (const LineRange& line : wrapParagraph(
             text, maxWidth, [](std::size_t b, std::size_t e) { return static_cast<int>(e - b) * 10; })) {
        lines.push_back(text.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

struct WrapCase {
    const char* name;
    std::u32string text;
    int width;
    std::vector<std::u32string> lines;
};

// Names the case in test output.
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

class LineWrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(LineWrapping, FillsLinesGreedily) {
    EXPECT_EQ(wrapped(GetParam().text, GetParam().width), GetParam().lines);
}

// Width limits are inclusive: "ab cd" is 50 wide and fits in 50. A line takes at least one
// character with its marks, even when that is too wide: e with its accent measures 20 here and
// stays whole in 10. The closing mark may not start a line, so the character before it moves down
// too.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineWrapping,
    testing::Values(
        WrapCase{"fits", U"Next Step", 200, {U"Next Step"}},
        WrapCase{"breaks_at_spaces", U"Siguiente Paso", 100, {U"Siguiente", U"Paso"}},
        WrapCase{"trailing_space_does_not_count", U"ab cd ", 50, {U"ab cd"}},
        WrapCase{"runs_of_spaces_vanish_at_the_break", U"ab   cd", 30, {U"ab", U"cd"}},
        WrapCase{"long_word_is_cut", U"Nächster", 30, {U"Näc", U"hst", U"er"}},
        WrapCase{"chinese_breaks_between_characters", U"下一步", 20, {U"下一", U"步"}},
        WrapCase{"no_line_starts_with_closing_punctuation", U"次の。", 20, {U"次", U"の。"}},
        WrapCase{"combining_mark_stays_with_its_letter", U"e\u0301e\u0301", 10, {U"e\u0301", U"e\u0301"}},
        WrapCase{"narrower_than_one_character", U"ab", 1, {U"a", U"b"}},
        WrapCase{"only_spaces", U"   ", 50, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
