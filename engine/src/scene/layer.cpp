/*
 * Gives a node the size of the window and lets it listen for touches and keys while it is in the
 * running scene. The enabled flags hold the wish and the dispatchers the registration: onEnter and
 * onExit bring the two together, and the setters do so at once if the layer is already running.
 * LayerColor adds a filled rectangle, drawn without a texture.
 */
#include "engine/scene/layer.h"

#include "engine/app/director.h"
#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

// The window's size is read once, here; the layer does not follow later changes of it.
bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::shared().getWinSize());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    // Outside the running scene just the flag changes, and onEnter registers later. The early
    // return above keeps a repeated call from registering twice.
    touchEnabled_ = enabled;
    if (isRunning())
        listenForTouches(enabled);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled)
        return;
    keypadEnabled_ = enabled;
    if (isRunning())
        listenForKeys(enabled);
}

void Layer::listenForTouches(bool listen) {
    if (listen) {
        registerWithTouchDispatcher();
    } else {
        Director::shared().getTouchDispatcher().removeDelegate(this);
    }
}

void Layer::listenForKeys(bool listen) {
    if (listen) {
        Director::shared().getKeypadDispatcher().addDelegate(this);
    } else {
        Director::shared().getKeypadDispatcher().removeDelegate(this);
    }
}

void Layer::registerWithTouchDispatcher() {
    Director::shared().getTouchDispatcher().addStandardDelegate(this, 0);
}

bool Layer::onTouchBegan(Touch*) {
    return false;
}

// Registered before the children enter, so that the children, registered later, are served first among
// handlers of equal priority.
void Layer::onEnter() {
    if (touchEnabled_)
        listenForTouches(true);
    if (keypadEnabled_)
        listenForKeys(true);
    Node::onEnter();
}

void Layer::onExit() {
    // Undone by the flags as they stand now, which the setters have kept in step with the
    // registrations.
    if (touchEnabled_)
        listenForTouches(false);
    if (keypadEnabled_)
        listenForKeys(false);
    Node::onExit();
}

LayerColor* LayerColor::create(Color4B color) {
    return createAutoreleasedWith<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleasedWith<LayerColor>(
        [&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(Color4B color) {
    const Size window = Director::shared().getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    Layer::init();
    // Must follow Layer::init, which switches both cascades on and sets the window's size: the
    // fill's colour and opacity are not to tint the children.
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

// The rectangle starts at the node's own origin and has its content size; the transform places it.
void LayerColor::draw(RenderQueue& queue, const AffineTransform& nodeToTarget) {
    queue.addQuad(nullptr, blend_, nodeToTarget, Rect(Vec2(), contentSize_), TexCoordRect{}, quadColor());
}

}  // namespace engine
