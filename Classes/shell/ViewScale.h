#pragma once

namespace engine {
class Node;
}

// The host may ask the scenes to fill less than the whole window height, to make room for its ad banner:
// `ScalePixels` per cent of it. Every scene's layer follows that request through these steps. The layer
// keeps its full width and is pinned at its top edge (or at its bottom edge for ScaleMyViewTopAds), so the
// freed band is at the other edge.
namespace ViewScale {

// At a scene's start: the layer takes the requested height at once, and a pending animated rescale is
// dropped, since the scene already shows it.
void ScaleMyView_Init(engine::Node* layer);
// Every frame: once the host has asked for a new height, the layer scales to it over half a second.
void ScaleMyView(engine::Node* layer);
// The splash's variants of the per-frame step: pinned at the top edge (the banner at the bottom), and
// pinned at the bottom edge (the banner at the top).
void ScaleMyViewBottomAds(engine::Node* layer);
void ScaleMyViewTopAds(engine::Node* layer);

}  // namespace ViewScale
