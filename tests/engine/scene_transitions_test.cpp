/*
 * Runs each kind of scene transition on a headless director and checks what it does to the two
 * scenes, to touches and to the picture. The scenes built here carry a frame counter, a moving
 * node and a touch listener, so a test can tell from outside whether a scene is running. One
 * parameterised test takes each transition through its whole length; two more cover a transition
 * replaced half-way and one refused at creation. The tests hold the scenes in RefPtr, so they can
 * look at them after the director has let them go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/transition/transitions.h"
#include "captured_log.h"
#include "headless_director.h"
#include "pixel_checks.h"
#include "touch_driver.h"

namespace {

using engine::Color4B;
using engine::RefPtr;
using engine::Scene;
using engine::TransitionScene;
using testing_support::differingShare;

// A layer that writes down every touch it hears.
struct TouchLog : engine::Layer {
    // Not owned. It must be set before the first touch arrives, as the handlers use it unchecked,
    // and the vector must outlive the listening.
    std::vector<std::string>* heard = nullptr;
    bool init() override {
        Layer::init();
        // Asks for touches; the handlers below depend on it.
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const engine::TouchList&) override { heard->push_back("began"); }
    void onTouchesEnded(const engine::TouchList&) override { heard->push_back("ended"); }
};

// A scene of a backdrop and a square, with a touch log, a timer that counts and an action that runs for
// ever on an empty node, so that one can tell they go on.
struct StageScene : Scene {
    // Goes up once for each frame in which the scene's timer runs, so it serves as a count of
    // frames lived through.
    int ticks = 0;
    // Owned by the scene as its child, so it may be used only while the scene is held.
    engine::Node* mover = nullptr;

    // The children go in from back to front: the square is added after the backdrop so that it is
    // drawn over it. The result is autoreleased, so a test that needs it for longer puts it in a
    // RefPtr.
    static StageScene* create(Color4B backdrop, Color4B square, engine::Vec2 at,
                              std::vector<std::string>* heard) {
        auto* scene = engine::createAutoreleased<StageScene>();
        scene->addChild(engine::LayerColor::create(backdrop));
        engine::Sprite* piece =
            engine::Sprite::createWithTexture(testing_support::solidTexture(120, 160, square));
        piece->setPosition(at);
        scene->addChild(piece);
        auto* log = engine::createAutoreleased<TouchLog>();
        // Set before the layer joins the scene, and so before it can hear anything.
        log->heard = heard;
        scene->addChild(log);
        scene->mover = engine::Node::create();
        scene->addChild(scene->mover);
        // Moves 100 points in one second, or 60 frames. A check that the action is still running
        // therefore holds only within that time, which the 40 frames of the last test respect.
        scene->mover->runAction(engine::MoveBy::create(1, {100, 0}));
        scene->schedule(engine::method(&StageScene::tick));
        return scene;
    }
    void tick(float) { ++ticks; }
};

struct TransitionCase {
    const char* name;
    // The create() functions take different arguments after the first two; a lambda for each kind
    // brings them to one signature.
    std::function<TransitionScene*(float, Scene*)> make;
};

// Makes GoogleTest name the case in a failure; it has to stay in the namespace of TransitionCase
// to be found.
void PrintTo(const TransitionCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr float kSeconds = 0.5f;  // 30 frames

// Serves TEST_P and TEST_F alike. The TEST_F tests have no parameter, so they must not call
// GetParam().
class Transitions : public testing::TestWithParam<TransitionCase> {
  protected:
    // Differs from newScene() in the backdrop and in the square's colour and place, so that a
    // picture can be told apart from both ends of a transition.
    StageScene* oldScene() {
        return StageScene::create({200, 40, 40, 255}, {255, 255, 255, 255}, {100, 300}, &heard_);
    }
    StageScene* newScene() {
        return StageScene::create({40, 60, 200, 255}, {255, 220, 0, 255}, {220, 160}, &heard_);
    }

    testing_support::HeadlessDirector headless_;
    // Both scenes write here, so a touch heard by the two of them would show as doubled entries.
    std::vector<std::string> heard_;
};

TEST_P(Transitions, RunTheirDurationWithoutTouchesAndEndOnTheNewSceneAsItIs) {
    // A separate scene of the same looks serves for the reference picture; the one that takes part
    // later starts with its ticks at zero.
    headless_.show(newScene());
    const engine::Image newPicture = headless_.picture();
    // Held so that its state can still be read after the transition has dropped it.
    RefPtr<StageScene> from = oldScene();
    headless_.show(from.get());
    const engine::Image oldPicture = headless_.picture();

    RefPtr<StageScene> to = newScene();
    headless_.director().replaceScene(GetParam().make(kSeconds, to.get()));
    testing_support::TouchDriver finger(headless_);
    heard_.clear();
    // Nearly half of the 30 frames. Apart from any frames the tap takes, 10 more make 23, still
    // inside the transition, and the last 9 make 32, just past its end.
    headless_.step(13);
    finger.tap({160, 240});
    const engine::Image midway = headless_.picture();
    // More than 2 per cent must differ from each end, so a transition that shows either scene
    // unchanged at this point fails.
    EXPECT_GT(differingShare(midway, oldPicture), 0.02) << "mid-way looks like the old scene";
    EXPECT_GT(differingShare(midway, newPicture), 0.02) << "mid-way looks like the new scene";
    headless_.step(10);
    EXPECT_TRUE(headless_.director().isInTransition()) << "ended before its time";
    // Refers to the tap made mid-way, which neither scene may hear.
    EXPECT_TRUE(heard_.empty()) << "a touch was dispatched during the transition";

    headless_.step(9);
    EXPECT_FALSE(headless_.director().isInTransition());
    EXPECT_EQ(headless_.director().getRunningScene(), to.get());
    EXPECT_FALSE(from->isRunning());
    EXPECT_EQ(from->mover->numberOfRunningActions(), 0u);  // cleaned up
    // Only a scene that entered at the start of the transition can have counted 30 frames by now;
    // one that entered at the end would have one or two.
    EXPECT_GE(to->ticks, 30);                              // its timer ran all along
    // 32 frames of the 60 bring the node to about 53 of its 100 points.
    EXPECT_GT(to->mover->getPositionX(), 50);              // and its action
    // Some kinds move, scale, turn or put a grid on the scene while they run; at the end all of
    // this has to be back at its defaults.
    EXPECT_EQ(to->getPosition(), engine::Vec2());
    EXPECT_FLOAT_EQ(to->getScaleX(), 1);
    EXPECT_FLOAT_EQ(to->getRotation(), 0);
    EXPECT_EQ(to->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(to->getGrid(), nullptr);
    // Leaves room for a few stray pixels, but not for a leftover shift or tint.
    EXPECT_LT(differingShare(headless_.picture(), newPicture), 0.001);
    finger.tap({160, 240});
    // Exactly one pair: touches are on again, and the old scene no longer hears them.
    EXPECT_EQ(heard_, (std::vector<std::string>{"began", "ended"}));
}

using engine::FlipAxis;
using engine::ProgressReveal;
using engine::Side;
using engine::TileSweep;

// In the order of the toolkit's numbers for them.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, Transitions,
    testing::Values(
        TransitionCase{"CrossFade", [](float s, Scene* in) { return engine::TransitionCrossFade::create(s, in); }},
        TransitionCase{"FadeThroughAColour", [](float s, Scene* in) { return engine::TransitionFade::create(s, in); }},
        TransitionCase{"TilesTowardBottomLeft",
                       [](float s, Scene* in) { return engine::TransitionFadeTiles::create(s, in, TileSweep::TowardBottomLeft); }},
        TransitionCase{"TilesDownward",
                       [](float s, Scene* in) { return engine::TransitionFadeTiles::create(s, in, TileSweep::Downward); }},
        TransitionCase{"TilesTowardTopRight",
                       [](float s, Scene* in) { return engine::TransitionFadeTiles::create(s, in, TileSweep::TowardTopRight); }},
        TransitionCase{"TilesUpward",
                       [](float s, Scene* in) { return engine::TransitionFadeTiles::create(s, in, TileSweep::Upward); }},
        TransitionCase{"FlipAngular", [](float s, Scene* in) { return engine::TransitionFlip::create(s, in, FlipAxis::Angular); }},
        TransitionCase{"FlipX", [](float s, Scene* in) { return engine::TransitionFlip::create(s, in, FlipAxis::X); }},
        TransitionCase{"FlipY", [](float s, Scene* in) { return engine::TransitionFlip::create(s, in, FlipAxis::Y); }},
        TransitionCase{"JumpZoom", [](float s, Scene* in) { return engine::TransitionJumpZoom::create(s, in); }},
        TransitionCase{"MoveInFromBottom", [](float s, Scene* in) { return engine::TransitionMoveIn::create(s, in, Side::Bottom); }},
        TransitionCase{"MoveInFromLeft", [](float s, Scene* in) { return engine::TransitionMoveIn::create(s, in, Side::Left); }},
        TransitionCase{"MoveInFromRight", [](float s, Scene* in) { return engine::TransitionMoveIn::create(s, in, Side::Right); }},
        TransitionCase{"MoveInFromTop", [](float s, Scene* in) { return engine::TransitionMoveIn::create(s, in, Side::Top); }},
        TransitionCase{"PageTurn", [](float s, Scene* in) { return engine::TransitionPageTurn::create(s, in); }},
        TransitionCase{"ProgressBase", [](float s, Scene* in) { return engine::TransitionProgress::create(s, in); }},
        TransitionCase{"ProgressHorizontal",
                       [](float s, Scene* in) { return engine::TransitionProgress::create(s, in, ProgressReveal::Horizontal); }},
        TransitionCase{"ProgressInOut",
                       [](float s, Scene* in) { return engine::TransitionProgress::create(s, in, ProgressReveal::InOut); }},
        TransitionCase{"ProgressOutIn",
                       [](float s, Scene* in) { return engine::TransitionProgress::create(s, in, ProgressReveal::OutIn); }},
        TransitionCase{"ProgressRadialCounterClockwise",
                       [](float s, Scene* in) {
                           return engine::TransitionProgress::create(s, in, ProgressReveal::RadialCounterClockwise);
                       }},
        TransitionCase{"ProgressRadialClockwise",
                       [](float s, Scene* in) { return engine::TransitionProgress::create(s, in, ProgressReveal::RadialClockwise); }},
        TransitionCase{"ProgressVertical",
                       [](float s, Scene* in) { return engine::TransitionProgress::create(s, in, ProgressReveal::Vertical); }},
        TransitionCase{"RotoZoom", [](float s, Scene* in) { return engine::TransitionRotoZoom::create(s, in); }},
        TransitionCase{"ShrinkGrow", [](float s, Scene* in) { return engine::TransitionShrinkGrow::create(s, in); }},
        TransitionCase{"SlideInFromBottom", [](float s, Scene* in) { return engine::TransitionSlideIn::create(s, in, Side::Bottom); }},
        TransitionCase{"SlideInFromLeft", [](float s, Scene* in) { return engine::TransitionSlideIn::create(s, in, Side::Left); }},
        TransitionCase{"SlideInFromRight", [](float s, Scene* in) { return engine::TransitionSlideIn::create(s, in, Side::Right); }},
        TransitionCase{"SlideInFromTop", [](float s, Scene* in) { return engine::TransitionSlideIn::create(s, in, Side::Top); }},
        TransitionCase{"SplitColumns",
                       [](float s, Scene* in) { return engine::TransitionSplit::create(s, in, engine::TransitionSplit::Into::Columns); }},
        TransitionCase{"SplitRows",
                       [](float s, Scene* in) { return engine::TransitionSplit::create(s, in, engine::TransitionSplit::Into::Rows); }},
        TransitionCase{"TurnOffTiles", [](float s, Scene* in) { return engine::TransitionTurnOffTiles::create(s, in); }},
        TransitionCase{"ZoomFlipAngular", [](float s, Scene* in) { return engine::TransitionZoomFlip::create(s, in, FlipAxis::Angular); }},
        TransitionCase{"ZoomFlipX", [](float s, Scene* in) { return engine::TransitionZoomFlip::create(s, in, FlipAxis::X); }},
        TransitionCase{"ZoomFlipY", [](float s, Scene* in) { return engine::TransitionZoomFlip::create(s, in, FlipAxis::Y); }}),
    [](const testing::TestParamInfo<TransitionCase>& info) { return info.param.name; });

// Replaced before its end, a transition puts the scenes back as they were.
TEST_F(Transitions, ATransitionLeftEarlyPutsTheScenesBack) {
    RefPtr<StageScene> from = oldScene();
    headless_.show(from.get());
    RefPtr<StageScene> to = newScene();
    headless_.director().replaceScene(engine::TransitionRotoZoom::create(1, to.get()));
    // Of 60 frames, so the transition is caught in the middle of its work.
    headless_.step(40);
    // Shows that the transition has really changed the scene; otherwise the checks below would
    // pass without anything being put back.
    EXPECT_NE(to->getScaleX(), 1);
    headless_.director().replaceScene(oldScene());
    // Gives the director frames in which to carry out the replacement before the state is read.
    headless_.step(2);
    EXPECT_FLOAT_EQ(to->getScaleX(), 1);
    EXPECT_FLOAT_EQ(to->getRotation(), 0);
    // The scene that was on its way in must have left too, although it never became the running
    // scene by itself.
    EXPECT_FALSE(to->isRunning());
}

// A transition into the scene that runs would make it leave and be cleaned up as it enters again, its
// actions and timers gone: it is refused, and the scene runs on.
TEST_F(Transitions, ATransitionIntoTheRunningSceneIsRefusedAndTheSceneRunsOn) {
    RefPtr<StageScene> running = oldScene();
    headless_.show(running.get());
    testing_support::CapturedLog log;
    // The refusal comes from create(), before the director is involved, so there is no transition
    // to hand to replaceScene().
    EXPECT_EQ(engine::TransitionCrossFade::create(kSeconds, running.get()), nullptr);
    EXPECT_EQ(log.countContaining("the running scene"), 1);
    // Taken before stepping, so that the comparison below counts only the frames that follow the
    // refusal.
    const int ticks = running->ticks;
    // Longer than the 30 frames of kSeconds, so a transition that had started after all would have
    // ended and left its traces.
    headless_.step(40);
    EXPECT_EQ(headless_.director().getRunningScene(), running.get());
    EXPECT_GE(running->ticks, ticks + 40);
    // A clean-up would have removed the action, leaving 0; it is still under way because 40 frames
    // are fewer than its 60.
    EXPECT_EQ(running->mover->numberOfRunningActions(), 1u);
}

}  // namespace
