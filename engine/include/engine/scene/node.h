#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/methods.h"
#include "engine/base/ref.h"
#include "engine/scene/tree_event.h"

namespace engine {

class Action;
class GridBase;
class RenderQueue;

// A node of the scene tree: a transform, a content size, visibility, opacity and tint, children in z-order,
// its actions and its timers. Everything the game shows is a node.
//
// Transform: the anchor point is a fraction of the content size; scale and rotation pivot on it, and the
// anchor sits at the node's position, except with ignoreAnchorPointForPosition, where the node's lower-left
// corner sits at its position (scale and rotation still pivot on the anchor). Rotation is in degrees,
// positive turning clockwise on screen. Y grows upwards.
//
// Lifetime: a parent retains its children; actions retain their target while they run. Removing a node
// from inside its own callback, touch handler or action is safe: the node stays alive until that returns.
class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Transform.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    void setScale(float scaleX, float scaleY);
    // The X scale; callers that set different X and Y scales read them separately.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    // Appearance. Opacity and tint multiply into the children of nodes that cascade them (menus, menu
    // items and plain layers do; colour layers, plain nodes and sprites do not).
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return colorAndOpacity_.a; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return {colorAndOpacity_.r, colorAndOpacity_.g, colorAndOpacity_.b}; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Opacity and colour as drawn, after cascading from the ancestors: each node's own times what its parent
    // hands down, which is the parent's displayed opacity or colour where it cascades them.
    std::uint8_t getDisplayedOpacity() const { return displayedFromAncestors().a; }
    Color3B getDisplayedColor() const {
        const Color4B displayed = displayedFromAncestors();
        return {displayed.r, displayed.g, displayed.b};
    }

    // Tree. Children are ordered by z-order; equal z-orders keep their order of arrival (later above).
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void reorderChild(Node* child, int zOrder);
    int getZOrder() const { return zOrder_; }
    // Rises with every add or reorder; among equal z-orders the higher draws above.
    unsigned orderOfArrival() const { return arrival_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Hear the children added to and removed from running nodes (the launcher's trace of the game's layers).
    static int addTreeListener(TreeListener listener);
    static void removeTreeListener(int id);

    // Geometry. The bounding box is the axis-aligned box of the transformed content rectangle, in the
    // parent's space. A transform that cannot be inverted (a scale of 0) never contains any point.
    Rect boundingBox() const;
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    bool hasInvertibleWorldTransform() const;
    // Undefined for a transform that cannot be inverted; hit tests use containsWorldPoint instead.
    AffineTransform worldToNodeTransform() const;
    // Into a node whose transform cannot be inverted, every point lands at infinity, far from any content.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Relative to the anchor point rather than the lower-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // Whether the world point lies in the content rectangle, tested in the node's own space.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Life in the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers, here and in the children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions (the node is retained while an action runs on it).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Timers. A method scheduled again changes only its interval; a pending one-shot call keeps the time
    // first set. Timers and actions run only while the node is in the running scene.
    void schedule(TickMethod method);
    void schedule(TickMethod method, float interval);
    void schedule(TickMethod method, float interval, unsigned repeat, float delay);
    void scheduleOnce(TickMethod method, float delay);
    void unschedule(TickMethod method);
    void unscheduleAllSelectors();
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float elapsedSeconds);
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing: visit walks the visible tree in z-order (children below 0, this node, the others), handing
    // quads to the render queue; draw adds this node's own quads. The transforms lead to the render target's
    // pixels: the director starts the walk with the queue's view transform, which maps the scene's points
    // onto the target.
    virtual void visit(RenderQueue& queue, const AffineTransform& parentToTarget);
    // Visits the node as the start of a walk of its own, away from its parent's visit (a render texture
    // drawing its source): what its ancestors cascade into it is worked out from them first.
    void visitFromItsPlace(RenderQueue& queue, const AffineTransform& parentToTarget) {
        inherited_ = inheritedFromAncestors();
        visit(queue, parentToTarget);
    }
    virtual void draw(RenderQueue& queue, const AffineTransform& nodeToTarget);
    // A node with a grid draws itself and its children into a picture that the grid reshapes (see
    // GridBase); the grid actions set one and take it away. Retained; null draws the node as it is.
    void setGrid(GridBase* grid);
    GridBase* getGrid() const { return grid_; }

