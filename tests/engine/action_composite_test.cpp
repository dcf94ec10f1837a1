/*
 * Checks the actions that are built from other actions: Sequence, Spawn, Repeat and RepeatForever.
 * Callback steps write their name and the current frame number into a CallLog, so a test can
 * compare both the order and the moment of the steps with a list. Moves and turns on the stage's
 * node show how far the timed steps have come. Most of the cases turn on what happens where one
 * step or pass ends and the next begins, including frames so long that they cross several such
 * points.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "action_stage.h"
#include "captured_log.h"
#include "engine/action/actions.h"

namespace {

using action_testing::ActionStage;
using action_testing::CallLog;
using engine::Vec2;

using Calls = std::vector<std::pair<std::string, int>>;

class Composite : public ActionStage {
  protected:
    // Makes an instant step that calls the given CallLog method on log_. Each call returns a new
    // action, so one test can use the same method in several steps.
    engine::Callback* call(void (CallLog::*method)()) {
        return engine::Callback::create(log_.get(), engine::method(method));
    }

    // Gets the address of the frame counter, so that each entry carries the frame in which the
    // call came. frame_ belongs to the base class and thus exists before this member is set up.
    engine::RefPtr<CallLog> log_ = CallLog::create(&frame_);
};

TEST_F(Composite, InstantStepsActOnceAtTheirMomentIncludingSharedMomentsAndTheEnd) {
    node_->runAction(
        engine::Sequence::create({engine::Delay::create(0.5f), call(&CallLog::first), call(&CallLog::second),
                                  engine::Delay::create(0.5f), call(&CallLog::third)}));
    // One frame short of the 30 that the first delay lasts.
    runFrames(29);
    EXPECT_TRUE(log_->calls.empty());
    // Goes on to frame 69, nine past the end, to show that no step acts a second time.
    runFrames(40);
    EXPECT_EQ(log_->calls, (Calls{{"first", 30}, {"second", 30}, {"third", 60}}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Composite, SequenceOfInstantsActsInOrderAtTheFirstFrame) {
    node_->runAction(
        engine::Sequence::create({call(&CallLog::first), call(&CallLog::second), call(&CallLog::third)}));
    // Two frames more than needed: all three calls must carry frame 1 and none may come again.
    runFrames(3);
    EXPECT_EQ(log_->calls, (Calls{{"first", 1}, {"second", 1}, {"third", 1}}));
}

TEST_F(Composite, EachStepStartsWhereTheOneBeforeEnded) {
    node_->runAction(engine::Sequence::createWithTwoActions(engine::MoveBy::create(0.5f, {30, 0}),
                                                            engine::MoveBy::create(0.5f, {0, 30})));
    runFrames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(30, 0));
    // Frame 45 is halfway through the second move: y is 15 while x stays at the 30 the first move
    // left.
    runFrames(15);
    EXPECT_NEAR(node_->getPositionY(), 15, 1e-3);
    EXPECT_EQ(node_->getPositionX(), 30);
    runFrames(15);
    EXPECT_EQ(node_->getPosition(), Vec2(30, 30));
}

TEST_F(Composite, OneLongFrameEndsEveryStepItPassesInOrder) {
    node_->runAction(
        engine::Sequence::create({call(&CallLog::first), engine::MoveBy::create(0.1f, {10, 0}),
                                  call(&CallLog::second), engine::MoveBy::create(0.1f, {0, 10}),
                                  engine::MoveBy::create(0.4f, {100, 0}), call(&CallLog::third)}));
    // 0.3 s in one frame: the first two moves use 0.1 s each and end at x = 10 and y = 10. The
    // remaining 0.1 s is a quarter of the 0.4 s move, which adds 25, so x is 35.
    runFrames(1, 0.3f);
    EXPECT_EQ(log_->calls, (Calls{{"first", 1}, {"second", 1}}));
    EXPECT_NEAR(node_->getPositionX(), 35, 1e-3);
    EXPECT_EQ(node_->getPositionY(), 10);
    // Far longer than what is left of the sequence, so the last move must stop at 10 + 100 and the
    // last call must still come.
    runFrames(1, 5);
    EXPECT_EQ(node_->getPosition(), Vec2(110, 10));
    EXPECT_EQ(log_->calls.size(), 3u);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Composite, SequenceLeavesNullStepsOutAndSaysSo) {
    testing_support::CapturedLog captured;
    // The null takes no place and no time: two steps remain, of 0.25 + 0.5 = 0.75 s.
    auto* sequence =
        engine::Sequence::create({engine::Delay::create(0.25f), nullptr, engine::Delay::create(0.5f)});
    EXPECT_EQ(sequence->getActionCount(), 2u);
    EXPECT_EQ(sequence->getDuration(), 0.75f);
    EXPECT_EQ(captured.countContaining("null action"), 1);
}

TEST_F(Composite, SpawnRunsAllTogetherAndHoldsTheShorterOnesAtTheirEnd) {
    // The spawn lasts as long as its longest member, here 1 s. The turn needs 30 frames, 3 degrees
    // each, and the callback acts in the first.
    auto* spawn = engine::Spawn::create(
        {engine::MoveBy::create(1, {60, 0}), engine::RotateBy::create(0.5f, 90), call(&CallLog::first)});
    EXPECT_EQ(spawn->getDuration(), 1);
    node_->runAction(spawn);
    runFrames(1);
    EXPECT_EQ(log_->calls, (Calls{{"first", 1}}));
    EXPECT_NEAR(node_->getRotation(), 3, 1e-3);
    runFrames(29);
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    // At frame 59 the turn has been over for 29 frames and must still stand at 90, not beyond.
    runFrames(29);
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    runFrames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(60, 0));
    EXPECT_EQ(log_->calls.size(), 1u);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Composite, RepeatRunsItsCountOfPassesEachFromWhereTheLastEnded) {
    // Each pass is 0.25 s, or 15 frames, and ends with a call, hence calls at 15, 30 and 45. The
    // moves are relative, so three passes add up to x = 30.
    auto* repeat = engine::Repeat::create(
        engine::Sequence::createWithTwoActions(engine::MoveBy::create(0.25f, {10, 0}), call(&CallLog::first)),
        3);
    EXPECT_EQ(repeat->getDuration(), 0.75f);
    node_->runAction(repeat);
    // 15 frames past the end, enough for a fourth pass to show if there were one.
    runFrames(60);
    EXPECT_EQ(log_->calls, (Calls{{"first", 15}, {"first", 30}, {"first", 45}}));
    EXPECT_EQ(node_->getPosition(), Vec2(30, 0));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Composite, RepeatCountsOfZeroAndOfInstants) {
    node_->runAction(engine::Repeat::create(engine::MoveBy::create(1, {10, 0}), 0));
    // Passes without length all fit into one frame, so the four calls carry the same frame number.
    // The count of 0 above must end without moving the node.
    node_->runAction(engine::Repeat::create(call(&CallLog::second), 4));
    runFrames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(log_->calls, (Calls{{"second", 1}, {"second", 1}, {"second", 1}, {"second", 1}}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

// A pass that takes one second: move 60 to the right, jump back at its end.
engine::FiniteTimeAction* sawTooth() {
    // The second move has no duration, so it acts in the frame that ends the first. A pass
    // therefore leaves x where it began, and for a node that starts at 0, x is 60 times the
    // seconds spent in the current pass.
    return engine::Sequence::createWithTwoActions(engine::MoveBy::create(1, {60, 0}),
                                                  engine::MoveBy::create(0, {-60, 0}));
}

TEST_F(Composite, RepeatForeverCarriesTheOvershootOfEachPassIntoTheNext) {
    node_->runAction(engine::RepeatForever::create(sawTooth()));
    runFrames(600);  // ten passes
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-3);
    // Any time lost or gained at the ends of the ten passes would add up and shift this reading
    // away from 60 x 0.25 = 15.
    runFrames(15);
    EXPECT_NEAR(node_->getPositionX(), 15, 1e-3) << "a quarter into the eleventh pass";
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
}

TEST_F(Composite, RepeatForeverKeepsTimeWithFramesThatDoNotDivideThePass) {
    // Neither frame time divides the one-second pass, but five frames of 0.4 s make two whole
    // passes and ten of 0.7 s make seven. On the way, the third 0.4 s frame ends at 1.2 s and has
    // to begin the second pass with 0.2 s already used.
    struct Frames {
        float frameTime;
        int toWholePasses;
    };
    for (Frames frames : {Frames{0.4f, 5}, Frames{0.7f, 10}}) {
        // A new node for each case, since the loop does not end by itself and x has to start from
        // 0.
        engine::RefPtr<engine::Node> node = runningNode();
        node->runAction(engine::RepeatForever::create(sawTooth()));
        runFrames(frames.toWholePasses, frames.frameTime);
        EXPECT_NEAR(node->getPositionX(), 0, 1e-3) << "frames of " << frames.frameTime << " s";
        // One frame into a pass: x is 60 x 0.4 = 24 or 60 x 0.7 = 42.
        runFrames(1, frames.frameTime);
        EXPECT_NEAR(node->getPositionX(), 60 * frames.frameTime, 1e-3)
            << "frames of " << frames.frameTime << " s";
    }
}

TEST_F(Composite, LoopOfAThreeSecondSequenceTakesExactlyThreeSecondsAPass) {
    node_->runAction(engine::RepeatForever::create(
        engine::Sequence::createWithTwoActions(engine::Delay::create(3), call(&CallLog::first))));
    // 3 s are 180 frames. A pass that took one frame too many would give 181 and 362 instead of
    // 180 and 360.
    runFrames(600);
    EXPECT_EQ(log_->calls, (Calls{{"first", 180}, {"first", 360}, {"first", 540}}));
}

TEST_F(Composite, RepeatForeverOfAnInstantActsOnceAFrame) {
    // A pass of no length leaves its frame's time unused, so a loop that ran until the time was
    // spent would not come to an end. One pass a frame is the rule.
    node_->runAction(engine::RepeatForever::create(call(&CallLog::third)));
    runFrames(3);
    EXPECT_EQ(log_->calls, (Calls{{"third", 1}, {"third", 2}, {"third", 3}}));
}

TEST_F(Composite, WobbleOfRelativeTurnsSwingsBetweenItsBounds) {
    node_->setRotation(10);
    node_->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::RotateBy::create(1, -20), engine::RotateBy::create(1, 20))));
    // Both turns are relative, so an error at the end of one would stay in the angle and grow from
    // pass to pass.
    for (int pass = 0; pass < 5; ++pass) {
        runFrames(60);
        EXPECT_NEAR(node_->getRotation(), -10, 1e-3);
        runFrames(60);
        EXPECT_NEAR(node_->getRotation(), 10, 1e-3);
    }
}

TEST_F(Composite, StoppingMidwayLeavesTheNodeWhereItIsAndCancelsLaterSteps) {
    engine::Action* sequence = node_->runAction(
        engine::Sequence::create({engine::MoveBy::create(1, {60, 0}), call(&CallLog::first)}));
    runFrames(30);
    node_->stopAction(sequence);
    const Vec2 stoppedAt = node_->getPosition();
    EXPECT_NEAR(stoppedAt.x, 30, 1e-3);
    // Runs beyond the moment at which the move would have ended, so a call that was not cancelled
    // would be in the log.
    runFrames(60);
    EXPECT_EQ(node_->getPosition(), stoppedAt);
    EXPECT_TRUE(log_->calls.empty());
    EXPECT_FALSE(sequence->isRunning());
}

TEST_F(Composite, CloneOfASequenceRunsItsOwnCopiesOfTheSteps) {
    auto* original = engine::Sequence::createWithTwoActions(engine::MoveBy::create(0.5f, {10, 0}),
                                                            engine::MoveBy::create(0.5f, {0, 10}));
    engine::RefPtr<engine::Node> other = runningNode();
    node_->runAction(original);
    other->runAction(original->clone());
    // Both run at once, and frame 45 lies in the middle of the second step. Steps shared between
    // the two sequences would have to serve two nodes at the same time.
    runFrames(45);
    EXPECT_EQ(other->getPosition(), node_->getPosition());
    runFrames(15);
    EXPECT_EQ(other->getPosition(), Vec2(10, 10));
}

}  // namespace
