// The whole road of a treatment as a player takes it: the real brenvik program plays
// tests/replays/road.replay headless, from the splash through the title screen, patient selection, the
// surgery with its zoom view and its gift, and back by patient selection to the title screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "json_reader.h"
#include "replay_playthrough.h"

namespace {

using testing_support::JsonValue;
using testing_support::linesWhere;
using testing_support::showsImage;
using Strings = std::vector<std::string>;

// Plays the replay once for the whole suite and lets the tests read that one result: its trace, a
// list of JSON lines telling of scenes, layers, music, effects, stored values and host calls, and
// its tree, the nodes as they stand when the run ends. The static helpers pick lines out of the
// shared trace, and the tests compare their number, order and times. SetUp ends a test at once
// when the run gave no result, so the helpers and the tests read it unchecked. What was on the
// screen midway isn't in the final tree, so the last test plays the replay again, cut short.
class RoadReplay : public testing::Test {
  protected:
    static void SetUpTestSuite() { whole_ = play(); }
    static void TearDownTestSuite() { whole_.reset(); }
    void SetUp() override { ASSERT_TRUE(whole_) << "the replay did not run"; }

    // Without `frames` the replay runs to its end; with a number the run stops after that many, so
    // that the returned tree shows that moment.
    static testing_support::Playthrough play(std::optional<int> frames = std::nullopt) {
        return testing_support::playReplay(BRENVIK_LAUNCHER, testing_support::shippedReplay("road.replay"),
                                           {}, frames);
    }
    static std::vector<JsonValue> lines(const std::string& kind) {
        return linesWhere(whole_->trace, [&](const JsonValue& line) { return line["ev"].string == kind; });
    }
    // Host calls are told by their "call" field, so this looks through the whole trace instead of
    // one kind of line.
    static int hostCalls(const std::string& call) {
        return static_cast<int>(linesWhere(whole_->trace, [&](const JsonValue& line) {
                                    return line["call"].string == call;
                                }).size());
    }
    // Gives -1 for an effect that never played. That lies below every real time, so a missing
    // thanks fails the check that it comes after the gift.
    static double firstTimeOf(const std::string& effect) {
        const auto played = linesWhere(whole_->trace, [&](const JsonValue& line) {
            return line["ev"].string == "effect" && line["file"].string == effect;
        });
        return played.empty() ? -1 : played.front()["t"].number;
    }

    // Static because googletest builds a new fixture object for each test, while the run is to be
    // shared.
    static inline std::optional<testing_support::Playthrough> whole_;
};

TEST_F(RoadReplay, TheScenesFollowOneAnotherFromTheSplashToTheTitleScreenAgain) {
    Strings scenes;
    for (const JsonValue& line : lines("scene")) {
        // std::to_string writes six decimals, so a fade of 0.5 becomes "0.500000" and its first
        // three characters "0.5". A line without a fade gets no suffix.
        scenes.push_back(
            line["op"].string + " " + line["name"].string +
            (line.has("fade") ? " fade " + std::to_string(line["fade"].number).substr(0, 3) : ""));
    }
    EXPECT_EQ(scenes,
              (Strings{"run SplashActivity", "replace HelloWorld",
                       "replace Character_Selection_Screen fade 0.5", "replace Brenvik_Phase1",
                       "replace Character_Selection_Screen fade 1.0", "replace HelloWorld fade 0.5"}));
    // The zoom view is added as a layer over the running surgery, so it has no entry in the list
    // of scenes above.
    const auto zoom = linesWhere(lines("layer"), [](const JsonValue& line) {
        return line["name"].string == "Brenvik_Joystick_Phase" && line["op"].string == "add";
    });
    ASSERT_EQ(zoom.size(), 1u);
    EXPECT_EQ(zoom[0]["z"].number, 1500);
    EXPECT_EQ(whole_->tree["children"][0]["class"].string, "HelloWorld");
}

TEST_F(RoadReplay, TheMusicStartsOnceAtTheSplashTapAndPlaysOnToTheEnd) {
    const auto music = lines("music");
    const auto started = linesWhere(music, [](const JsonValue& line) { return line["op"].string == "play"; });
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["file"].string, "BGM.mp3");
    EXPECT_TRUE(started[0]["loop"].boolean);
    EXPECT_NEAR(started[0]["t"].number, lines("scene")[1]["t"].number, 1e-9) << "with the title screen";
    EXPECT_TRUE(linesWhere(music, [](const JsonValue& line) {
                    return line["op"].string == "stop" || line["op"].string == "pause";
                }).empty());
}

TEST_F(RoadReplay, TheHostHearsOfEachScreenAndTheTreatmentEndsWithThanksForTheGift) {
    EXPECT_EQ(hostCalls("mainScreenTrue"), 2) << "two visits of the title screen";
    EXPECT_EQ(hostCalls("showInterstitialAd"), 2) << "two visits of patient selection";
    // Patient selection twice, the surgery and the zoom view.
    EXPECT_EQ(hostCalls("mainScreenFalse"), 4);
    EXPECT_EQ(hostCalls("showAdDialog"), 1);
    EXPECT_EQ(hostCalls("call_multilang"), 3) << "the start and each title screen tell English";

    const double gift = firstTimeOf("gift select.mp3");
    ASSERT_GT(gift, 0);
    EXPECT_GT(firstTimeOf("thanks for helping me doctor.mp3"), gift);
    EXPECT_GT(gift, firstTimeOf("i am feeling much better.mp3"));
}

TEST_F(RoadReplay, NothingIsStoredButTheLaunchsFlag) {
    const auto stored = lines("store");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["key"].string, "isDisplay");
    EXPECT_FALSE(stored[0]["value"].boolean);
}

TEST_F(RoadReplay, TheSurgeryTreatsPatientTwoAndTheGiftPickedStandsBesideThem) {
    const auto thanks = linesWhere(whole_->trace, [](const JsonValue& line) {
        return line["file"].string == "thanks for helping me doctor.mp3";
    });
    // Exactly one line may name this file, since its time decides where the second run is cut.
    ASSERT_EQ(thanks.size(), 1u);
    // Half a second after the thanks, at 60 frames a second.
    const JsonValue tree = play(static_cast<int>((thanks[0]["t"].number + 0.5) * 60)).tree;
    EXPECT_EQ(tree["children"][0]["class"].string, "Brenvik_Phase1");
    EXPECT_TRUE(showsImage(tree, "char2_face.png"));
    EXPECT_TRUE(showsImage(tree, "Gift_5.png")) << "the middle thumbnail of the second row";
}

}  // namespace
