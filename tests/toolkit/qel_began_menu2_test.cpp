/*
 * Plays touches on a QelBeganMenu2 and checks the verdict it leaves in the global
 * scroll_item_tapped: 1 when a touch ended as a tap, untouched when it was a scroll. The button
 * itself fires on touch-down, before the verdict is known. The swipes run along one row through
 * the button's middle.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "menu_stage.h"
#include "toolkit/QelBeganMenu2.h"

namespace {

using engine::Vec2;
using toolkit_testing::Events;

// Half of the window's height of 480; the menu and the touches share it so that the touches meet
// the button.
constexpr float kRow = 240;

// A button 200 points wide across the middle of the window (x from 60 to 260), so that every touch of
// these cases stays on it.
class QelBeganMenu2Test : public toolkit_testing::MenuStage {
  protected:
    QelBeganMenu2Test() {
        // The flag is global and the menu never resets it, so a tap in one test would otherwise
        // show up in the next.
        scroll_item_tapped = 0;
        item_->changeNormalImage(solidPicture("wide_button.png", kNormal, 200, 40));
    }

    // A touch along the row: down at `from`, through `moves`, up at `to`.
    void swipe(float from, const std::vector<float>& moves, float to) {
        touchDown({from, kRow});
        for (float x : moves)
            touchMove({x, kRow});
        touchUp({to, kRow});
    }

    // Declared before the menu, whose initialiser uses it.
    QelButtonImage* item_ = button(1);
    QelBeganMenu2* menu_ = QelBeganMenu2::btnAdd(layer_, 160, kRow, item_, nullptr);
};

struct SwipeCase {
    std::string name;
    float from;
    std::vector<float> moves;
    float to;
    int tapped;
};

void PrintTo(const SwipeCase& value, std::ostream* out) {
    *out << value.name;
}

class QelBeganMenu2Verdict : public QelBeganMenu2Test, public testing::WithParamInterface<SwipeCase> {};

TEST_P(QelBeganMenu2Verdict, IsWrittenToTheGlobalFlag) {
    swipe(GetParam().from, GetParam().moves, GetParam().to);

    EXPECT_EQ(scroll_item_tapped, GetParam().tapped);
    EXPECT_EQ(layer_->events.front(), "fired 1") << "the button fires on touch-down either way";
}

// The latest move picks a side, and the touch is a tap if it ends less than 10 points to that side
// of its start. From 100 a move right ending at 109 is a tap, at 110 a scroll. From 150 with a
// move to 170, ending at 90 is -60 points to the right and so a tap. A latest move level with the
// start picks no side and gives a tap.
INSTANTIATE_TEST_SUITE_P(
    Swipes, QelBeganMenu2Verdict,
    testing::Values(SwipeCase{"EndsFivePointsRightWithoutMoving", 100, {}, 105, 1},
                    SwipeCase{"EndsThirtyPointsRightAfterMovingRight", 100, {115, 130}, 130, 0},
                    SwipeCase{"EndsNinePointsRightAfterMovingRight", 100, {109}, 109, 1},
                    SwipeCase{"EndsTenPointsRightAfterMovingRight", 100, {110}, 110, 0},
                    SwipeCase{"EndsNinePointsLeftAfterMovingLeft", 100, {91}, 91, 1},
                    SwipeCase{"EndsTwentyPointsLeftAfterMovingLeft", 100, {80}, 80, 0},
                    SwipeCase{"EndsWhereItBeganAfterMovingLeft", 100, {70}, 100, 1},
                    SwipeCase{"MovesOnlyUpAndDown", 100, {100, 100}, 130, 1},
                    // As the verdict reads: only the side of the latest move is measured.
                    SwipeCase{"EndsFarLeftAfterMovingRight", 150, {170}, 90, 1}),
    [](const testing::TestParamInfo<SwipeCase>& info) { return info.param.name; });

TEST_F(QelBeganMenu2Test, ATouchOffTheItemsLeavesTheFlagAlone) {
    // Both touches lie outside the button's 60 to 260, and the layer hears them because the menu
    // does not take them.
    swipe(10, {}, 12);
    swipe(300, {}, 300);

    EXPECT_EQ(scroll_item_tapped, 0);
    EXPECT_EQ(layer_->events, (Events{"layer began", "layer ended", "layer began", "layer ended"}));
}

TEST_F(QelBeganMenu2Test, ATouchThatSlidesOffTheItemGetsNoVerdict) {
    touchDown({100, kRow});
    // The slide goes straight up, so x stays level with the start; on the button that would count
    // as a tap, and the 0 shows that no verdict was made.
    touchMove({100, 400});
    touchUp({100, 400});

    EXPECT_EQ(scroll_item_tapped, 0);
    EXPECT_TRUE(showsNormalImage(item_));
}

TEST_F(QelBeganMenu2Test, ATouchWithoutMovesIsJudgedByTheMovesOfAnEarlierTouch) {
    swipe(100, {150}, 150);
    ASSERT_EQ(scroll_item_tapped, 0);

    // Measured to the left, the touch ends 200 - 240 = -40 points away, which is a tap; measured
    // to the right its 40 points would be a scroll.
    swipe(200, {}, 240);

    EXPECT_EQ(scroll_item_tapped, 1) << "the earlier latest move (150) lies left of 200";
}

TEST_F(QelBeganMenu2Test, TheFlagIsNeverClearedByTheMenu) {
    swipe(100, {}, 100);
    // A scroll by 30 points, which leaves the 1 of the tap before it. Whoever reads the flag has
    // to clear it.
    swipe(100, {130}, 130);

    EXPECT_EQ(scroll_item_tapped, 1);
}

}  // namespace
