/*
 * Covers the toolkit's plain menu, which waits for the release before it fires: where each factory
 * form places the menu and its items, how rows and columns are laid out, and when the menu takes
 * part in touch handling. Layout is checked through item positions, which are relative to the
 * menu, and touch handling through the events written by the layer. The alignment fixture builds
 * on the basic one and adds three items of different sizes.
 */
#include <gtest/gtest.h>

#include "menu_stage.h"
#include "toolkit/QelArray.h"
#include "toolkit/QelButton.h"

namespace {

using engine::Vec2;
using toolkit_testing::Events;

class QelButtonTest : public toolkit_testing::MenuStage {
  protected:
    // Converts the middle of the node's own box to world space, so the result includes the
    // positions and scales of its ancestors.
    static Vec2 worldCentreOf(const engine::Node* node) {
        return node->convertToWorldSpace(
            Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
};

TEST_F(QelButtonTest, BtnAddAtAPointCentresALoneItemThereAndFiresOnRelease) {
    QelButtonImage* item = button(1);

    QelButton* menu = QelButton::btnAdd(item, layer_, 100, 300, nullptr);

    EXPECT_EQ(menu->getParent(), layer_);
    EXPECT_EQ(menu->getZOrder(), 0);
    EXPECT_EQ(menu->fetchPositionX(), 100);
    EXPECT_EQ(item->getPosition(), Vec2(0, 0));
    EXPECT_EQ(worldCentreOf(item), Vec2(100, 300));
    touchDown({100, 300});
    EXPECT_EQ(layer_->events, Events{}) << "the plain menu swallows the touch and waits for the release";
    touchUp({100, 300});
    EXPECT_EQ(layer_->events, (Events{"fired 1"}));
}

TEST_F(QelButtonTest, TheOtherFormsLeaveTheMenuAtTheWindowsCentre) {
    QelButton* itemFirst = QelButton::btnAdd(button(1), layer_);
    QelButton* parentFirst = QelButton::btnAdd(layer_, button(2));

    // Without a point the menu goes to (160, 240), the middle of a 320 by 480 window.
    EXPECT_EQ(itemFirst->getPosition(), Vec2(160, 240));
    EXPECT_EQ(parentFirst->getPosition(), Vec2(160, 240));
    EXPECT_EQ(parentFirst->getParent(), layer_);
}

TEST_F(QelButtonTest, ItemListsEndAtTheFirstNull) {
    QelButtonImage* first = button(1);
    QelButtonImage* second = button(2);

    // The null ends the variable argument list, so button(3) behind it is never read and the menu
    // gets two items. A call without a closing null would read past its arguments.
    QelButton* menu = QelButton::btnAdd(first, layer_, 50, 50, second, nullptr, button(3));

    EXPECT_EQ(menu->getChildren(), (std::vector<engine::Node*>{first, second}));
    EXPECT_EQ(QelButton::btnAdd(layer_, button(4), nullptr, button(5))->getChildrenCount(), 1u);
}

TEST_F(QelButtonTest, BtnAddWithArrayTakesTheArraysItemsAndAddsTheMenuNowhere) {
    QelButtonImage* first = button(1);
    QelButtonImage* second = button(2);

    QelButton* menu = QelButton::btnAddWithArray(QelArray::setObjects(first, second, nullptr));

    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(160, 240));
    EXPECT_EQ(menu->getChildren(), (std::vector<engine::Node*>{first, second}));
}

// Three items of widths 40, 20 and 60 at scales 1, 2 and 0.5: 40, 40 and 30 points wide, 20, 40 and 10 high.
class QelButtonAlignment : public QelButtonTest {
  protected:
    // The members below are already initialised when this body runs, so the menu holds its items
    // before their pictures and scales change. The alignment calls must therefore measure the
    // items as they are then, scale included.
    QelButtonAlignment() {
        wide_->changeNormalImage(solidPicture("wide.png", kNormal, 60, 20));
        narrow_->changeNormalImage(solidPicture("narrow.png", kNormal, 20, 20));
        narrow_->applyScale(2);
        wide_->applyScale(0.5f);
    }

