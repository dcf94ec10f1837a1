/*
 * Checks lookups in a PerLanguage table whose values show which row was read: 60 comes only from
 * the Japanese row, and 100 only from the English one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "strings/PerLanguage.h"

namespace {

// Each language's row holds its own index times ten.
constexpr PerLanguage<int> kTenfold({
    {Languages::kChinese, 0},
    {Languages::kFrench, 10},
    {Languages::kGerman, 20},
    {Languages::kSpanish, 30},
    {Languages::kRussian, 40},
    {Languages::kKorean, 50},
    {Languages::kJapanese, 60},
    {Languages::kDutch, 70},
    {Languages::kArabic, 80},
    {Languages::kHindi, 90},
    {Languages::kEnglish, 100},
});

TEST(PerLanguage, EachLanguageWithTextsReadsItsOwnRow) {
    for (int id = 0; id < Languages::kWithTexts; ++id)
        EXPECT_EQ(kTenfold[id], id * 10) << "language " << id;
}

// The indexes lie on both sides of the table, out to the ends of int.
TEST(PerLanguage, ALanguageWithoutTextsAndAnIndexOfNoLanguageReadTheEnglishRow) {
    for (int id : {Languages::kWithoutTexts, -1, 12, INT_MAX, INT_MIN})
        EXPECT_EQ(kTenfold[id], 100) << "index " << id;
}

// A wrong value here stops the build, before any test runs.
static_assert(kTenfold[Languages::kJapanese] == 60, "a table reads at compile time too");

}  // namespace
