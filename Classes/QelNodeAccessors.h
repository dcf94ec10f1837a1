#pragma once

#include "QelByteConversion.h"
#include "engine/action/action.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// The apply and fetch accessors of the toolkit's node handles, over the engine class `Base`. They forward
// to Base's public interface, converting where the toolkit always has (a visibility inverted, an alpha
// truncated to a byte). The ones that every handle offers are public; those that only some handles offer
// are protected, and each handle makes its own public with a using-declaration.
template <class Base>
class QelNodeAccessors : public Base {
  public:
    void applyPosition(float x, float y) { this->setPosition(x, y); }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    void applyScale(float scale) { this->setScale(scale); }
    void applyScaleX(float scaleX) { this->setScaleX(scaleX); }
    void applyScaleY(float scaleY) { this->setScaleY(scaleY); }
    void applyHidden(bool hidden) { this->setVisible(!hidden); }
    void applyAlpha(float alpha) { this->setOpacity(QelAlphaByte(alpha)); }
    void applyTag(int tag) { this->setTag(tag); }
    void applyAnchorPoint(float x, float y) { this->setAnchorPoint(engine::Vec2(x, y)); }
    void applyIgnoreAnchorePoint(bool ignore) { this->setIgnoreAnchorPointForPosition(ignore); }
    void applyReorder(engine::Node* child, int zOrder) { this->reorderChild(child, zOrder); }
    void applyAction(engine::Action* action) { this->runAction(action); }
    void addObject(engine::Node* node) { this->addChild(node); }

    float fetchPositionX() const { return this->getPositionX(); }
    float fetchPositionY() const { return this->getPositionY(); }
    float fetchScale() const { return this->getScale(); }
    float fetchScaleX() const { return this->getScaleX(); }
    float fetchScaleY() const { return this->getScaleY(); }
    float fetchAlpha() const { return this->getOpacity(); }
    int fetchTag() const { return this->getTag(); }
    unsigned fetchRunAction() const { return this->numberOfRunningActions(); }
    float fetchWidth() const { return this->getContentSize().width; }
    float fetchHeight() const { return this->getContentSize().height; }
    bool fetchIgnoreAnchorePoint() const { return this->isIgnoreAnchorPointForPosition(); }

  protected:
    void applyPosition(const engine::Node* node) { this->setPosition(node->getPosition()); }
    void applyRotation(float degrees) { this->setRotation(degrees); }
    engine::Vec2 fetchPosition() const { return this->getPosition(); }
    float fetchRotation() const { return this->getRotation(); }
    bool fetchHidden() const { return !this->isVisible(); }

    // Menu items and menus: a disabled item does not fire, a disabled menu claims no touch.
    void applyEnabled(bool enabled) { this->setEnabled(enabled); }
    bool fetchEnable() const { return this->isEnabled(); }

    // Layers.
    void applyContentSize(float width, float height) { this->setContentSize(engine::Size(width, height)); }
    bool checkHidden() const { return !this->isVisible(); }
    bool checkTouchEnabled() const { return this->isTouchEnabled(); }
    // From the parent's space into this node's.
    engine::Vec2 QelconvertToNodeSpace(engine::Vec2 point) const { return this->convertToNodeSpace(point); }
};
