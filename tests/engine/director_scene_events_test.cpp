/*
 * Checks which scene changes the director reports to its listeners, and with which scene. A
 * recorder registers itself with the shared director and keeps the events in order, while the
 * tests ask for changes and step frames. Events are compared by operation and scene pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "headless_director.h"

namespace {

using engine::Director;
using engine::RefPtr;
using engine::Scene;
using engine::SceneEvent;
using engine::SceneOp;

// Keeps every scene change the director reports while it lives.
class SceneChanges {
  public:
    // The listener captures `this`, so the recorder has to stay in place until its destructor
    // removes it.
    SceneChanges() {
        id_ = Director::shared().addSceneListener([this](const SceneEvent& e) { events.push_back(e); });
    }
    ~SceneChanges() { Director::shared().removeSceneListener(id_); }

    std::vector<SceneEvent> events;

  private:
    int id_ = 0;
};

// Members are built in the order written and destroyed in reverse. `changes` therefore stops
// listening before the scenes are released and the headless director goes.
class DirectorSceneEvents : public testing::Test {
  protected:
    Director& director() { return headless_.director(); }

    testing_support::HeadlessDirector headless_;
    RefPtr<Scene> first = Scene::create();
    RefPtr<Scene> second = Scene::create();
    RefPtr<Scene> third = Scene::create();
    SceneChanges changes;
};

TEST_F(DirectorSceneEvents, EachRequestIsHeardOnceWhenAskedFor) {
    director().runWithScene(first.get());
    director().pushScene(second.get());
    headless_.step();
    director().replaceScene(third.get());
    // This pop comes before any frame has carried out the replace, yet it already names `first`,
    // the scene below. The pop after the next frame has nothing left to return to, so its event
    // carries null.
    director().popScene();
    headless_.step();
    director().popScene();
    EXPECT_EQ(changes.events, (std::vector<SceneEvent>{{SceneOp::Run, first.get()},
                                                       {SceneOp::Push, second.get()},
                                                       {SceneOp::Replace, third.get()},
                                                       {SceneOp::Pop, first.get()},
                                                       {SceneOp::Pop, nullptr}}));
}

TEST_F(DirectorSceneEvents, AReplaceWithNothingRunningIsARun) {
    director().replaceScene(first.get());
    EXPECT_EQ(changes.events, (std::vector<SceneEvent>{{SceneOp::Run, first.get()}}));
}

TEST_F(DirectorSceneEvents, PopToRootNamesTheRoot) {
    headless_.show(first.get());
    director().pushScene(second.get());
    director().pushScene(third.get());
    headless_.step();
    // Drops the events of the set-up, so that only the pop to root is compared.
    changes.events.clear();
    director().popToRootScene();
    EXPECT_EQ(changes.events, (std::vector<SceneEvent>{{SceneOp::Pop, first.get()}}));
}

TEST_F(DirectorSceneEvents, AFadeIsOneReplaceOfTheTransition) {
    headless_.show(first.get());
    changes.events.clear();
    RefPtr<engine::TransitionFade> fade = engine::TransitionFade::create(0.5f, second.get());
    director().replaceScene(fade.get());
    // 60 frames last a second, longer than the half-second fade. The fade's own hand-over to
    // `second` adds no event, and the one event names the transition.
    headless_.step(60);
    ASSERT_EQ(director().getRunningScene(), second.get());
    EXPECT_EQ(changes.events, (std::vector<SceneEvent>{{SceneOp::Replace, fade.get()}}));
}

}  // namespace
