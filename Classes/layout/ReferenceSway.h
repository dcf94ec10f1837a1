#pragma once

#include "engine/scene/node.h"
#include "layout/ReferenceCanvas.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"

// Sways the node for ever by `by` (reference units) and back, a way each `seconds` long.
inline void sway(engine::Node* node, engine::Vec2 by, float seconds) {
    const engine::Vec2 step = ReferenceCanvas::point(by.x, by.y);
    node->runAction(QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelMoveBy::applyMove(seconds, step.x, step.y), QelMoveBy::applyMove(seconds, -step.x, -step.y))));
}
