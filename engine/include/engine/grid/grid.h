#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/render_queue.h"
#include "engine/scene/screen_capture.h"

namespace engine {

// How many cells a grid has across and up.
struct GridSize {
    int columns = 1;
    int rows = 1;

    constexpr bool operator==(const GridSize&) const = default;
};

// The most cells a grid has on a side: finer meshes show nothing more and would cost their weight in
// memory and drawing (a mistaken count in the hundred thousands would ask for many gigabytes).
inline constexpr int kMostGridCells = 256;

// `size` with each side held within 1 and kMostGridCells; a side beyond the most is logged.
GridSize usableGridSize(GridSize size);

// A mesh over the picture of a node: the node (with its children) is drawn off the screen into a texture
// the size of the render target, and that picture is drawn back through the mesh, whose cells may move,
// bend and rise towards the viewer (see Projection3D). The mesh covers the window in its points, from the
// lower-left corner up: each cell shows the part of the picture under its original place, wherever it has
// gone. A node with a grid draws through it (Node::setGrid); the grid actions set one and take it away.
class GridBase : public Ref {
  public:
    GridSize getGridSize() const { return size_; }
    // The window's size and a cell's, in points, as they were when the grid was made.
    Size getWindowSize() const { return window_; }
    Size getStep() const { return {window_.width / size_.columns, window_.height / size_.rows}; }
    // Puts every point back where it started.
    virtual void reset() = 0;

    // Draws what `visitContent` visits (the node's own tree, with the transforms it would have on the
    // target) through the mesh: into the grid's picture, in a pass of `queue`, and the picture onto
    // `queue`. Without a picture (none could be made) the content is drawn as it is.
    void draw(RenderQueue& queue, const std::function<void(RenderQueue&)>& visitContent);

    // How many grid actions run on the grid; the last to stop takes it from its node.
    void addUser() { ++users_; }
    int removeUser() { return --users_; }

  protected:
    bool initGrid(GridSize size);
    // The picture's quads through the mesh, onto `queue`.
    virtual void addMesh(RenderQueue& queue, Texture2D* picture) const = 0;

  private:
    GridSize size_;
    Size window_;
    ScreenCapture capture_;
    int users_ = 0;
};

// A grid of (columns + 1) x (rows + 1) points shared by neighbouring cells: the picture bends as one sheet.
// Cells are drawn from the farthest to the nearest, so a part that rises or folds over shows above the rest.
class Grid3D : public GridBase {
  public:
    // Autoreleased; columns and rows are held within 1 and kMostGridCells.
    static Grid3D* create(GridSize size);
    bool init(GridSize size);

    // Point (x, y) counts from the lower-left corner, 0 to columns across and 0 to rows up.
    Vec3 getVertex(int x, int y) const { return current_[index(x, y)]; }
    Vec3 getOriginalVertex(int x, int y) const { return original_[index(x, y)]; }
    void setVertex(int x, int y, Vec3 vertex) { current_[index(x, y)] = vertex; }
    void reset() override { current_ = original_; }

  protected:
    void addMesh(RenderQueue& queue, Texture2D* picture) const override;

  private:
    std::size_t index(int x, int y) const;

    std::vector<Vec3> original_, current_;
    // Room reused from frame to frame: the points as drawn, and the cells in drawing order.
    mutable std::vector<RenderVertex> drawn_;
    mutable std::vector<std::pair<float, int>> order_;
};

// A grid of separate tiles, each with its own four corners: the picture breaks into pieces that move on
// their own.
class TiledGrid3D : public GridBase {
  public:
    struct Tile {
        Vec3 bottomLeft, bottomRight, topLeft, topRight;
    };

    static TiledGrid3D* create(GridSize size);
    bool init(GridSize size);

    // Tile (x, y) counts from the lower-left corner, 0 to columns - 1 across and 0 to rows - 1 up.
    const Tile& getTile(int x, int y) const { return current_[index(x, y)]; }
    const Tile& getOriginalTile(int x, int y) const { return original_[index(x, y)]; }
    void setTile(int x, int y, const Tile& tile) { current_[index(x, y)] = tile; }
    void reset() override { current_ = original_; }

  protected:
    void addMesh(RenderQueue& queue, Texture2D* picture) const override;

  private:
    std::size_t index(int x, int y) const;

    std::vector<Tile> original_, current_;
    mutable std::vector<std::pair<float, int>> order_;  // the tiles in drawing order
};

}  // namespace engine
