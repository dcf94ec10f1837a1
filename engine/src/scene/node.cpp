/*
 * Keeps the tree of nodes and carries transforms, colour, life-cycle calls and drawing down
 * through it. Children are stored sorted by z order and then by arrival, and visitTree relies on
 * that to draw those below zero, the node itself and then the rest. A parent holds one reference
 * to each child from addChild until detachChild or its own end. Timers and actions live in the
 * shared Scheduler and ActionManager; onEnter and onExit resume and pause them, while cleanup
 * removes them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/action/action_manager.h"
#include "engine/base/log.h"
#include "engine/base/notification_center.h"
#include "engine/grid/grid.h"
#include "engine/scene/sprite.h"
#include "engine/schedule/scheduler.h"

namespace engine {
namespace {

// Counts up across all nodes, so a later arrival has the higher number whichever parent it joins.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}

bool drawsBefore(const Node* a, const Node* b) {
    return a->getZOrder() != b->getZOrder() ? a->getZOrder() < b->getZOrder()
                                            : a->orderOfArrival() < b->orderOfArrival();
}

// One list for all nodes: a listener hears of changes in each running part of the tree, not of one
// node.
ListenerList<TreeEvent>& treeListeners() {
    static ListenerList<TreeEvent> listeners;
    return listeners;
}

}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child that others still hold lives on, so its parent pointer is cleared before the
    // parent's reference is given up.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    Scheduler::shared().unscheduleAllForTarget(this);
    NotificationCenter::shared().removeAllObservers(this);
    if (grid_)
        grid_->release();
}

bool Node::init() {
    return true;
}

// --- Transform --------------------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}
void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    transformDirty_ = true;
}
void Node::setScale(float scale) {
    setScale(scale, scale);
}
void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformDirty_ = true;
}
void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformDirty_ = true;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}
// The anchor's offset in points depends on the size, so a new size makes the transform stale as
// well.
void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

// Keeps the cosine and sine together with the angle they belong to, so one can tell whether they
// still fit. For 90 degrees they are about 0 and 1.
void Node::turnTo(float degrees) const {
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
    turn_ = {degrees, std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Built from the node outwards: its own transform is applied first, then each ancestor's up to the
// root. It is worked out anew at each call, at a cost that grows with the depth.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

bool Node::hasInvertibleWorldTransform() const {
    return nodeToWorldTransform().invertible();
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

// A node or ancestor scaled to 0 has no inverse; the point then lies infinitely far away, so
// comparisons with ordinary distances and rectangles fail.
Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.invertible())
        return farAway();
    return toWorld.inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// The anchor is subtracted after the conversion because it is measured in the node's own space. A
// far away point stays infinite.
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.invertible())
        return false;
    return Rect(Vec2(), contentSize_).containsPoint(toWorld.inverse().apply(worldPoint));
}

// In the parent's space, from the node's own content size; children that reach outside it are not
// counted.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Vec2(), contentSize_));
}

Vec2 Node::farAway() {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    return {infinity, infinity};
}

// --- Appearance -------------------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    // The parent's drawing loop goes by a stored kind of visit, not by this flag, so the kind has
    // to be brought up to date with it.
    visible_ = visible;
    updateChildVisit();
}
void Node::setOpacity(std::uint8_t opacity) {
    colorAndOpacity_.a = opacity;
}
void Node::setColor(Color3B color) {
    colorAndOpacity_ = Color4B(color, colorAndOpacity_.a);
}

// Climbs to the root through the parents, for use outside a visit; during a visit the value comes
// down from visitChildren instead. A node without a parent gets the default Color4B.
Color4B Node::inheritedFromAncestors() const {
    return parent_ ? parent_->handedDownFrom(parent_->displayedFromAncestors()) : Color4B();
}

// --- Tree -------------------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, 0);
}

// Keeps the tag the child already has, so a tag set before adding survives.
void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->getTag() : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    ENGINE_CHECK_OR_RETURN(child, , "addChild of a null node");
    ENGINE_CHECK_OR_RETURN(!child->parent_, , "addChild of a node that already has a parent");
    // Needed beside the parent check, since a root has no parent and would pass that one.
    ENGINE_CHECK_OR_RETURN(child != this, , "addChild of a node to itself");
    child->retain();
    child->parent_ = this;
    child->tag_ = tag;
    insertChild(child, zOrder);
    // The child is already linked and in its place when its handlers run, so they can use the
    // parent. A child that joins after the transition has ended is told so at once, as it missed
    // the call the others had.
    if (running_) {
        child->onEnter();
        if (transitionFinished_)
            child->onEnterTransitionDidFinish();
        treeListeners().notify({TreeOp::Added, this, child});
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival();
    // The fresh arrival number puts the child behind its equals: among z orders -1, 0, 0, 5 a new
    // 0 goes in before the 5. The search needs a sorted list, so the z order must not be changed
    // on a child while it is in there.
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawsBefore), child);
    updateChildVisit();
}

// Looks at direct children alone and gives the first in drawing order when several share the tag.
Node* Node::getChildByTag(int tag) const {
    const auto it =
        std::find_if(children_.begin(), children_.end(), [tag](Node* c) { return c->tag_ == tag; });
    return it == children_.end() ? nullptr : *it;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    ENGINE_CHECK_OR_RETURN(child, , "removeChildByTag: no child with tag %d", tag);
    removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Asks for the last child afresh each time, since exit handlers may change the list; children
    // they add are removed as well.
    while (!children_.empty())
        detachChild(children_.back(), cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child's exit handlers may add or remove children of this node, so find it again afterwards.
    child->retain();
    if (running_) {
        // Listeners are told while the child is still attached and running, so they can look at it
        // in its place.
        treeListeners().notify({TreeOp::Removed, this, child});
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    const auto it = std::find(children_.begin(), children_.end(), child);
    // Not found means that a handler has already removed the child and given up the tree's
    // reference, so it must not be released for that again. The last release below pairs with the
    // retain at the top.
    if (it != children_.end()) {
        children_.erase(it);
        updateChildVisit();
        child->parent_ = nullptr;
        child->release();
    }
    child->release();
}

int Node::addTreeListener(TreeListener listener) {
    return treeListeners().add(std::move(listener));
}

void Node::removeTreeListener(int id) {
    treeListeners().remove(id);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this)
        return;
    // Taken out before its z order changes, to keep the list sorted for the search. The child gets
    // a new arrival number, so even with the same z order it moves in front of its equals; it
    // neither exits nor enters.
    children_.erase(std::find(children_.begin(), children_.end(), child));
    insertChild(child, zOrder);
}

// --- Life in the running scene ----------------------------------------------------------------------------

template <class Visit>
void Node::forEachChild(Visit visit) {
    // A handler may add or remove children: walk a retained copy and skip those that left meanwhile.
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot) {
        if (child->parent_ == this)
            visit(*child);
    }
}

void Node::onEnter() {
    // Set before the children are walked: a child that a handler adds is not in the walked copy,
    // and addChild makes it enter because this flag is already true.
    running_ = true;
    transitionFinished_ = false;
    resumeSchedulerAndActions();
    forEachChild([](Node& child) { child.onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node& child) { child.onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their handlers does not enter a
    // node that is leaving.
    running_ = false;
    transitionFinished_ = false;
    forEachChild([](Node& child) { child.onExit(); });
}

// Removes actions and timers in the whole subtree. A child removed without cleanup keeps them
// paused, and they go on when it enters again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild([](Node& child) { child.cleanup(); });
}

// --- Actions ----------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    ENGINE_CHECK_OR_RETURN(action, nullptr, "runAction of a null action");
    // Added paused when the node is not running; onEnter resumes it. Timers are handled the same
    // way in schedule.
    ActionManager::shared().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    ActionManager::shared().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action)
        ActionManager::shared().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::shared().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::shared().getActionByTag(tag, this);
}

unsigned Node::numberOfRunningActions() const {
    return ActionManager::shared().numberOfRunningActionsInTarget(this);
}

// --- Timers -----------------------------------------------------------------------------------------------

void Node::schedule(TickMethod method) {
    schedule(method, 0);
}

void Node::schedule(TickMethod method, float interval) {
    schedule(method, interval, Scheduler::kRepeatForever, 0);
}

void Node::schedule(TickMethod method, float interval, unsigned repeat, float delay) {
    Scheduler::shared().schedule(method, this, interval, repeat, delay, !running_);
}

// An interval and repeat count of 0 leave a single call once the delay has passed.
void Node::scheduleOnce(TickMethod method, float delay) {
    schedule(method, 0, 0, delay);
}

void Node::unschedule(TickMethod method) {
    Scheduler::shared().unschedule(method, this);
}

void Node::unscheduleAllSelectors() {
    Scheduler::shared().unscheduleAllForTarget(this);
}

// An ordinary timer on the update method, so pausing the node and unscheduleAllSelectors act on it
// too.
void Node::scheduleUpdate() {
    schedule(engine::method(&Node::update));
}

void Node::unscheduleUpdate() {
    unschedule(engine::method(&Node::update));
}

void Node::update(float) {}

void Node::pauseSchedulerAndActions() {
    Scheduler::shared().pauseTarget(this);
    ActionManager::shared().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::shared().resumeTarget(this);
    ActionManager::shared().resumeTarget(this);
}

// --- Drawing ----------------------------------------------------------------------------------------------

// Most children of a busy layer are sprites that are leaves, drawn here without the virtual call, or hidden
// ones, passed over. Their draw leaves the tree alone, so the children are read afresh only after a child's
// own visit, which may not. What this node's colour and opacity cascade goes to each child with the visit,
// never walked up from it.
std::size_t Node::visitChildren(std::size_t first, bool belowOnly, RenderQueue& queue,
                                const ParentToTarget& parent) {
    Node* const* children = children_.data();
    std::size_t count = children_.size();
    std::size_t i = first;
    // With z orders -2, -1, 0, 3 the first pass draws two children and returns 2, where the second
    // pass goes on after the node's own draw.
    for (; i < count && !(belowOnly && children[i]->zOrder_ >= 0); ++i) {
        Node& child = *children[i];
        switch (child.childVisit_) {
            case ChildVisit::Alone:
                // The cast holds because this kind and Leaf are given to sprites; a wrong kind on
                // another node would be undefined behaviour.
                static_cast<Sprite&>(child).drawAlone(queue, parent);
                break;
            case ChildVisit::Leaf:
                child.inherited_ = parent.handedDown;
                static_cast<Sprite&>(child).drawLeaf(queue, parent.transform);
                break;
            case ChildVisit::Skipped:
                break;
            case ChildVisit::Virtual:
                child.inherited_ = parent.handedDown;
                child.visit(queue, parent.transform);
                // The visit may have added or removed children, and a vector that grows can move
                // its storage, so the old pointer and count must not be used again.
                children = children_.data();
                count = children_.size();
                break;
        }
    }
    return i;
}

void Node::visit(RenderQueue& queue, const AffineTransform& parentToTarget) {
    // Leaves out the whole subtree, since the children are reached from here.
    if (!visible_)
        return;
    if (grid_) [[unlikely]] {
        // The grid gets the drawing of the subtree as a function and passes it the queue to draw
        // into, so the children go through the grid with the node.
        grid_->draw(queue, [&](RenderQueue& picture) { visitTree(picture, parentToTarget); });
        return;
    }
    visitTree(queue, parentToTarget);
}

void Node::visitTree(RenderQueue& queue, const AffineTransform& parentToTarget) {
    const AffineTransform toTarget = nodeToParentTransform().concat(parentToTarget);
    // Shrunk to nothing (a scale of 0), neither the node nor its children cover a pixel.
    const float determinant = toTarget.determinant();
    if (determinant == 0)
        return;
    // Worked out once for all the children. The comparison with the default Color4B tells them
    // whether anything is handed down that would change their colour.
    const Color4B handedDown = handedDownFrom(quadColor());
    const ParentToTarget here{toTarget, determinant, handedDown, handedDown != Color4B()};
    const std::size_t above = visitChildren(0, true, queue, here);
    draw(queue, toTarget);
    visitChildren(above, false, queue, here);
}

void Node::draw(RenderQueue&, const AffineTransform&) {}

void Node::setGrid(GridBase* grid) {
    if (grid == grid_)
        return;
    // The new grid is retained before the old one is released, so it survives even if the old one
    // held the last other reference to it.
    if (grid)
        grid->retain();
    if (grid_)
        grid_->release();
    grid_ = grid;
    // A node with a grid has to be drawn through visit, so the stored kind of visit depends on it.
    updateChildVisit();
}

}  // namespace engine
