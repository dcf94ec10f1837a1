// A whole treatment as a player takes it, from launch to the thank-you: the real brenvik program plays
// tests/replays/whole_treatment.replay headless (both pages, the zoom view, the gift page, then the gallery
// opened and the duck picked, and the gallery opened again and closed without a pick), and its trace and
// scene trees tell what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/Brenvik_Phase1/surgery_replay.h"

namespace {

using namespace game_testing;
using Strings = std::vector<std::string>;

constexpr const char* kThanks = "thanks for helping me doctor.mp3";
// The replay picks the middle thumbnail of the third row.
constexpr int kPicked = 8;
// Where the pad rests while open and where it waits, on the reference canvas.
constexpr double kPadOpenX = 30, kPadOpenY = 100;
constexpr double kPadAwayX = 800, kPadAwayY = 1124;

class WholeTreatmentReplay : public ReplayPlaythrough<WholeTreatmentReplay> {
  public:
    static constexpr const char* kReplay = "whole_treatment.replay";

  protected:
    static double timeOf(const JsonValue* line) { return (*line)["t"].number; }
    // The effects played from the gift page's turn on: the popup's last "other button.mp3" and after.
    static std::vector<const JsonValue*> giftPagePlays() {
        const auto plays = effects(whole(), "play");
        const auto turn = std::find_if(plays.rbegin(), plays.rend(), [](const JsonValue* play) {
            return (*play)["file"].string == "other button.mp3";
        });
        return turn == plays.rend() ? std::vector<const JsonValue*>{}
                                    : std::vector<const JsonValue*>(turn.base(), plays.end());
    }
    static std::vector<double> timesPlayed(const std::vector<const JsonValue*>& plays,
                                           const std::string& file) {
        std::vector<double> times;
        for (const JsonValue* play : plays) {
            if ((*play)["file"].string == file)
                times.push_back(timeOf(play));
        }
        return times;
    }
    static const JsonValue& pad(const JsonValue& tree) {
        return theNode(tree, showing("BG_Pad.png"), "the pad");
    }
    static const JsonValue& bigGift(const JsonValue& tree) {
        return theNode(
            tree,
            [](const JsonValue& node) {
                return node["z"].number == 25 && node["image"].string.starts_with("Gift_");
            },
            "the big gift");
    }
    // The touch-began menu of a button showing `image`.
    static const JsonValue& menuOf(const JsonValue& tree, const std::string& image) {
        return theNode(
            tree,
            [&](const JsonValue& node) {
                return node["class"].string == "QelBeganMenu" && !node["children"].items.empty() &&
                       buttonShowing(image)(node["children"][0]);
            },
            image);
    }
    static const JsonValue& closeMenu(const JsonValue& tree) { return menuOf(tree, "BTN_Close.png"); }
    static const JsonValue& giftMenu(const JsonValue& tree) { return menuOf(tree, "BTN_Gift.png"); }
    // The tree a frame before the gallery's close button was pressed, with the gallery open a second time.
    static const JsonValue& openedAgain() {
        static const Playthrough run = [] {
            const std::vector<double> pops = timesPlayed(giftPagePlays(), "gift pop up.mp3");
            return firstFrames(pops.size() == 3 ? framesTo(pops.back()) - 1 : 1);
        }();
        return run.tree;
    }
};

// Open, pick, thanks once the pad has gone; open again, close: no second thank-you.
TEST_F(WholeTreatmentReplay, TheGallerysSoundsComeInTheOrderOfPlayAndTheThanksOnce) {
    Strings played;
    for (const JsonValue* play : giftPagePlays())
        played.push_back((*play)["file"].string);
    const Strings expected = {"next step button.mp3", "gift pop up.mp3", "gift select.mp3",
                              "Partical.mp3",         kThanks,           "next step button.mp3",
                              "gift pop up.mp3",      "gift pop up.mp3"};
    EXPECT_EQ(played, expected);
    const std::vector<double> thanks = timesPlayed(effects(whole(), "play"), kThanks);
    ASSERT_EQ(thanks.size(), 1u) << "once in the whole treatment";
    const std::vector<double> picks = timesPlayed(effects(whole(), "play"), "gift select.mp3");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_NEAR(thanks[0] - picks[0], 1.0, kReplayFrame * 1.5) << "when the pad has gone";
    const std::vector<double> opened = timesPlayed(giftPagePlays(), "next step button.mp3");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_GT(picks[0] - opened[0], 2.0) << "the pick came once the opening was over";
}

TEST_F(WholeTreatmentReplay, TheGiftPickedShowsLargeWhileTheGalleryIsOpenAgain) {
    const JsonValue& tree = openedAgain();
    const JsonValue& gift = bigGift(tree);
    EXPECT_EQ(gift["image"].string, "Gift_" + std::to_string(kPicked) + ".png");
    EXPECT_TRUE(gift["visible"].boolean);
    expectAt(pad(tree), kPadOpenX * kScaleX, kPadOpenY * kScaleY, 0.01);
    EXPECT_NEAR(scaleX(pad(tree)), kScaleX, 1e-4);
    EXPECT_TRUE(closeMenu(tree)["enabled"].boolean) << "the opening is over";
    EXPECT_FALSE(giftMenu(tree)["enabled"].boolean) << "the scene's controls wait for the gallery";
    for (int thumb = 1; thumb <= 12; ++thumb) {
        const JsonValue& node =
            theNode(tree, showing("Gift_Thumb" + std::to_string(thumb) + ".png"), "a thumbnail");
        EXPECT_EQ(node["tag"].number, 1000 + thumb);
        EXPECT_EQ(scaleX(node), 1) << "popped in";
    }
}

TEST_F(WholeTreatmentReplay, TheTreatmentEndsWithTheGiftBesideThePatientAndTheGalleryGone) {
    const JsonValue& tree = whole().tree;
    const JsonValue& gift = bigGift(tree);
    EXPECT_EQ(gift["image"].string, "Gift_" + std::to_string(kPicked) + ".png") << "the close picked nothing";
    EXPECT_TRUE(gift["visible"].boolean);
    EXPECT_NEAR(x(gift), 650 * kScaleX, 1e-3);
    expectAt(pad(tree), kPadAwayX * kScaleX, kPadAwayY * kScaleY, 0.01);
    EXPECT_EQ(scaleX(theNode(
                  tree,
                  [](const JsonValue& node) {
                      return node["image"].string == "Trancperent.png" && node["z"].number == 30;
                  },
                  "the backdrop")),
              0);
    EXPECT_FALSE(closeMenu(tree)["enabled"].boolean);
    EXPECT_TRUE(giftMenu(tree)["enabled"].boolean) << "the scene's controls are back";
    const auto scenes = std::count_if(whole().trace.begin(), whole().trace.end(),
                                      [](const JsonValue& line) { return line["ev"].string == "scene"; });
    EXPECT_EQ(scenes, 1) << "the gallery ends nothing: still the same visit of the surgery scene";
}

}  // namespace
