/*
 * Tests what a tree listener hears while nodes are added to and removed from a running scene. A
 * headless director runs the scene, a recorder collects the changes, and each test compares the
 * whole list, so an extra, missing or reordered report fails it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "headless_director.h"

namespace {

using engine::Node;
using engine::TreeEvent;
using engine::TreeOp;

struct HeardChange {
    TreeOp op;
    Node* parent;
    Node* child;
    bool childRunning;

    bool operator==(const HeardChange&) const = default;
};

// Keeps every change of the running tree reported while it lives, with whether the child was running.
class TreeChanges {
  public:
    TreeChanges() {
        // The running state is read inside the callback, because a removed child may no longer run
        // by the time the list is compared.
        id_ = Node::addTreeListener([this](const TreeEvent& e) {
            heard.push_back({e.op, e.parent, e.child, e.child->isRunning()});
        });
    }
    // The listener holds a pointer to this object, so it must go before the list does.
    ~TreeChanges() { Node::removeTreeListener(id_); }

    std::vector<HeardChange> heard;

  private:
    int id_ = 0;
};

TEST(SceneTreeEvents, OnlyChangesUnderRunningNodesAreHeardWithTheChildRunning) {
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    Node* builtBefore = Node::create();
    scene->addChild(layer);
    layer->addChild(builtBefore);
    TreeChanges changes;
    headless.show(scene);
    EXPECT_TRUE(changes.heard.empty());

    Node* laidOver = Node::create();
    layer->addChild(laidOver, 7);
    // Adding a child to a parent that is not running gives no report, so the list below holds
    // laidOver's two changes alone.
    Node* detached = Node::create();
    detached->addChild(Node::create());
    laidOver->removeFromParent();
    EXPECT_EQ(changes.heard, (std::vector<HeardChange>{{TreeOp::Added, layer, laidOver, true},
                                                       {TreeOp::Removed, layer, laidOver, true}}));
}

TEST(SceneTreeEvents, RemovingAllChildrenReportsEach) {
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    headless.show(scene);
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    TreeChanges changes;
    scene->removeAllChildren();
    // Children go from last to first: b, added second, is reported before a.
    EXPECT_EQ(changes.heard, (std::vector<HeardChange>{{TreeOp::Removed, scene, b, true},
                                                       {TreeOp::Removed, scene, a, true}}));
}

}  // namespace
