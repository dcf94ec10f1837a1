/*
 * Runs one set of factory tests over four menu classes: items given as an array or a list become
 * children in order, a null ends a list, and the menu starts at the window's centre, enabled and
 * autoreleased. A last test touches a menu on the recording layer and checks that both answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "menu_stage.h"
#include "toolkit/QelArray.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelBeganMenu2.h"
#include "toolkit/QelMenuPanel.h"
#include "toolkit/QelMoveMenu.h"
#include "toolkit/QelTouchMenu.h"

namespace {

using engine::Vec2;
using toolkit_testing::Events;

constexpr Vec2 kWindowCentre{160, 240};

template <class Menu>
class QelTouchMenuFactories : public toolkit_testing::MenuStage {
  protected:
    // Turns button pointers into the vector of Node pointers that getChildren is compared with.
    static std::vector<engine::Node*> nodes(std::initializer_list<engine::Node*> list) { return list; }
};

using TouchMenus = testing::Types<QelBeganMenu, QelMoveMenu, QelBeganMenu2, QelMenuPanel>;
TYPED_TEST_SUITE(QelTouchMenuFactories, TouchMenus);

TYPED_TEST(QelTouchMenuFactories, CreateWithArrayHoldsTheItemsInArrayOrderAtTheWindowsCentre) {
    // The fixture is a template over the menu type, so its inherited names are found only through
    // this->.
    QelButtonImage* first = this->button(1);
    QelButtonImage* second = this->button(2);

    TypeParam* menu = TypeParam::createWithArray(QelArray::setObjects(first, second, nullptr));

    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildren(), this->nodes({first, second}));
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::shared().contains(menu));
    EXPECT_EQ(menu->getPosition(), kWindowCentre);
    EXPECT_TRUE(menu->fetchEnable());
    EXPECT_EQ(TypeParam::createWithArray(nullptr)->getChildrenCount(), 0u);
}

TYPED_TEST(QelTouchMenuFactories, TheListFormsTakeTheItemsUpToTheFirstNull) {
    QelButtonImage* first = this->button(1);
    QelButtonImage* second = this->button(2);
    QelButtonImage* third = this->button(3);

    // Button 4 comes after the null and is left out, though the list holds it.
    EXPECT_EQ(TypeParam::createWithItems(first, {second, nullptr, this->button(4)})->getChildren(),
              this->nodes({first, second}));
    EXPECT_EQ(TypeParam::create(third, nullptr, this->button(5))->getChildren(), this->nodes({third}));
    EXPECT_EQ(TypeParam::createWithItems(nullptr, {this->button(6)})->getChildrenCount(), 0u);
    EXPECT_EQ(TypeParam::create()->getChildrenCount(), 0u);
}

TYPED_TEST(QelTouchMenuFactories, TheMenuDoesNotSwallowTheTouchesItClaims) {
    TypeParam* menu = TypeParam::create(this->button(1), nullptr);
    menu->applyPosition(100, 300);
    this->layer_->addChild(menu);

    this->touchDown({100, 300});
    this->touchUp({100, 300});

    Events events = this->layer_->events;
    // Sorted, because the order in which menu and layer get the touch is not part of the check.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (Events{"fired 1", "layer began", "layer ended"}));
}

}  // namespace