    QelButtonImage* plain_ = button(1);
    QelButtonImage* narrow_ = button(2);
    QelButtonImage* wide_ = button(3);
    QelButton* menu_ = QelButton::btnAdd(plain_, layer_, 160, 240, narrow_, wide_, nullptr);
};

TEST_F(QelButtonAlignment, ARowIsCentredOnTheMenuWithThePaddingBetweenItems) {
    menu_->alignItemsHorizontallyWithPadding(10);

    // The row is -10 + 50 + 50 + 40 = 130 points long, from -65 to 65.
    EXPECT_EQ(plain_->getPosition(), Vec2(-45, 0));
    // Traced from the left edge at -65: the first item is centred at -65 + 20 = -45 and ends at
    // -25, the next starts at -15 and is centred at 5, and the last starts at 35 and is centred at
    // 50.
    EXPECT_EQ(narrow_->getPosition(), Vec2(5, 0));
    EXPECT_EQ(wide_->getPosition(), Vec2(50, 0));
}

TEST_F(QelButtonAlignment, AColumnRunsDownFromTheTopWithThePaddingBetweenItems) {
    menu_->alignItemsVerticallyWithPadding(5);

    // The column is -5 + 25 + 45 + 15 = 80 points high, from 40 down to -40.
    EXPECT_EQ(plain_->getPosition(), Vec2(0, 30));
    // From the top at 40, the first item spans 40 to 20, the second 15 to -25 with its centre at
    // -5, and the third -30 to -40 with its centre at -35.
    EXPECT_EQ(narrow_->getPosition(), Vec2(0, -5));
    EXPECT_EQ(wide_->getPosition(), Vec2(0, -35));
}

TEST_F(QelButtonAlignment, WithoutPaddingTheItemsTouch) {
    menu_->alignItemsHorizontally();

    // The row is 40 + 40 + 30 = 110 points long, from -55 to 55, with edges meeting at -15 and 25.
    EXPECT_EQ(plain_->getPosition(), Vec2(-35, 0));
    EXPECT_EQ(narrow_->getPosition(), Vec2(5, 0));
    EXPECT_EQ(wide_->getPosition(), Vec2(40, 0));
}

TEST_F(QelButtonTest, TheMenusEnabledFlagAndTouchRegistrationReadBackAsSet) {
    QelButton* menu = QelButton::btnAdd(button(1), layer_, 100, 300, nullptr);

    menu->applyEnabled(false);
    touchDown({100, 300});
    touchUp({100, 300});
    EXPECT_FALSE(menu->fetchEnable());
    EXPECT_EQ(layer_->events, (Events{"layer began", "layer ended"}));

    // Enabled again first, so that the missing registration alone can explain why the next touch
    // does not fire.
    menu->applyEnabled(true);
    menu->applyTouchEnabled(false);
    touchDown({100, 300});
    touchUp({100, 300});
    EXPECT_FALSE(menu->fetchTouchEnable());
    // Two events from the first touch and two from the second, all of them the layer's own.
    EXPECT_EQ(layer_->events.size(), 4u) << "an unregistered menu hears nothing";
}

TEST_F(QelButtonTest, FetchTouchEnableSaysWhetherTheDispatcherHasTheMenu) {
    engine::Menu* plain = engine::Menu::createWithItems({button(2)});
    QelButton* menu = QelButton::btnAddWithArray(nullptr);
    // The menu's own flag is already on here, while fetchTouchEnable asks for actual registration,
    // which needs the menu to be in the running scene.
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_FALSE(menu->fetchTouchEnable()) << "not in the running scene";
    EXPECT_FALSE(QelButton::of(plain).fetchTouchEnable());

    layer_->addChild(menu);
    layer_->addChild(plain);
    EXPECT_TRUE(menu->fetchTouchEnable());
    EXPECT_TRUE(QelButton::of(plain).fetchTouchEnable());

    menu->applyTouchEnabled(false);
    QelButton::of(plain).applyTouchEnabled(false);
    EXPECT_FALSE(menu->fetchTouchEnable());
    EXPECT_FALSE(QelButton::of(plain).fetchTouchEnable());

    // Switching touch back on while the menu is in the scene registers it at once, without
    // entering again.
    menu->applyTouchEnabled(true);
    EXPECT_TRUE(menu->fetchTouchEnable());
    menu->removeFromParent();
    EXPECT_FALSE(menu->fetchTouchEnable()) << "left the scene";
}

}  // namespace
