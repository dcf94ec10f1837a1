#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/keypad_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "headless_director.h"
#include "touch_driver.h"

namespace {

using engine::RefPtr;
using Journal = std::vector<std::string>;

// A layer that hears the back key, writes its name into a journal and may do something more.
struct KeyProbe : engine::Layer {
    std::string name;
    Journal* journal = nullptr;
    std::function<void()> alsoOnBack;

    static KeyProbe* create(std::string name, Journal& journal) {
        auto* probe = engine::createAutoreleased<KeyProbe>();
        probe->name = std::move(name);
        probe->journal = &journal;
        probe->setKeypadEnabled(true);
        return probe;
    }
    void onKeyBack() override {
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

    testing_support::HeadlessDirector headless_;
    testing_support::TouchDriver keys_{headless_};
    RefPtr<engine::Scene> scene_ = engine::Scene::create();
    Journal journal_;
};

TEST_F(BackKey, OnlyTheMostRecentlyEnabledLayerHearsIt) {
    KeyProbe* scenery = add(scene_.get(), "scenery");
    KeyProbe* popup = add(scene_.get(), "popup");
    keys_.backKey();
    popup->setKeypadEnabled(false);
    keys_.backKey();
    popup->setKeypadEnabled(true);
    keys_.backKey();
    scenery->setKeypadEnabled(false);
    scenery->setKeypadEnabled(true);
    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"popup", "scenery", "popup", "scenery"}));
}

TEST_F(BackKey, ALayerOverASceneThatLeavesTheSceneIsTheOnlyOneToHearIt) {
    KeyProbe* surgery = add(scene_.get(), "surgery");
    KeyProbe* zoom = add(surgery, "zoom");
    RefPtr<engine::Scene> selection = engine::Scene::create();
    add(selection.get(), "selection");
    zoom->alsoOnBack = [&] { headless_.director().replaceScene(selection.get()); };

    keys_.backKey();
    EXPECT_EQ(headless_.director().getRunningScene(), selection.get());
    keys_.backKey();
    EXPECT_EQ(journal_, (Journal{"zoom", "selection"}));
}

TEST_F(BackKey, LayersOutsideTheRunningSceneDoNotHearIt) {
    RefPtr<KeyProbe> loose = KeyProbe::create("loose", journal_);
    KeyProbe* removed = add(scene_.get(), "removed");
    removed->removeFromParent();
    keys_.backKey();
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(engine::KeypadDispatcher::shared().hasDelegate(loose.get()));
}

}  // namespace
