/*
 * Drives menus with a simulated finger and checks which items fire, which look pressed and which
 * touches go on to the scene. Most tests share a fixture with a layer that counts the touches
 * reaching it and a recorder that keeps the sender of each press; between them they show who got a
 * touch. Several tests remove an item, its menu or a pop-up from inside the item's own method, so
 * the menu must survive losing them in the middle of a touch. The last fixture checks the
 * positions of rows and columns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "headless_director.h"
#include "menu_probes.h"
#include "touch_driver.h"

namespace {

using engine::ImageMenuItem;
using engine::Menu;
using engine::MenuState;
using engine::RefPtr;
using engine::Vec2;
using testing_support::colourItem;
using testing_support::PressRecorder;

// The layer under the menus: counts the touches that reach the scene's own handlers.
struct SceneLayer : engine::Layer {
    int touchesBegan = 0;

    static SceneLayer* create() {
        auto* layer = engine::createAutoreleased<SceneLayer>();
        layer->setTouchEnabled(true);
        return layer;
    }
    void onTouchesBegan(const engine::TouchList& touches) override {
        // Adds the number of touches, not of calls, since one call may bring several.
        touchesBegan += static_cast<int>(touches.size());
    }
};

const Vec2 kCentre(160, 240);  // where a menu stands unless moved
// 160 points from the centre, far outside an item that reaches 20 points up and down from it.
const Vec2 kOffItem(160, 400);

class MenuTouches : public testing::Test {
  protected:
    void SetUp() override {
        // The layer joins the scene before any menu does, so the menus come on top of it.
        scene_->addChild(layer_);
        headless_.show(scene_.get());
    }

    // A menu at the window's centre with one 60 x 40 item at its origin, added to `parent`.
    Menu* addMenu(engine::Node* parent) {
        // A second call would point item_ at the new item, while presses_ goes on recording for
        // both.
        item_ = colourItem(60, 40, presses_);
        Menu* menu = Menu::createWithItems({item_});
        parent->addChild(menu);
        return menu;
    }

    // Members are built in this order and destroyed in reverse: the finger needs the director, and
    // scene_ lets go of the scene before the director ends.
    testing_support::HeadlessDirector headless_;
    testing_support::TouchDriver finger_{headless_};
    RefPtr<engine::Scene> scene_ = engine::Scene::create();
    SceneLayer* layer_ = SceneLayer::create();
    PressRecorder presses_;
    // Not owned: the menu keeps the item alive, so this pointer is good as long as the item stays
    // in it.
    ImageMenuItem* item_ = nullptr;
};

TEST_F(MenuTouches, FiresTheItemWhenTheTouchThatPressedItEndsOnIt) {
    Menu* menu = addMenu(scene_.get());
    finger_.press(kCentre);
    EXPECT_EQ(menu->getState(), MenuState::TrackingTouch);
    EXPECT_EQ(menu->getSelectedItem(), item_);
    EXPECT_TRUE(item_->isSelected());
    EXPECT_TRUE(presses_.senders.empty());

    // Still on the item, which reaches 30 points sideways and 20 up and down from its centre. The
    // release need not be where the press was.
    finger_.release(kCentre + Vec2(20, 10));
    EXPECT_EQ(presses_.senders, std::vector<engine::Ref*>{item_});
    EXPECT_FALSE(item_->isSelected());
    EXPECT_EQ(menu->getState(), MenuState::Waiting);
    EXPECT_EQ(layer_->touchesBegan, 0) << "a plain menu swallows the touches it claims";
}

TEST_F(MenuTouches, MovingOffUnselectsAndMovingBackSelectsAgain) {
    addMenu(scene_.get());
    finger_.press(kCentre);
    finger_.move(kOffItem);
    EXPECT_FALSE(item_->isSelected());
    finger_.release(kOffItem);
    EXPECT_TRUE(presses_.senders.empty()) << "released off the item";

    // The release above fired nothing, so a count of 1 at the end belongs to this second touch.
    finger_.press(kCentre);
    finger_.move(kOffItem);
    finger_.move(kCentre);
    EXPECT_TRUE(item_->isSelected());
    finger_.release(kCentre);
    EXPECT_EQ(presses_.senders.size(), 1u);
}

// The item is still selected when the finger lifts, because no move has unselected it. The menu
// therefore has to test the end point itself and can't go by the selection.
TEST_F(MenuTouches, WithoutAMoveInBetweenTheEndPointAloneDecides) {
    struct Release {
        const char* title;
        Vec2 at;
        bool fires;
    };
    // The item's half width is 30: an offset of -25 lies inside it, and 31 is one point past the
    // edge.
    const std::vector<Release> releases = {
        {"on the item", kCentre + Vec2(-25, 15), true},
        {"just beside it", kCentre + Vec2(31, 0), false},
        {"far off it", kOffItem, false},
    };
    Menu* menu = addMenu(scene_.get());
    for (const Release& r : releases) {
        SCOPED_TRACE(r.title);
        // Cleared for each release, so that the count belongs to that case alone.
        presses_.senders.clear();
        finger_.press(kCentre);
        finger_.release(r.at);
        EXPECT_EQ(presses_.senders.size(), r.fires ? 1u : 0u);
        EXPECT_FALSE(item_->isSelected());
        EXPECT_EQ(menu->getState(), MenuState::Waiting);
    }
}

TEST_F(MenuTouches, ATouchBesideEveryItemGoesOnToTheScene) {
    addMenu(scene_.get());
    finger_.tap(kOffItem);
    EXPECT_TRUE(presses_.senders.empty());
    EXPECT_EQ(layer_->touchesBegan, 1);
}

struct Unreachable {
    const char* title;
    // Changes one thing that should keep the menu from claiming a touch.
    std::function<void(Menu& menu, ImageMenuItem& item, engine::Layer& holder)> setUp;
};

TEST_F(MenuTouches, AMenuThatCannotBeReachedLetsTheTouchThrough) {
    // A scale of 0, even in x alone, leaves a transform that can't be inverted, so a touch has no
    // matching point inside the item.
    const std::vector<Unreachable> cases = {
        {"disabled item", [](Menu&, ImageMenuItem& item, engine::Layer&) { item.setEnabled(false); }},
        {"hidden item", [](Menu&, ImageMenuItem& item, engine::Layer&) { item.setVisible(false); }},
        {"item at scale 0", [](Menu&, ImageMenuItem& item, engine::Layer&) { item.setScale(0); }},
        {"item at scale 0 in x only", [](Menu&, ImageMenuItem& item, engine::Layer&) { item.setScaleX(0); }},
        {"disabled menu", [](Menu& menu, ImageMenuItem&, engine::Layer&) { menu.setEnabled(false); }},
        {"hidden menu", [](Menu& menu, ImageMenuItem&, engine::Layer&) { menu.setVisible(false); }},
        {"menu without touches",
         [](Menu& menu, ImageMenuItem&, engine::Layer&) { menu.setTouchEnabled(false); }},
        {"hidden ancestor", [](Menu&, ImageMenuItem&, engine::Layer& holder) { holder.setVisible(false); }},
    };
    for (const Unreachable& c : cases) {
        SCOPED_TRACE(c.title);
        // A holder of its own for each case: hiding it tests a hidden ancestor, and removing it at
        // the end takes the menu away before the next case.
        engine::Layer* holder = engine::Layer::create();
        scene_->addChild(holder);
        Menu* menu = addMenu(holder);
        c.setUp(*menu, *item_, *holder);
        layer_->touchesBegan = 0;

        finger_.tap(kCentre);
        EXPECT_TRUE(presses_.senders.empty());
        EXPECT_EQ(menu->getState(), MenuState::Waiting);
        // Not firing is not enough: the menu must also leave the touch unclaimed, so that the
        // scene hears it once.
        EXPECT_EQ(layer_->touchesBegan, 1);
        holder->removeFromParent();
    }
}

TEST_F(MenuTouches, TheHitTestTakesTheFirstVisibleEnabledItemUnderTheTouch) {
    // Items that should stay silent report to this second recorder, so a wrong hit shows up by
    // itself.
    PressRecorder others;
    ImageMenuItem* hidden = colourItem(60, 40, others);
    ImageMenuItem* disabled = colourItem(60, 40, others);
    ImageMenuItem* taken = colourItem(60, 40, presses_);
    ImageMenuItem* later = colourItem(60, 40, others);
    hidden->setVisible(false);
    disabled->setEnabled(false);
    // The four lie on the same spot, so their order in the list decides. The first two are passed
    // over as hidden and disabled, and the fourth is never reached.
    scene_->addChild(Menu::createWithItems({hidden, disabled, taken, later}));

    finger_.tap(kCentre);
    EXPECT_EQ(presses_.senders, std::vector<engine::Ref*>{taken});
    EXPECT_TRUE(others.senders.empty());
}

TEST_F(MenuTouches, AnItemIsHitWithinItsOwnTransformedContent) {
    Menu* menu = addMenu(scene_.get());
    menu->setPosition(Vec2(100, 100));
    item_->setScale(2);
    item_->setRotation(90);
    // 60 x 40 at scale 2, turned upright: 80 wide and 120 high around (100, 100).
    finger_.tap({100, 155});
    // The upright item spans 60 to 140 in x and 40 to 160 in y, so (100, 155) is inside and (145,
    // 100) outside. Without the rotation the two results would be swapped.
    finger_.tap({145, 100});
    EXPECT_EQ(presses_.senders.size(), 1u);
}

TEST_F(MenuTouches, TouchPriorityAndSwallowingAreSettingsOfTheMenu) {
    Menu* menu = addMenu(scene_.get());
    menu->setSwallowsTouches(false);
    // The item fires and the layer hears the same touch, as the menu claims it without swallowing.
    finger_.tap(kCentre);
    EXPECT_EQ(presses_.senders.size(), 1u);
    EXPECT_EQ(layer_->touchesBegan, 1);

    // A second menu over the same point, registered later, is served first at equal priority and
    // swallows; with a higher priority value it comes after the first.
    PressRecorder above;
    Menu* second = Menu::createWithItems({colourItem(60, 40, above)});
    scene_->addChild(second);
    finger_.tap(kCentre);
    EXPECT_EQ(above.senders.size(), 1u);
    EXPECT_EQ(presses_.senders.size(), 1u);
    // Lower values are served first. The second menu now comes after the first, which doesn't
    // swallow, so one tap fires both.
    second->setTouchPriority(Menu::kDefaultTouchPriority + 10);
    finger_.tap(kCentre);
    EXPECT_EQ(presses_.senders.size(), 2u);
    EXPECT_EQ(above.senders.size(), 2u) << "the first menu does not swallow";
}

// Removes the menu of the item that fires, from inside the item's method.
struct Remover : engine::Ref {
    Remover() = default;
    void pressed(engine::Ref* sender) {
        auto* item = static_cast<engine::Node*>(sender);
        // This may drop the last references to the menu and to the item whose method is running.
        // What follows uses the remover alone, which lives on the test's stack.
        item->getParent()->removeFromParent();
        ++presses;
    }
    int presses = 0;
};

TEST_F(MenuTouches, AnItemMayRemoveItsMenuFromInsideItsMethod) {
    Remover remover;
    bool itemGone = false;
    struct WatchedItem : ImageMenuItem {
        bool* gone = nullptr;
        // Writes through the pointer without a check, so it must be set before the item can be
        // destroyed.
        ~WatchedItem() override { *gone = true; }
    };
    auto* item = engine::createAutoreleasedWith<WatchedItem>([&](WatchedItem& i) {
        return i.initWithImages(testing_support::colourBlock(60, 40, {200, 0, 0, 255}), nullptr, nullptr,
                                &remover, engine::method(&Remover::pressed));
    });
    item->gone = &itemGone;
    scene_->addChild(Menu::createWithItems({item}));

    finger_.tap(kCentre);
    EXPECT_EQ(remover.presses, 1);
    // Whatever kept the item alive during its method must have let go of it by the end of the tap.
    EXPECT_TRUE(itemGone);
    EXPECT_FALSE(engine::Director::shared().getTouchDispatcher().hasTargetedDelegate(item));
}

// A pop-up over a screen with a button of its own: a full-window background menu, then a close menu, both
// registered after the screen's menu. The close button takes the pop-up away from inside its method.
struct Popup : engine::Layer {
    // Kept outside the pop-up, as the test reads the counts after the pop-up is destroyed.
    struct Counts {
        int closes = 0;
        int backgroundPresses = 0;
        bool gone = false;
    };
    Counts* counts = nullptr;

    ~Popup() override { counts->gone = true; }
    void closePressed(engine::Ref*) {
        // Counted before the removal, which may destroy this object.
        ++counts->closes;
        removeFromParent();
    }
    void backgroundPressed(engine::Ref*) { ++counts->backgroundPresses; }
};

TEST_F(MenuTouches, APopupsMenusComeFirstAndItsCloseButtonMayRemoveIt) {
    addMenu(scene_.get());
    Popup::Counts counts;
    auto* popup = engine::createAutoreleased<Popup>();
    // Set at once, because the destructor writes through it.
    popup->counts = &counts;
    // As large as the window, so a tap that the close button doesn't take lands here and goes no
    // further.
    auto* background =
        ImageMenuItem::createWithImages(testing_support::colourBlock(320, 480, {0, 0, 0, 120}), nullptr,
                                        nullptr, popup, engine::method(&Popup::backgroundPressed));
    auto* close =
        ImageMenuItem::createWithImages(testing_support::colourBlock(30, 30, {255, 255, 255, 255}), nullptr,
                                        nullptr, popup, engine::method(&Popup::closePressed));
    Menu* closeMenu = Menu::createWithItems({close});
    closeMenu->setPosition(Vec2(160, 100));
    popup->addChild(Menu::createWithItems({background}));
    // Added after the background menu, so it is served first at equal priority. The other way
    // round, the background would swallow the tap meant for the close button.
    popup->addChild(closeMenu);
    scene_->addChild(popup);

    finger_.tap(kCentre);
    EXPECT_EQ(counts.backgroundPresses, 1);
    EXPECT_TRUE(presses_.senders.empty()) << "the screen underneath hears nothing";
    finger_.tap({160, 100});
    EXPECT_EQ(counts.closes, 1);
    EXPECT_TRUE(counts.gone);
    // The same tap as before now reaches the screen's own item, which shows that the pop-up's
    // menus are no longer registered.
    finger_.tap(kCentre);
    EXPECT_EQ(counts.backgroundPresses, 1);
    EXPECT_EQ(presses_.senders.size(), 1u);
    // Each of the three taps was claimed and swallowed by a menu, so none came through to the
    // layer.
    EXPECT_EQ(layer_->touchesBegan, 0);
}

TEST_F(MenuTouches, AnItemMayRemoveItselfFromItsMenuFromInsideItsMethod) {
    struct SelfRemover : engine::Ref {
        SelfRemover() = default;
        // The sender may be gone after this call, so nothing is done with it afterwards.
        void pressed(engine::Ref* sender) { static_cast<engine::Node*>(sender)->removeFromParent(); }
    } remover;
    Menu* menu = Menu::createWithItems(
        {ImageMenuItem::createWithImages(testing_support::colourBlock(60, 40, {200, 0, 0, 255}), nullptr,
                                         nullptr, &remover, engine::method(&SelfRemover::pressed))});
    scene_->addChild(menu);
    finger_.tap(kCentre);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    // The menu must forget the item along with removing it, or it would keep a pointer to
    // something destroyed.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_EQ(menu->getState(), MenuState::Waiting);
}

TEST_F(MenuTouches, AMenuThatLeavesWhileTrackingReturnsToWaiting) {
    // Held by the test, as removal from the scene takes away the scene's reference and the menu is
    // used again below.
    RefPtr<Menu> menu = addMenu(scene_.get());
    finger_.press(kCentre);
    menu->removeFromParent();
    // Leaving the scene ends the tracking by itself, without waiting for the finger to lift.
    EXPECT_EQ(menu->getState(), MenuState::Waiting);
    EXPECT_FALSE(item_->isSelected());
    finger_.release(kCentre);
    EXPECT_TRUE(presses_.senders.empty());

    // Back in the scene, the menu takes touches again with no further setup.
    scene_->addChild(menu.get());
    finger_.tap(kCentre);
    EXPECT_EQ(presses_.senders.size(), 1u);
}

TEST_F(MenuTouches, OpacityAndColourCascadeToTheItemsImages) {
    Menu* menu = addMenu(scene_.get());
    menu->setOpacity(128);
    menu->setColor({255, 0, 0});
    const engine::Node* image = item_->getNormalImage();
    // Set on the menu and read two levels down, on the image inside the item, so both have to pass
    // the values on.
    EXPECT_EQ(image->getDisplayedOpacity(), 128);
    EXPECT_EQ(image->getDisplayedColor(), (engine::Color3B{255, 0, 0}));
}

// Three items 40, 60 and 20 points wide (heights 10, 30, 50) at scales 1, 0.5 and 2, 10 points apart:
// scaled widths 40, 30 and 40 make a row 130 wide.
class MenuAlignment : public testing::Test {
  protected:
    void SetUp() override {
        const int widths[] = {40, 60, 20};
        const int heights[] = {10, 30, 50};
        const float scales[] = {1, 0.5f, 2};
        for (int i = 0; i < 3; ++i) {
            items_[i] = colourItem(widths[i], heights[i], presses_);
            items_[i]->setScale(scales[i]);
            menu_->addChild(items_[i]);
        }
    }

    testing_support::HeadlessDirector headless_;
    PressRecorder presses_;
    // In no scene: aligning needs just the menu and its children.
    RefPtr<Menu> menu_ = Menu::create();
    ImageMenuItem* items_[3] = {};
};

TEST_F(MenuAlignment, ARowIsCentredOnTheMenusOrigin) {
    menu_->alignItemsHorizontallyWithPadding(10);
    // The row runs from -65 to 65. The first centre is -65 + 20 = -45, the second -65 + 40 + 10 +
    // 15 = 0, the third 0 + 15 + 10 + 20 = 45.
    EXPECT_EQ(items_[0]->getPosition(), Vec2(-45, 0));
    EXPECT_EQ(items_[1]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(items_[2]->getPosition(), Vec2(45, 0));
    // Without padding the row is 110 wide, so the outer centres move in to 55 - 20 = 35 from the
    // middle.
    menu_->alignItemsHorizontally();
    EXPECT_EQ(items_[0]->getPosition(), Vec2(-35, 0));
    EXPECT_EQ(items_[2]->getPosition(), Vec2(35, 0));
}

TEST_F(MenuAlignment, AColumnRunsDownFromTheTop) {
    // Scaled heights 10, 15 and 100 with 10 apart: 145 high.
    menu_->alignItemsVerticallyWithPadding(10);
    // From the top at 72.5, the centres are 72.5 - 5 = 67.5, then 67.5 - 5 - 10 - 7.5 = 45, then
    // 45 - 7.5 - 10 - 50 = -22.5.
    EXPECT_EQ(items_[0]->getPosition(), Vec2(0, 67.5f));
    EXPECT_EQ(items_[1]->getPosition(), Vec2(0, 45));
    EXPECT_EQ(items_[2]->getPosition(), Vec2(0, -22.5f));
}

}  // namespace
