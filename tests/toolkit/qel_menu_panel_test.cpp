/*
 * Checks that an item in a QelMenuPanel fires on release, and only if the touch ends over it. The
 * layer and the item write to one event list, which also fixes their order.
 */
#include <gtest/gtest.h>

#include "menu_stage.h"
#include "toolkit/QelMenuPanel.h"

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
    // The list is never cleared: three events came from the first touch, and this one adds only
    // the layer's two.
    EXPECT_EQ(layer_->events.size(), 5u) << "moved off the item and released there: nothing fires";

    touchDown({100, 300});
    touchUp({250, 100});
    EXPECT_EQ(layer_->events, (Events{"layer began", "fired 1", "layer ended", "layer began", "layer ended",
                                      "layer began", "layer ended"}))
        << "released off the item without a move: nothing fires";

    touchDown({100, 300});
    touchUp({110, 305});
    EXPECT_EQ(layer_->events.back(), "layer ended");
    // The item fires before the layer hears the end, so its event is the last but one.
    EXPECT_EQ(layer_->events.end()[-2], "fired 1") << "released on the item without a move";
}

}  // namespace
