#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/ref.h"
#include "engine/grid/grid.h"

namespace engine {

// An action that reshapes a node's picture through a grid: it gives the node a grid when it starts (the one
// the node has, when that is of its kind and size, so that effects can run together) and takes it away when
// it stops, after the last action using it: then the node is drawn as it was without it. Each step sets the
// grid's points from their original places.
class GridAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    GridSize getGridSize() const { return gridSize_; }

  protected:
    bool initGridAction(float duration, GridSize size);
    // The grid to work on: the target's when it fits, or a new one.
    virtual GridBase* gridFor(Node* target) const = 0;
    GridBase* currentGrid() const { return grid_.get(); }

    GridSize gridSize_;

  private:
    RefPtr<GridBase> grid_;
};

// An effect that bends the picture as one sheet.
class Grid3DAction : public GridAction {
  protected:
    Grid3D* grid() const { return static_cast<Grid3D*>(currentGrid()); }
    GridBase* gridFor(Node* target) const override;
    // Every point of the grid from its original place through `move`.
    template <class Move>
    void moveVertices(Move move) {
        Grid3D& g = *grid();
        for (int x = 0; x <= gridSize_.columns; ++x) {
            for (int y = 0; y <= gridSize_.rows; ++y)
                g.setVertex(x, y, move(g.getOriginalVertex(x, y), x, y));
        }
    }
};

// An effect that moves the picture's tiles one by one.
class TiledGrid3DAction : public GridAction {
  protected:
    TiledGrid3D* grid() const { return static_cast<TiledGrid3D*>(currentGrid()); }
    GridBase* gridFor(Node* target) const override;
    // Every tile from its original place through `move`.
    template <class Move>
    void moveTiles(Move move) {
        TiledGrid3D& g = *grid();
        for (int x = 0; x < gridSize_.columns; ++x) {
            for (int y = 0; y < gridSize_.rows; ++y)
                g.setTile(x, y, move(g.getOriginalTile(x, y), x, y));
        }
    }
};

// A tile moved by `offset`, or shrunk towards its centre to `scale` of its size.
TiledGrid3D::Tile movedTile(const TiledGrid3D::Tile& tile, Vec3 offset);
TiledGrid3D::Tile shrunkTile(const TiledGrid3D::Tile& tile, float scale);

}  // namespace engine
