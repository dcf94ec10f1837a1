// A patient chosen and treated as a player does it: the real brenvik program plays
// tests/replays/choose_patient.replay headless (the file names its own start on patient selection), and its
// trace and scene trees tell what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "json_reader.h"
#include "replay_playthrough.h"

namespace {

using testing_support::JsonValue;
using Strings = std::vector<std::string>;

std::filesystem::path replayFile() {
    return testing_support::shippedReplay("choose_patient.replay");
}

// A frame count ends the run early, so the returned tree shows the screen as it stood at that
// frame: 360 frames at 60 a second is the sixth second.
testing_support::Playthrough play(std::optional<int> frames = std::nullopt) {
    return testing_support::playReplay(BRENVIK_LAUNCHER, replayFile(), {}, frames);
}

using testing_support::showsImage;

// The program runs once for the whole suite and the tests only read its recorded result, so they
// can run in any order.
class ChoosePatientReplay : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A failed assertion here only leaves this function before whole_ is filled; SetUp() then
        // fails each test instead of letting it read an empty optional.
        ASSERT_TRUE(std::filesystem::exists(replayFile()))
            << replayFile() << " not found: ctest sets BRENVIK_SOURCE_DIR to the sources";
        whole_ = play();
    }
    static void TearDownTestSuite() { whole_.reset(); }
    void SetUp() override { ASSERT_TRUE(whole_) << "the replay did not run"; }

    static const testing_support::Playthrough& whole() { return *whole_; }

    // The pointers lead into whole_'s own trace rather than to copies, so they hold until
    // TearDownTestSuite() resets it. They keep the order of the trace.
    static std::vector<const JsonValue*> lines(const std::function<bool(const JsonValue&)>& wanted) {
        std::vector<const JsonValue*> found;
        for (const JsonValue& line : whole().trace) {
            if (wanted(line))
                found.push_back(&line);
        }
        return found;
    }
    static std::vector<const JsonValue*> scenes() {
        return lines([](const JsonValue& line) { return line["ev"].string == "scene"; });
    }
    // The span is half open: an effect at exactly the end time belongs to the next span. Two calls
    // that share a bound therefore split the trace without counting an effect twice.
    static Strings effectsPlayedBetween(double from, double to) {
        Strings files;
        for (const JsonValue* play : lines([&](const JsonValue& line) {
                 return line["ev"].string == "effect" && line["op"].string == "play" &&
                        line["t"].number >= from && line["t"].number < to;
             }))
            files.push_back((*play)["file"].string);
        return files;
    }

  private:
    static inline std::optional<testing_support::Playthrough> whole_;
};

TEST_F(ChoosePatientReplay, SelectionOpensTheSurgeryAtOnceAndTheHomeButtonLeadsBackThroughAFade) {
    const auto seen = scenes();
    // The indexing below needs all three lines: the start on patient selection, the surgery, and
    // the way back.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ((*seen[0])["op"].string, "run");
    EXPECT_EQ((*seen[0])["name"].string, "Character_Selection_Screen");
    EXPECT_EQ((*seen[1])["op"].string, "replace");
    EXPECT_EQ((*seen[1])["name"].string, "Brenvik_Phase1");
    // A scene line carries the fade key only when the change fades, so its absence is what shows
    // the change at once.
    EXPECT_FALSE(seen[1]->has("fade"));
    // The figure is touched at 3.2 s; it grows for half a second and pauses for a fifth.
    EXPECT_NEAR((*seen[1])["t"].number, 3.2 + 0.7, 0.05);
    EXPECT_EQ((*seen[2])["name"].string, "Character_Selection_Screen");
    EXPECT_EQ((*seen[2])["fade"].number, 1);
}

TEST_F(ChoosePatientReplay, TheSwapBurstsAndTheTouchOnTheFigureStartsTheTreatment) {
    // The second scene line is the moment the surgery opens; it divides the effects into those of
    // the selection and those of the treatment.
    const double surgery = (*scenes()[1])["t"].number;
    EXPECT_EQ(effectsPlayedBetween(0, surgery),
              (Strings{"other button.mp3", "Partical.mp3", "play button.mp3"}));
    // 1e9 seconds lies far beyond the end of the replay and so stands for an open end.
    const Strings treatment = effectsPlayedBetween(surgery, 1e9);
    ASSERT_FALSE(treatment.empty());
    EXPECT_EQ(treatment.front(), "hey doctor can you help me plz.mp3");
    for (const char* line :
         {"oh mouthwash.mp3", "feel good.mp3", "i am feeling much better.mp3", "tissue.mp3"})
        EXPECT_NE(std::find(treatment.begin(), treatment.end(), line), treatment.end()) << line;
    // The popup's next button, the settings button and the panel's home button.
    EXPECT_EQ(std::count(treatment.begin(), treatment.end(), "other button.mp3"), 3);

    // The extra hundredth of a second lets in a call traced at the same moment as the surgery's
    // scene line, or just after it.
    const auto hidden = lines([&](const JsonValue& line) {
        return line["call"].string == "hideMore" && line["t"].number < surgery + 0.01;
    });
    EXPECT_FALSE(hidden.empty()) << "the host hides its more-games button as the surgery opens";
}

TEST_F(ChoosePatientReplay, TheSurgeryTreatsPatientThreeAndTheNextVisitStartsWithPatientOne) {
    // Two seconds into the surgery (it opens at about 3.9 s), at 60 frames a second.
    const JsonValue surgery = play(60 * 6).tree;
    for (const char* part : {"char3_face.png", "char3_mouth.png", "char3_hair.png"})
        EXPECT_TRUE(showsImage(surgery, part)) << part;
    // Patient 1 is the one on the stage before the swap, so the face of patient 1 here would mean
    // that the swap did not reach the surgery.
    EXPECT_FALSE(showsImage(surgery, "char1_face.png"));

    // This tree is from the end of the full replay, after the home button, while the surgery above
    // needed a shorter run of its own.
    const JsonValue& back = whole().tree;
    EXPECT_EQ(back["children"][0]["class"].string, "Character_Selection_Screen");
    EXPECT_TRUE(showsImage(back, "char1_body_2.png")) << "patient 1 stands ready on the stage";
    EXPECT_FALSE(showsImage(back, "char3_body_2.png"));
}

}  // namespace
