/*
 * Checks that QelNavigation changes scenes through the director and that QelTransitionTo turns a
 * number into the right engine transition. The stage starts with scene_ running as the only scene.
 * Each scene change is followed by a step before the director's state is read.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "captured_log.h"
#include "engine/transition/transitions.h"
#include "toolkit/QelNavigation.h"
#include "toolkit/QelTransition.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

using engine::RefPtr;
using engine::Scene;

class Navigation : public ToolkitStage {
  protected:
    engine::Director& director() { return director_.director(); }
};

TEST_F(Navigation, ANumberBeyondTheTableLeavesTheRunningSceneInPlace) {
    testing_support::CapturedLog log;
    // The test holds its own reference, so the scene outlives the steps whether or not the
    // director takes it.
    RefPtr<Scene> next = Scene::create();
    QelNavigation::presentView(next.get(), 40, 1.0f);
    step(3);
    EXPECT_EQ(director().getRunningScene(), scene_);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(log.countContaining("no transition 40"), 1);
}

// The loop builds a transition for each number of the table without running it. The last two
// checks cover both ends: -1 and the count itself give null.
TEST_F(Navigation, EveryNumberIsTheEnginesTransitionOfItsKindIntoTheScene) {
    RefPtr<Scene> next = Scene::create();
    for (int number = 0; number < kQelTransitionCount; ++number) {
        engine::TransitionScene* transition = QelTransitionTo(number, 0.7f, next.get());
        ASSERT_NE(transition, nullptr) << number;
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.7f);
        EXPECT_EQ(transition->getInScene(), next.get());
        EXPECT_STRNE(QelTransitionName(number), "");
    }
    // typeid on the dereferenced pointer gives the class of the object itself, so a subclass of
    // the expected transition would fail. A null pointer here would throw std::bad_typeid.
    EXPECT_EQ(typeid(*QelTransitionTo(QelCrossFade, 1, next.get())), typeid(engine::TransitionCrossFade));
    EXPECT_EQ(typeid(*QelTransitionTo(QelFadeThroughColour, 1, next.get())), typeid(engine::TransitionFade));
    EXPECT_EQ(typeid(*QelTransitionTo(QelPageTurnForward, 1, next.get())),
              typeid(engine::TransitionPageTurn));
    EXPECT_EQ(typeid(*QelTransitionTo(QelTurnOffTiles, 1, next.get())),
              typeid(engine::TransitionTurnOffTiles));
    EXPECT_EQ(typeid(*QelTransitionTo(QelZoomFlipY, 1, next.get())), typeid(engine::TransitionZoomFlip));
    // The static_cast checks nothing at run time, so it relies on this number making a
    // TransitionProgress.
    EXPECT_EQ(
        static_cast<engine::TransitionProgress*>(QelTransitionTo(QelProgressRadialClockwise, 1, next.get()))
            ->getReveal(),
        engine::ProgressReveal::RadialClockwise);
    EXPECT_EQ(QelTransitionTo(-1, 1, next.get()), nullptr);
    EXPECT_EQ(QelTransitionTo(kQelTransitionCount, 1, next.get()), nullptr);
}

TEST_F(Navigation, PresentingThroughATransitionRunsItForItsDuration) {
    RefPtr<Scene> next = Scene::create();
    QelNavigation::presentView(next.get(), QelSlideInFromLeft, 0.5f);
    step(2);
    EXPECT_TRUE(director().isInTransition());
    // With the two steps before, this makes 33, enough to pass the half second, so the scene
    // itself is running and no longer the transition.
    step(31);
    EXPECT_EQ(director().getRunningScene(), next.get());
}

TEST_F(Navigation, PresentingWithoutATransitionReplacesTheSceneAtOnce) {
    RefPtr<Scene> next = Scene::create();
    QelNavigation::presentView(next.get());
    step();
    EXPECT_EQ(director().getRunningScene(), next.get());
    // A count of 1 shows that the scene was replaced and not pushed on top of the old one.
    EXPECT_EQ(director().sceneCount(), 1u);
}

// The count goes from 1 to 3 with two pushes, to 2 with a pop, back to 3 with a push, and to 1 at
// the root, where scene_ runs again.
TEST_F(Navigation, PushPopAndPopToTheRootWalkTheStackOfScenes) {
    QelNavigation::pushView(Scene::create());
    step();
    QelNavigation::pushView(Scene::create());
    step();
    EXPECT_EQ(director().sceneCount(), 3u);
    QelNavigation::popView();
    step();
    EXPECT_EQ(director().sceneCount(), 2u);
    QelNavigation::pushView(Scene::create());
    step();
    QelNavigation::popToRootView();
    step();
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_EQ(director().getRunningScene(), scene_);
}

TEST_F(Navigation, PauseAndResumeTheDirector) {
    QelNavigation::pause();
    EXPECT_TRUE(director().isPaused());
    QelNavigation::resume();
    EXPECT_FALSE(director().isPaused());
}

TEST_F(Navigation, EndStopsTheDirector) {
    QelNavigation::end();
    step();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace toolkit_testing
