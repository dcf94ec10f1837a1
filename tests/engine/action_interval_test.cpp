/*
 * Checks the single timed actions: moves, scales, turns, jumps, fades, tints and the delay. Each
 * table row names an action of one second, prepares a node, reads the property concerned and lists
 * what it must be after 1, 30 and 60 frames. Two parameterized tests go through the whole table,
 * one with the action itself and one with a clone on a second node. The separate tests after them
 * deal with durations that are zero, negative or no whole number of frames, and with the details
 * of jumps, large angles, showing and hiding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "action_stage.h"
#include "captured_log.h"
#include "engine/action/actions.h"

namespace {

using action_testing::ActionStage;
using engine::Color3B;
using engine::Node;
using engine::Vec2;

using Values = std::vector<float>;

// This and the readers below turn a property into a list of floats, so one comparison serves
// position, scale, angle, opacity and color.
Values positionOf(const Node& node) {
    return {node.getPositionX(), node.getPositionY()};
}
Values scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}
// The angle is taken as the node holds it, not brought into 0 to 360: the table expects 360 on the
// way and 720 at the end of two turns.
Values rotationOf(const Node& node) {
    return {node.getRotation()};
}
Values opacityOf(const Node& node) {
    return {float(node.getOpacity())};
}
Values colorOf(const Node& node) {
    const Color3B color = node.getColor();
    return {float(color.r), float(color.g), float(color.b)};
}

// One action of one second: the node's start, and what it reads after the first frame, after half of the
// frames and after the last one (exactly).
struct ActionCase {
    const char* name;
    std::function<engine::Action*()> make;
    // Has to run before the action starts, because the relative actions and the turns depend on
    // the state they find.
    std::function<void(Node&)> setUp;
    std::function<Values(const Node&)> read;
    // The first two are compared with a small tolerance, the end exactly, so it must be a value
    // the action really sets and not one it only comes close to.
    Values first, middle, end;
};

std::ostream& operator<<(std::ostream& out, const ActionCase& c) {
    return out << c.name;
}

// The first value is the start plus a sixtieth of the way: a scale by 3 from 2 heads for 6, so it
// reads 2 + 4/60. A rotate-to takes the shorter way round: from 350 to 10 it adds 20 and passes
// 360 midway, yet ends on 10, the angle asked for, not on 370.
const std::vector<ActionCase> kCases = {
    {"move to",
     [] {
         return engine::MoveTo::create(1, {60, 120});
     },
     [](Node&) {},
     positionOf,
     {1, 2},
     {30, 60},
     {60, 120}},
    {"move by",
     [] {
         // From (10, 20) the first frame adds 60/60 and -120/60, which gives (11, 18).
         return engine::MoveBy::create(1, {60, -120});
     },
     [](Node& n) { n.setPosition(10, 20); },
     positionOf,
     {11, 18},
     {40, -40},
     {70, -100}},
    {"scale to, uniform",
     [] { return engine::ScaleTo::create(1, 2.2f); },
     [](Node&) {},
     scaleOf,
     {1.02f, 1.02f},
     {1.6f, 1.6f},
     {2.2f, 2.2f}},
    {"scale to, per axis",
     [] { return engine::ScaleTo::create(1, 0.4f, 1.6f); },
     [](Node&) {},
     scaleOf,
     {0.99f, 1.01f},
     {0.7f, 1.3f},
     {0.4f, 1.6f}},
    {"scale by, uniform",
     [] { return engine::ScaleBy::create(1, 3); },
     [](Node& n) { n.setScale(2, 1); },
     scaleOf,
     {2 + 4.0f / 60, 1 + 2.0f / 60},
     {4, 2},
     {6, 3}},
    {"scale by, per axis",
     [] { return engine::ScaleBy::create(1, 2, 0.5f); },
     [](Node& n) { n.setScale(1, 2); },
     scaleOf,
     {1 + 1.0f / 60, 2 - 1.0f / 60},
     {1.5f, 1.5f},
     {2, 1}},
    {"rotate to, forward across 0",
     [] { return engine::RotateTo::create(1, 10); },
     [](Node& n) { n.setRotation(350); },
     rotationOf,
     {350 + 1.0f / 3},
     {360},
     {10}},
    {"rotate to, backward across 0",
     [] { return engine::RotateTo::create(1, 350); },
     [](Node& n) { n.setRotation(10); },
     rotationOf,
     {10 - 1.0f / 3},
     {0},
     {350}},
    {"rotate to, quarter turn",
     [] { return engine::RotateTo::create(1, 90); },
     [](Node&) {},
     rotationOf,
     {1.5f},
     {45},
     {90}},
    {"rotate by",
     [] { return engine::RotateBy::create(1, -20); },
     [](Node& n) { n.setRotation(10); },
     rotationOf,
     {10 - 1.0f / 3},
     {0},
     {-10}},
    {"rotate by, two turns",
     [] { return engine::RotateBy::create(1, 720); },
     [](Node&) {},
     rotationOf,
     {12},
     {360},
     {720}},
    {"jump by, two hops land midway",
     [] {
         // Two hops in 60 frames, so frame 1 is 1/30 into the first: the lift is 30 x 4 x 1/30 x
         // 29/30 = 3.8667. Midway the node is between the hops and the lift is 0.
         return engine::JumpBy::create(1, {60, 0}, 30, 2);
     },
     [](Node&) {},
     positionOf,
     {1, 3.866667f},
     {30, 0},
     {60, 0}},
    {"jump to, one hop peaks midway",
     [] {
         // The lift comes on top of the straight line to the target. Midway that is 15 + 40 = 55,
         // and after one frame 0.5 + 2.6222.
         return engine::JumpTo::create(1, {60, 30}, 40, 1);
     },
     [](Node&) {},
     positionOf,
     {1, 3.122222f},
     {30, 55},
     {60, 30}},
    {"fade to", [] { return engine::FadeTo::create(1, 15); }, [](Node&) {}, opacityOf, {251}, {135}, {15}},
    {"fade in",
     [] { return engine::FadeIn::create(1); },
     [](Node& n) { n.setOpacity(15); },
     opacityOf,
     {19},
     {135},
     {255}},
    {"fade out",
     [] { return engine::FadeOut::create(1); },
     [](Node& n) { n.setOpacity(120); },
     opacityOf,
     {118},
     {60},
     {0}},
    {"tint to",
     [] {
         // From white, red falls by 240/60 = 4 and green by 120/60 = 2 in the first frame, while
         // blue is already at its target.
         return engine::TintTo::create(1, {15, 135, 255});
     },
     [](Node&) {},
     colorOf,
     {251, 253, 255},
     {135, 195, 255},
     {15, 135, 255}},
    {"tint by, held within 255",
     [] { return engine::TintBy::create(1, 60, -60, 300); },
     [](Node& n) {
         // Blue would go to 401 and is held at 255 before the steps are worked out, not on the
         // way: 154/60 gives 103.6, read as 104, where a step of 300/60 would give 106. Midway is
         // (101 + 255) / 2 = 178.
         n.setColor({100, 100, 101});
     },
     colorOf,
     {101, 99, 104},
     {130, 70, 178},
     {160, 40, 255}},
    {"delay",
     [] { return engine::Delay::create(1); },
     [](Node& n) { n.setPosition(5, 5); },
     positionOf,
     {5, 5},
     {5, 5},
     {5, 5}},
};

class IntervalActionCase : public ActionStage, public testing::WithParamInterface<ActionCase> {};

void expectNear(const Values& actual, const Values& expected) {
    // An assert here ends this helper but not the calling test. It keeps the loop from reading
    // past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << "value " << i;
}

TEST_P(IntervalActionCase, IsOnItsWayAfterOneFrameHalfwayMidwayAndExactlyOnTargetAtTheEnd) {
    const ActionCase& c = GetParam();
    // The start state comes first, then the action, which takes its starting point from the node.
    c.setUp(*node_);
    node_->runAction(c.make());

    runFrames(1);
    expectNear(c.read(*node_), c.first);
    runFrames(29);
    expectNear(c.read(*node_), c.middle);
    // Frame 59, where the action must not have ended early.
    runFrames(29);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u) << "one frame before its end";
    runFrames(1);
    EXPECT_EQ(c.read(*node_), c.end);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_P(IntervalActionCase, CloneRunsTheSameWayOnAnotherNode) {
    const ActionCase& c = GetParam();
    engine::Action* original = c.make();
    engine::RefPtr<Node> other = runningNode();
    c.setUp(*node_);
    c.setUp(*other);
    node_->runAction(original);
    other->runAction(original->clone());
    runFrames(30);
    // Equal without a tolerance: both nodes began alike and got the same frames, so the clone must
    // compute the very same values.
    EXPECT_EQ(c.read(*other), c.read(*node_));
}

// Both parameterized tests above run for each row of the table.
INSTANTIATE_TEST_SUITE_P(Table, IntervalActionCase, testing::ValuesIn(kCases),
                         action_testing::caseName<ActionCase>);

TEST_F(ActionStage, LastFrameThatOvershootsTheDurationLandsExactlyOnTheTarget) {
    node_->runAction(engine::MoveTo::create(0.31f, {100, 50}));  // 18.6 frames
    // 18 frames are 0.3 s, still short of 0.31. The 19th reaches 0.3167 s, where an unlimited move
    // would stand at about x = 102.
    runFrames(18);
    EXPECT_LT(node_->getPositionX(), 100);
    runFrames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionStage, DurationOfZeroActsAtTheFirstFrame) {
    // Neither action has a way to divide into steps, so the first frame must bring each straight
    // to its end, whether relative or absolute.
    node_->runAction(engine::MoveBy::create(0, {7, 8}));
    node_->runAction(engine::ScaleTo::create(0, 3));
    runFrames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node_->getScale(), 3);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionStage, NegativeDurationIsLoggedAndTakenAsZero) {
    testing_support::CapturedLog log;
    node_->runAction(engine::MoveTo::create(-2, {4, 4}));
    // The message is already there before a frame has run; the move then acts as one of duration
    // 0.
    EXPECT_EQ(log.countContaining("duration -2 is not valid"), 1);
    runFrames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(4, 4));
}

TEST_F(ActionStage, JumpLiftFollowsEachHopsParabola) {
    node_->runAction(engine::JumpBy::create(2, {0, 0}, 10, 4));  // a wobble in place: four hops of 0.5 s
    // The frames are counted from the moment before, so the list stands for frames 15, 30, 36, 90
    // and 120. A hop is 30 frames: frame 36 is f = 0.2 into the second, and 10 x 4 x 0.2 x 0.8 =
    // 6.4.
    struct Moment {
        int frames;
        float lift;
    };
    // f is the fraction of the current hop: lift = 10 * 4 * f * (1 - f).
    for (Moment moment : {Moment{15, 10}, Moment{15, 0}, Moment{6, 6.4f}, Moment{54, 0}, Moment{30, 0}}) {
        runFrames(moment.frames);
        EXPECT_NEAR(node_->getPositionY(), moment.lift, 1e-3) << "at frame " << frame_;
    }
    // The loop allows a small tolerance; at the end the node must be back at exactly 0.
    EXPECT_EQ(node_->getPositionY(), 0);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(ActionStage, RotateToFromLargeAnglesTurnsTheShortWayAndEndsOnTheDestination) {
    // -710 + 720 = 10, so the short way to 180 is 170 forward, not 190 back. Halfway the node has
    // turned 85 from the angle it held, and the end must read 180, not -540.
    node_->setRotation(-710);  // 10 degrees
    node_->runAction(engine::RotateTo::create(1, 180));
    runFrames(30);
    EXPECT_NEAR(node_->getRotation(), -710 + 85, 1e-3);
    runFrames(30);
    EXPECT_EQ(node_->getRotation(), 180);
}

TEST_F(ActionStage, ShowAndHideActAtTheFirstFrame) {
    node_->runAction(engine::Hide::create());
    // runAction() by itself changes nothing yet; the first frame after it does.
    EXPECT_TRUE(node_->isVisible()) << "not before the frame";
    runFrames(1);
    EXPECT_FALSE(node_->isVisible());
    node_->runAction(engine::Show::create());
    runFrames(1);
    EXPECT_TRUE(node_->isVisible());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

}  // namespace
