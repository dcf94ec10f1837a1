// A whole treatment as a player takes it, from launch to the gift page: the real brenvik program plays
// tests/replays/zoom_view.replay headless (the first two pages, then the zoom handle pulled down, the lens
// steered over every item, the four instruments, the back button and the popup's next button), and its trace
// and scene tree tell what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/Brenvik_Phase1/surgery_replay.h"

namespace {

using namespace game_testing;
using Strings = std::vector<std::string>;

class ZoomViewReplay : public ReplayPlaythrough<ZoomViewReplay> {
  public:
    static constexpr const char* kReplay = "zoom_view.replay";

  protected:
    // What was played from the grip on the zoom handle on.
    static Strings zoomEffects() {
        const Strings played = effectsPlayed(whole());
        const auto grip = std::find(played.begin(), played.end(), "zoom button.mp3");
        return grip == played.end() ? Strings{} : Strings(grip, played.end());
    }
    static double timeOf(const JsonValue* line) { return (*line)["t"].number; }
    // The zoom view in the surgery scene's tree: the one node of its class.
    static const JsonValue& zoomView(const JsonValue& tree) {
        return theNode(
            tree, [](const JsonValue& node) { return node["class"].string == "Brenvik_Joystick_Phase"; },
            "the zoom view");
    }
    static const JsonValue& in(const JsonValue& view, const std::string& image) {
        return theNode(view, showing(image), image);
    }
    // When the completion stopped every sound.
    static double completedAt() {
        const auto stopped = effects(whole(), "stopAll");
        return stopped.size() == 1 ? timeOf(stopped.front()) : -1;
    }
};

TEST_F(ZoomViewReplay, TheZoomViewsSoundsComeInTheOrderOfItsWork) {
    const Strings knob = {"Joystick.m4a", "zoomer movement.mp3"};
    std::vector<Strings> parts = {
        {"zoom button.mp3", "zoom machine.mp3"},
        // over the patches: the green dust cleaner, and its burst once they have all gone
        knob,
        {"next step button.mp3", "water vacuum.mp3", "Partical.mp3"},
        // the lower left germ and dirt
        knob,
        {"next step button.mp3", "laser.mp3", "germs death shot.mp3"},
        {"next step button.mp3", "water clean.mp3", "yellow part vacuum.mp3"},
        // the lower right wound
        knob,
        {"next step button.mp3", "tube press.mp3"},
        // the right: a dirt and three germs
        knob,
        {"next step button.mp3", "water clean.mp3", "yellow part vacuum.mp3"},
        {"next step button.mp3", "laser.mp3", "germs death shot.mp3", "germs death shot.mp3",
         "germs death shot.mp3"},
        // the last germ, which finishes the laser
        knob,
        {"next step button.mp3", "laser.mp3", "germs death shot.mp3", "Partical.mp3"},
        // the upper left: two wounds, which finish the tube, and the last dirt, which completes the view
        knob,
        {"next step button.mp3", "tube press.mp3", "tube press.mp3", "Partical.mp3"},
        {"next step button.mp3", "water clean.mp3", "yellow part vacuum.mp3", "Partical.mp3", "Partical.mp3",
         "Partical.mp3", "Partical.mp3", "Partical.mp3"},
        // the back button, then the popup's next button turning to the gift page
        {"other button.mp3", "other button.mp3"}};
    Strings expected;
    for (const Strings& part : parts)
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(zoomEffects(), expected);
}

// Every loop ends: the knob's two with each release of the knob, the instruments' with their release, and
// the dust cleaner's last one with the completion, which stops every sound.
TEST_F(ZoomViewReplay, NoLoopingSoundOutlivesItsFingerOrTheCompletion) {
    ASSERT_GT(completedAt(), 0);
    EXPECT_EQ(loopsLeftPlaying(whole()), Strings{"water clean.mp3"}) << "only the one the completion stopped";
    EXPECT_LT(lastPlayed(whole(), "water clean.mp3"), completedAt());

    // Each knob's click loop stops in the frame its finger lifts, together with the lens's hum.
    const auto stops = effects(whole(), "stop");
    const auto stopOf = [&](const JsonValue* play) {
        return std::find_if(stops.begin(), stops.end(), [&](const JsonValue* stop) {
            return (*stop)["id"].number == (*play)["id"].number;
        });
    };
    std::vector<double> clicksStopped, humsStopped;
    for (const JsonValue* play : effects(whole(), "play")) {
        const std::string& file = (*play)["file"].string;
        if (file != "Joystick.m4a" && file != "zoomer movement.mp3")
            continue;
        const auto stop = stopOf(play);
        ASSERT_NE(stop, stops.end()) << file;
        (file == "Joystick.m4a" ? clicksStopped : humsStopped).push_back(timeOf(*stop));
    }
    EXPECT_EQ(clicksStopped.size(), 6u) << "one a lens stop";
    EXPECT_EQ(clicksStopped, humsStopped);
}

// The joystick and the touch handlers log at the debug level, which a trace holds only when asked.
TEST_F(ZoomViewReplay, TheTraceHoldsNoDebugLines) {
    int lines = 0;
    for (const JsonValue& line : whole().trace) {
        if (line["ev"].string != "log")
            continue;
        ++lines;
        const std::string& text = line["text"].string;
        EXPECT_EQ(text.find("SQRT"), std::string::npos) << text;
        EXPECT_EQ(text.find("POSX"), std::string::npos) << text;
        EXPECT_FALSE(line.has("level")) << text;
    }
    EXPECT_GT(lines, 0);
}

TEST_F(ZoomViewReplay, TheViewIsLaidOverTheSurgerySceneOnceAndStaysThere) {
    std::vector<const JsonValue*> layers;
    for (const JsonValue& line : whole().trace) {
        if (line["ev"].string == "layer")
            layers.push_back(&line);
    }
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ((*layers[0])["op"].string, "add");
    EXPECT_EQ((*layers[0])["name"].string, "Brenvik_Joystick_Phase");
    EXPECT_EQ((*layers[0])["z"].number, 1500);
    // Half a second after the handle went under the threshold, where its hum stopped.
    const auto plays = effects(whole(), "play");
    const auto hum = std::find_if(plays.begin(), plays.end(), [](const JsonValue* play) {
        return (*play)["file"].string == "zoom machine.mp3";
    });
    ASSERT_NE(hum, plays.end());
    const auto stops = effects(whole(), "stop");
    const auto under = std::find_if(stops.begin(), stops.end(), [&](const JsonValue* stop) {
        return (*stop)["id"].number == (**hum)["id"].number;
    });
    ASSERT_NE(under, stops.end());
    EXPECT_NEAR(timeOf(layers[0]) - timeOf(*under), 0.5, kReplayFrame * 1.5);
}

TEST_F(ZoomViewReplay, EveryItemIsDealtWithAndTheViewClosedAtScaleNought) {
    const JsonValue& view = zoomView(whole().tree);
    EXPECT_EQ(scaleX(view), 0);
    EXPECT_EQ(scaleY(view), 0);
    for (const char* dirt : {"Dirt1.png", "Dirt2.png", "Dirt3.png"})
        EXPECT_EQ(scaleX(in(view, dirt)), 0) << dirt;
    const std::vector<const JsonValue*> patches = nodesWhere(
        view, [](const JsonValue& node) { return node["image"].string.starts_with("Green_Durt"); });
    EXPECT_EQ(patches.size(), 7u);
    for (const JsonValue* patch : patches)
        EXPECT_EQ((*patch)["opacity"].number, 0);
    for (const char* wound : {"Red_Injury1.png", "Red_Injury2.png", "Red_Injury3.png"}) {
        EXPECT_EQ(in(view, wound)["opacity"].number, 0) << wound;
        EXPECT_FALSE(in(view, wound)["visible"].boolean) << wound;
    }
    for (const char* germ : {"Germ1.png", "Germ2.png", "Germ3.png", "Germ4.png", "Germ5.png"})
        EXPECT_EQ(scaleX(in(view, germ)), 0) << germ;
    // The lens and the joystick left at the completion; the throat stayed.
    for (const char* gone :
         {"image_Blcak.png", "Joy_Stick_Glass.png", "Joy_Stick_Round.png", "Joy_Stick_Button.png"})
        expectAt(in(view, gone), 10000, 100000, 0.01);
    EXPECT_TRUE(in(view, "Joy_Stick_Bg.png")["visible"].boolean);
}

TEST_F(ZoomViewReplay, TheCompletionBurstsFiveTimesAtOnceOverTheLastDirtAndAboutTheWindow) {
    const double at = completedAt();
    ASSERT_GT(at, 0);
    const auto plays = effects(whole(), "play");
    const auto bursts = std::count_if(plays.begin(), plays.end(), [&](const JsonValue* play) {
        return (*play)["file"].string == "Partical.mp3" && timeOf(play) == at;
    });
    EXPECT_EQ(bursts, 5);

    const std::vector<const JsonValue*> inView =
        nodesWhere(zoomView(whole().tree), bursting("Tool_Complete.plist"));
    ASSERT_EQ(inView.size(), 3u + 5u) << "one for each of the first three instruments, five for the fourth";
    const std::vector<std::pair<double, double>> about = {{200, 300}, {200, 700}, {500, 300}, {500, 700}};
    for (std::size_t burst = 0; burst < about.size(); ++burst)
        expectAt(*inView[4 + burst], about[burst].first * kScaleX, about[burst].second * kScaleX, 0.01);
    // The first of the five where the last dirt was taken, on the way into the dust cleaner's tip.
    expectAt(*inView[3], 210 * kScaleX, 783 * kScaleY, 0.01);
}

// Once the completed view has closed, the handle leaves at once and the popup shows a third time; its next
// button turns to the gift page. What the surgery scene does here it does only when JoyStick_Completed is
// set.
TEST_F(ZoomViewReplay, TheCompletedViewClosedSendsTheHandleAwayAndThePopupOnToTheGiftPage) {
    std::vector<double> pages;
    for (const JsonValue* play : effects(whole(), "play")) {
        if ((*play)["file"].string == "other button.mp3")
            pages.push_back(timeOf(play));
    }
    ASSERT_GE(pages.size(), 2u);
    const double backPressed = pages[pages.size() - 2];
    const double nextPressed = pages.back();

    const JsonValue closed = firstFrames(framesTo(backPressed + 0.2)).tree;
    expectAt(theNode(closed, showing("Move_JoyStick.png"), "the handle"), 463 * kScaleX, 1200 * kScaleY,
             0.01);
    const JsonValue shown = firstFrames(framesTo(nextPressed - 0.05)).tree;
    const JsonValue& panel = theNode(shown, showing("Next_View_PopUp.png"), "the popup");
    EXPECT_NEAR(scaleX(panel), kMeanScale, 1e-4);
    EXPECT_NEAR(panel["rotation"].number, -720 * 5, 1e-3) << "in and out twice, and in again";

    const JsonValue& tree = whole().tree;
    const JsonValue& gone = theNode(tree, showing("Next_View_PopUp.png"), "the popup");
    EXPECT_EQ(scaleX(gone), 0);
    EXPECT_NEAR(gone["rotation"].number, -720 * 6, 1e-3) << "three showings, each spun out";
    // Page 3: the gift button in, the next button gone for good, the handle above the window.
    EXPECT_NEAR(scaleX(theNode(tree, buttonShowing("BTN_Gift.png"), "the gift button")), kMeanScale, 1e-4);
    const JsonValue& nextMenu = theNode(
        tree,
        [](const JsonValue& node) {
            return node["kind"].string == "menu" && !node["children"].items.empty() &&
                   buttonShowing("BTN_Next.png")(node["children"][0]);
        },
        "the next button's menu");
    expectAt(nextMenu, 10000, 100000, 0.01);
    expectAt(theNode(tree, showing("Move_JoyStick.png"), "the handle"), 463 * kScaleX, 1200 * kScaleY, 0.01);
    const auto scenes = std::count_if(whole().trace.begin(), whole().trace.end(),
                                      [](const JsonValue& line) { return line["ev"].string == "scene"; });
    EXPECT_EQ(scenes, 1) << "still the same visit of the surgery scene";
}

}  // namespace
