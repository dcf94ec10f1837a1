/*
 * Checks who hears the back key, in which order, and when its delivery stops. Probe layers write
 * their names into one shared journal as they are called, so the journal's content and order are
 * the result that each test compares. The key is sent through a driver bound to a headless
 * director, whose step() advances the frames that scene changes and fades need. A probe can also
 * run a hook from inside its handler, which is how the tests remove layers or change scenes while
 * a key is being delivered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/input/keypad_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "headless_director.h"
#include "touch_driver.h"

namespace {

using engine::RefPtr;
using engine::Scene;
using Journal = std::vector<std::string>;

// A layer that hears the back key, writes its name into a journal and may do something more.
struct KeyProbe : engine::Layer {
    std::string name;
    Journal* journal = nullptr;
    std::function<void()> alsoOnBack;

    // Keeps a pointer to the journal, which therefore has to outlive the probe's last key.
    // Enabling the keypad here does not register the probe yet: one that is never added to a scene
    // stays unknown to the dispatcher.
    static KeyProbe* create(std::string name, Journal& journal) {
        auto* probe = engine::createAutoreleased<KeyProbe>();
        probe->name = std::move(name);
        probe->journal = &journal;
        probe->setKeypadEnabled(true);
        return probe;
    }
    void onKeyBack() override {
        // The name is written before the hook runs, so the journal shows the call even when the
        // hook removes layers or changes the scene.
        journal->push_back(name);
        if (alsoOnBack)
            alsoOnBack();
    }
};

class BackKey : public testing::Test {
  protected:
    void SetUp() override { headless_.show(scene_.get()); }

    KeyProbe* add(engine::Node* parent, std::string name) {
        KeyProbe* probe = KeyProbe::create(std::move(name), journal_);
        parent->addChild(probe);
        return probe;
    }
    engine::Director& director() { return headless_.director(); }

    // Declared before keys_, which is built from it; members are constructed in the order of
    // declaration.
    testing_support::HeadlessDirector headless_;
    testing_support::TouchDriver keys_{headless_};
    RefPtr<Scene> scene_ = Scene::create();
    Journal journal_;
};

TEST_F(BackKey, EveryLayerHearsItTheMostRecentlyEnabledFirst) {
    KeyProbe* scenery = add(scene_.get(), "scenery");
    KeyProbe* popup = add(scene_.get(), "popup");
    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"popup", "scenery"}));

    journal_.clear();
    popup->setKeypadEnabled(false);
    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"scenery"}));

    // Switching off and on again counts as a new registration. The popup is enabled first and the
    // scenery after it, so the scenery now comes before the popup.
    journal_.clear();
    popup->setKeypadEnabled(true);
    scenery->setKeypadEnabled(false);
    scenery->setKeypadEnabled(true);
    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"scenery", "popup"}));
}

TEST_F(BackKey, ALayerThatLeavesWhileTheKeyIsOnItsWayIsNotCalled) {
    KeyProbe* scenery = add(scene_.get(), "scenery");
    KeyProbe* popup = add(scene_.get(), "popup");
    // The popup was added last and hears the key first, so the scenery is still waiting for its
    // turn when it is removed.
    popup->alsoOnBack = [&] { scenery->removeFromParent(); };
    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"popup"}));
}

// One way to leave the running scene. The pop ignores next, since it returns to the scene below.
struct SceneChange {
    const char* title;
    std::function<void(engine::Director& director, Scene* next)> ask;
};

// The surgery scene stands on a scene below it, so that a pop has somewhere to go back to.
TEST_F(BackKey, AHandlerThatChangesTheSceneIsTheLastToHearIt) {
    const std::vector<SceneChange> changes = {
        {"replace", [](engine::Director& d, Scene* next) { d.replaceScene(next); }},
        {"replace through a fade",
         [](engine::Director& d, Scene* next) {
             d.replaceScene(engine::TransitionFade::create(0.5f, next));
         }},
        {"push", [](engine::Director& d, Scene* next) { d.pushScene(next); }},
        {"push through a fade",
         [](engine::Director& d, Scene* next) { d.pushScene(engine::TransitionFade::create(0.5f, next)); }},
        {"pop", [](engine::Director& d, Scene*) { d.popScene(); }},
    };
    for (const SceneChange& change : changes) {
        SCOPED_TRACE(change.title);
        journal_.clear();
        RefPtr<Scene> surgery = Scene::create();
        RefPtr<Scene> selection = Scene::create();
        KeyProbe* scenery = add(surgery.get(), "surgery");
        KeyProbe* zoom = add(scenery, "zoom");
        add(selection.get(), "selection");
        zoom->alsoOnBack = [&] { change.ask(director(), selection.get()); };
        // Starts every case from the same base scene, whatever scene the previous case ended on.
        headless_.show(scene_.get());
        director().pushScene(surgery.get());
        headless_.step();

        // zoom hears the key first and asks for the change, so scenery, in the same scene, must
        // not hear it any more. Nor may a layer of the scene that comes next.
        keys_.backKey();
        EXPECT_EQ(journal_, (Journal{"zoom"}));
        // Enough frames for the 0.5 second fades to finish, which the check on isInTransition
        // confirms.
        headless_.step(60);
        EXPECT_NE(director().getRunningScene(), surgery.get());
        EXPECT_FALSE(director().isInTransition());
    }
}

// During the fade neither the leaving nor the entering layer hears the key, and the key is not
// kept for later: after the fade only the second press is in the journal.
TEST_F(BackKey, NoSceneHearsItWhileATransitionRuns) {
    add(scene_.get(), "leaving");
    RefPtr<Scene> next = Scene::create();
    add(next.get(), "entering");
    director().replaceScene(engine::TransitionFade::create(0.5f, next.get()));
    headless_.step();
    ASSERT_TRUE(director().isInTransition());
    keys_.backKey();
    EXPECT_TRUE(journal_.empty());

    headless_.step(30);
    ASSERT_FALSE(director().isInTransition());
    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"entering"}));
}

TEST_F(BackKey, LayersOutsideTheRunningSceneDoNotHearIt) {
    add(scene_.get(), "running");
    // Held by a RefPtr because it has no parent to keep it alive.
    RefPtr<KeyProbe> loose = KeyProbe::create("loose", journal_);
    KeyProbe* removed = add(scene_.get(), "removed");
    removed->removeFromParent();
    // Entered by hand, as a transition enters its incoming scene: registered, but not the running scene.
    RefPtr<Scene> aside = Scene::create();
    KeyProbe* elsewhere = add(aside.get(), "elsewhere");
    aside->onEnter();
    ASSERT_TRUE(engine::Director::shared().getKeypadDispatcher().hasDelegate(elsewhere));

    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"running"}));
    EXPECT_FALSE(engine::Director::shared().getKeypadDispatcher().hasDelegate(loose.get()));
    // Balances the onEnter made by hand, because the dispatcher is shared and lives on after this
    // test.
    aside->onExit();
}

}  // namespace
