/*
 * Drags, flicks and taps a strip of buttons on a headless stage and checks where the strip comes
 * to rest and which buttons fire. addStrip builds the strip from numbered buttons whose target is
 * a recording layer; the touch helpers step one frame per event, and the tests step further frames
 * for a snap or fling to finish before they read the position. That position is the strip's
 * centre, so its first and last positions lie half its length from the window's edges. Locks,
 * paging and the switches for scrolling, touches and visibility are tested on the same strip.
 */
#include <gtest/gtest.h>

#include "captured_log.h"
#include "engine/app/director.h"
#include "engine/base/array.h"
#include "menu_stage.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelScrollview.h"

namespace toolkit_testing {
namespace {

using engine::Vec2;

constexpr float kRowY = 240;
// Ten buttons 100 points wide, 10 apart, on the 320-point window: an item is 320 / 768 x 110 points and
// the half length (10 x 320 / 768 x 110 + 10 x 10) / 2.
constexpr float kItemWidth = 320.0f / 768 * 110;
constexpr float kHalfLength = (10 * kItemWidth + 10 * 10) / 2;
// An item counts 45.83 points, so the half length is (458.33 + 100) / 2 = 279.17 and the strip's
// centre travels between x = 279.17, its first position, and 320 - 279.17 = 40.83, its last.
constexpr float kLastX = 320 - kHalfLength;

// The scene's layer, the buttons' target, and a strip of buttons 100 x 40 points on it.
class ScrollStage : public ToolkitStage {
  protected:
    ScrollStage() { scene_->addChild(layer_); }

    QelScroll* addStrip(int count, SlideDirection direction, Vec2 position = {0, kRowY}) {
        engine::Array* buttons = engine::Array::create();
        for (int number = 0; number < count; ++number) {
            QelButtonImage* button = QelButtonImage::imageAdd(picture_, picture_, layer_,
                                                              engine::method(&RecordingLayer::pressed));
            layer_->numbers[button] = number;
            buttons->addObject(button);
        }
        QelScroll* scroll = QelScroll::create(buttons, 10, position, direction);
        scene_->addChild(scroll);
        return scroll;
    }

    // A drag from `from` by `offset` in steps of `step` points along it, then lifted where it got to.
    void drag(Vec2 from, Vec2 offset, float step = 10) {
        touchDown(from);
        const float length = offset.length();
        Vec2 at = from;
        // The 1e-3 keeps float rounding from losing the last step. An offset shorter than one step
        // gives no move at all, and the finger lifts where it went down.
        for (float done = step; done <= length + 1e-3f; done += step) {
            at = from + offset * (done / length);
            touchMove(at);
        }
        touchUp(at);
    }

    float stripX(const QelScroll* scroll) const { return scroll->menu()->getPositionX(); }

    // The centre of button `number` in the window.
    Vec2 buttonAt(const QelScroll* scroll, int number) const {
        const engine::Node* button = scroll->menu()->getChildren().at(number);
        // (50, 20) is the middle of a 100 x 40 button in its own coordinates. The result follows
        // the strip, so a point taken before a drag no longer fits after it.
        return button->convertToWorldSpace(Vec2(50, 20));
    }

    const std::string picture_ = solidPicture("scroll_button.png", {200, 120, 40, 255}, 100, 40);
    RecordingLayer* layer_ = RecordingLayer::create();
};

TEST_F(ScrollStage, ARowStartsAtItsFirstPositionWithTheButtonsAGapApart) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    EXPECT_EQ(scroll->fetchCount(), 10);
    EXPECT_FLOAT_EQ(stripX(scroll), kHalfLength);
    EXPECT_FLOAT_EQ(scroll->menu()->getPositionY(), kRowY);
    EXPECT_NEAR(buttonAt(scroll, 1).x - buttonAt(scroll, 0).x, 110, 1e-3);
    EXPECT_TRUE(engine::Director::shared().getTouchDispatcher().hasTargetedDelegate(scroll));
}

TEST_F(ScrollStage, DraggedPastTheLastPositionItStopsThereOnRelease) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    drag({300, kRowY}, {-300, 0});
    EXPECT_LT(stripX(scroll), kLastX);
    step(5);  // the release's frame and five more: 0.1 s
    EXPECT_NEAR(stripX(scroll), kLastX, 1e-3);
    step(10);
    EXPECT_NEAR(stripX(scroll), kLastX, 1e-3);
}

