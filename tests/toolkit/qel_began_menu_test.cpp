/*
 * Drives a menu that fires its button as soon as a finger goes down, and checks what fires, what
 * the layer beneath hears and which image a button shows. The fixture places one such menu at a
 * fixed point; a test may add items or further menus, sends touches and then compares
 * layer_->events. Button callbacks and the layer's own touch handler both write to that one list,
 * so it also proves the order in which they ran. Parameterised suites reuse the fixture for states
 * in which a button must stay silent and for handlers called with no touch in progress.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "captured_log.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "menu_stage.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelButton.h"

namespace {

using engine::Vec2;
using toolkit_testing::Events;

constexpr Vec2 kButtonPoint{100, 300};

class QelBeganMenuTest : public toolkit_testing::MenuStage {
  protected:
    // Must stay declared before menu_: members are initialised in declaration order, and the
    // initialiser of menu_ uses this pointer.
    QelButtonImage* first_ = button(1);
    QelBeganMenu* menu_ = QelBeganMenu::btnAdd(layer_, kButtonPoint.x, kButtonPoint.y, first_, nullptr);
};

TEST_F(QelBeganMenuTest, ATouchDownFiresTheButtonAndTheLayerSeesTheSameTouch) {
    touchDown(kButtonPoint);

    EXPECT_EQ(layer_->events, (Events{"fired 1", "layer began"}));
    EXPECT_TRUE(showsSelectedImage(first_));
    EXPECT_EQ(pixelAt(kButtonPoint), kSelected);
}

TEST_F(QelBeganMenuTest, TheReleaseFiresNothingAndShowsTheNormalImageAgain) {
    touchDown(kButtonPoint);
    touchUp(kButtonPoint);
    touchDown(kButtonPoint);
    // The second touch leaves the button before it ends, so a release on the button and one away
    // from it are both covered.
    touchMove({250, 100});
    touchUp({250, 100});

    EXPECT_EQ(layer_->events,
              (Events{"fired 1", "layer began", "layer ended", "fired 1", "layer began", "layer ended"}));
    EXPECT_TRUE(showsNormalImage(first_));
    EXPECT_EQ(pixelAt(kButtonPoint), kNormal);
    EXPECT_EQ(menu_->getState(), engine::MenuState::Waiting);
}

TEST_F(QelBeganMenuTest, SlidingToAnotherButtonChangesOnlyWhichShowsItsSelectedImage) {
    QelButtonImage* second = button(2);
    menu_->addObject(second);
    // Item positions are relative to the menu, so this button is centred at (160, 300) on the
    // screen. At 40 points wide, the two buttons cover 80 to 120 and 140 to 180 and do not
    // overlap.
    second->applyPosition(60, 0);

    touchDown(kButtonPoint);
    touchMove(kButtonPoint + Vec2(60, 0));

    EXPECT_TRUE(showsNormalImage(first_));
    EXPECT_TRUE(showsSelectedImage(second));
    touchUp(kButtonPoint + Vec2(60, 0));
    EXPECT_TRUE(showsNormalImage(second));
    // The finger was lifted on the second button, yet only the first has fired, because firing
    // belongs to the down and not to the slide or the release.
    EXPECT_EQ(layer_->events, (Events{"fired 1", "layer began", "layer ended"}));
}

// One way to make a button unresponsive. The function runs in the test body, after the fixture has
// built the menu and before the first touch, and gets both objects so that it can change either.
struct DeclinedCase {
    std::string name;
    std::function<void(QelBeganMenu* menu, QelButtonImage* item)> setUp;
};

void PrintTo(const DeclinedCase& value, std::ostream* out) {
    *out << value.name;
}

class QelBeganMenuDeclines : public QelBeganMenuTest, public testing::WithParamInterface<DeclinedCase> {};

TEST_P(QelBeganMenuDeclines, TheButtonDoesNotReactAndTheLayerStillSeesTheTouch) {
    GetParam().setUp(menu_, first_);

    touchDown(kButtonPoint);
    touchUp(kButtonPoint);

    EXPECT_EQ(layer_->events, (Events{"layer began", "layer ended"}));
    EXPECT_FALSE(first_->isSelected());
}

void hideTheMenusParent(QelBeganMenu* menu, QelButtonImage*) {
    // The menu moves into a hidden node inside the layer, keeping its place on the screen.
    engine::Node* parent = menu->getParent();
    engine::Node* hidden = engine::Node::create();
    // Leaving the parent drops the parent's reference, so this one keeps the menu alive until the
    // hidden node has taken it over.
    const engine::RefPtr<QelBeganMenu> held(menu);
    menu->removeFromParentAndCleanup(false);
    hidden->addChild(menu);
    parent->addChild(hidden);
    // Only the new node is hidden. The menu's own visible flag is unchanged, so the menu has to
    // take its ancestors into account to decline.
    hidden->setVisible(false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QelBeganMenuDeclines,
    testing::Values(
        DeclinedCase{"DisabledMenu", [](QelBeganMenu* menu, QelButtonImage*) { menu->applyEnabled(false); }},
        DeclinedCase{"HiddenMenu", [](QelBeganMenu* menu, QelButtonImage*) { menu->applyHidden(true); }},
        DeclinedCase{"HiddenAncestor", hideTheMenusParent},
        DeclinedCase{"DisabledItem", [](QelBeganMenu*, QelButtonImage* item) { item->applyEnabled(false); }},
        DeclinedCase{"HiddenItem", [](QelBeganMenu*, QelButtonImage* item) { item->applyHidden(true); }},
        DeclinedCase{"ItemScaledToZero", [](QelBeganMenu*, QelButtonImage* item) { item->applyScale(0); }},
        DeclinedCase{"TouchSwitchedOff",
                     [](QelBeganMenu* menu, QelButtonImage*) { menu->applyTouchEnabled(false); }}),
    [](const testing::TestParamInfo<DeclinedCase>& info) { return info.param.name; });

class QelBeganMenuSkips : public QelBeganMenuTest, public testing::WithParamInterface<DeclinedCase> {};

TEST_P(QelBeganMenuSkips, ToALaterEnabledVisibleItemUnderTheSamePoint) {
    // Both buttons stay at the menu's own point and overlap, so only the state of the first one
    // decides which of them is hit.
    QelButtonImage* later = button(2);
    menu_->addObject(later);
    GetParam().setUp(menu_, first_);

    touchDown(kButtonPoint);

    EXPECT_EQ(layer_->events, (Events{"fired 2", "layer began"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QelBeganMenuSkips,
    testing::Values(
        DeclinedCase{"DisabledItem", [](QelBeganMenu*, QelButtonImage* item) { item->applyEnabled(false); }},
        DeclinedCase{"HiddenItem", [](QelBeganMenu*, QelButtonImage* item) { item->applyHidden(true); }}),
    [](const testing::TestParamInfo<DeclinedCase>& info) { return info.param.name; });

TEST_F(QelBeganMenuTest, APlainMenuUnderTheSamePointTakesTheTouchFirstAndHidesIt) {
    // The plain menu joins the layer between two touch-began menus, so its precedence cannot come
    // from being the first or the last to enter.
    QelButton::btnAdd(button(2), layer_, kButtonPoint.x, kButtonPoint.y, nullptr);
    QelBeganMenu::btnAdd(layer_, kButtonPoint.x, kButtonPoint.y, button(3), nullptr);

    touchDown(kButtonPoint);
    EXPECT_EQ(layer_->events, Events{});
    touchUp(kButtonPoint);

    EXPECT_EQ(layer_->events, (Events{"fired 2"}));
}

TEST_F(QelBeganMenuTest, TwoTouchBeganMenusUnderOnePointBothFireTheLaterEnteredFirst) {
    QelBeganMenu::btnAdd(layer_, kButtonPoint.x, kButtonPoint.y, button(2), nullptr);

    touchDown(kButtonPoint);

    // Neither menu swallows the touch, so it passes from the newer menu to the older one and then
    // on to the layer.
    EXPECT_EQ(layer_->events, (Events{"fired 2", "fired 1", "layer began"}));
}

TEST_F(QelBeganMenuTest, ASecondFingerWhileTheFirstIsDownIsDeclined) {
    QelButtonImage* second = button(2);
    menu_->addObject(second);
    second->applyPosition(60, 0);

    touchDown(kButtonPoint, 0);
    // This finger lands on an enabled, visible button, so it is the touch already in progress that
    // makes the menu decline.
    touchDown(kButtonPoint + Vec2(60, 0), 1);

    EXPECT_EQ(layer_->events, (Events{"fired 1", "layer began", "layer began"}));
    EXPECT_FALSE(second->isSelected());
}

TEST_F(QelBeganMenuTest, ACallbackMayRemoveItsOwnMenu) {
    struct Remover : public engine::Node {
        void remove(engine::Ref* sender) {
            // The sender is the pressed item and its parent is the menu, so the menu is detached
            // while it is still handling the touch that fired the callback.
            static_cast<engine::Node*>(sender)->getParent()->removeFromParent();
        }
    };
    auto* remover = engine::createAutoreleased<Remover>();
    layer_->addChild(remover);
    QelBeganMenu::btnAdd(
        layer_, 250, 100,
        QelButtonImage::imageAdd(normal_, selected_, remover, engine::method(&Remover::remove)), nullptr);

    touchDown({250, 100});
    touchUp({250, 100});

    EXPECT_EQ(layer_->events, (Events{"layer began", "layer ended"}));
    EXPECT_EQ(layer_->getChildrenCount(), 2u) << "the first menu and the remover";
}

struct InvalidStateCase {
    std::string name;
    void (engine::Menu::*handler)(engine::Touch*);
    std::string message;
};

void PrintTo(const InvalidStateCase& value, std::ostream* out) {
    *out << value.name;
}

class QelBeganMenuInvalidState : public QelBeganMenuTest,
                                 public testing::WithParamInterface<InvalidStateCase> {};

TEST_P(QelBeganMenuInvalidState, IsReportedAndTheHandlerCarriesOn) {
    testing_support::CapturedLog log;
    // Compared as a difference, because assertions raised before this point may already be in the
    // count.
    const int assertionsBefore = engine::assertionCount();
    // Handed straight to the handler with no began before it, so the menu is still Waiting, a
    // state in which none of the three handlers expects a call.
    const engine::RefPtr<engine::Touch> touch = engine::Touch::create(0, {0, 0}, engine::Director::shared());

    (menu_->*GetParam().handler)(touch.get());

    EXPECT_EQ(engine::assertionCount(), assertionsBefore + 1);
    EXPECT_EQ(log.countContaining(GetParam().message), 1);
    EXPECT_EQ(menu_->getState(), engine::MenuState::Waiting);
    EXPECT_EQ(layer_->events, Events{});
}

INSTANTIATE_TEST_SUITE_P(Handlers, QelBeganMenuInvalidState,
                         testing::Values(InvalidStateCase{"Moved", &engine::Menu::onTouchMoved,
                                                          "[Menu ccTouchMoved] -- invalid state"},
                                         InvalidStateCase{"Ended", &engine::Menu::onTouchEnded,
                                                          "[Menu ccTouchEnded] -- invalid state"},
                                         InvalidStateCase{"Cancelled", &engine::Menu::onTouchCancelled,
                                                          "[Menu ccTouchCancelled] -- invalid state"}),
                         [](const testing::TestParamInfo<InvalidStateCase>& info) {
                             return info.param.name;
                         });

}  // namespace
