// The splash as a player taps it: the real brenvik program plays tests/replays/splash.replay headless, with
// the debug lines in its trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_reader.h"
#include "replay_playthrough.h"

namespace {

using testing_support::JsonValue;
using testing_support::linesWhere;

// Plays the replay once for the whole suite and keeps its trace in a static member. The tests read
// that shared trace without changing it, so their order does not matter.
class SplashReplay : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        trace_ = testing_support::playReplay(BRENVIK_LAUNCHER,
                                             testing_support::shippedReplay("splash.replay"), {"--debug-log"})
                     .trace;
    }
    // Picks the trace lines of one kind by their "ev" field, in the order they were written.
    static std::vector<JsonValue> lines(const std::string& kind) {
        return linesWhere(trace_, [&](const JsonValue& line) { return line["ev"].string == kind; });
    }
    static inline std::vector<JsonValue> trace_;
};

TEST_F(SplashReplay, OnlyTheTouchThatEndsOnThePlayPictureStartsTheMusicAndTheTitleScreen) {
    const auto scenes = lines("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]["name"].string, "SplashActivity");
    EXPECT_EQ(scenes[1]["name"].string, "HelloWorld");
    EXPECT_FALSE(scenes[1].has("fade"));
    // The first two touches end off the picture, so the change of scene has to wait for the third.
    EXPECT_NEAR(scenes[1]["t"].number, 1.55, 0.02) << "the third touch's end";

    const auto music = lines("music");
    // At least two, since the title screen may add volume changes of its own. The first two
    // entries are read below.
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music[0]["op"].string, "play");
    EXPECT_EQ(music[0]["file"].string, "BGM.mp3");
    EXPECT_TRUE(music[0]["loop"].boolean);
    EXPECT_EQ(music[1]["op"].string, "volume");
    EXPECT_DOUBLE_EQ(music[1]["value"].number, 0.2);
    EXPECT_EQ(linesWhere(music, [](const JsonValue& line) { return line["op"].string == "play"; }).size(),
              1u);
}

TEST_F(SplashReplay, EveryTouchEndWritesItsPlaceAndTheCountingOneSaysSo) {
    const auto debug =
        linesWhere(lines("log"), [](const JsonValue& line) { return line["level"].string == "debug"; });
    std::vector<std::string> texts;
    for (const JsonValue& line : debug)
        texts.push_back(line["text"].string);
    // Three touch ends give four lines, because the one that counts writes "method called" before
    // its place.
    EXPECT_EQ(texts, (std::vector<std::string>{"ccp(POSX*160,POSY*400)", "ccp(POSX*160,POSY*400)",
                                               "method called", "ccp(POSX*166,POSY*74)"}));
    const auto hidden =
        linesWhere(trace_, [](const JsonValue& line) { return line["call"].string == "hideMore"; });
    // Stops the test here if the call is absent, since the next line reads the first entry.
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(hidden[0]["t"].number, 0);
}

}  // namespace
