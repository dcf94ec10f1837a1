#pragma once

#include "layout/NodeSpaces.h"
#include "layout/ReferenceCanvas.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1.h"
#include "scenes/Brenvik_Phase1/Brenvik_Phase1_Data.h"
#include "toolkit/QelImage.h"

// What the treatment blocks of both panel pages share. The tips are children of the scene and the wounds
// of the patient's mouth layer, which breathes and pulses, so both are compared in the scene's space.
namespace SurgeryDragging {

// Where a working point rides: `x`, `y` reference units from the finger.
inline engine::Vec2 fromFinger(const Brenvik_Phase1& scene, float x, float y) {
    return scene.Touch_Point + ReferenceCanvas::point(x, y);
}

// The instrument's working point to where it rides from the finger.
inline void placeTip(Brenvik_Phase1& scene, int tool) {
    const Brenvik_Phase1_Data::Instrument& instrument = Brenvik_Phase1_Data::kInstruments[tool];
    (scene.*instrument.tip)->setPosition(fromFinger(scene, instrument.reach.x, instrument.reach.y));
}

inline engine::Vec2 inScene(const Brenvik_Phase1& scene, const engine::Node* node) {
    return NodeSpaces::positionIn(node, &scene);
}

// Two nodes meet when their boxes overlap.
inline bool meet(const Brenvik_Phase1& scene, const engine::Node* one, const engine::Node* other) {
    return NodeSpaces::boundingBoxIn(one, &scene).intersectsRect(NodeSpaces::boundingBoxIn(other, &scene));
}

// A node covers a point of the scene that its box holds.
inline bool covers(const Brenvik_Phase1& scene, const engine::Node* area, engine::Vec2 scenePoint) {
    return NodeSpaces::boundingBoxIn(area, &scene).containsPoint(scenePoint);
}

}  // namespace SurgeryDragging
