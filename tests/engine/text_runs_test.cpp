/*
 * Splits mixed text into runs that share a font, a script and a level, then cuts such runs to a
 * range. An invented chain of three fonts stands in for real ones, so the expected runs depend on
 * scriptOf and the splitting rules and not on font files.
 */
#include "text/text_runs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "text/script.h"

namespace {

using engine::text::Script;
using engine::text::scriptOf;
using engine::text::splitIntoRuns;
using engine::text::TextRun;

// A chain of three fonts: 0 has Latin and the common characters, 1 Arabic (and spaces), 2 CJK and Hangul.
bool threeFontCoverage(int font, char32_t c) {
    const Script script = scriptOf(c);
    switch (font) {
        case 0:
            return script == Script::Latin || script == Script::Common;
        case 1:
            return script == Script::Arabic || c == U' ';
        // Fonts 1 and 2 have the space as well, so it can stay in the run of the word before it.
        default:
            return script == Script::Han || script == Script::Hiragana || script == Script::Katakana ||
                   script == Script::Hangul || c == U' ';
    }
}

struct RunCase {
    const char* name;
    std::u32string text;
    // The values are begin, end (exclusive), font, script and level.
    std::vector<TextRun> runs;
};

// Names the case in test output.
void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class TextRuns : public testing::TestWithParam<RunCase> {};

TEST_P(TextRuns, SplitByFontScriptAndDirection) {
    EXPECT_EQ(splitIntoRuns(GetParam().text, 3, threeFontCoverage), GetParam().runs);
}

// Digits after Arabic keep the Arabic script but come from font 0, as font 1 has none, and their
// level rises to 2. A character that no font covers falls to font 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextRuns,
    testing::Values(
        RunCase{"latin_with_its_space", U"Next Step", {{0, 9, 0, Script::Latin, 0}}},
        RunCase{"arabic_with_its_space", U"جد هو", {{0, 5, 1, Script::Arabic, 1}}},
        RunCase{"mixed_keeps_the_space_with_the_word_before",
                U"ON على",
                {{0, 3, 0, Script::Latin, 0}, {3, 6, 1, Script::Arabic, 1}}},
        RunCase{"japanese_scripts_share_a_font_but_not_a_run",
                U"次の ス",
                {{0, 1, 2, Script::Han, 0}, {1, 3, 2, Script::Hiragana, 0}, {3, 4, 2, Script::Katakana, 0}}},
        RunCase{"digits_in_arabic_read_left_to_right",
                U"جد 12",
                {{0, 3, 1, Script::Arabic, 1}, {3, 5, 0, Script::Arabic, 2}}},
        RunCase{"a_mark_stays_on_its_letter", U"e\u0301", {{0, 2, 0, Script::Latin, 0}}},
        RunCase{"characters_no_font_has_take_the_own_font", U"\u1200", {{0, 1, 0, Script::Other, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextRunsWithin, CutsRunsAtTheRangeEdges) {
    const std::vector<TextRun> runs = splitIntoRuns(U"ON على", 3, threeFontCoverage);
    // The full runs are 0 to 3 and 3 to 6. The range from 1 to 5 trims the start of the first and
    // the end of the second, and both stay.
    const std::vector<TextRun> cut = engine::text::runsWithin(runs, 1, 5);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].begin, 1u);
    EXPECT_EQ(cut[1].end, 5u);
}

}  // namespace
