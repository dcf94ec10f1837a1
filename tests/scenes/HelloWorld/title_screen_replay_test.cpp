// The title screen as a player takes it: the real brenvik program plays tests/replays/title_screen.replay
// headless (the file names its own start on the title screen), and its trace and tree tell what happened.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json_reader.h"
#include "replay_playthrough.h"

namespace {

using testing_support::JsonValue;
using Strings = std::vector<std::string>;

// One run of the program serves all the tests, which only read its trace and its final tree.
class TitleScreenReplay : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        whole_ = testing_support::playReplay(BRENVIK_LAUNCHER,
                                             testing_support::shippedReplay("title_screen.replay"));
    }
    static void TearDownTestSuite() { whole_.reset(); }
    // whole_ stays empty when the suite's set-up did not get through; this stops each test before
    // it reads from it.
    void SetUp() override { ASSERT_TRUE(whole_) << "the replay did not run"; }

    // Returns copies in the order of the trace, so a result can be kept and indexed on its own.
    static std::vector<JsonValue> lines(const std::function<bool(const JsonValue&)>& wanted) {
        std::vector<JsonValue> found;
        for (const JsonValue& line : whole_->trace) {
            if (wanted(line))
                found.push_back(line);
        }
        return found;
    }
    // Both fields have to match, since different kinds of event can share the same op.
    static std::vector<JsonValue> events(const std::string& kind, const std::string& op) {
        return lines(
            [&](const JsonValue& line) { return line["ev"].string == kind && line["op"].string == op; });
    }
    static std::vector<double> timesOf(const std::vector<JsonValue>& found) {
        std::vector<double> times;
        for (const JsonValue& line : found)
            times.push_back(line["t"].number);
        return times;
    }

    static inline std::optional<testing_support::Playthrough> whole_;
};

TEST_F(TitleScreenReplay, PlayLeadsToPatientSelectionThroughAFadeAndTheBackKeyBackAtOnce) {
    const auto scenes = lines([](const JsonValue& line) { return line["ev"].string == "scene"; });
    // The lines below index three scenes: the start on the title, patient selection, and the title
    // again.
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0]["name"].string, "HelloWorld");
    EXPECT_EQ(scenes[1]["name"].string, "Character_Selection_Screen");
    EXPECT_EQ(scenes[1]["fade"].number, 0.5);
    EXPECT_NEAR(scenes[1]["t"].number, 7.53, 0.02);
    EXPECT_EQ(scenes[2]["name"].string, "HelloWorld");
    // The missing fade key is what tells the back key's change at once from the half-second fade
    // before it.
    EXPECT_FALSE(scenes[2].has("fade"));
    EXPECT_EQ(whole_->tree["children"][0]["class"].string, "HelloWorld");
}

TEST_F(TitleScreenReplay, TheTitleSpeaksAtEachStartAndAtTheTapAndTheSoundGoesOffAndOn) {
    Strings played;
    for (const JsonValue& line : events("effect", "play"))
        played.push_back(line["file"].string);
    // In order: the entrance's voice, the voice for the tap on the title, four button presses, the
    // play button, and the voice of the second visit.
    EXPECT_EQ(played, (Strings{"brenvik.mp3", "brenvik.mp3", "other button.mp3", "other button.mp3",
                               "other button.mp3", "other button.mp3", "play button.mp3", "brenvik.mp3"}));
    // Matches by file name alone, whatever the op, so exactly three lines also means that no other
    // effect event names the voice.
    const std::vector<double> voices = timesOf(lines([](const JsonValue& line) {
        return line["ev"].string == "effect" && line["file"].string == "brenvik.mp3";
    }));
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_NEAR(voices[0], 0.6, 0.02);
    EXPECT_NEAR(voices[1], 3.02, 0.02) << "the tap after the entrance";
    // The second visit begins at about 9.0 seconds and speaks 0.6 later, the same delay as at the
    // first start.
    EXPECT_NEAR(voices[2], 9.0 + 0.6, 0.05) << "the second visit's own";

    // The sound is switched off once in the replay, so exactly one pause is expected, at the
    // moment of that press.
    const std::vector<double> paused = timesOf(events("music", "pause"));
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_NEAR(paused[0], 5.53, 0.02);
    EXPECT_GE(events("music", "resume").size(), 2u);
}

TEST_F(TitleScreenReplay, EachVisitTellsTheHostAndBuildsOneAnalyticsHitThatGoesNowhere) {
    EXPECT_EQ(lines([](const JsonValue& line) { return line["call"].string == "mainScreenTrue"; }).size(),
              2u);
    // One log line for each of the two visits to the title; patient selection in between adds
    // none.
    const auto hits = lines([](const JsonValue& line) {
        return line["ev"].string == "log" && line["text"].string.starts_with("Analytics: ");
    });
    ASSERT_EQ(hits.size(), 2u);
    for (const JsonValue& hit : hits) {
        EXPECT_NE(hit["text"].string.find("not sent"), std::string::npos) << hit["text"].string;
        EXPECT_NE(hit["text"].string.find("tid=(hidden)&aid=(hidden)&cid=(hidden)"), std::string::npos);
    }
    // The log's words are not taken as proof: the trace must also hold no sent request.
    EXPECT_TRUE(events("http", "send").empty());
}

}  // namespace
