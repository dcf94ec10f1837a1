#include <gtest/gtest.h>

#include "QelMenuPanel.h"
#include "menu_stage.h"

namespace {

using toolkit_testing::Events;

using QelMenuPanelTest = toolkit_testing::MenuStage;

TEST_F(QelMenuPanelTest, FiresWhenTheTouchEndsOverTheItemOnly) {
    QelMenuPanel::btnAdd(layer_, 100, 300, button(1), nullptr);

    touchDown({100, 300});
    EXPECT_EQ(layer_->events, (Events{"layer began"}));
    touchUp({100, 300});
    EXPECT_EQ(layer_->events, (Events{"layer began", "fired 1", "layer ended"}));

    touchDown({100, 300});
    touchMove({250, 100});
    touchUp({250, 100});
    EXPECT_EQ(layer_->events.size(), 5u) << "released off the item: nothing fires";
}

}  // namespace
