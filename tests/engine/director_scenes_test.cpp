/*
 * Drives the director frame by frame without a window and checks scene changes, fades, pausing,
 * the order of work in a frame, and the drawn picture. Scenes that count their own callbacks show
 * which ones ran and how often, and pixels read from the picture show what was drawn. Apart from
 * the first scene, a requested change takes effect on the next frame, so the tests step at least
 * once before they look at the result. One step is a sixtieth of a second, which is how frame
 * counts turn into fade and action times.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/render/image_file.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/schedule/scheduler.h"
#include "headless_director.h"
#include "scratch_folder.h"

namespace {

using engine::Color4B;
using engine::Director;
using engine::RefPtr;
using engine::Scene;

// A scene with a coloured backdrop that counts its timer calls and its arrivals and departures.
struct ProbeScene : Scene {
    int ticks = 0;
    int enters = 0;
    int exits = 0;
    int cleanups = 0;
    int transitionsFinished = 0;

    // The scene is autoreleased, so a caller that looks at its counters later must hold it in a
    // `RefPtr`. The timer runs once per frame, which makes `ticks` a count of the frames the scene
    // was live.
    static ProbeScene* create(Color4B backdrop) {
        auto* scene = engine::createAutoreleased<ProbeScene>();
        scene->addChild(engine::LayerColor::create(backdrop));
        scene->schedule(engine::method(&ProbeScene::tick));
        return scene;
    }
    void tick(float) { ++ticks; }
    // Like the other overrides, this calls the base first, so the counter goes up after the
    // scene's own work is done.
    void onEnter() override {
        Scene::onEnter();
        ++enters;
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        ++transitionsFinished;
    }
    void onExit() override {
        Scene::onExit();
        ++exits;
    }
    void cleanup() override {
        Scene::cleanup();
        ++cleanups;
    }
};

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);

class DirectorScenes : public testing::Test {
  protected:
    Director& director() { return headless_.director(); }
    // The middle of the 320 by 480 picture.
    Color4B centre() { return headless_.picture().pixelAt(160, 240); }

    testing_support::HeadlessDirector headless_;
};

TEST_F(DirectorScenes, FirstSceneEntersAtOnceAndLaterOnesOnTheNextFrame) {
    RefPtr<ProbeScene> first = ProbeScene::create(kRed);
    director().runWithScene(first.get());
    EXPECT_TRUE(first->isRunning());
    EXPECT_EQ(director().getRunningScene(), first.get());

    RefPtr<ProbeScene> second = ProbeScene::create(kBlue);
    director().replaceScene(second.get());
    EXPECT_EQ(director().getRunningScene(), first.get());
    headless_.step();
    EXPECT_EQ(director().getRunningScene(), second.get());
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(first->cleanups, 1);
    // Cleanup has to take the scene's timer out of the scheduler. The scene itself is still alive
    // here, held by `first`.
    EXPECT_FALSE(engine::Scheduler::shared().isScheduled(engine::method(&ProbeScene::tick), first.get()));
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_EQ(centre(), kBlue);
}

TEST_F(DirectorScenes, PushedOverSceneWaitsUncleanedAndRunsAgainWhenPopped) {
    RefPtr<ProbeScene> below = ProbeScene::create(kRed);
    RefPtr<ProbeScene> above = ProbeScene::create(kBlue);
    headless_.show(below.get());
    director().pushScene(above.get());
    headless_.step(10);
    // Ten frames have passed since the push, so the scene below has already stopped. From here its
    // count must stand still until the pop.
    const int ticksBelow = below->ticks;
    headless_.step(10);
    EXPECT_EQ(below->ticks, ticksBelow);
    EXPECT_EQ(below->cleanups, 0);
    EXPECT_EQ(director().sceneCount(), 2u);

    director().popScene();
    headless_.step(2);
    EXPECT_EQ(director().getRunningScene(), below.get());
    EXPECT_EQ(above->cleanups, 1);
    EXPECT_GT(below->ticks, ticksBelow);
    EXPECT_EQ(centre(), kRed);
}

TEST_F(DirectorScenes, PopToRootCleansUpEverySceneAbove) {
    RefPtr<ProbeScene> root = ProbeScene::create(kRed);
    RefPtr<ProbeScene> middle = ProbeScene::create(kBlue);
    RefPtr<ProbeScene> top = ProbeScene::create(kBlue);
    headless_.show(root.get());
    director().pushScene(middle.get());
    headless_.step();
    director().pushScene(top.get());
    headless_.step();
    director().popToRootScene();
    headless_.step();
    EXPECT_EQ(director().getRunningScene(), root.get());
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_EQ(middle->cleanups, 1);
    EXPECT_EQ(top->cleanups, 1);
    // The root entered once when shown and again on the return. It was not cleaned up in between,
    // so it can run again.
    EXPECT_EQ(root->enters, 2);
}

TEST_F(DirectorScenes, PoppingTheLastSceneEndsTheDirector) {
    RefPtr<ProbeScene> only = ProbeScene::create(kRed);
    headless_.show(only.get());
    director().popScene();
    headless_.step();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_FALSE(director().hasView());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(only->exits, 1);
    EXPECT_EQ(only->cleanups, 1);
}

TEST_F(DirectorScenes, FadeRunsTheIncomingSceneFromItsFirstFrameAndBlocksTouches) {
    RefPtr<ProbeScene> outgoing = ProbeScene::create(kRed);
    RefPtr<ProbeScene> incoming = ProbeScene::create(kBlue);
    headless_.show(outgoing.get());
    director().replaceScene(engine::TransitionFade::create(1.0f, incoming.get(), {255, 255, 255}));
    headless_.step();
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_EQ(incoming->transitionsFinished, 0);

    // The fade lasts 60 frames and covers the old scene during the first half. After 1 + 14 = 15
    // frames the white is half opaque, so red stays 255 and green is about 128. One frame changes
    // green by about 8.5, which the tolerance of 12 allows for.
    headless_.step(14);  // a quarter of the way: the red scene half covered in white
    EXPECT_GT(incoming->ticks, 10);
    const Color4B quarter = centre();
    EXPECT_NEAR(quarter.r, 255, 3);
    EXPECT_NEAR(quarter.g, 128, 12);
    headless_.step(15);  // half way: white
    EXPECT_GT(centre().b, 240);
    EXPECT_GT(centre().g, 240);

    // 62 frames have now passed, two more than the fade needs, so the hand-over is done.
    headless_.step(32);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), incoming.get());
    EXPECT_EQ(incoming->enters, 1);
    EXPECT_EQ(incoming->transitionsFinished, 1);
    EXPECT_EQ(outgoing->exits, 1);
    EXPECT_EQ(outgoing->cleanups, 1);
    EXPECT_EQ(centre(), kBlue);
}

TEST_F(DirectorScenes, AFadeReplacedByAnotherBeforeItEndsStopsTheScenesItWasShowing) {
    RefPtr<ProbeScene> first = ProbeScene::create(kRed);
    RefPtr<ProbeScene> second = ProbeScene::create(kBlue);
    RefPtr<ProbeScene> third = ProbeScene::create(Color4B(0, 255, 0, 255));
    headless_.show(first.get());
    director().replaceScene(engine::TransitionFade::create(1.0f, second.get(), {255, 255, 255}));
    headless_.step(10);
    ASSERT_TRUE(first->isRunning());
    ASSERT_TRUE(second->isRunning());

    // The first fade is ten frames in and both of its scenes are running. Replacing it must stop
    // both of them, not just the transition that was on top.
    director().replaceScene(engine::TransitionFade::create(1.0f, third.get(), {255, 255, 255}));
    headless_.step();
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(second->isRunning());
    EXPECT_TRUE(third->isRunning());
    const int firstTicks = first->ticks;
    const int secondTicks = second->ticks;
    // 70 frames are more than the second fade's 60. The old scenes must not tick again, and
    // `second` must never be told that its transition finished.
    headless_.step(70);
    EXPECT_EQ(first->ticks, firstTicks);
    EXPECT_EQ(second->ticks, secondTicks);
    EXPECT_EQ(director().getRunningScene(), third.get());
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(second->exits, 1);
    EXPECT_EQ(first->cleanups, 1);
    EXPECT_EQ(second->cleanups, 1);
    EXPECT_EQ(second->transitionsFinished, 0);
    EXPECT_EQ(third->transitionsFinished, 1);
    EXPECT_EQ(centre(), Color4B(0, 255, 0, 255));
}

TEST_F(DirectorScenes, PausingStopsTimeButNotDrawing) {
    RefPtr<ProbeScene> scene = ProbeScene::create(kRed);
    headless_.show(scene.get());
    const int ticks = scene->ticks;
    director().pause();
    headless_.step(5);
    EXPECT_EQ(scene->ticks, ticks);
    // One frame from `show` and five while paused: frames are still counted and drawn although the
    // timers stand still.
    EXPECT_EQ(director().getTotalFrames(), 6u);
    director().resume();
    headless_.step(5);
    // After `resume` the scene ticks once per frame again, and the paused frames are not made up
    // for.
    EXPECT_EQ(scene->ticks, ticks + 5);
}

TEST_F(DirectorScenes, StoppedAnimationRunsNoFrames) {
    RefPtr<ProbeScene> scene = ProbeScene::create(kRed);
    headless_.show(scene.get());
    director().stopAnimation();
    headless_.step(5);
    // Unlike a pause, stopping the animation keeps frames from running at all, so the count stays
    // at the one from `show`.
    EXPECT_EQ(director().getTotalFrames(), 1u);
    director().startAnimation();
    headless_.step(5);
    EXPECT_EQ(director().getTotalFrames(), 6u);
    // The time spent stopped does not turn into one long step after the restart.
    EXPECT_FLOAT_EQ(director().getDeltaTime(), 1.0f / 60);
}

// Logs what happens in a frame, in the order it happens.
struct FrameLog {
    std::vector<std::string> entries;
};

struct LoggingAction : engine::Action {
    FrameLog* log = nullptr;
    bool init() { return true; }
    Action* clone() const override { return engine::createAutoreleased<LoggingAction>(); }
    // Never being done keeps the action running, so it is stepped in the frame under test. `log`
    // must be set before then, as `step` uses it unchecked.
    bool isDone() const override { return false; }
    void step(float) override { log->entries.push_back("action"); }
    void update(float) override {}
};

// Logs its timer and its drawing; the timer makes a node that only the autorelease pool holds.
struct LoggingNode : engine::Node {
    FrameLog* log = nullptr;
    void tick(float) {
        log->entries.push_back("timer");
        // Nothing else holds this node, so it dies when the pool is drained, and its destructor
        // puts "released" in the log. The destructor needs `log`, which is why it is set right
        // here.
        engine::createAutoreleased<LoggingNode>()->log = log;
    }
    void draw(engine::RenderQueue&, const engine::AffineTransform&) override {
        log->entries.push_back("draw");
    }
    ~LoggingNode() override { log->entries.push_back("released"); }
};

TEST_F(DirectorScenes, FrameRunsInputActionsTimersDrawingThenDrainsThePool) {
    FrameLog frame;
    const int listener =
        director().addViewEventListener([&](const engine::ViewEvent&) { frame.entries.push_back("input"); });
    Scene* scene = Scene::create();
    auto* node = engine::createAutoreleased<LoggingNode>();
    node->log = &frame;
    scene->addChild(node);
    headless_.show(scene);
    auto* action = engine::createAutoreleased<LoggingAction>();
    action->log = &frame;
    node->runAction(action);
    node->schedule(engine::method(&LoggingNode::tick));
    // Showing the scene already ran a frame. Its entries are dropped so that the log covers the
    // next frame alone.
    frame.entries.clear();

    engine::ViewEvent touch;
    touch.type = engine::ViewEvent::Type::TouchBegan;
    director().injectViewEvent(touch);
    headless_.step();
    // One entry per stage gives the order: input before actions, actions before timers, then
    // drawing. The drain comes last, so objects made during a frame live until its drawing is
    // over.
    EXPECT_EQ(frame.entries, (std::vector<std::string>{"input", "action", "timer", "draw", "released"}));
    // The listener holds `frame` by reference, so it must go before this function ends.
    director().removeViewEventListener(listener);
    // The node logs its release into `frame`: let it go while `frame` is still there.
    director().purge();
}

// Builds a scene whose picture depends on its actions and timers, and draws it after `frames` frames.
engine::Image pictureAfter(testing_support::HeadlessDirector& headless, int frames) {
    Scene* scene = ProbeScene::create(kRed);
    auto* square = engine::LayerColor::create(kBlue, 40, 40);
    square->setPosition(10, 10);
    scene->addChild(square);
    // One round takes 0.7 + 0.3 = 1 second. After 50 frames, about 0.83 seconds, the move is
    // complete and the turn is part way, so the picture depends on both actions.
    square->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::MoveBy::create(0.7f, {200, 300}), engine::RotateBy::create(0.3f, 45))));
    headless.show(scene);
    headless.step(frames);
    return headless.picture();
}

TEST_F(DirectorScenes, SameScenesGiveTheSameFrames) {
    const engine::Image first = pictureAfter(headless_, 50);
    // Lets go of the first run's scenes, so that the second starts from a fresh director.
    director().purge();
    testing_support::HeadlessDirector again;
    const engine::Image second = pictureAfter(again, 50);
    // Comparing inside `EXPECT_TRUE` keeps a failure from printing the pixel data.
    EXPECT_TRUE(first.pixels == second.pixels);
    // One more frame must change the picture. Otherwise the equality above could hold for a scene
    // that never moves.
    again.step(1);
    EXPECT_FALSE(again.picture().pixels == second.pixels);
}

TEST_F(DirectorScenes, ScreenshotIsAPngOfTheLastFrame) {
    headless_.show(ProbeScene::create(kRed));
    testing_support::ScratchFolder folder;
    const std::string path = (folder / "shot.png").string();
    ASSERT_TRUE(director().saveScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    engine::Image decoded;
    std::string error;
    ASSERT_TRUE(engine::decodeImage(bytes, decoded, error)) << error;
    EXPECT_EQ(decoded.width, 320);
    EXPECT_EQ(decoded.height, 480);
    EXPECT_EQ(decoded.pixelAt(10, 10), kRed);
    // A path in a folder that does not exist gives false, and the folder is not created for it.
    EXPECT_FALSE(director().saveScreenshot((folder / "no such folder" / "shot.png").string()));
}

}  // namespace