TEST_F(ScrollStage, DraggedPastTheFirstPositionItSnapsBackWithinATenthOfASecond) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    drag({200, kRowY}, {60, 0});
    const float released = stripX(scroll);
    EXPECT_GT(released, kHalfLength);
    // Lifting the finger has already stepped one frame, so two more leave the strip on its way,
    // and the three after that make six frames, 0.1 s.
    step(2);
    EXPECT_GT(stripX(scroll), kHalfLength);
    EXPECT_LT(stripX(scroll), released);
    step(3);
    EXPECT_NEAR(stripX(scroll), kHalfLength, 1e-3);
}

TEST_F(ScrollStage, AQuickFlickFlingsThreeTimesTheLastStepFurtherOverAFifthOfASecond) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    touchDown({250, kRowY});
    for (float x = 240; x >= 200; x -= 10)
        touchMove({x, kRowY});
    touchMove({188, kRowY});  // the last step: 12 points to the left
    const float released = stripX(scroll);
    // Five moves of 10 points and one of 12 make 62: 279.17 - 62 = 217.17. The fling adds 3 x 12 =
    // 36 and ends at 181.17, short of the last position, so no snap mixes in.
    EXPECT_NEAR(released, kHalfLength - 62, 1e-3);
    touchUp({188, kRowY});
    step(5);
    EXPECT_NE(stripX(scroll), released - 36);
    step(6);  // 0.2 s since the release
    EXPECT_NEAR(stripX(scroll), released - 36, 1e-3);
}

TEST_F(ScrollStage, ASlowDragLeavesTheStripWhereItWasLetGo) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    // Steps of 5 points do not fling, unlike the 12 of the flick; twenty frames are more than a
    // fling's 0.2 s, so a late movement would show.
    drag({250, kRowY}, {-50, 0}, 5);
    step(20);
    EXPECT_NEAR(stripX(scroll), kHalfLength - 50, 1e-3);
}

TEST_F(ScrollStage, ADragThatLeavesTheBandStopsMovingTheStrip) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    touchDown({250, kRowY});
    touchMove({230, kRowY});
    // This move goes 20 points further left as well, but being off the row it adds nothing to the
    // first move's 20. The finger stays down until the stage's destructor cancels it.
    touchMove({210, kRowY + 30});  // outside the band of half the item's height
    EXPECT_NEAR(stripX(scroll), kHalfLength - 20, 1e-3);
}

// A touch on a button fires it only when it ends less than 15 points sideways from where it began.
struct TravelCase {
    const char* name;
    Vec2 travel;
    bool fires;
};

// googletest finds this by the argument's type and prints the case's name in place of its bytes.
void PrintTo(const TravelCase& c, std::ostream* out) {
    *out << c.name;
}

class ScrollTravel : public ScrollStage, public testing::WithParamInterface<TravelCase> {};

TEST_P(ScrollTravel, FiresAButtonOnlyForATap) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    const Vec2 start = buttonAt(scroll, 3);
    // Steps of 2 points reach 14 and 20 exactly, on either side of the limit of 15.
    drag(start, GetParam().travel, 2);
    const Events expected = GetParam().fires ? Events{"fired 3"} : Events{};
    Events fired;
    for (const std::string& event : layer_->events) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; it leaves out the layer's own began and ended events.
        if (event.rfind("fired", 0) == 0)
            fired.push_back(event);
    }
    EXPECT_EQ(fired, expected);
}

INSTANTIATE_TEST_SUITE_P(Touches, ScrollTravel,
                         testing::Values(TravelCase{"TwentyToTheRight", {20, 0}, false},
                                         TravelCase{"FourteenToTheRight", {14, 0}, true},
                                         TravelCase{"TwentyToTheLeft", {-20, 0}, false},
                                         TravelCase{"FourteenToTheLeft", {-14, 0}, true},
                                         TravelCase{"NoMove", {0.001f, 0}, true}),
                         [](const testing::TestParamInfo<TravelCase>& info) { return info.param.name; });

