/*
 * Hands argument lists to launcher::parseOptions and compares the whole error text: a table of
 * values that must be refused, each with its exact message, and sizes at both ends of the range
 * that must pass.
 */
#include "launcher_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BadOption {
    std::vector<std::string> arguments;
    std::string error;
};

// googletest calls this to print the parameter, so a failing case is named by its expected error
// and not by the bytes of the struct.
void PrintTo(const BadOption& bad, std::ostream* out) {
    *out << testing::PrintToString(bad.error);
}

class LauncherOptionsBadValue : public testing::TestWithParam<BadOption> {};

TEST_P(LauncherOptionsBadValue, IsRefusedWithWhatTheValueMayBe) {
    EXPECT_EQ(launcher::parseOptions(GetParam().arguments).error, GetParam().error);
}

// Values come both as an argument of their own and after an equals sign; 16385 is one more than
// the largest side.
INSTANTIATE_TEST_SUITE_P(
    Values, LauncherOptionsBadValue,
    testing::Values(
        BadOption{{"--size", "0x480"}, "bad value for --size: 0x480 (WxH, whole numbers from 1 to 16384)"},
        BadOption{{"--size=16385x2"}, "bad value for --size: 16385x2 (WxH, whole numbers from 1 to 16384)"},
        BadOption{{"--size", "640"}, "bad value for --size: 640 (WxH, whole numbers from 1 to 16384)"},
        BadOption{{"--frames", "0"}, "bad value for --frames: 0 (a whole number from 1 up)"},
        BadOption{{"--seed", "-1"}, "bad value for --seed: -1 (a whole number from 0 up)"},
        BadOption{{"--lang", "english"},
                  "bad value for --lang: english (a language code of two or three letters, with a region or "
                  "not: fr, pt_BR, zh-Hant)"},
        BadOption{{"--replay="}, "bad value for --replay: "}));

TEST(LauncherOptions, SizesAtTheEdgesOfTheRangeAreTaken) {
    for (const char* size : {"1x1", "16384x16384", "640x960"})
        EXPECT_EQ(launcher::parseOptions({"--size", size}).error, "") << size;
    // Unequal sides, so that width and height cannot be swapped unnoticed.
    EXPECT_EQ(launcher::parseOptions({"--size", "16384x1"}).options.size, engine::Size(16384, 1));
}

}  // namespace
