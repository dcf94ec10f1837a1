#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// Nodes under different parents compared in the space of an ancestor they share: an instrument's tip
// (a child of the scene) against a wound in the patient's mouth layer, which breathes and pulses.
namespace NodeSpaces {

// The node's bounding box carried from its parent's space up into the space of `ancestor`, as the
// axis-aligned box around it. `ancestor` must be the node's parent or one of that parent's ancestors.
engine::Rect boundingBoxIn(const engine::Node* node, const engine::Node* ancestor);

// The node's position, carried up the same way.
engine::Vec2 positionIn(const engine::Node* node, const engine::Node* ancestor);

}  // namespace NodeSpaces