TEST_F(ScrollStage, AFiringTouchLeavesWhereItEnded) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    const Vec2 start = buttonAt(scroll, 2);
    touchDown(start);
    // Ending 4 points to the right and 3 up keeps the touch a tap, and lets its end be told from
    // its start.
    touchUp(start + Vec2(4, 3));
    EXPECT_FLOAT_EQ(getposX, start.x + 4);
    EXPECT_FLOAT_EQ(getposY, start.y + 3);
}

TEST_F(ScrollStage, AColumnCountsOnlyHorizontalTravelForATap) {
    QelScroll* scroll = addStrip(30, SlideVertical, {160, 0});
    const float itemHeight = 480.0f / 1024 * 40;
    const float half = (30 * itemHeight + 30 * 10) / 2;
    // An item counts 18.75 points, so the half length is (562.5 + 300) / 2 = 431.25 and the column
    // starts at y = 480 - 431.25 = 48.75, not at the y of 0 it was given.
    EXPECT_FLOAT_EQ(scroll->menu()->getPositionY(), 480 - half);
    EXPECT_FLOAT_EQ(scroll->menu()->getPositionX(), 160);
    const Vec2 start = buttonAt(scroll, 8);
    ASSERT_LT(start.y, 480);
    drag(start, {0, 30}, 5);  // the column follows the finger 30 points up
    EXPECT_NEAR(scroll->menu()->getPositionY(), 480 - half + 30, 1e-3);
    EXPECT_EQ(layer_->events.back(), "fired 8");
}

// A column's first position is its lowest y (its first button at the window's top), its last the highest.
TEST_F(ScrollStage, AColumnSnapsBackToItsEndsAndFlingsAlongItsLength) {
    const float itemHeight = 480.0f / 1024 * 40;
    const float half = (30 * itemHeight + 30 * 10) / 2;
    const float first = 480 - half, last = half;
    QelScroll* scroll = addStrip(30, SlideVertical, {160, 0});
    const auto stripY = [&] { return scroll->menu()->getPositionY(); };

    drag({160, 300}, {0, -40});  // down, past the first position
    EXPECT_LT(stripY(), first);
    step(6);
    EXPECT_NEAR(stripY(), first, 1e-3);

    // 48.75 + 420 = 468.75, above the last position of 431.25.
    drag({160, 40}, {0, 420});  // up, past the last position
    EXPECT_GT(stripY(), last);
    step(6);
    EXPECT_NEAR(stripY(), last, 1e-3);

    scroll->resetPosition();
    step(1);
    // Ten moves of 10 points and the last of 12 make 112: 48.75 + 112 = 160.75. The fling's 36
    // more end at 196.75, clear of both ends.
    touchDown({160, 100});
    for (float y = 110; y <= 200; y += 10)
        touchMove({160, y});
    touchMove({160, 212});  // the last step: 12 points up
    const float released = stripY();
    EXPECT_NEAR(released, first + 112, 1e-3);
    touchUp({160, 212});
    step(12);
    EXPECT_NEAR(stripY(), released + 36, 1e-3);
}

TEST_F(ScrollStage, LocksShowAndHideByTheirNumbers) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    for (int index = 0; index < 10; ++index) {
        const engine::MenuItem* lock = scroll->lockBadge(index);
        EXPECT_FALSE(lock->isVisible());
        EXPECT_EQ(lock->getParent(), scroll->menu()->getChildren().at(index));
        EXPECT_EQ(lock->getZOrder(), 10);
        EXPECT_EQ(lock->getPosition(), Vec2(50, 20));
    }
    // addLock counts buttons from 1 and takes in both ends, while lockBadge and removeLock count
    // from 0: 2 to 3 shows badges 1 and 2.
    scroll->addLock(2, 3);
    EXPECT_FALSE(scroll->lockBadge(0)->isVisible());
    EXPECT_TRUE(scroll->lockBadge(1)->isVisible());
    EXPECT_TRUE(scroll->lockBadge(2)->isVisible());
    EXPECT_FALSE(scroll->lockBadge(3)->isVisible());
    scroll->removeLock(1);
    EXPECT_FALSE(scroll->lockBadge(1)->isVisible());
    EXPECT_TRUE(scroll->lockBadge(2)->isVisible());
    scroll->addLock(1, 10);
    scroll->removeLocks();
    for (int index = 0; index < 10; ++index)
        EXPECT_FALSE(scroll->lockBadge(index)->isVisible());
}

