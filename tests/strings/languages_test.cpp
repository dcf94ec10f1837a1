/*
 * Checks the language id that each device code leads to, against a table written out here.
 */
#include "strings/Languages.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/app/language.h"

namespace {

using engine::LanguageType;

TEST(LanguageIdForDevice, FollowsTheDeviceCodeTableAndGivesElevenToLanguagesWithoutTexts) {
    // Codes 3, 10, 11 and 14 lead to 11, and so does 99, which lies outside the run from 0 to 14.
    const std::pair<int, int> deviceCodeToLanguageId[] = {
        {0, 10}, {1, 0}, {2, 1},   {3, 11},  {4, 2},  {5, 3},  {6, 7},   {7, 4},
        {8, 5},  {9, 6}, {10, 11}, {11, 11}, {12, 8}, {13, 9}, {14, 11}, {99, 11},
    };
    for (const auto& [code, languageId] : deviceCodeToLanguageId) {
        EXPECT_EQ(Languages::idForDevice(static_cast<LanguageType>(code)), languageId)
            << "device code " << code;
    }
}

}  // namespace
