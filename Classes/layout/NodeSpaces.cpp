/*
 * Carries a node's box or position into an ancestor's space by chaining the transforms of the
 * parents in between.
 */
#include "layout/NodeSpaces.h"

namespace NodeSpaces {

namespace {

// From the node's parent's space to the ancestor's.
engine::AffineTransform parentToAncestor(const engine::Node* node, const engine::Node* ancestor) {
    engine::AffineTransform transform;
    // The ancestor's own transform is left out, so a direct parent adds no step. If the ancestor
    // is never met, the climb ends past the root.
    for (const engine::Node* space = node->getParent(); space && space != ancestor;
         space = space->getParent())
        transform = transform.concat(space->nodeToParentTransform());
    return transform;
}

}  // namespace

engine::Rect boundingBoxIn(const engine::Node* node, const engine::Node* ancestor) {
    return parentToAncestor(node, ancestor).apply(node->boundingBox());
}

engine::Vec2 positionIn(const engine::Node* node, const engine::Node* ancestor) {
    return parentToAncestor(node, ancestor).apply(node->getPosition());
}

}  // namespace NodeSpaces
