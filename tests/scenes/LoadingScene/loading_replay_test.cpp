// The loading picture touched while it waits: the real brenvik program plays tests/replays/loading.replay
// headless.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_reader.h"
#include "replay_playthrough.h"

namespace {

using testing_support::JsonValue;
using testing_support::linesWhere;

TEST(LoadingReplay, TouchesChangeNothingAndTheTitleScreenComesAfterThreePointTwoSeconds) {
    // Runs the launcher to its end and returns the trace lines together with the final node tree.
    // The debug flag is needed for the touch lines counted below.
    const testing_support::Playthrough run = testing_support::playReplay(
        BRENVIK_LAUNCHER, testing_support::shippedReplay("loading.replay"), {"--debug-log"});
    const auto scenes =
        linesWhere(run.trace, [](const JsonValue& line) { return line["ev"].string == "scene"; });
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["name"].string, "LoadingScene");
    EXPECT_EQ(scenes[1]["name"].string, "HelloWorld");
    EXPECT_FALSE(scenes[1].has("fade"));
    // The change happens on a frame boundary, so it may miss 3.2 s by one frame, with a little
    // room for rounding.
    EXPECT_NEAR(scenes[1]["t"].number, 3.2, 1.0 / 60 + 1e-6);

    const auto touches = linesWhere(run.trace, [](const JsonValue& line) {
        return line["level"].string == "debug" && line["text"].string.starts_with("--->  X :");
    });
    EXPECT_EQ(touches.size(), 3u);
    // Limited to time 0, so that volume changes after the start are not counted.
    const auto silenced = linesWhere(run.trace, [](const JsonValue& line) {
        return line["ev"].string == "music" && line["op"].string == "volume" && line["t"].number == 0;
    });
    ASSERT_EQ(silenced.size(), 1u);
    EXPECT_EQ(silenced[0]["value"].number, 0);
    EXPECT_EQ(run.tree["children"][0]["class"].string, "HelloWorld");
}

}  // namespace
