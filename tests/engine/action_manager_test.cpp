/*
 * Puts actions on nodes, steps the shared action manager by hand, and checks when each action is
 * stepped, stopped or released. The fixture's Stagehand supplies methods that are bound into
 * actions as call-backs, so nodes are removed, stopped or given new actions while an update is
 * under way. The outcome is read from the Stagehand's fields and from positions, reference counts
 * and action counts of nodes. A move of 60 units in one second advances one unit per frame of 1/60
 * second, so a coordinate tells how many frames were stepped. The manager outlives a test, and the
 * base fixture's destructor empties it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "action_stage.h"
#include "captured_log.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"

namespace {

using action_testing::ActionStage;
using engine::Node;
using engine::RefPtr;
using engine::Vec2;

// A node that tells when it is destroyed.
struct WatchedNode : Node {
    // Must be set before the node can die, because the destructor writes through it without a
    // check; the flag it points to has to outlive the node.
    bool* destroyed = nullptr;
    ~WatchedNode() override { *destroyed = true; }
};

// The object whose methods the call-backs of these tests call; each does something a call-back may do.
struct Stagehand : engine::Ref {
    bool init() { return true; }

    // The position read back into `touched` shows the test that the node could still be written
    // and read after leaving its parent.
    void removeAndTouch(Node* node) {
        node->removeFromParent();
        node->setPosition(5, 5);  // the node must still be alive here
        touched = node->getPosition();
    }
    void stopTheNode(Node* node) { node->stopAllActions(); }
    void startAMove(Node* node) { node->runAction(engine::MoveBy::create(1, {60, 0})); }
    // Runs inside an update, so both the clearing and the hundred additions happen while the
    // manager is stepping. `newcomers` holds a reference to each new node for the checks that
    // follow.
    void stopEverythingAndFillTheStage(Node*) {
        engine::ActionManager::shared().removeAllActions();
        for (int i = 0; i < 100; ++i) {
            Node* node = newcomers.emplace_back(ActionStage::runningNode()).get();
            node->runAction(engine::MoveBy::create(1, {60, 0}));
        }
    }
    void count() { ++calls; }
    void note(Node* node) { noted.push_back(node); }

    Vec2 touched;
    int calls = 0;
    // Raw pointers without ownership, in the order of the calls; they are only compared.
    std::vector<Node*> noted;
    std::vector<RefPtr<Node>> newcomers;
};

class Manager : public ActionStage {
  protected:
    // Binds a Stagehand method that takes the node the action runs on. Methods without a
    // parameter, such as count, go through engine::Callback instead.
    engine::NodeCallback* callback(void (Stagehand::*method)(Node*)) {
        return engine::NodeCallback::create(hand_.get(), engine::method(method));
    }

    // The RefPtr keeps the object alive when a test drains the autorelease pool halfway.
    RefPtr<Stagehand> hand_ = engine::createAutoreleased<Stagehand>();
};

TEST_F(Manager, NewActionIsFirstSteppedByTheNextUpdateWithItsWholeTime) {
    node_->runAction(engine::MoveBy::create(1, {60, 0}));
    EXPECT_EQ(node_->getPositionX(), 0);
    // Half of the one second gives half of the 60 units, so the first step loses no time.
    engine::ActionManager::shared().update(0.5f);
    EXPECT_EQ(node_->getPositionX(), 30);
}

TEST_F(Manager, ActionRunFromACallbackWaitsForTheNextUpdate) {
    node_->runAction(callback(&Stagehand::startAMove));
    // This frame runs the call-back, which starts the move; only the second frame steps it, by 60
    // / 60 = 1 unit.
    runFrames(1);
    EXPECT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    runFrames(1);
    EXPECT_NEAR(node_->getPositionX(), 1, 1e-4);
}

TEST_F(Manager, RunningActionHoldsItsNodeAndAFinishedOneLetsGo) {
    const unsigned before = node_->referenceCount();
    node_->runAction(
        engine::Sequence::createWithTwoActions(engine::Delay::create(0.5f), engine::Hide::create()));
    node_->runAction(engine::Delay::create(0.25f));
    // Two actions run but the count rose by one: the node is held once, however many actions it
    // has.
    EXPECT_EQ(node_->referenceCount(), before + 1);
    EXPECT_EQ(node_->numberOfRunningActions(), 2u);
    // 15 frames are 0.25 seconds, which ends the short delay; 15 more end the sequence, and only
    // then is the node let go.
    runFrames(15);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    EXPECT_EQ(node_->referenceCount(), before + 1);
    runFrames(15);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_EQ(node_->referenceCount(), before);
}

TEST_F(Manager, OfTwoActionsOnOneProperty_TheOneAddedLaterWins) {
    node_->runAction(engine::MoveTo::create(1, {60, 0}));
    node_->runAction(engine::MoveTo::create(1, {0, 60}));
    // Both moves write the whole position in each step. After 30 frames the first alone would give
    // (30, 0), but the second writes after it and leaves (0, 30).
    runFrames(30);
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(node_->getPositionY(), 30, 1e-3);
    runFrames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 60));
}

TEST_F(Manager, ActionsOfANodeOutsideTheRunningSceneOrPausedWait) {
    // Made without onEnter, unlike runningNode(), so its action is held but not stepped.
    RefPtr<Node> offStage = Node::create();
    offStage->runAction(engine::MoveBy::create(1, {60, 0}));
    runFrames(30);
    EXPECT_EQ(offStage->getPositionX(), 0);
    offStage->onEnter();
    runFrames(15);
    EXPECT_NEAR(offStage->getPositionX(), 15, 1e-3);
    offStage->pauseSchedulerAndActions();
    runFrames(30);
    EXPECT_NEAR(offStage->getPositionX(), 15, 1e-3);
    offStage->resumeSchedulerAndActions();
    // Neither wait used up any of the move's time: the 15 frames before the pause and these 45
    // make the full second.
    runFrames(45);
    EXPECT_EQ(offStage->getPositionX(), 60);
    offStage->onExit();
}

TEST_F(Manager, ActionsAreFoundAndStoppedByTag) {
    engine::Action* tagged = engine::RotateBy::create(1, 90);
    tagged->setTag(7);
    node_->runAction(engine::MoveBy::create(1, {60, 0}));
    node_->runAction(tagged);
    EXPECT_EQ(node_->getActionByTag(7), tagged);
    EXPECT_EQ(node_->getActionByTag(8), nullptr);
    // Half of the turn by 90 degrees is done when it is stopped, hence 45 below, while the
    // untagged move goes on to 60.
    runFrames(30);
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    runFrames(30);
    EXPECT_NEAR(node_->getRotation(), 45, 1e-3) << "left where it stopped";
    EXPECT_EQ(node_->getPositionX(), 60);
}

TEST_F(Manager, NodeThatRemovesItselfInItsOwnCallbackLivesUntilTheCallbackReturns) {
    bool destroyed = false;
    auto* child = engine::createAutoreleased<WatchedNode>();
    child->destroyed = &destroyed;
    node_->addChild(child);
    // The move after the call-back leaves the sequence unfinished when the node goes, so the
    // manager has to drop an action that still had work to do.
    child->runAction(engine::Sequence::createWithTwoActions(callback(&Stagehand::removeAndTouch),
                                                            engine::MoveBy::create(1, {60, 0})));
    engine::AutoreleasePool::shared().drain();  // now only its parent and its action hold the child

    runFrames(1);
    EXPECT_TRUE(destroyed) << "released at the end of the update";
    EXPECT_EQ(hand_->touched, Vec2(5, 5));
    EXPECT_EQ(node_->getChildrenCount(), 0u);
    // More frames after the node's death, to show that nothing of it is still being stepped.
    runFrames(5);
}

// Most of the nodes stop between frames, as when a scene is left: each lets go at once, and the others go
// on in the order in which they got their first action, a node that starts again last.
TEST_F(Manager, NodesStoppedBetweenFramesLetGoAtOnceAndTheOthersStepOnInOrder) {
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 10; ++i) {
        nodes.emplace_back(runningNode())
            ->runAction(engine::RepeatForever::create(callback(&Stagehand::note)));
    }
    // Counted with the action running, so it includes the one reference that stopping must give
    // back.
    const unsigned held = nodes[0]->referenceCount();
    for (int i : {0, 1, 2, 4, 5, 7, 8})
        nodes[i]->stopAllActions();
    for (int i : {0, 1, 2, 4, 5, 7, 8})
        EXPECT_EQ(nodes[i]->referenceCount(), held - 1) << "node " << i;
    // Node 1 lost its old place by stopping, so it is called after 3, 6 and 9. One frame calls
    // each repeated call-back once, which gives exactly four entries.
    nodes[1]->runAction(engine::RepeatForever::create(callback(&Stagehand::note)));
    runFrames(1);
    EXPECT_EQ(hand_->noted,
              (std::vector<Node*>{nodes[3].get(), nodes[6].get(), nodes[9].get(), nodes[1].get()}));
    EXPECT_EQ(nodes[1]->numberOfRunningActions(), 1u);
    EXPECT_EQ(nodes[0]->numberOfRunningActions(), 0u);
}

TEST_F(Manager, NodeRemovedBetweenFramesIsReleasedAtOnce) {
    bool destroyed = false;
    auto* child = engine::createAutoreleased<WatchedNode>();
    child->destroyed = &destroyed;
    node_->addChild(child);
    child->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, {60, 0})));
    engine::AutoreleasePool::shared().drain();
    runFrames(3);
    // No update is running here, so both the parent's and the action's references must be gone
    // when this call returns.
    child->removeFromParent();
    EXPECT_TRUE(destroyed);
    runFrames(3);
}

TEST_F(Manager, CallbackThatStopsItsOwnSequenceEndsIt) {
    // The call-back stops all actions of the node, not just its own sequence. The repeated one
    // added below goes too, before its first step, so neither `count` is reached in 60 frames.
    node_->runAction(
        engine::Sequence::create({callback(&Stagehand::stopTheNode),
                                  engine::Callback::create(hand_.get(), engine::method(&Stagehand::count)),
                                  engine::MoveBy::create(1, {60, 0})}));
    node_->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::Delay::create(0.5f),
        engine::Callback::create(hand_.get(), engine::method(&Stagehand::count)))));
    runFrames(60);
    EXPECT_EQ(hand_->calls, 0);
    EXPECT_EQ(node_->getPositionX(), 0);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Manager, RepeatForeverStoppedByItsOwnCallbackStopsThere) {
    node_->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(0.5f, {10, 0}), callback(&Stagehand::stopTheNode),
                                  engine::MoveBy::create(0.5f, {0, 10})})));
    // The first move ends after 30 frames at (10, 0) and the call-back stops the loop there. Had
    // it gone on, the other 30 frames would have led to (10, 10).
    runFrames(60);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(Manager, CallbackMayStopEverythingAndStartManyNewActions) {
    // Added first, so it is stepped before the node's own move and before the other node, and both
    // are stopped without having moved.
    node_->runAction(callback(&Stagehand::stopEverythingAndFillTheStage));
    node_->runAction(engine::MoveBy::create(1, {0, 60}));
    RefPtr<Node> other = runningNode();
    other->runAction(engine::MoveBy::create(1, {60, 0}));
    runFrames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0)) << "stopped before its turn came";
    EXPECT_EQ(other->getPosition(), Vec2(0, 0)) << "stopped before its turn came";
    ASSERT_EQ(hand_->newcomers.size(), 100u);
    EXPECT_EQ(hand_->newcomers.front()->getPositionX(), 0) << "not stepped in the update that started it";
    runFrames(30);
    for (const RefPtr<Node>& newcomer : hand_->newcomers)
        EXPECT_NEAR(newcomer->getPositionX(), 30, 1e-3);
}

TEST_F(Manager, AnActionAlreadyRunningIsNotAddedAgain) {
    engine::Action* move = node_->runAction(engine::MoveBy::create(1, {60, 0}));
    RefPtr<Node> other = runningNode();
    // The refused start counts as one assertion and one log line, and the test runs on after it.
    const int assertionsBefore = engine::assertionCount();
    {
        testing_support::CapturedLog log;
        other->runAction(move);
        EXPECT_EQ(log.countContaining("already running"), 1);
    }
    EXPECT_EQ(engine::assertionCount(), assertionsBefore + 1);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    // The refusal leaves the move with its first node, which still arrives at 60.
    runFrames(60);
    EXPECT_EQ(node_->getPositionX(), 60);
    other->runAction(move);  // done by now, so it may run again
    runFrames(60);
    EXPECT_EQ(other->getPositionX(), 60);
}

TEST_F(Manager, CallbackHoldsItsObjectForAsLongAsTheActionLives) {
    bool destroyed = false;
    auto* object = engine::createAutoreleased<WatchedNode>();
    object->destroyed = &destroyed;
    node_->runAction(engine::Sequence::createWithTwoActions(
        engine::Delay::create(0.5f),
        engine::Callback::create(object, engine::method(&Node::removeFromParent))));
    engine::AutoreleasePool::shared().drain();
    // 29 frames fall just short of the half-second delay. The 30th runs the call-back and ends the
    // sequence, and the object goes with the action that held it.
    runFrames(29);
    EXPECT_FALSE(destroyed);
    runFrames(1);
    EXPECT_TRUE(destroyed);
}

}  // namespace