TEST_F(ScrollStage, ALockRangeOutsideTheButtonsIsLoggedAndChangesNothing) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    testing_support::CapturedLog log;
    // In turn: a start below 1, an end past the tenth button, and an end before its start.
    for (const auto& [from, to] : {std::pair{0, 3}, {5, 11}, {4, 2}})
        scroll->addLock(from, to);
    // Counted from 0, the last of ten buttons is 9, so 10 is the first number without one.
    scroll->removeLock(10);
    EXPECT_EQ(log.countContaining("Invalid Number - Please enter valid range"), 3);
    EXPECT_EQ(log.countContaining("no button 10"), 1);
    for (int index = 0; index < 10; ++index)
        EXPECT_FALSE(scroll->lockBadge(index)->isVisible());
}

TEST_F(ScrollStage, WithScrollingOffTheStripStaysButItsButtonsFire) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    scroll->offScrolling(true);
    drag({250, kRowY}, {-100, 0});
    step(15);
    EXPECT_FLOAT_EQ(stripX(scroll), kHalfLength);
    const Vec2 button = buttonAt(scroll, 3);
    touchDown(button);
    touchUp(button);
    EXPECT_EQ(layer_->events.back(), "fired 3");
}

TEST_F(ScrollStage, WithTouchesOffNeitherTheStripNorItsButtonsAnswerUntilSwitchedOn) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    scroll->touchOff(true);
    const Vec2 button = buttonAt(scroll, 3);
    drag(button, {-40, 0});
    touchDown(button);
    touchUp(button);
    EXPECT_FLOAT_EQ(stripX(scroll), kHalfLength);
    // Each of the two touches gives the layer a began and an ended; the drag's moves leave no
    // event. Touches the strip ignores still reach the layer.
    EXPECT_EQ(layer_->events, (Events{"layer began", "layer ended", "layer began", "layer ended"}));
    scroll->touchOff(false);
    touchDown(button);
    touchUp(button);
    EXPECT_EQ(layer_->events.back(), "fired 3");
}

TEST_F(ScrollStage, HiddenTheButtonsNeitherShowNorFire) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    scroll->applyHidden(true);
    EXPECT_FALSE(scroll->menu()->isVisible());
    const Vec2 button = buttonAt(scroll, 3);
    touchDown(button);
    touchUp(button);
    EXPECT_EQ(layer_->events, (Events{"layer began", "layer ended"}));
    scroll->applyHidden(false);
    EXPECT_TRUE(scroll->menu()->isVisible());
}

TEST_F(ScrollStage, TheNextAndPreviousPagesAndTheResetMoveTheStripToItsEnds) {
    QelScroll* scroll = addStrip(10, SlideHorizontal);
    scroll->moveToNextPage();
    // One page forward carries ten buttons all the way from 279.17 to 40.83 within 0.1 s; the
    // reset further down needs a single frame.
    step(6);
    EXPECT_NEAR(stripX(scroll), kLastX, 1e-3);
    scroll->moveToPreviousPage();
    step(6);
    EXPECT_NEAR(stripX(scroll), kHalfLength, 1e-3);
    scroll->moveToNextPage();
    step(6);
    scroll->resetPosition();
    step(1);
    EXPECT_NEAR(stripX(scroll), kHalfLength, 1e-3);
}

TEST_F(ScrollStage, HoldsAnyNumberOfButtons) {
    QelScroll* scroll = addStrip(250, SlideHorizontal);
    EXPECT_EQ(scroll->fetchCount(), 250);
    // A range of one: button 250 counted from 1 is badge 249.
    scroll->addLock(250, 250);
    EXPECT_TRUE(scroll->lockBadge(249)->isVisible());
}

}  // namespace
}  // namespace toolkit_testing
