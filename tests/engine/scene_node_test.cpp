/*
 * Checks the scene tree without a director: the tests build small trees and call visit, onEnter,
 * onExit and the action manager's update themselves. Drawing is observed through nodes that write
 * their names to a list, and time through an action that adds up what it is given. Nodes are
 * created autoreleased, so a test holds its topmost node in a RefPtr and leaves the children to
 * their parent. Shapes and scales that differ only in numbers run from tables of cases.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/action_manager.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace {

using engine::AffineTransform;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

// Writes its name to a shared list when drawn, to show the drawing order.
struct NamedNode : Node {
    std::string name;
    // Borrowed, not owned: the list must be set before the first visit, since draw follows the
    // pointer unchecked, and must outlive the visits.
    std::vector<std::string>* drawn = nullptr;
    void draw(engine::RenderQueue&, const AffineTransform&) override { drawn->push_back(name); }
};

// The node comes back autoreleased, so a caller keeps it with a RefPtr or by adding it to a
// parent.
NamedNode* namedNode(const char* name, std::vector<std::string>& drawn) {
    auto* node = engine::createAutoreleased<NamedNode>();
    node->name = name;
    node->drawn = &drawn;
    return node;
}

// An action that never ends and changes nothing: enough to count and pause actions.
struct Endless : engine::Action {
    Action* clone() const override { return engine::createAutoreleased<Endless>(); }
    bool init() { return true; }
    bool isDone() const override { return false; }
    // Adds up the time handed to the action, so a test can tell a paused action, whose sum stands
    // still, from a running one.
    void step(float elapsed) override { stepped += elapsed; }
    void update(float) override {}
    float stepped = 0;
};

TEST(NodeTree, EqualZOrdersDrawInOrderOfArrival) {
    std::vector<std::string> drawn;
    RefPtr<NamedNode> root = namedNode("root", drawn);
    const auto add = [&](const char* name, int z) {
        NamedNode* child = namedNode(name, drawn);
        root->addChild(child, z);
        return child;
    };
    NamedNode* a = add("a", 0);
    add("b", -1);
    add("c", 0);
    add("d", 1);
    add("e", 0);
    engine::RenderQueue queue;
    root->visit(queue, AffineTransform::identity());
    // Children below zero draw before their parent and the others after it, by rising z; a, c and
    // e share zero and keep their order of adding.
    EXPECT_EQ(drawn, (std::vector<std::string>{"b", "root", "a", "c", "e", "d"}));

    root->reorderChild(a, 0);  // reordering counts as a new arrival
    // A visit appends to the list, so the names of the first one must go.
    drawn.clear();
    root->visit(queue, AffineTransform::identity());
    EXPECT_EQ(drawn, (std::vector<std::string>{"b", "root", "c", "e", "a", "d"}));
}

TEST(NodeTree, HiddenNodeHidesItsChildren) {
    std::vector<std::string> drawn;
    RefPtr<NamedNode> parent = namedNode("parent", drawn);
    NamedNode* child = namedNode("child", drawn);
    parent->addChild(child);
    parent->setVisible(false);
    engine::RenderQueue queue;
    parent->visit(queue, AffineTransform::identity());
    EXPECT_TRUE(drawn.empty());
}

// A node shrunk to nothing or to a line covers no pixel: neither it nor its children draw, whatever their
// own scale; a node merely small still draws with its children.
struct ShrunkCase {
    const char* name;
    float scaleX, scaleY;
    bool drawn;
};

// GoogleTest finds this by argument type and prints the name in its messages in place of the
// struct's raw bytes.
void PrintTo(const ShrunkCase& c, std::ostream* out) {
    *out << c.name;
}

class ShrunkNode : public testing::TestWithParam<ShrunkCase> {};

TEST_P(ShrunkNode, DrawsNothingNorDoItsChildrenOnceItCoversNoArea) {
    std::vector<std::string> drawn;
    RefPtr<NamedNode> parent = namedNode("parent", drawn);
    NamedNode* child = namedNode("child", drawn);
    // A scale above one in the child must not bring it back: 4 times 0 is still 0.
    child->setScale(4);
    parent->addChild(child);
    parent->setScaleX(GetParam().scaleX);
    parent->setScaleY(GetParam().scaleY);
    engine::RenderQueue queue;
    parent->visit(queue, AffineTransform::identity());
    const std::vector<std::string> expected =
        GetParam().drawn ? std::vector<std::string>{"parent", "child"} : std::vector<std::string>();
    EXPECT_EQ(drawn, expected);
}

// One scale at zero is enough to hide the node, as the area is then zero. The last two rows mark
// the limits: 0.001 by 0.001 is tiny but not zero, and mirroring gives a product of -1, which must
// still draw.
INSTANTIATE_TEST_SUITE_P(Scales, ShrunkNode,
                         testing::Values(ShrunkCase{"ToNothing", 0, 0, false},
                                         ShrunkCase{"ToAnUprightLine", 0, 1, false},
                                         ShrunkCase{"ToALevelLine", 1, 0, false},
                                         ShrunkCase{"SmallButThere", 0.001f, 0.001f, true},
                                         ShrunkCase{"Mirrored", -1, 1, true}),
                         [](const testing::TestParamInfo<ShrunkCase>& info) { return info.param.name; });

TEST(NodeTree, ChildByTagAndRemovalByTag) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 3, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_EQ(child->getParent(), parent.get());
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(NodeTree, ATagSetBeforeAddingSurvivesThePlainAdds) {
    RefPtr<Node> parent = Node::create();
    Node* plain = Node::create();
    plain->setTag(7);
    // Neither this call nor the one with a z order passes a tag, so the child must keep its own; a
    // default written over it would make the look-ups below fail.
    parent->addChild(plain);
    Node* withZ = Node::create();
    withZ->setTag(8);
    parent->addChild(withZ, 2);
    EXPECT_EQ(parent->getChildByTag(7), plain);
    EXPECT_EQ(parent->getChildByTag(8), withZ);
}

TEST(NodeTree, NodeWithAParentIsNotAddedTwice) {
    RefPtr<Node> first = Node::create();
    RefPtr<Node> second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The second add is refused and leaves the child where it was; moving a child means removing
    // it first.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

struct BoxCase {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    Vec2 position;
    float scaleX, scaleY, rotation;
    // Lower-left corner, then width and height.
    Rect expected;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class BoundingBox : public testing::TestWithParam<BoxCase> {};

TEST_P(BoundingBox, IsTheAxisAlignedBoxOfTheTransformedContent) {
    const BoxCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(c.anchor);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    const Rect box = node->boundingBox();
    // Turns bring rounding into the corners, so they are compared within a small tolerance.
    EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3);
    EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// The content is 100 by 50 in each row. Centred at (200, 100), a quarter turn swaps the sides to
// 50 by 100 and puts the corner at 200 - 25 = 175 and 100 - 50 = 50. With the anchor ignored, the
// position places the unscaled lower-left corner, but scale and turn still work about the anchor:
// from (10, 20) the anchor lies at (60, 45), and doubling to 200 by 100 puts the corner at (-40,
// -5).
INSTANTIATE_TEST_SUITE_P(
    Transforms, BoundingBox,
    testing::Values(
        BoxCase{"CentredAnchor", {0.5f, 0.5f}, false, {200, 100}, 1, 1, 0, {150, 75, 100, 50}},
        BoxCase{"DoubleScale", {0.5f, 0.5f}, false, {200, 100}, 2, 2, 0, {100, 50, 200, 100}},
        BoxCase{"MirroredX", {0.5f, 0.5f}, false, {200, 100}, -1, 1, 0, {150, 75, 100, 50}},
        BoxCase{"QuarterTurn", {0.5f, 0.5f}, false, {200, 100}, 1, 1, 90, {175, 50, 50, 100}},
        BoxCase{"LowerLeftAnchor", {0, 0}, false, {10, 20}, 2, 3, 0, {10, 20, 200, 150}},
        BoxCase{"TopRightAnchorHalfTurn", {1, 1}, false, {0, 0}, 1, 1, 180, {0, 0, 100, 50}},
        BoxCase{"IgnoreAnchor", {0.5f, 0.5f}, true, {10, 20}, 1, 1, 0, {10, 20, 100, 50}},
        BoxCase{"IgnoreAnchorScaledAboutAnchor", {0.5f, 0.5f}, true, {10, 20}, 2, 2, 0, {-40, -5, 200, 100}},
        BoxCase{"IgnoreAnchorTurnedAboutAnchor", {0.5f, 0.5f}, true, {0, 0}, 1, 1, 90, {25, -25, 50, 100}},
        BoxCase{"ScaledToNothing", {0.5f, 0.5f}, false, {200, 100}, 0, 0, 0, {200, 100, 0, 0}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST(NodeTransform, PositiveRotationTurnsClockwiseOnScreen) {
    RefPtr<Node> parent = Node::create();
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    const Vec2 world = child->convertToWorldSpace(Vec2());
    // A clockwise quarter turn takes (x, y) to (y, -x), so (10, 0) becomes (0, -10).
    EXPECT_NEAR(world.x, 0, 1e-4);
    EXPECT_NEAR(world.y, -10, 1e-4);  // y grows upwards: right turns to down
}

TEST(NodeTransform, WorldAndNodeSpaceConvertBothWays) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(40, 30);
    // Uneven scale above a turned child skews its axes, so the way back needs the inverse of the
    // whole chain and not just opposite angles and scales.
    parent->setScale(2, 0.5f);
    parent->setRotation(30);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(-5, 7);
    child->setRotation(-75);
    parent->addChild(child);
    const Vec2 local(3, 4);
    const Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace(local));
    EXPECT_NEAR(back.x, local.x, 1e-4);
    EXPECT_NEAR(back.y, local.y, 1e-4);
    // The AR pair measures from the anchor point: in a 20 by 10 node anchored at its centre, (3,
    // 4) means (13, 9) from the lower left.
    const Vec2 anchored = child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(local));
    EXPECT_NEAR(anchored.x, local.x, 1e-4);
    EXPECT_NEAR(anchored.y, local.y, 1e-4);
    EXPECT_TRUE(child->containsWorldPoint(child->convertToWorldSpace(Vec2(19, 1))));
    EXPECT_FALSE(child->containsWorldPoint(child->convertToWorldSpace(Vec2(21, 1))));
}

TEST(NodeTransform, ScaleZeroNeverContainsAPoint) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    child->setContentSize(Size(100, 100));
    parent->addChild(child);
    // The same point is inside while nothing is flattened, so the misses below come from the zero
    // scale.
    EXPECT_TRUE(child->containsWorldPoint(Vec2(0, 0)));

    for (Node* scaled : {child, parent.get()}) {
        scaled->setScaleY(0);
        EXPECT_FALSE(child->hasInvertibleWorldTransform());
        for (Vec2 p : {Vec2(0, 0), Vec2(50, 0), Vec2(0, 50), Vec2(-1e6f, 3)}) {
            EXPECT_FALSE(child->containsWorldPoint(p));
            // Code that converts a point and checks the rectangle itself must miss as well, so the
            // converted point has to fall outside the content, even for the origin.
            EXPECT_FALSE(Rect(Vec2(), child->getContentSize()).containsPoint(child->convertToNodeSpace(p)));
        }
        // Undone so that the next round has only the parent flattened.
        scaled->setScaleY(1);
    }
}

TEST(NodeAppearance, CascadingParentsMultiplyOpacityAndColour) {
    RefPtr<Node> grandParent = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    grandParent->addChild(parent);
    parent->addChild(child);
    grandParent->setOpacity(128);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 255, 255}));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(),
              128);  // the chain stops at the grandparent, which does not cascade
    // Channels multiply as fractions of 255: 255 with 128 gives 128, 0 with 255 gives 0, and 128
    // with 255 gives 128.
    EXPECT_EQ(child->getDisplayedColor(), (engine::Color3B{128, 0, 128}));
    grandParent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST(NodeLife, ActionsAddedBeforeEnteringWaitForTheRunningTree) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    auto* action = engine::createAutoreleased<Endless>();
    // The action is counted at once but held still until the node runs.
    child->runAction(action);
    EXPECT_EQ(child->numberOfRunningActions(), 1u);
    engine::ActionManager::shared().update(0.5f);
    EXPECT_EQ(action->stepped, 0);

    parent->onEnter();
    EXPECT_TRUE(child->isRunning());
    engine::ActionManager::shared().update(0.5f);
    EXPECT_FLOAT_EQ(action->stepped, 0.5f);

    parent->onExit();
    engine::ActionManager::shared().update(0.5f);
    EXPECT_FLOAT_EQ(action->stepped, 0.5f);

    // With true the child's actions go as well; the manager is shared, so an endless action left
    // behind could reach into later tests.
    parent->removeChild(child, true);
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
}

TEST(NodeLife, ChildAddedToARunningNodeEntersAtOnce) {
    RefPtr<Node> parent = Node::create();
    parent->onEnter();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_TRUE(child->isRunning());
    parent->removeChild(child, false);
    // The parent still runs at this point, so the check comes down to the removed child having
    // stopped.
    EXPECT_FALSE(parent->isRunning() && child->isRunning());
    parent->onExit();
}

// Removes a sibling and itself while the parent tells its children that they leave.
struct RemovingOnExit : Node {
    Node* sibling = nullptr;
    void onExit() override {
        Node::onExit();
        if (sibling)
            sibling->removeFromParent();
        removeFromParent();
    }
};

TEST(NodeLife, ChildrenMayLeaveTheTreeWhileTheParentExits) {
    RefPtr<Node> parent = Node::create();
    auto* first = engine::createAutoreleased<RemovingOnExit>();
    Node* second = Node::create();
    parent->addChild(first);
    parent->addChild(second);
    first->sibling = second;
    parent->onEnter();
    // The drain leaves the tree as the only owner of both children. When the first then removes
    // its sibling and itself in mid-exit, the parent must keep them alive until its loop over them
    // is done, or it would go on with destroyed nodes.
    engine::AutoreleasePool::shared().drain();
    parent->onExit();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
