/*
 * Checks that a QelMoveMenu item fires as soon as the touch goes down, before the layer below
 * hears of it, with no release needed.
 */
#include <gtest/gtest.h>

#include "menu_stage.h"
#include "toolkit/QelMoveMenu.h"

namespace {

using toolkit_testing::Events;

using QelMoveMenuTest = toolkit_testing::MenuStage;

TEST_F(QelMoveMenuTest, BtnAddTakesTheItemBeforeTheParentAndFiresOnTouchDown) {
    QelMoveMenu* menu = QelMoveMenu::btnAdd(button(1), layer_, 100, 300, nullptr);

    touchDown({100, 300});

    EXPECT_EQ(menu->getParent(), layer_);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(100, 300));
    EXPECT_EQ(layer_->events, (Events{"fired 1", "layer began"}));
}

}  // namespace
