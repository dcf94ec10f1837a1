#pragma once

#include "engine/action/action.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "toolkit/QelByteConversion.h"

// How the toolkit's accessors reach the engine object they work on.
//
// QelOwnNode: the accessors are members of a subclass of the engine class `Base`, for the objects the
// toolkit's factories make.
template <class Base>
class QelOwnNode : public Base {
  public:
    using Base::Base;

  protected:
    Base& qelNode() { return *this; }
    const Base& qelNode() const { return *this; }
};

// QelNodeView: the accessors are members of a small value that points at any engine object of class
// `Base`, made by the toolkit or not, which it neither owns nor retains.
template <class Base>
class QelNodeView {
  public:
    explicit QelNodeView(Base* node) : node_(node) {
        ENGINE_ASSERT(node, "a toolkit view needs an engine object to work on");
    }

  protected:
    Base& qelNode() const { return *node_; }

  private:
    Base* node_;
};

// The apply and fetch accessors of the toolkit's node handles, over the engine class `Base` reached through
// `Reach` (QelOwnNode or QelNodeView). They use only Base's public interface, converting where the toolkit
// always has (a visibility inverted, an alpha truncated to a byte). The ones that every handle offers are
// public; those that only some handles offer are protected, and each handle makes its own public with a
// using-declaration.
template <class Base, class Reach = QelOwnNode<Base>>
class QelNodeAccessors : public Reach {
  public:
    using Reach::Reach;

    void applyPosition(float x, float y) { this->qelNode().setPosition(x, y); }
    void applyPositionX(float x) { this->qelNode().setPositionX(x); }
    void applyPositionY(float y) { this->qelNode().setPositionY(y); }
    void applyScale(float scale) { this->qelNode().setScale(scale); }
    void applyScaleX(float scaleX) { this->qelNode().setScaleX(scaleX); }
    void applyScaleY(float scaleY) { this->qelNode().setScaleY(scaleY); }
    void applyHidden(bool hidden) { this->qelNode().setVisible(!hidden); }
    void applyAlpha(float alpha) { this->qelNode().setOpacity(QelAlphaByte(alpha)); }
    void applyTag(int tag) { this->qelNode().setTag(tag); }
    void applyAnchorPoint(float x, float y) { this->qelNode().setAnchorPoint(engine::Vec2(x, y)); }
    void applyIgnoreAnchorePoint(bool ignore) { this->qelNode().setIgnoreAnchorPointForPosition(ignore); }
    void applyReorder(engine::Node* child, int zOrder) { this->qelNode().reorderChild(child, zOrder); }
    void applyAction(engine::Action* action) { this->qelNode().runAction(action); }
    void addObject(engine::Node* node) { this->qelNode().addChild(node); }

    float fetchPositionX() const { return this->qelNode().getPositionX(); }
    float fetchPositionY() const { return this->qelNode().getPositionY(); }
    float fetchScale() const { return this->qelNode().getScale(); }
    float fetchScaleX() const { return this->qelNode().getScaleX(); }
    float fetchScaleY() const { return this->qelNode().getScaleY(); }
    float fetchAlpha() const { return this->qelNode().getOpacity(); }
    int fetchTag() const { return this->qelNode().getTag(); }
    unsigned fetchRunAction() const { return this->qelNode().numberOfRunningActions(); }
    float fetchWidth() const { return this->qelNode().getContentSize().width; }
    float fetchHeight() const { return this->qelNode().getContentSize().height; }
    bool fetchIgnoreAnchorePoint() const { return this->qelNode().isIgnoreAnchorPointForPosition(); }

  protected:
    void applyPosition(const engine::Node* node) { this->qelNode().setPosition(node->getPosition()); }
    void applyRotation(float degrees) { this->qelNode().setRotation(degrees); }
    engine::Vec2 fetchPosition() const { return this->qelNode().getPosition(); }
    float fetchRotation() const { return this->qelNode().getRotation(); }
    bool fetchHidden() const { return !this->qelNode().isVisible(); }

    // Menu items and menus: a disabled item does not fire, a disabled menu claims no touch.
    void applyEnabled(bool enabled) { this->qelNode().setEnabled(enabled); }
    bool fetchEnable() const { return this->qelNode().isEnabled(); }

    // Layers.
    void applyContentSize(float width, float height) {
        this->qelNode().setContentSize(engine::Size(width, height));
    }
    bool checkHidden() const { return !this->qelNode().isVisible(); }
    bool checkTouchEnabled() const { return this->qelNode().isTouchEnabled(); }
    // From the parent's space into this node's.
    engine::Vec2 QelconvertToNodeSpace(engine::Vec2 point) const {
        return this->qelNode().convertToNodeSpace(point);
    }
};
