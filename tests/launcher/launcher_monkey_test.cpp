#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "launcher_options.h"

namespace {

// Random input on every screen the launcher can start on, through the real program built with the
// sanitizers: tools/monkey fails when the program does not end cleanly, a sanitizer reports anything or
// the scene tree grows beyond its bound. The touches favour the buttons and mouths of all those screens,
// as the input reaches one from another. A screen that the launcher learns to start on is played here too.
constexpr const char* kEvents = "20000";
constexpr const char* kSeed = "24";

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

class LauncherMonkey : public testing::TestWithParam<std::string> {};

TEST_P(LauncherMonkey, RandomInputBreaksNothing) {
    const char* source = std::getenv("BRENVIK_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run the tests through ctest";
    const testing_support::ChildOutcome outcome =
        testing_support::runChild({"/usr/bin/env", "python3", std::string(source) + "/tools/monkey",
                                   "--launcher", BRENVIK_LAUNCHER, "--start", GetParam(), "--hotspots-from",
                                   joined(launcher::kStartScenes), "--events", kEvents, "--seed", kSeed},
                                  testing_support::environmentWith({}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardOutput << outcome.standardError;
    EXPECT_NE(outcome.standardOutput.find("monkey: "), std::string::npos) << outcome.standardOutput;
    std::printf("%s", outcome.standardOutput.c_str());
}

INSTANTIATE_TEST_SUITE_P(Screens, LauncherMonkey, testing::ValuesIn(launcher::kStartScenes),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
