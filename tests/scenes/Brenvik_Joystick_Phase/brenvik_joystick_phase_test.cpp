/*
 * Follows the zoom view from its opening to the two ways out of it. The back button shrinks the
 * view and leaves it attached to its scene, while the back key replaces the scene with patient
 * selection. Either way, loops still playing have to stop, and a view closed by the button must no
 * longer react to input. The tests act through the stage's touch, key and frame helpers, then read
 * the view's members and the recorded sounds, host calls and log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/Brenvik_Joystick_Phase/zoom_stage.h"
#include "scenes/Character_Selection_Screen/Character_Selection_Screen.h"

namespace {

using engine::Vec2;
using game_testing::ZoomStage;
using Zoom = Brenvik_Joystick_Phase;
using Strings = std::vector<std::string>;

class ZoomShell : public ZoomStage {
  protected:
    // The back button pressed and its shrink over.
    void leaveByTheBackButton() {
        tap(centreOf(zoom().BTN_Prev));
        // The shrink waits 0.2 seconds before it starts, and by 0.55 seconds after the tap the
        // scale has reached zero.
        stepSeconds(0.55f);
    }
};

TEST_F(ZoomShell, OpensTellingTheHostAndHidesMoreEveryFrame) {
    // Set to true first, so that the false read below can only come from the opening.
    is_main_screen = true;
    openZoom();
    EXPECT_FALSE(is_main_screen);
    EXPECT_EQ(hostCallCount({"showAdDialog", {}}), 1);
    EXPECT_EQ(hostCallCount({"mainScreenFalse", {}}), 1);
    EXPECT_EQ(log().countContaining("Open Web View......"), 1);
    EXPECT_TRUE(zoom().isTouchEnabled());
    EXPECT_TRUE(zoom().isKeypadEnabled());
    EXPECT_EQ(zoom().Hint_No, 0);

    // Opening may already have made this call, so only the growth over ten frames is checked: one
    // call a frame.
    const int hiddenBefore = hostCallCount({"hideMore", {}});
    step(10);
    EXPECT_EQ(hostCallCount({"hideMore", {}}), hiddenBefore + 10);
}

TEST_F(ZoomShell, TheThroatIsCoveredByTheMaskWithItsLensAndTheBackButtonAbove) {
    openZoom();
    Zoom& view = zoom();
    const float mean = ReferenceCanvas::meanScale();
    EXPECT_TRUE(showsPicture(view.JoyStick_Bg, "Joy_Stick_Bg.png"));
    EXPECT_EQ(view.JoyStick_Bg->getPosition(), reference(384, 512));
    EXPECT_FLOAT_EQ(view.JoyStick_Bg->getScaleX(), ReferenceCanvas::scaleX());
    EXPECT_FLOAT_EQ(view.JoyStick_Bg->getScaleY(), ReferenceCanvas::scaleY());
    for (const QelImage* lensPart : {view.JoyStick_Mask, view.JoyStick_Glass}) {
        EXPECT_FLOAT_EQ(lensPart->getScaleX(), mean);
        EXPECT_EQ(lensPart->getZOrder(), 15);
    }
    EXPECT_EQ(view.BTN_Prev_Menu->getPosition(), reference(130, 925));
    EXPECT_EQ(view.BTN_Prev_Menu->getZOrder(), 15);
    EXPECT_FLOAT_EQ(view.BTN_Prev->getScale(), mean);
    // The mask leaves the lens's window open and covers the corners of the window.
    const engine::Image frame = picture();
    // The middle of the 320 by 480 window, where the lens rests on opening.
    const engine::Color4B inTheLens = frame.pixelAt(160, 240);
    EXPECT_GT(int(inTheLens.r), 100) << "the throat shows through the lens";
    for (Vec2 corner : {Vec2(2, 2), Vec2(317, 2), Vec2(2, 150)}) {
        // Image rows count down from the top while window points count up from the bottom, so a
        // point at y = 2 is read from row 478.
        const engine::Color4B covered = frame.pixelAt(int(corner.x), int(480 - corner.y));
        EXPECT_LT(int(covered.r) + covered.g + covered.b, 30) << corner.x << ", " << corner.y;
    }
}

TEST_F(ZoomShell, TheBackButtonClearsTheOpenFlagSpinsAndShrinksTheViewWhichStaysAttached) {
    openZoom();
    // Drops what the opening recorded, so the list of effects below holds the tap's sound alone.
    clearRecords();
    tap(centreOf(zoom().BTN_Prev));
    // The flag falls with the tap itself, before any frame of the shrink has run.
    EXPECT_FALSE(JoyStick_Open);
    EXPECT_EQ(effectsPlayed(), Strings{"other button.mp3"});
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(zoom().getScale(), 1) << "the shrink waits a fifth of a second";
    // Together with the 0.15 seconds above this makes 0.55, past both the wait and the shrink.
    stepSeconds(0.4f);
    EXPECT_EQ(zoom().getScaleX(), 0);
    EXPECT_EQ(zoom().getScaleY(), 0);
    EXPECT_EQ(zoom().getParent(), &zoomScene());
    // The button's spin has to end at its starting scale and angle.
    EXPECT_FLOAT_EQ(zoom().BTN_Prev->getScale(), ReferenceCanvas::meanScale());
    EXPECT_FLOAT_EQ(zoom().BTN_Prev->getRotation(), 0);
}

// A closed view left listening would start the knob's loops under a finger in the scene beneath it, and
// hear the back key before that scene.
TEST_F(ZoomShell, AClosedViewHearsNoTouchNorKeyAndRunsNoCallbacks) {
    openZoom();
    leaveByTheBackButton();
    EXPECT_FALSE(zoom().isTouchEnabled());
    EXPECT_FALSE(zoom().isKeypadEnabled());
    EXPECT_FALSE(zoom().BTN_Prev_Menu->fetchEnable());
    // Clears the sounds and host calls of the closing, so whatever is recorded from here on was
    // caused by the closed view.
    clearRecords();
    const Vec2 knob = knobCentre();
    touchDown(knob);
    touchMove(knob + Vec2(0, 10));
    touchUp(knob + Vec2(0, 10));
    backKey();
    step(5);
    EXPECT_TRUE(soundCalls().empty());
    EXPECT_FALSE(zoom().JoyStick_Touched);
    EXPECT_EQ(director().getRunningScene(), &zoomScene()) << "the back key went past it";
    EXPECT_EQ(hostCallCount({"hideMore", {}}), 0);
}

TEST_F(ZoomShell, AKnobStillHeldWhenTheViewClosesLetsGoOfItsSounds) {
    openZoom();
    touchDown(knobCentre());
    // A second finger, number 1, taps the button while the first stays on the knob. No lift ever
    // reaches the knob, so the closing itself has to release it.
    tap(centreOf(zoom().BTN_Prev), 1);
    stepSeconds(0.55f);
    EXPECT_FALSE(zoom().JoyStick_Touched);
    int loops = 0;
    for (const engine::AudioEvent& played : soundCalls()) {
        // One-shot effects such as the button's own sound end by themselves and need no stop.
        if (played.op != engine::AudioOp::EffectPlay || !played.loop)
            continue;
        ++loops;
        // Matched by id and not by file name, so a stop meant for another playing of the same file
        // does not count.
        EXPECT_TRUE(std::any_of(soundCalls().begin(), soundCalls().end(),
                                [&](const engine::AudioEvent& stop) {
                                    return stop.op == engine::AudioOp::EffectStop && stop.id == played.id;
                                }))
            << played.file;
    }
    // Without this count the test would also pass if the knob had started no loop at all.
    EXPECT_EQ(loops, 2);
}

TEST_F(ZoomShell, TheBackKeyLeavesForPatientSelectionAtOnceAndSaysSo) {
    openZoom();
    backKey();
    step();
    EXPECT_EQ(log().countContaining("Tested OK"), 1);
    EXPECT_NE(running<Character_Selection_Screen>(), nullptr);
}

// Whatever plays when the scene is replaced stops with it: the knob's two loops while it is held, the
// dust cleaner's water while it is in use.
class ZoomLeaving : public ZoomShell, public testing::WithParamInterface<bool> {};

TEST_P(ZoomLeaving, TheBackKeyStopsEveryLoopOfTheView) {
    openZoom();
    std::vector<engine::EffectId> loops;
    // True holds the knob, which runs two loops; false holds the dust cleaner's button, which runs
    // one.
    const bool byTheKnob = GetParam();
    const Vec2 finger = byTheKnob ? knobCentre() : centreOf(buttonOf(Zoom::Tool::kDustCleaner));
    touchDown(finger);
    if (byTheKnob) {
        // The ids are copied while the view is still there, because the back key replaces its
        // scene before they are checked again.
        loops = {zoom().Joystick_Sound, zoom().Zoomer_Sound};
    } else {
        loops = {zoom().DustCleaner_Sound};
    }
    // Each loop must be heard playing first, or finding it stopped later would prove nothing.
    for (const engine::EffectId loop : loops)
        ASSERT_EQ(engine::AudioEngine::shared().effectState(loop), engine::EffectState::Playing) << loop;
    backKey();
    ASSERT_NE(running<Character_Selection_Screen>(), nullptr);
    for (const engine::EffectId loop : loops)
        EXPECT_EQ(engine::AudioEngine::shared().effectState(loop), engine::EffectState::Stopped) << loop;
    // Lifts the finger in the new scene, so the touch does not stay down after the test.
    touchUp(finger);
}

INSTANTIATE_TEST_SUITE_P(KnobOrInstrument, ZoomLeaving, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Gives the two cases readable names in place of the default numbers
                             // 0 and 1.
                             return std::string(info.param ? "KnobHeld" : "DustCleanerInUse");
                         });

TEST_F(ZoomShell, ItsOwnSceneHoldsTheViewAlone) {
    show(Brenvik_Joystick_Phase::scene);
    engine::Scene* running = director().getRunningScene();
    // An assert and not an expect, since front() on an empty list is undefined.
    ASSERT_EQ(running->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<Zoom*>(running->getChildren().front()), nullptr);
}

}  // namespace
