/*
 * Makes plain and coloured layers and adds each to its parent before returning it; the colour
 * overload without a size takes the window's and hands over to the sized one.
 */
#include "toolkit/QelLayer.h"

#include "engine/app/director.h"
#include "engine/base/ref.h"

QelLayer* QelLayer::layerAdd(engine::Node* parent) {
    auto* layer = engine::createAutoreleased<QelLayer>();
    parent->addChild(layer);
    return layer;
}

QelLayerColor* QelLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                  std::uint8_t a) {
    // Read once, at the call: the layer gets these numbers, not a link to the window.
    const engine::Size window = engine::Director::shared().getWinSize();
    return layerAdd(parent, r, g, b, a, window.width, window.height);
}

QelLayerColor* QelLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                  std::uint8_t a, float width, float height) {
    auto* layer = engine::createAutoreleasedWith<QelLayerColor>(
        [&](QelLayerColor& made) { return made.initWithColor(engine::Color4B(r, g, b, a), width, height); });
    parent->addChild(layer);
    return layer;
}
