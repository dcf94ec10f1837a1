#include "engine/scene/layer.h"

#include "engine/app/director.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::shared().getWinSize());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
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
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(RenderQueue& queue, const AffineTransform& nodeToTarget) {
    queue.addQuad(nullptr, blend_, nodeToTarget, Rect(Vec2(), contentSize_), TexCoordRect{},
                  Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
