// The surgery scene's first two pages as a player takes them, from launch to page 2 with the zoom handle
// waiting: the real brenvik program plays tests/replays/two_pages.replay headless, and its trace and scene
// tree tell what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/Brenvik_Phase1/surgery_replay.h"

namespace {

using namespace game_testing;
using Strings = std::vector<std::string>;

class TwoPagesReplay : public ReplayPlaythrough<TwoPagesReplay> {
  public:
    static constexpr const char* kReplay = "two_pages.replay";

  protected:
    // What was played from the first page's turn on.
    static Strings secondPageEffects() {
        const Strings played = effectsPlayed(whole());
        const auto turn = std::find(played.begin(), played.end(), "other button.mp3");
        return turn == played.end() ? Strings{} : Strings(turn, played.end());
    }
    static std::vector<const JsonValue*> all(const std::string& image) {
        return nodesWhere(whole().tree, showing(image));
    }
    static const JsonValue& one(const std::string& image) {
        return theNode(whole().tree, showing(image), image);
    }
};

TEST_F(TwoPagesReplay, TheSecondPageSoundsComeInTheOrderOfItsTreatment) {
    const Strings expected = {
        "other button.mp3",
        // the syringe on each swelling, the pain line with the first, a press sound a swelling, the burst
        // with the third dose
        "next step button.mp3", "its paining so much.mp3", "injection.mp3", "next step button.mp3",
        "injection.mp3", "next step button.mp3", "injection.mp3", "Partical.mp3",
        // the cotton's loop on each red spot, the voice line and the burst when both have gone
        "next step button.mp3", "red part remover.mp3", "red part remover.mp3",
        "i am feeling much better.mp3", "Partical.mp3",
        // each fork gripped, then dropped on the plate; the burst with the second
        "next step button.mp3", "twizzer.mp3", "aaa.mp3", "plate.mp3", "next step button.mp3", "twizzer.mp3",
        "aaa.mp3", "plate.mp3", "Partical.mp3",
        // the cotton's loop over the stains, which starts again as each stain goes, then the burst
        "next step button.mp3", "cotton.mp3", "cotton.mp3", "cotton.mp3", "Partical.mp3",
        // the popup's next button turns to page 2
        "other button.mp3"};
    EXPECT_EQ(secondPageEffects(), expected);
}

TEST_F(TwoPagesReplay, NoLoopingSoundIsLeftPlaying) {
    const auto plays = effects(whole(), "play");
    const auto loops = std::count_if(plays.begin(), plays.end(),
                                     [](const JsonValue* play) { return (*play)["loop"].boolean; });
    EXPECT_EQ(loops, 3 + 2 + 3) << "the first page's three, the red spots' two, the stains' three";
    EXPECT_EQ(loopsLeftPlaying(whole()), Strings{});
}

TEST_F(TwoPagesReplay, EachWoundOfTheSecondPageIsLeftTreated) {
    for (const char* swelling : {"Injection_Injury1.png", "Injection_Injury2.png", "Injection_Injury3.png"}) {
        EXPECT_EQ(scaleX(one(swelling)), 0) << swelling;
        EXPECT_GT(x(one(swelling)), 1000) << swelling << " parked";
    }
    for (const char* part : {"injection_Part0.png", "injection_Part1.png", "injection_Part2.png",
                             "injection_Part3.png", "Move_Injection.png"})
        EXPECT_FALSE(one(part)["visible"].boolean) << part;
    for (const char* spot : {"Cotton_Injury_1.png", "Cotton_Injury_2.png"}) {
        EXPECT_EQ(scaleX(one(spot)), 0) << spot;
        expectAt(one(spot), 10000, 10000, 0.01);
    }
    for (const char* stain :
         {"Plucker_Cotton_Injury1.png", "Plucker_Cotton_Injury2.png", "Plucker_Cotton_Injury3.png"})
        EXPECT_EQ(one(stain)["opacity"].number, 0) << stain;
    for (const JsonValue* skin : all("playarea_fork_skin.png"))
        EXPECT_EQ(scaleX(*skin), 0);
    // The pulled forks wait far above; the held one went out with the plate, which waits off the left edge.
    const std::vector<const JsonValue*> forks = all("playarea_fork.png");
    ASSERT_EQ(forks.size(), 3u) << "two in the mouth and the one the plucker holds";
    EXPECT_EQ(
        std::count_if(forks.begin(), forks.end(), [](const JsonValue* fork) { return y(*fork) == 1e8; }), 2);
    for (const JsonValue* fork : forks)
        EXPECT_FALSE((*fork)["visible"].boolean);
    expectAt(one("Dust_Plate.png"), -166 * kScaleX, 361 * kScaleY, 0.01);
}

TEST_F(TwoPagesReplay, EachFinishedInstrumentBurstsOverTheMiddleStain) {
    const std::vector<const JsonValue*> bursts = nodesWhere(whole().tree, bursting("Tool_Complete.plist"));
    ASSERT_EQ(bursts.size(), 8u) << "four a page";
    for (std::size_t burst = 4; burst < bursts.size(); ++burst)
        expectAt(*bursts[burst], 382 * kScaleX, 519 * kScaleY, 3);
}

TEST_F(TwoPagesReplay, ThePopupShowsASecondTimeAndItsNextButtonTurnsToTheZoomPage) {
    const double stainsGone = lastPlayed(whole(), "Partical.mp3");
    const double pageTurned = lastPlayed(whole(), "other button.mp3");
    ASSERT_GT(pageTurned, stainsGone + 0.8) << "the replay presses next once the popup is in";

    // Not while the finger is still on the last stain; spun in a third time round before the press.
    const JsonValue waiting = firstFrames(framesTo(stainsGone + 0.05)).tree;
    EXPECT_EQ(scaleX(theNode(waiting, showing("Next_View_PopUp.png"), "the popup")), 0);
    const JsonValue shown = firstFrames(framesTo(pageTurned - 0.05)).tree;
    const JsonValue& panel = theNode(shown, showing("Next_View_PopUp.png"), "the popup");
    EXPECT_NEAR(scaleX(panel), kMeanScale, 1e-4);
    EXPECT_NEAR(panel["rotation"].number, -2160, 1e-3) << "in, out and in again";

    const JsonValue& tree = whole().tree;
    const JsonValue& gone = theNode(tree, showing("Next_View_PopUp.png"), "the popup");
    EXPECT_EQ(scaleX(gone), 0);
    EXPECT_NEAR(gone["rotation"].number, -2880, 1e-3);
    EXPECT_EQ(scaleX(theNode(tree, buttonShowing("Trancperent.png"), "the blocker")), 0);

    // Page 2: the handle waits over the mouth, the instruments and the torch are gone, the mouth is shut.
    expectAt(one("Move_JoyStick.png"), 463 * kScaleX, 960 * kScaleY, 0.01);
    for (const char* button :
         {"BTN_Injection.png", "BTN_Cotton.png", "BTN_Plucker.png", "BTN_PluckerCotton.png", "BTN_Gift.png"})
        EXPECT_EQ(scaleX(theNode(tree, buttonShowing(button), button)), 0) << button;
    for (const char* hidden : {"Torch.png", "Tool_Panel.png", "Mouth_Pad2.png"})
        EXPECT_FALSE(one(hidden)["visible"].boolean) << hidden;
    const auto scenes = std::count_if(whole().trace.begin(), whole().trace.end(),
                                      [](const JsonValue& line) { return line["ev"].string == "scene"; });
    EXPECT_EQ(scenes, 1) << "still the same visit of the surgery scene";
}

}  // namespace
