// The surgery scene's first page as a player takes it, from launch to page 1: the real brenvik program
// plays tests/replays/first_page.replay headless, and its trace and scene tree tell what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "layout/Parking.h"
#include "scenes/Brenvik_Phase1/surgery_replay.h"

namespace {

using namespace game_testing;
using Strings = std::vector<std::string>;

class FirstPageReplay : public ReplayPlaythrough<FirstPageReplay> {
  public:
    static constexpr const char* kReplay = "first_page.replay";

  protected:
    static Strings effectsPlayed() { return game_testing::effectsPlayed(whole()); }
    static double lastPlayed(const std::string& file) { return game_testing::lastPlayed(whole(), file); }
};

TEST_F(FirstPageReplay, TheVoiceLinesAndBurstsComeInTheOrderOfTheTreatment) {
    const Strings expected = {
        "hey doctor can you help me plz.mp3",
        // the plate, and the torch
        "next step button.mp3", "tongue press.mp3", "light on.mp3", "you can see germs.mp3",
        // the shower: the mouthwash line on the 11th move, the burst when the dirt has gone
        "next step button.mp3", "water clean.mp3", "oh mouthwash.mp3", "Partical.mp3",
        // the vacuum, finishing because the shower has
        "next step button.mp3", "water vacuum.mp3", "feel good.mp3", "Partical.mp3",
        // the tube: a sound a boil, the voice line with the third
        "next step button.mp3", "boil remover.mp3", "boil remover.mp3", "boil remover.mp3",
        "i am feeling much better.mp3", "Partical.mp3",
        // the tissue's wipe, its burst; then the popup's next button turns the page
        "next step button.mp3", "tissue.mp3", "Partical.mp3", "other button.mp3"};
    EXPECT_EQ(effectsPlayed(), expected);
}

TEST_F(FirstPageReplay, EveryLoopingSoundStopsWithItsInstrument) {
    const auto plays = effects(whole(), "play");
    const auto loops = std::count_if(plays.begin(), plays.end(),
                                     [](const JsonValue* play) { return (*play)["loop"].boolean; });
    EXPECT_EQ(loops, 3) << "the water, the vacuum and the tissue";
    EXPECT_EQ(loopsLeftPlaying(whole()), Strings{});
}

TEST_F(FirstPageReplay, EachWoundIsLeftTreated) {
    const JsonValue& tree = whole().tree;
    EXPECT_EQ(theNode(tree, showing("Mouth_Dust.png"), "the dirt")["opacity"].number, 0);
    EXPECT_EQ(scaleX(theNode(tree, showing("Touge_Water1.png"), "the tongue water")), 0);
    const std::vector<const JsonValue*> boils = nodesWhere(tree, showing("Tube_Injury.png"));
    ASSERT_EQ(boils.size(), 3u);
    for (const JsonValue* boil : boils)
        EXPECT_EQ((*boil)["opacity"].number, 0) << "a boil at " << x(*boil) << ", " << y(*boil);
    const JsonValue& drool = theNode(tree, showing("Lip_Water1.png"), "the drool");
    EXPECT_EQ(scaleX(drool), 0);
    expectAt(drool, Parking::kFarAway.x, Parking::kFarAway.y, 0.01);
    EXPECT_TRUE(theNode(tree, showing("Mouth_Pad2.png"), "the placed plate")["visible"].boolean);

    // A burst where each instrument finished, and the tube's spray on each boil.
    const std::vector<const JsonValue*> bursts = nodesWhere(tree, bursting("Tool_Complete.plist"));
    ASSERT_EQ(bursts.size(), 4u);
    const JsonValue& dirt = theNode(tree, showing("Mouth_Dust.png"), "the dirt");
    expectAt(*bursts[0], x(dirt), y(dirt), 2);
    const JsonValue& water = theNode(tree, showing("Touge_Water1.png"), "the tongue water");
    expectAt(*bursts[1], x(water), y(water), 3);
    expectAt(*bursts[2], x(water), y(water), 3);
    expectAt(*bursts[3], 397 * kScaleX, 420 * kScaleY, 3);
    const std::vector<const JsonValue*> sprays = nodesWhere(tree, bursting("tube_particle.plist"));
    ASSERT_EQ(sprays.size(), 3u);
    for (const JsonValue* boil : boils) {
        EXPECT_TRUE(std::any_of(sprays.begin(), sprays.end(),
                                [&](const JsonValue* spray) {
                                    return std::abs(x(*spray) - x(*boil)) < 2 &&
                                           std::abs(y(*spray) - y(*boil)) < 2;
                                }))
            << "no spray on the boil at " << x(*boil) << ", " << y(*boil);
    }
}

TEST_F(FirstPageReplay, ThePopupSpinsInHalfASecondAfterTheWipeAndItsNextButtonTurnsToPageOne) {
    // The tissue's burst comes at the end of its wipe; the popup spins in for half a second after
    // another half.
    const double wiped = lastPlayed("Partical.mp3");
    const double pageTurned = lastPlayed("other button.mp3");
    ASSERT_GT(wiped, 0);
    ASSERT_GT(pageTurned, wiped + 1.1) << "the replay presses next once the popup is in";

    const JsonValue waiting = firstFrames(framesTo(wiped + 0.45)).tree;
    EXPECT_EQ(scaleX(theNode(waiting, showing("Next_View_PopUp.png"), "the popup")), 0);
    EXPECT_EQ(scaleX(theNode(waiting, buttonShowing("Trancperent.png"), "the blocker")), 0);

    const JsonValue shown = firstFrames(framesTo(wiped + 1.05)).tree;
    const JsonValue& panel = theNode(shown, showing("Next_View_PopUp.png"), "the popup");
    EXPECT_NEAR(scaleX(panel), kMeanScale, 1e-4);
    EXPECT_NEAR(panel["rotation"].number, -720, 1e-3);
    expectAt(panel, 160, 240, 0.01);
    const JsonValue& blocker = theNode(shown, buttonShowing("Trancperent.png"), "the blocker");
    EXPECT_NEAR(scaleX(blocker), 1.2 * kScaleX, 1e-4);
    EXPECT_NEAR(scaleY(blocker), 1.2 * kScaleY, 1e-4);
    const auto labels =
        nodesWhere(panel, [](const JsonValue& node) { return node["text"].string == "Next Step"; });
    EXPECT_EQ(labels.size(), 2u);

    // At the end: spun out again, the blocker down, and the second page's instruments in the panel.
    const JsonValue& tree = whole().tree;
    const JsonValue& gone = theNode(tree, showing("Next_View_PopUp.png"), "the popup");
    EXPECT_EQ(scaleX(gone), 0);
    EXPECT_NEAR(gone["rotation"].number, -1440, 1e-3);
    EXPECT_EQ(scaleX(theNode(tree, buttonShowing("Trancperent.png"), "the blocker")), 0);
    for (const char* button :
         {"BTN_Injection.png", "BTN_Cotton.png", "BTN_Plucker.png", "BTN_PluckerCotton.png"})
        EXPECT_NEAR(scaleX(theNode(tree, buttonShowing(button), button)), kMeanScale, 1e-4) << button;
    for (const char* button : {"BTN_Shower.png", "BTN_Tube.png", "BTN_Vaccume.png", "BTN_Tissue.png"})
        EXPECT_EQ(scaleX(theNode(tree, buttonShowing(button), button)), 0) << button;

    // Still the same visit of the surgery scene.
    const auto scenes = std::count_if(whole().trace.begin(), whole().trace.end(),
                                      [](const JsonValue& line) { return line["ev"].string == "scene"; });
    EXPECT_EQ(scenes, 1);
}

}  // namespace
