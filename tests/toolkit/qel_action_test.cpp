/*
 * Runs the toolkit's actions on nodes in a stepped scene and pins down how they differ from what
 * their names suggest: rotations add to the current angle, and the two base eases change nothing.
 * The eases are checked by running the same move bare and eased side by side. The last tests cover
 * how lists and arrays of actions are put together.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"
#include "toolkit/QelArray.h"
#include "toolkit_stage.h"

namespace {

using engine::Vec2;

class QelActionTest : public toolkit_testing::ToolkitStage {
  protected:
    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }
};

TEST_F(QelActionTest, RotateToTurnsRelativeToTheCurrentRotation) {
    engine::Node* node = addNode();
    node->setRotation(10);

    // The 20 is added to the current 10, which gives 30; a turn to an absolute angle would end at
    // 20.
    node->runAction(QelRotateTo::applyRotate(1, 20));
    step(61);

    EXPECT_FLOAT_EQ(node->getRotation(), 30);
}

TEST_F(QelActionTest, RotateToBuildsTheScenesWobbleBetweenTenAndMinusTen) {
    engine::Node* node = addNode();
    node->setRotation(10);

    // Since each turn is relative, -20 followed by 20 comes back to where it began, and the pair
    // can repeat without drifting: 10, -10, 10, -10.
    node->runAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelRotateTo::applyRotate(1, -20), QelRotateTo::applyRotate(1, 20), nullptr)));

    // Each turn takes 60 frames, so the checks fall on the turning points. The third one shows
    // that the sequence started over.
    step(60);
    EXPECT_NEAR(node->getRotation(), -10, 1e-3);
    step(60);
    EXPECT_NEAR(node->getRotation(), 10, 1e-3);
    step(60);
    EXPECT_NEAR(node->getRotation(), -10, 1e-3);
}

TEST_F(QelActionTest, TheBaseBounceEaseKeepsTheMovesOwnTiming) {
    engine::Node* bare = addNode();
    engine::Node* eased = addNode();

    bare->runAction(QelMoveTo::applyMove(0.5f, 200, 100));
    eased->runAction(QelEaseBounce::applyEaseBounce(QelMoveTo::applyMove(0.5f, 200, 100)));

    // Both nodes are compared in each frame, since equal end positions alone would not reveal a
    // different timing. The move takes 30 frames; the running actions must also end in the same
    // frame.
    for (int frame = 1; frame <= 31; ++frame) {
        step();
        ASSERT_EQ(eased->getPosition(), bare->getPosition()) << "frame " << frame;
        ASSERT_EQ(eased->numberOfRunningActions(), bare->numberOfRunningActions()) << "frame " << frame;
    }
    EXPECT_EQ(eased->getPosition(), Vec2(200, 100));
}

TEST_F(QelActionTest, TheBaseElasticEaseKeepsTheMovesOwnTiming) {
    engine::Node* bare = addNode();
    engine::Node* eased = addNode();

    bare->runAction(QelMoveBy::applyMove(0.5f, 60, -30));
    // Here the move is relative, so the ease is checked with both kinds of move.
    eased->runAction(QelEaseElastic::applyEaseElastic(QelMoveBy::applyMove(0.5f, 60, -30)));

    for (int frame = 1; frame <= 31; ++frame) {
        step();
        ASSERT_EQ(eased->getPosition(), bare->getPosition()) << "frame " << frame;
    }
}

TEST_F(QelActionTest, ListsOfActionsEndAtTheFirstNull) {
    // The hide takes no time but counts as an action: 0.25 + 0 + 0.5 = 0.75 s. The spawn lasts as
    // long as its longest action, 0.5 s. Had the delay after the null been taken, the durations
    // would be 10.75 s and 10 s.
    auto* sequence = QelSequence::applySequence(QelDelayTime::applyDelayTime(0.25f), QelHide::create(),
                                                QelMoveBy::applyMove(0.5f, 1, 1), nullptr,
                                                QelDelayTime::applyDelayTime(10));
    auto* spawn = QelSpawn::applySpawn(QelDelayTime::applyDelayTime(0.25f), QelFadeOut::applyFadeOut(0.5f),
                                       nullptr, QelDelayTime::applyDelayTime(10));

    EXPECT_EQ(sequence->getActionCount(), 3u);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
}

TEST_F(QelActionTest, ArraysOfActionsRunInArrayOrder) {
    engine::Node* node = addNode();
    // The first move jumps to (50, 0) without taking time and the second adds 20 to y. In the
    // opposite order the node would end at (50, 0).
    QelArray* steps = QelArray::setObjects(QelMoveTo::applyMove(0, 50, 0), QelMoveBy::applyMove(0.5f, 0, 20));

    node->runAction(QelSequence::applyWithArray(steps));
    step(31);

    EXPECT_EQ(node->getPosition(), Vec2(50, 20));
}

}  // namespace
