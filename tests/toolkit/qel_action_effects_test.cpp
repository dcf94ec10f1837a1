/*
 * Plays the effects of QelEntryAction on a node and compares its position, scale and running
 * actions at counted frames. The node's home is (100, 200), and the expected places follow from it
 * by adding or subtracting the stage's width of 320 or height of 480. The full call takes the
 * node, a duration, a delay and the effect; shorter calls leave out the delay, or both times. At
 * 60 frames a second, 0.5 s is 30 frames, and loops that wait for an end often step one more.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "toolkit/QelActionEffects.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

using engine::Vec2;

// The scale that the pulse and the squash work from and return to, whatever scale the node had
// before: 0.4167 and 0.4688 average to about 0.4427.
constexpr float kMean = (320.0f / 768 + 480.0f / 1024) / 2;

class EntryEffects : public ToolkitStage {
  protected:
    EntryEffects() {
        node_->setPosition(100, 200);
        scene_->addChild(node_);
    }

    // Member initialisers run before the constructor's body, so the node exists when it is placed
    // there.
    engine::Sprite* node_ = engine::Sprite::createWithTexture(
        engine::Texture2D::createWithImage(engine::Image(10, 10, engine::Color4B(255, 255, 255, 255))));
};

TEST_F(EntryEffects, EnteringFromTheRightJumpsOutWaitsAndBouncesHome) {
    // Half a second of movement after one second of delay. The jump to 100 + 320 = 420 comes at
    // once, before the delay.
    QelActionEffects::QelEntryAction(node_, 0.5f, 1.0f, EffectEnterFromRight);
    EXPECT_EQ(node_->getPosition(), Vec2(420, 200));
    // One frame short of the delay's 60, so the node must still wait outside.
    step(59);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 420);
    // The move: down to home, and up again at least once before it settles.
    float lowest = 420;
    bool roseAgain = false;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        // A rise of more than one point above the lowest place so far counts as a bounce; smaller
        // differences could be rounding.
        roseAgain = roseAgain || node_->getPositionX() > lowest + 1;
        lowest = std::min(lowest, node_->getPositionX());
    }
    EXPECT_TRUE(roseAgain);
    EXPECT_GE(lowest, 100 - 1e-3) << "a bounce never passes home";
    // Frame 59 + 30 + 1 = 90, which is 1.5 s: the delay and the move are over.
    step();
    EXPECT_EQ(node_->getPosition(), Vec2(100, 200));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// Without a duration the move is done in the first frame.
struct MoveCase {
    int effect;
    Vec2 start;  // at once
    Vec2 end;    // after the move
};

class EntryMoves : public EntryEffects, public testing::WithParamInterface<MoveCase> {};

TEST_P(EntryMoves, StartOffOrGoOffByAWholeWindow) {
    const MoveCase& c = GetParam();
    QelActionEffects::QelEntryAction(node_, c.effect);
    // An entering node has already jumped outside, while a leaving one is still at home.
    EXPECT_EQ(node_->getPosition(), c.start);
    step();
    EXPECT_EQ(node_->getPosition(), c.end);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// Vertical moves span the height: 200 + 480 = 680 and 200 - 480 = -280. Horizontal ones span the
// width: 100 - 320 = -220 and 100 + 320 = 420.
INSTANTIATE_TEST_SUITE_P(EveryMove, EntryMoves,
                         testing::Values(MoveCase{EffectEnterFromTop, {100, 680}, {100, 200}},
                                         MoveCase{EffectEnterFromBottom, {100, -280}, {100, 200}},
                                         MoveCase{EffectEnterFromLeft, {-220, 200}, {100, 200}},
                                         MoveCase{EffectEnterFromRight, {420, 200}, {100, 200}},
                                         MoveCase{EffectLeaveUpward, {100, 200}, {100, 680}},
                                         MoveCase{EffectLeaveDownward, {100, 200}, {100, -280}},
                                         MoveCase{EffectLeaveToTheLeft, {100, 200}, {-220, 200}},
                                         MoveCase{EffectLeaveToTheRight, {100, 200}, {420, 200}}));

// Over half a second, each move in its ease: back-out enters past home and comes back, the bounce (above)
// never passes it, back-in first backs away from where it goes.
struct EaseCase {
    int effect;
    bool alongX;
    float start, end;  // along the move's axis
    bool overshootsTheEnd, backsOffFirst;
};

// GoogleTest finds this by its name and uses it to show the case in its messages instead of the
// raw bytes.
void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << "effect " << c.effect;
}

class EntryEases : public EntryEffects, public testing::WithParamInterface<EaseCase> {};

TEST_P(EntryEases, MoveInTheirEase) {
    const EaseCase& c = GetParam();
    QelActionEffects::QelEntryAction(node_, 0.5f, c.effect);
    // The sign makes both measures positive in either direction. Leaving downward goes from 200 to
    // -280, so the direction is -1; at 215 the node is (200 - 215) * -1 = 15 points behind its
    // start.
    const float direction = c.end > c.start ? 1.0f : -1.0f;
    float furthest = 0, furthestBack = 0;  // past the end, and behind the start
    // The move takes 30 frames; the one after them leaves it surely finished for the check of the
    // end position.
    for (int frame = 0; frame < 31; ++frame) {
        step();
        const float at = c.alongX ? node_->getPositionX() : node_->getPositionY();
        furthest = std::max(furthest, (at - c.end) * direction);
        furthestBack = std::max(furthestBack, (c.start - at) * direction);
    }
    // Up to one point past the end is not counted as overshoot, so that rounding cannot decide the
    // case; the same holds behind the start.
    EXPECT_EQ(furthest > 1, c.overshootsTheEnd) << furthest << " points past the end";
    EXPECT_EQ(furthestBack > 1, c.backsOffFirst) << furthestBack << " points behind the start";
    EXPECT_FLOAT_EQ(c.alongX ? node_->getPositionX() : node_->getPositionY(), c.end);
}

INSTANTIATE_TEST_SUITE_P(EveryMove, EntryEases,
                         testing::Values(EaseCase{EffectEnterFromTop, false, 680, 200, true, false},
                                         EaseCase{EffectEnterFromBottom, false, -280, 200, true, false},
                                         EaseCase{EffectEnterFromLeft, true, -220, 100, true, false},
                                         EaseCase{EffectEnterFromRight, true, 420, 100, false, false},
                                         EaseCase{EffectLeaveUpward, false, 200, 680, false, true},
                                         EaseCase{EffectLeaveDownward, false, 200, -280, false, true},
                                         EaseCase{EffectLeaveToTheLeft, true, 100, -220, false, true},
                                         EaseCase{EffectLeaveToTheRight, true, 100, 420, false, true}));

TEST_F(EntryEffects, TheShakeLastsAlwaysFortyEightHundredthsAfterItsDelayAndEndsAtItsStart) {
    // The duration of 5 s has no influence. The delay is 12 frames and the shake 0.48 s, so the
    // end falls at 0.68 s, or frame 40.8: after 12 + 2 + 26 = 40 frames it still runs, and frame
    // 41 ends it.
    QelActionEffects::QelEntryAction(node_, 5.0f, 0.2f, EffectShake);
    step(12);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 200));
    step(2);  // the first shake move under way
    EXPECT_NE(node_->getPosition(), Vec2(100, 200));
    step(26);  // 40 frames: 0.2 + 0.467 s
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    step(1);  // 0.2 + 0.483 s
    EXPECT_EQ(node_->getPosition(), Vec2(100, 200));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(EntryEffects, ThePulseShrinksToFourFifthsOfTheMeanScaleAndComesBack) {
    // Each half takes the given 0.25 s, or 15 frames: down to 0.8 * 0.4427 = 0.354, then up to
    // 0.4427 and not to the scale of 1 that the node began with.
    QelActionEffects::QelEntryAction(node_, 0.25f, EffectPulse);
    step(15);
    EXPECT_NEAR(node_->getScale(), 0.8f * kMean, 1e-5);
    step(15);
    EXPECT_NEAR(node_->getScale(), kMean, 1e-5);
}

TEST_F(EntryEffects, TheSquashHasNoDelay) {
    // The delay of 1 s is passed but ignored: after 6 frames (0.1 s) the width is already down to
    // 0.9 * 0.4427 = 0.398. In the next 6 the width recovers while the height shrinks, and in the
    // last 6 the height recovers.
    QelActionEffects::QelEntryAction(node_, 0.1f, 1.0f, EffectSquash);
    step(6);
    EXPECT_NEAR(node_->getScaleX(), 0.9f * kMean, 1e-5);
    EXPECT_NEAR(node_->getScaleY(), kMean, 1e-5);
    step(6);
    EXPECT_NEAR(node_->getScaleX(), kMean, 1e-5);
    EXPECT_NEAR(node_->getScaleY(), 0.9f * kMean, 1e-5);
    step(6);
    EXPECT_NEAR(node_->getScaleY(), kMean, 1e-5);
}

TEST_F(EntryEffects, AnEffectOutsideTheTableLeavesTheNodeAlone) {
    for (int effect : {11, 40, -1}) {
        QelActionEffects::QelEntryAction(node_, 0.5f, 0.5f, effect);
        EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    }
    // A full second covers the delay and the duration that were passed, so a change that came late
    // would show as well.
    step(60);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 200));
    EXPECT_FLOAT_EQ(node_->getScale(), 1);
}

TEST_F(EntryEffects, MenuItemsAndMenusTakeTheSameEffects) {
    engine::MenuItem* item = engine::ImageMenuItem::create("missing.png", "missing.png");
    engine::Menu* menu = engine::Menu::createWithItems({item});
    item->setPosition(10, 20);
    menu->setPosition(100, 200);
    scene_->addChild(menu);
    // An item's position is relative to its menu, so it starts at 10 - 320 = -310 and comes home
    // to 10 although the menu itself moves away. The menu's call has no duration and is done in
    // the first frame.
    QelActionEffects::QelEntryAction(item, 0.5f, EffectEnterFromLeft);
    QelActionEffects::QelEntryAction(menu, EffectLeaveUpward);
    EXPECT_EQ(item->getPosition(), Vec2(-310, 20));
    step(31);
    EXPECT_EQ(item->getPosition(), Vec2(10, 20));
    EXPECT_EQ(menu->getPosition(), Vec2(100, 680));
}

}  // namespace
}  // namespace toolkit_testing