  protected:
    // The node-to-parent transform as a value, which a visit keeps in registers while it draws.
    AffineTransform currentTransform() const { return transformDirty_ ? updateTransform() : transform_; }
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    template <class Visit>
    void forEachChild(Visit visit);
    // What the children of a node being visited share, worked out once a visit rather than once a child.
    struct ParentToTarget {
        AffineTransform transform;
        float determinant;
        // What the children's own colour and opacity are multiplied by: the node's displayed colour where it
        // cascades colour and its displayed opacity where it cascades opacity, white and opaque elsewhere.
        Color4B handedDown;
        bool cascades;  // whether handedDown changes the children's own (it is not white and opaque)
    };
    // Visits the children from `first` on (only those below this node when `belowOnly`) and hands back where
    // it stopped.
    std::size_t visitChildren(std::size_t first, bool belowOnly, RenderQueue& queue,
                              const ParentToTarget& parent);
    // Keeps childVisit_ up to date; called by whatever changes what it depends on.
    void updateChildVisit() {
        if (!drawsAsSprite_)
            childVisit_ = ChildVisit::Virtual;
        else if (!visible_)
            childVisit_ = ChildVisit::Skipped;
        else if (!children_.empty() || grid_)
            childVisit_ = ChildVisit::Virtual;
        else if (!showsPicture_)
            childVisit_ = ChildVisit::Skipped;
        else
            childVisit_ = plainSprite_ ? ChildVisit::Alone : ChildVisit::Leaf;
    }
    // The visit of the node's own tree: the children below it, its draw, the others.
    void visitTree(RenderQueue& queue, const AffineTransform& parentToTarget);
    static Vec2 farAway();
    // Each channel of `a` times that of `b`, 255 standing for one.
    static Color4B times(Color4B a, Color4B b);
    // What the node hands down to its children when it shows `displayed`.
    Color4B handedDownFrom(Color4B displayed) const {
        return {cascadeColor_ ? displayed.r : std::uint8_t(255),
                cascadeColor_ ? displayed.g : std::uint8_t(255),
                cascadeColor_ ? displayed.b : std::uint8_t(255),
                cascadeOpacity_ ? displayed.a : std::uint8_t(255)};
    }
    // What the ancestors hand down to the node, walked up the tree: for queries outside a visit and for a
    // walk that starts at the node. A visit hands it down instead, one level at a time.
    Color4B inheritedFromAncestors() const;
    Color4B displayedFromAncestors() const { return times(colorAndOpacity_, inheritedFromAncestors()); }
    // The displayed colour and opacity as the visit drawing the node has them, as a quad's vertices take
    // them: its own times what its parent's visit handed down.
    Color4B quadColor() const;

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchorPointForPosition_ = false;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    bool visible_ = true;
    Color4B colorAndOpacity_;  // the colour, with the opacity as alpha: a quad's vertex colour
    // What the parent's visit handed down to the node, set just before it visits the node (white and opaque
    // until then, and for a node without a parent); a plain sprite drawn alone takes it from the visit.
    Color4B inherited_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int zOrder_ = 0;
    unsigned arrival_ = 0;  // order of arrival among siblings, for stable ordering
    int tag_ = kInvalidTag;
    bool running_ = false;
    bool transitionFinished_ = false;
    // A sprite of the Sprite class itself, not of a subclass: the visit of its parent draws it without a
    // virtual call (see visitChildren).
    bool plainSprite_ = false;
    // A sprite whose class leaves the visit and the draw to Sprite's (the Sprite class itself, or a subclass
    // that says so): its parent's visit knows what its own would do.
    bool drawsAsSprite_ = false;
    bool showsPicture_ = false;  // a sprite's texture and a rectangle that is not empty
    GridBase* grid_ = nullptr;   // retained

  private:
    // How the visit of the node's parent goes about the node. A sprite that draws as Sprite does is drawn by
    // its parent's visit without a virtual call where it is a visible leaf showing a picture (Alone: a plain
    // sprite, from its transform as it is made; Leaf: any other, through the whole node-to-target transform,
    // as its own visit would), and passed over where its visit would draw nothing (hidden, or a leaf without
    // a picture). Every other node has its own visit called.
    enum class ChildVisit : std::uint8_t { Virtual, Alone, Leaf, Skipped };
    ChildVisit childVisit_ = ChildVisit::Virtual;

    // A rotation with its cosine and sine.
    struct Turn {
        float degrees = 0, cosine = 1, sine = 0;
    };

    // Makes the node-to-parent transform anew, keeps it and hands it back.
    AffineTransform updateTransform() const;
    // Takes the cosine and sine of a rotation that has changed.
    void turnTo(float degrees) const;

    // The node-to-parent transform, made anew after a setter changed what it depends on; subclasses change
    // the transform through the setters.
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    mutable Turn turn_;
};

// Asked for by every node of every frame's visit: kept inline.

inline Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

inline Color4B Node::times(Color4B a, Color4B b) {
    const auto channel = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(x * y / 255);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

inline Color4B Node::quadColor() const {
    if (inherited_ != Color4B()) [[unlikely]]
        return times(colorAndOpacity_, inherited_);
    return colorAndOpacity_;
}

inline AffineTransform Node::updateTransform() const {
    // Moves and scales leave the rotation alone far more often than not: its sine and cosine are kept.
    if (rotation_ != turn_.degrees)
        turnTo(rotation_);
    // Scale, then turn clockwise (y grows upwards), both about the anchor.
    const float a = turn_.cosine * scaleX_, b = -turn_.sine * scaleX_;
    const float c = turn_.sine * scaleY_, d = turn_.cosine * scaleY_;
    const Vec2 pivot = getAnchorPointInPoints();
    const Vec2 pivotAt = ignoreAnchorPointForPosition_ ? position_ + pivot : position_;
    const AffineTransform t{
        a, b, c, d, pivotAt.x - (a * pivot.x + c * pivot.y), pivotAt.y - (b * pivot.x + d * pivot.y)};
    transform_ = t;
    transformDirty_ = false;
    return t;
}

inline const AffineTransform& Node::nodeToParentTransform() const {
    if (transformDirty_)
        updateTransform();
    return transform_;
}

}  // namespace engine
