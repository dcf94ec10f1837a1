/*
 * Checks the layout of mixed-direction text in three separate steps. A table of texts goes through
 * resolveLevels, which gives one level a code point: even levels read to the right, odd ones to
 * the left. visualOrder gets levels written out by hand, so its results don't depend on
 * resolveLevels. The paragraph test looks at the choice of base direction alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "text/bidi.h"

namespace {

using engine::text::resolveLevels;
using engine::text::visualOrder;

struct LevelCase {
    const char* name;
    std::u32string text;
    std::vector<int> levels;
};

// Names the case in test output.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.name;
}

class BidiLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(BidiLevels, MatchTheReducedAlgorithm) {
    EXPECT_EQ(resolveLevels(GetParam().text), GetParam().levels);
}

// Digits after Arabic take level 2 inside the stretch of level 1, so they still read to the right.
// In digits_leading_arabic_text the letters make the whole paragraph right to left, so the space
// after the 12 takes 1, not 0.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, BidiLevels,
    testing::Values(LevelCase{"latin", U"ON", {0, 0}}, LevelCase{"arabic", U"من", {1, 1}},
                    LevelCase{"arabic_words_share_their_space", U"ab جد", {0, 0, 0, 1, 1}},
                    LevelCase{"space_between_arabic_words", U"جد هو", {1, 1, 1, 1, 1}},
                    LevelCase{"latin_inside_arabic", U"جد ab هو", {1, 1, 1, 2, 2, 1, 1, 1}},
                    LevelCase{"digits_after_latin", U"a 12", {0, 0, 0, 0}},
                    LevelCase{"digits_after_arabic_in_latin_text", U"a جد 12", {0, 0, 1, 1, 1, 2, 2}},
                    LevelCase{"digits_leading_arabic_text", U"12 جد", {2, 2, 1, 1, 1}},
                    LevelCase{"mark_follows_its_letter", U"ج\u0301", {1, 1}},
                    LevelCase{"mark_keeps_its_letters_level_in_latin_text", U"a ج\u0301", {0, 0, 1, 1}},
                    LevelCase{"marks_after_arabic_then_latin", U"a ج\u0301\u0302 b", {0, 0, 1, 1, 1, 0, 0}},
                    LevelCase{"neutral_only", U"!?", {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BidiVisualOrder, ReversesRightToLeftStretchesAndKeepsNumbersReadingOnward) {
    // Logical: latin(0) arabic(1) space(1) digits(2) latin(0).
    EXPECT_EQ(visualOrder({0, 1, 1, 2, 0}), (std::vector<std::size_t>{0, 3, 2, 1, 4}));
    // An all right-to-left line is simply reversed.
    EXPECT_EQ(visualOrder({1, 1, 1}), (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_EQ(visualOrder({0, 0}), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(visualOrder({}).empty());
}

// Digits don't decide: both texts start with 12 and the first letter after it settles the
// direction. Empty text counts as left to right.
TEST(BidiParagraph, TakesTheDirectionOfItsFirstStrongCharacter) {
    EXPECT_TRUE(engine::text::isRightToLeftParagraph(U"12 على ON"));
    EXPECT_FALSE(engine::text::isRightToLeftParagraph(U"12 ON على"));
    EXPECT_FALSE(engine::text::isRightToLeftParagraph(U""));
}

}  // namespace
