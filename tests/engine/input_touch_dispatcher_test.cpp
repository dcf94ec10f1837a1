/*
 * Checks how touches are handed out to targeted handlers, which get one touch at a time and may
 * claim or swallow it, and to standard handlers, which get lists after them. Probes of both kinds
 * write lines such as "A began" into one journal, and the tests compare its exact order. A driver
 * sends presses, moves and releases through a headless director. Hooks that run inside a handler
 * cover the delicate cases: handlers removed or added, or the scene replaced, in the middle of a
 * dispatch. The dispatcher is shared by all tests, so touches are counted relative to the start of
 * each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/director.h"
#include "engine/input/touch.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "headless_director.h"
#include "touch_driver.h"

namespace {

using engine::Director;
using engine::RefPtr;
using engine::Touch;
using engine::TouchList;
using engine::Vec2;
using Journal = std::vector<std::string>;

// Touch 0 gets no suffix, which keeps the journals of single-finger tests short: "A began" for
// touch 0, "A began 2" for touch 2.
std::string withId(const std::string& line, const Touch* touch) {
    return touch->getId() == 0 ? line : line + " " + std::to_string(touch->getId());
}

// A layer registered as a targeted handler that writes what it hears into a journal, claims the touches
// it is told to, and can do something more when a touch begins.
struct TargetedProbe : engine::Layer {
    std::string name;
    int priority = 0;
    bool swallows = false;
    // By default every touch is claimed. A handler that returns false from onTouchBegan hears no
    // more of that touch.
    std::function<bool(const Touch*)> claims = [](const Touch*) { return true; };
    std::function<void()> alsoOnBegan;
    Journal* journal = nullptr;
    // Set to true by the destructor, so a test can see exactly when the probe dies. The flag has
    // to outlive the probe.
    bool* destroyed = nullptr;

    // The priority and the swallowing flag have to be set before the layer registers, because
    // registerWithTouchDispatcher reads them at that moment.
    static TargetedProbe* create(std::string name, int priority, bool swallows, Journal& journal) {
        auto* probe = engine::createAutoreleased<TargetedProbe>();
        probe->name = std::move(name);
        probe->priority = priority;
        probe->swallows = swallows;
        probe->journal = &journal;
        probe->setTouchEnabled(true);
        return probe;
    }
    ~TargetedProbe() override {
        if (destroyed)
            *destroyed = true;
    }
    // Replaces the default registration, so this layer is served as a targeted handler and not
    // with lists of touches.
    void registerWithTouchDispatcher() override {
        Director::shared().getTouchDispatcher().addTargetedDelegate(this, priority, swallows);
    }
    // Writes first, then runs the hook, then decides on the claim. The hook may remove this very
    // probe from its scene, and claims is still read afterwards, so the probe has to stay alive
    // until this method has returned.
    bool onTouchBegan(Touch* touch) override {
        journal->push_back(withId(name + " began", touch));
        if (alsoOnBegan)
            alsoOnBegan();
        return claims(touch);
    }
    void onTouchMoved(Touch* touch) override { journal->push_back(withId(name + " moved", touch)); }
    void onTouchEnded(Touch* touch) override { journal->push_back(withId(name + " ended", touch)); }
    void onTouchCancelled(Touch* touch) override { journal->push_back(withId(name + " cancelled", touch)); }
};

// A layer with the default registration: it hears lists of touches after every targeted handler.
struct StandardProbe : engine::Layer {
    std::string name;
    Journal* journal = nullptr;
    // Filled in step with one another, one entry for each touch in each call: after a press and a
    // move, index 0 is the press and index 1 the move.
    std::vector<Vec2> locations, previousLocations, viewLocations;

    static StandardProbe* create(std::string name, Journal& journal) {
        auto* probe = engine::createAutoreleased<StandardProbe>();
        probe->name = std::move(name);
        probe->journal = &journal;
        probe->setTouchEnabled(true);
        return probe;
    }
    void note(const std::string& what, const TouchList& touches) {
        for (const Touch* touch : touches) {
            journal->push_back(withId(name + " " + what, touch));
            locations.push_back(touch->getLocation());
            previousLocations.push_back(touch->getPreviousLocation());
            viewLocations.push_back(touch->getLocationInView());
        }
    }
    void onTouchesBegan(const TouchList& touches) override { note("began", touches); }
    void onTouchesMoved(const TouchList& touches) override { note("moved", touches); }
    void onTouchesEnded(const TouchList& touches) override { note("ended", touches); }
    void onTouchesCancelled(const TouchList& touches) override { note("cancelled", touches); }
};

const Vec2 kPoint(160, 240);

class TouchDispatch : public testing::Test {
  protected:
    void SetUp() override { headless_.show(scene_.get()); }
    // The touches this test has down; other tests may have left some behind in the shared dispatcher.
    std::size_t touchesDown() const {
        // Both counts come from the same shared dispatcher. If two touches were left over before
        // the test and one is pressed now, the result is 3 - 2 = 1.
        return Director::shared().getTouchDispatcher().touchCount() - touchesBefore_;
    }

    TargetedProbe* addTargeted(std::string name, int priority, bool swallows) {
        TargetedProbe* probe = TargetedProbe::create(std::move(name), priority, swallows, journal_);
        scene_->addChild(probe);
        return probe;
    }
    StandardProbe* addStandard(std::string name) {
        StandardProbe* probe = StandardProbe::create(std::move(name), journal_);
        scene_->addChild(probe);
        return probe;
    }

    testing_support::HeadlessDirector headless_;
    testing_support::TouchDriver finger_{headless_};
    RefPtr<engine::Scene> scene_ = engine::Scene::create();
    Journal journal_;
    // Read while the fixture is constructed, before SetUp and before the test can press anything.
    const std::size_t touchesBefore_ = Director::shared().getTouchDispatcher().touchCount();
};

// claims is the fixed answer that the handler gives to every touch.
struct HandlerSpec {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
};

struct OrderCase {
    const char* title;
    std::vector<HandlerSpec> inOrderOfRegistration;
    Journal expected;  // a press and a release on one point
};

// Lower priority values are served first, so -5, 0 and 10 give B, C, A although A registered
// first. Equal values are served newest first. A touch is hidden from those after a handler only
// if that handler both swallows and claims it; declining lets it pass on.
TEST_F(TouchDispatch, ServesByPriorityThenNewestFirstUntilATouchIsSwallowed) {
    const std::vector<OrderCase> cases = {
        {"equal priorities: the newest first, then the layers",
         {{"A", 0, false, true}, {"B", 0, false, true}, {"C", 0, false, true}},
         {"C began", "B began", "A began", "S began", "C ended", "B ended", "A ended", "S ended"}},
        {"ascending priority value whatever the order of registration",
         {{"A", 10, false, true}, {"B", -5, false, true}, {"C", 0, false, true}},
         {"B began", "C began", "A began", "S began", "B ended", "C ended", "A ended", "S ended"}},
        {"a claim that swallows hides the touch from later handlers and the layers",
         {{"A", 0, false, true}, {"B", -128, true, true}},
         {"B began", "B ended"}},
        {"a swallowing handler that declines hides nothing",
         {{"A", 0, false, true}, {"B", -128, true, false}},
         {"B began", "A began", "S began", "A ended", "S ended"}},
        {"a newer handler of equal priority comes before an older swallowing one",
         {{"A", 0, true, true}, {"B", 0, false, true}},
         {"B began", "A began", "B ended", "A ended"}},
        {"handlers that decline hear nothing more of the touch",
         {{"A", 0, false, false}, {"B", 0, false, false}},
         {"B began", "A began", "S began", "S ended"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.title);
        // A new scene for each case, so that the handlers of the case before it are gone.
        scene_ = engine::Scene::create();
        headless_.show(scene_.get());
        journal_.clear();
        // Added before the targeted handlers, yet expected after them in every case it appears in:
        // standard handlers come last regardless of the order of registration.
        addStandard("S");
        for (const HandlerSpec& spec : c.inOrderOfRegistration) {
            TargetedProbe* probe = addTargeted(spec.name, spec.priority, spec.swallows);
            probe->claims = [claims = spec.claims](const Touch*) { return claims; };
        }
        finger_.tap(kPoint);
        EXPECT_EQ(journal_, c.expected);
    }
}

// Each handler claims one of two fingers at the same point, so the id alone decides who hears the
// rest. Neither handler swallows, so the standard layer S hears both touches throughout.
TEST_F(TouchDispatch, MovesAndEndsReachOnlyTheHandlersThatClaimedThatTouch) {
    addStandard("S");
    TargetedProbe* first = addTargeted("A", 0, false);
    TargetedProbe* second = addTargeted("B", 0, false);
    first->claims = [](const Touch* touch) { return touch->getId() == 1; };
    second->claims = [](const Touch* touch) { return touch->getId() == 2; };

    finger_.press(kPoint, 1);
    finger_.press(kPoint, 2);
    // Both handlers are asked about both presses; only what follows the claims matters here.
    journal_.clear();
    finger_.move(kPoint + Vec2(5, 0), 2);
    finger_.move(kPoint + Vec2(5, 0), 1);
    finger_.cancel(kPoint, 1);
    finger_.release(kPoint, 2);
    EXPECT_EQ(journal_, (Journal{"B moved 2", "S moved 2", "A moved 1", "S moved 1", "A cancelled 1",
                                 "S cancelled 1", "B ended 2", "S ended 2"}));
    EXPECT_EQ(touchesDown(), 0u);
}

TEST_F(TouchDispatch, TouchesCarryViewAndScenePointsAndWhereTheyWereBefore) {
    StandardProbe* layer = addStandard("S");
    finger_.press({100, 400});
    finger_.move({110, 380});
    finger_.release({110, 380});

    ASSERT_EQ(layer->locations.size(), 3u);
    // A touch that has just begun has no earlier position, so its previous location equals its
    // current one. The move then reports the press at (100, 400) as the previous one.
    EXPECT_EQ(layer->locations[0], Vec2(100, 400));
    EXPECT_EQ(layer->previousLocations[0], Vec2(100, 400));
    EXPECT_EQ(layer->locations[1], Vec2(110, 380));
    EXPECT_EQ(layer->previousLocations[1], Vec2(100, 400));
    // The view counts pixels from its top-left corner; here one pixel is one point.
    EXPECT_EQ(layer->viewLocations[1], Vec2(110, 100));
}

// A comes first because of its priority of -10 and removes both handlers still waiting. Neither is
// called, and B is destroyed only once the press has been delivered.
TEST_F(TouchDispatch, HandlersRemovedDuringADispatchAreNotCalledAgainAndLiveUntilItReturns) {
    bool laterGone = false;
    StandardProbe* layer = addStandard("S");
    TargetedProbe* later = addTargeted("B", 0, false);
    TargetedProbe* first = addTargeted("A", -10, false);
    later->destroyed = &laterGone;
    first->alsoOnBegan = [&, later, layer] {
        layer->removeFromParent();
        later->removeFromParent();
        // The scene has let go of B by now, so it is the running dispatch that keeps it alive.
        // Without that, reading its name here would touch freed memory.
        EXPECT_FALSE(laterGone);
        EXPECT_EQ(later->name, "B");
    };

    finger_.press(kPoint);
    EXPECT_EQ(journal_, Journal{"A began"});
    EXPECT_TRUE(laterGone);
    EXPECT_FALSE(Director::shared().getTouchDispatcher().hasStandardDelegate(layer));
    finger_.release(kPoint);
}

// The probe leaves the scene inside its own onTouchBegan and still returns a claim. That claim
// counts: the touch is swallowed although the handler is gone afterwards.
TEST_F(TouchDispatch, AHandlerThatRemovesItselfWhileClaimingLivesUntilTheDispatchReturns) {
    bool gone = false;
    TargetedProbe* probe = addTargeted("A", 0, true);
    addStandard("S");
    probe->destroyed = &gone;
    probe->alsoOnBegan = [probe] { probe->removeFromParent(); };

    finger_.press(kPoint);
    EXPECT_TRUE(gone);
    // It swallowed the touch: the layer hears nothing of it, not even its end.
    finger_.release(kPoint);
    EXPECT_EQ(journal_, Journal{"A began"});
}

// N would come before A and swallow everything, but it is registered while the first touch is
// being delivered and does not hear that one, not even its end. The second tap goes to N alone,
// which hides it from A.
TEST_F(TouchDispatch, AHandlerRegisteredDuringADispatchHearsFromTheNextTouchOn) {
    TargetedProbe* first = addTargeted("A", 0, false);
    first->alsoOnBegan = [this, first] {
        first->alsoOnBegan = nullptr;
        addTargeted("N", -1000, true);
    };
    finger_.tap(kPoint);
    finger_.tap(kPoint);
    EXPECT_EQ(journal_, (Journal{"A began", "A ended", "N began", "N ended"}));
}

// Neither the leaving scene's layer nor the entering one's hears the tap, and the dispatcher does
// not count it as a touch that is down.
TEST_F(TouchDispatch, NoTouchReachesAnyoneWhileATransitionRuns) {
    addStandard("S");
    RefPtr<engine::Scene> next = engine::Scene::create();
    next->addChild(StandardProbe::create("N", journal_));
    headless_.director().replaceScene(engine::TransitionFade::create(1.0f, next.get()));
    headless_.step();
    ASSERT_TRUE(headless_.director().isInTransition());

    finger_.tap(kPoint);
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(touchesDown(), 0u);
}

// A finger landing asks for another scene: the leaving scene hears nothing more of that frame's touches
// (another finger lifting, moving or landing), so a button cannot fire a second time on its way out.
TEST_F(TouchDispatch, OnceAHandlerHasAskedForAnotherSceneTheLeavingOneHearsNoMoreTouches) {
    // Does not swallow, so S would hear each of the later touches too if they were still
    // delivered.
    TargetedProbe* probe = addTargeted("T", 0, false);
    addStandard("S");
    finger_.press(kPoint, 0);
    finger_.press(kPoint, 1);
    journal_.clear();
    RefPtr<engine::Scene> next = engine::Scene::create();
    probe->alsoOnBegan = [&] { headless_.director().replaceScene(next.get()); };
    // All four events are queued before the one step below, so they arrive in the same frame.
    for (const auto& [type, id] : {std::pair{engine::ViewEvent::Type::TouchBegan, 2},
                                   std::pair{engine::ViewEvent::Type::TouchEnded, 0},
                                   std::pair{engine::ViewEvent::Type::TouchMoved, 1},
                                   std::pair{engine::ViewEvent::Type::TouchBegan, 3}})
        finger_.inject(type, kPoint, id);
    headless_.step();
    // The touch that caused the change is still delivered in full, so S hears it after T. The
    // three events after it reach nobody, and the new scene is running once the step is over.
    EXPECT_EQ(journal_, (Journal{"T began 2", "S began 2"}));
    EXPECT_EQ(headless_.director().getRunningScene(), next.get());
}

TEST_F(TouchDispatch, ALayerIsRegisteredOnlyWhileInTheRunningSceneAndTouchEnabled) {
    // The RefPtr keeps the layer alive after removeFromParent, so the same layer can be added
    // again below.
    RefPtr<StandardProbe> layer = StandardProbe::create("S", journal_);
    auto& dispatcher = Director::shared().getTouchDispatcher();
    EXPECT_FALSE(dispatcher.hasStandardDelegate(layer.get()));

    scene_->addChild(layer.get());
    EXPECT_TRUE(dispatcher.hasStandardDelegate(layer.get()));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher.hasStandardDelegate(layer.get()));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(dispatcher.hasStandardDelegate(layer.get()));

    layer->removeFromParent();
    EXPECT_FALSE(dispatcher.hasStandardDelegate(layer.get()));
    finger_.tap(kPoint);
    EXPECT_TRUE(journal_.empty());

    // The layer is still touch enabled from before, so entering the scene is enough to register it
    // again.
    scene_->addChild(layer.get());
    finger_.tap(kPoint);
    EXPECT_EQ(journal_, (Journal{"S began", "S ended"}));
}

// Both presses use id 0 with no release between them. The handler is told that the first touch is
// cancelled before the second begins, so each touch it claimed gets an ending, and only one is
// counted as down.
TEST_F(TouchDispatch, ATouchThatBeginsAgainBeforeItEndedCancelsTheEarlierOne) {
    addTargeted("A", 0, false);
    finger_.press(kPoint);
    finger_.press(kPoint + Vec2(10, 0));
    EXPECT_EQ(journal_, (Journal{"A began", "A cancelled", "A began"}));
    EXPECT_EQ(touchesDown(), 1u);
    // Lifts the finger, so that no touch stays behind in the shared dispatcher.
    finger_.release(kPoint);
}

}  // namespace
