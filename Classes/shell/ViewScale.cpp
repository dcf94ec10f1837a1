#include "shell/ViewScale.h"

#include <cmath>

#include "engine/action/scale.h"
#include "engine/scene/node.h"
#include "shell/AppGlobals.h"

namespace ViewScale {

namespace {

constexpr engine::Vec2 kTopEdge(0.5f, 1.0f);
constexpr engine::Vec2 kBottomEdge(0.5f, 0.0f);
constexpr float kRescaleSeconds = 0.5f;

// The requested height as a scale. A negative request counts by its size rather than turning the scene
// upside down; truncating in float keeps every value the host can send defined.
float requestedHeightScale() {
    return std::fabs(std::trunc(ScalePixels)) / 100.0f;
}

void rescaleWhenAsked(engine::Node* layer, engine::Vec2 pinnedEdge) {
    if (!IsScaleWithAnimation)
        return;
    layer->setAnchorPoint(pinnedEdge);
    layer->runAction(engine::ScaleTo::create(kRescaleSeconds, 1.0f, requestedHeightScale()));
    IsScaleWithAnimation = false;
}

}  // namespace

void ScaleMyView_Init(engine::Node* layer) {
    layer->setAnchorPoint(kTopEdge);
    layer->setScaleY(std::fabs(ScalePixels) / 100.0f);
    IsScaleWithAnimation = false;
}

void ScaleMyView(engine::Node* layer) {
    rescaleWhenAsked(layer, kTopEdge);
}

void ScaleMyViewBottomAds(engine::Node* layer) {
    rescaleWhenAsked(layer, kTopEdge);
}

void ScaleMyViewTopAds(engine::Node* layer) {
    rescaleWhenAsked(layer, kBottomEdge);
}

}  // namespace ViewScale
