/*
 * Ties an action to the mesh it moves. Starting takes over the node's grid when its kind and size
 * match, or else puts a new one on the node, and stopping takes the grid off once its last user
 * has gone, so actions can share a mesh. The two helpers at the end build moved and shrunk tiles
 * for the tile effects.
 */
#include "engine/grid/grid_action.h"

#include "engine/scene/node.h"

namespace engine {

bool GridAction::initGridAction(float duration, GridSize size) {
    setDuration(duration);
    gridSize_ = usableGridSize(size);
    return true;
}

void GridAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    grid_ = gridFor(target);
    grid_->addUser();
    if (target->getGrid() != grid_.get())
        target->setGrid(grid_.get());
}

void GridAction::stop() {
    if (grid_ && target_) {
        // The node may carry another grid by now, which is then left in place.
        if (grid_->removeUser() <= 0 && target_->getGrid() == grid_.get())
            target_->setGrid(nullptr);
    }
    grid_.reset();
    IntervalAction::stop();
}

GridBase* Grid3DAction::gridFor(Node* target) const {
    auto* existing = dynamic_cast<Grid3D*>(target->getGrid());
    if (existing && existing->getGridSize() == gridSize_)
        return existing;
    return Grid3D::create(gridSize_);
}

GridBase* TiledGrid3DAction::gridFor(Node* target) const {
    auto* existing = dynamic_cast<TiledGrid3D*>(target->getGrid());
    if (existing && existing->getGridSize() == gridSize_)
        return existing;
    return TiledGrid3D::create(gridSize_);
}

TiledGrid3D::Tile movedTile(const TiledGrid3D::Tile& tile, Vec3 offset) {
    return {tile.bottomLeft + offset, tile.bottomRight + offset, tile.topLeft + offset,
            tile.topRight + offset};
}

TiledGrid3D::Tile shrunkTile(const TiledGrid3D::Tile& tile, float scale) {
    // The middle of one diagonal is the tile's centre while the tile is a parallelogram.
    const Vec3 centre = (tile.bottomLeft + tile.topRight) * 0.5f;
    const auto toward = [&](Vec3 corner) { return centre + (corner - centre) * scale; };
    return {toward(tile.bottomLeft), toward(tile.bottomRight), toward(tile.topLeft), toward(tile.topRight)};
}

}  // namespace engine
