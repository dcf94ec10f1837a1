#pragma once

#include "engine/base/color.h"
#include "engine/input/keypad_delegate.h"
#include "engine/input/touch_delegate.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"

namespace engine {

// A node the size of the window that groups what a scene shows. Its lower-left corner sits at its position
// (scale and rotation still pivot on its centre), and it passes its opacity and colour to its children.
//
// A layer hears touches and the device's keys while it is in the running scene, once switched on: it
// registers when it enters and unregisters when it leaves. Its touches come as lists (a standard handler at
// priority 0) unless a subclass registers otherwise in registerWithTouchDispatcher.
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
  public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // The back and menu keys.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void registerWithTouchDispatcher();

    // Declines every touch; a subclass that registers as a targeted handler says which it claims.
    bool onTouchBegan(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

  private:
    void listenForTouches(bool listen);
    void listenForKeys(bool listen);

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

// A layer filled with one colour (opacity is the colour's alpha), the window's size unless a size is given.
// Its own opacity and colour stay with it: children keep theirs.
class LayerColor : public Layer {
  public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    bool init() override;
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(RenderQueue& queue, const AffineTransform& nodeToTarget) override;

  private:
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
