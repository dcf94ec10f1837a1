#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "launcher_options.h"
#include "replay_playthrough.h"

namespace {

// Random input through the real program built with the sanitizers: tools/monkey fails when the program
// does not end cleanly, a sanitizer reports anything or the scene tree grows beyond its bound. The touches
// favour the buttons and mouths of every screen the launcher can start on, as the input reaches one from
// another.
constexpr const char* kEvents = "20000";
constexpr const char* kSeed = "24";

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

// Runs tools/monkey with `arguments` after the launcher, the hot spots, the events and the seed.
void expectMonkeyBreaksNothing(const std::vector<std::string>& arguments) {
    const char* source = std::getenv("BRENVIK_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run the tests through ctest";
    std::vector<std::string> command = {"/usr/bin/env",
                                        "python3",
                                        std::string(source) + "/tools/monkey",
                                        "--launcher",
                                        BRENVIK_LAUNCHER,
                                        "--hotspots-from",
                                        joined(launcher::kStartScenes),
                                        "--events",
                                        kEvents,
                                        "--seed",
                                        kSeed};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const testing_support::ChildOutcome outcome =
        testing_support::runChild(command, testing_support::environmentWith({}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardOutput << outcome.standardError;
    EXPECT_NE(outcome.standardOutput.find("monkey: "), std::string::npos) << outcome.standardOutput;
    std::printf("%s", outcome.standardOutput.c_str());
}

// Every screen the launcher can start on; one that it learns to start on is played here too.
class LauncherMonkey : public testing::TestWithParam<std::string> {};

TEST_P(LauncherMonkey, RandomInputBreaksNothing) {
    expectMonkeyBreaksNothing({"--start", GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Screens, LauncherMonkey, testing::ValuesIn(launcher::kStartScenes),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The zoom view opens only after both pages of a treatment, and random input soon leaves it (the back key
// leaves the surgery): the shipped replay leads there again for each of many short runs, which start on
// the view with its buttons among the hot spots. The monkey fails when the replay no longer reaches it.
TEST(LauncherMonkeyZoomView, RandomInputBreaksNothing) {
    expectMonkeyBreaksNothing({"--lead", testing_support::shippedReplay("zoom_view.replay").string(),
                               "--lead-to", "zoom_view", "--lead-shows", "Brenvik_Joystick_Phase", "--rounds",
                               "40", "--jobs", "4"});
}

}  // namespace
