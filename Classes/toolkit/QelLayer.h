#pragma once

#include <cstdint>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "toolkit/QelNodeAccessors.h"

// The accessors of the toolkit's layers, over the engine layer class `Base`.
template <class Base>
class QelLayerAccessors : public QelNodeAccessors<Base> {
  public:
    using QelNodeAccessors<Base>::applyContentSize;
    using QelNodeAccessors<Base>::applyPosition;
    using QelNodeAccessors<Base>::applyRotation;
    using QelNodeAccessors<Base>::checkHidden;
    using QelNodeAccessors<Base>::checkTouchEnabled;
    using QelNodeAccessors<Base>::fetchPosition;
    using QelNodeAccessors<Base>::fetchRotation;
    using QelNodeAccessors<Base>::QelconvertToNodeSpace;
};

// A layer filled with one colour, made by QelLayer::layerAdd.
class QelLayerColor : public QelLayerAccessors<engine::LayerColor> {};

// The toolkit's layers: a plain layer, and colour layers. Colours and opacity are 0 to 255.
class QelLayer : public QelLayerAccessors<engine::Layer> {
  public:
    // A plain layer added to `parent` (z-order 0, no tag).
    static QelLayer* layerAdd(engine::Node* parent);
    // A colour layer of the window's size, added to `parent`.
    static QelLayerColor* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a);
    // A colour layer of the given content size, added to `parent`.
    static QelLayerColor* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a, float width, float height);
};
