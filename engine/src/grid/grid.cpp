/*
 * Has a node's content drawn into a picture and lays that picture back as a mesh whose points can
 * be moved, which is how the grid effects bend or break up what a node shows. Init sizes the grid
 * and fills an original mesh and a current one. On each draw the current points say where the
 * picture shows, and the original ones say which part of it they carry. Grid3D shares its points
 * between neighbouring cells, so the sheet stays in one piece, while TiledGrid3D gives each cell
 * four corners of its own.
 */
#include "engine/grid/grid.h"

#include <algorithm>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/grid/projection.h"

namespace engine {
namespace {

constexpr Color4B kAsCaptured{255, 255, 255, 255};

// Where a point of the mesh shows on the target, with the part of the picture it carries.
RenderVertex drawnVertex(const RenderQueue& queue, const Projection3D& projection, Vec3 now, Vec3 original) {
    return {queue.viewTransform().apply(projection.project(now)), kAsCaptured,
            ScreenCapture::texCoordOf(queue, Vec2(original.x, original.y))};
}

// Far first; cells at the same depth keep their order.
void sortByDepth(std::vector<std::pair<float, int>>& order) {
    // Depth here is a sum of corner z values, and a larger z is nearer the eye, so ascending order
    // paints near cells over far ones. On an unmoved mesh all sums are equal and the build order
    // stands.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace

// Holds each side to at least 1, so that dividing a cell number by the rows never meets a zero: 0
// x 1 becomes 1 x 1. Only a side that is too large is logged.
GridSize usableGridSize(GridSize size) {
    if (size.columns > kMostGridCells || size.rows > kMostGridCells)
        log("A grid of %d x %d cells is held to %d a side", size.columns, size.rows, kMostGridCells);
    return {std::clamp(size.columns, 1, kMostGridCells), std::clamp(size.rows, 1, kMostGridCells)};
}

// --- GridBase ---------------------------------------------------------------------------------------------

bool GridBase::initGrid(GridSize size) {
    size_ = usableGridSize(size);
    window_ = Director::shared().getWinSize();
    return true;
}

void GridBase::draw(RenderQueue& queue, const std::function<void(RenderQueue&)>& visitContent) {
    RenderQueue* pass = capture_.begin(queue, Color4B(0, 0, 0, 0));
    // Without a pass to capture into, the content goes straight to the target: undistorted, but
    // still shown.
    if (!pass) {
        visitContent(queue);
        return;
    }
    visitContent(*pass);
    // The mesh goes into the outer queue, not the pass, because it draws the very picture that the
    // pass fills.
    addMesh(queue, capture_.texture());
}

// --- Grid3D -----------------------------------------------------------------------------------------------

Grid3D* Grid3D::create(GridSize size) {
    return createAutoreleased<Grid3D>(size);
}

bool Grid3D::init(GridSize size) {
    initGrid(size);
    const GridSize grid = getGridSize();
    const Size step = getStep();
    original_.clear();
    // There is one point more than cells in each direction, stored column by column: 2 x 3 cells
    // make 3 * 4 = 12 points. index() relies on this order.
    for (int x = 0; x <= grid.columns; ++x) {
        for (int y = 0; y <= grid.rows; ++y)
            original_.push_back({x * step.width, y * step.height, 0});
    }
    current_ = original_;
    return true;
}

// A position outside the mesh is clamped to the nearest edge point. With 3 rows the stride is 4,
// so (1, 2) is 1 * 4 + 2 = 6.
std::size_t Grid3D::index(int x, int y) const {
    const GridSize grid = getGridSize();
    return static_cast<std::size_t>(std::clamp(x, 0, grid.columns) * (grid.rows + 1) +
                                    std::clamp(y, 0, grid.rows));
}

void Grid3D::addMesh(RenderQueue& queue, Texture2D* picture) const {
    const Projection3D projection(getWindowSize());
    // Each point is projected once here, since an inner one serves as a corner of four cells.
    drawn_.resize(current_.size());
    for (std::size_t i = 0; i < current_.size(); ++i)
        drawn_[i] = drawnVertex(queue, projection, current_[i], original_[i]);
    const GridSize grid = getGridSize();
    order_.clear();
    for (int x = 0; x < grid.columns; ++x) {
        for (int y = 0; y < grid.rows; ++y) {
            const float depth =
                getVertex(x, y).z + getVertex(x + 1, y).z + getVertex(x, y + 1).z + getVertex(x + 1, y + 1).z;
            // Cells are numbered with a stride of rows, not rows + 1 as the points are. The
            // drawing loop undoes this: with 3 rows, cell 7 is x = 2, y = 1.
            order_.emplace_back(depth, x * grid.rows + y);
        }
    }
    sortByDepth(order_);
    for (const auto& [depth, cell] : order_) {
        const int x = cell / grid.rows, y = cell % grid.rows;
        // The corners go in as top left, bottom left, top right, bottom right, with y growing
        // upwards.
        queue.addQuad(picture, BlendMode::Normal,
                      Quad{drawn_[index(x, y + 1)], drawn_[index(x, y)], drawn_[index(x + 1, y + 1)],
                           drawn_[index(x + 1, y)]});
    }
}

// --- TiledGrid3D ------------------------------------------------------------------------------------------

TiledGrid3D* TiledGrid3D::create(GridSize size) {
    return createAutoreleased<TiledGrid3D>(size);
}

bool TiledGrid3D::init(GridSize size) {
    initGrid(size);
    const GridSize grid = getGridSize();
    const Size step = getStep();
    original_.clear();
    for (int x = 0; x < grid.columns; ++x) {
        for (int y = 0; y < grid.rows; ++y) {
            const float left = x * step.width, bottom = y * step.height;
            const float right = left + step.width, top = bottom + step.height;
            original_.push_back({{left, bottom, 0}, {right, bottom, 0}, {left, top, 0}, {right, top, 0}});
        }
    }
    current_ = original_;
    return true;
}

// Tiles are stored, not points, so the stride is rows and the last valid position is one below the
// count on each side.
std::size_t TiledGrid3D::index(int x, int y) const {
    const GridSize grid = getGridSize();
    return static_cast<std::size_t>(std::clamp(x, 0, grid.columns - 1) * grid.rows +
                                    std::clamp(y, 0, grid.rows - 1));
}

void TiledGrid3D::addMesh(RenderQueue& queue, Texture2D* picture) const {
    const Projection3D projection(getWindowSize());
    order_.clear();
    for (std::size_t i = 0; i < current_.size(); ++i) {
        const Tile& tile = current_[i];
        // A tile shrunk to a point (turned off, faded out) draws nothing.
        if (tile.bottomLeft == tile.bottomRight && tile.bottomLeft == tile.topLeft &&
            tile.bottomLeft == tile.topRight)
            continue;
        // The tile's own number travels with its depth, because skipped tiles and the sort both
        // break the link between a place in order_ and a tile.
        order_.emplace_back(tile.bottomLeft.z + tile.bottomRight.z + tile.topLeft.z + tile.topRight.z,
                            static_cast<int>(i));
    }
    sortByDepth(order_);
    for (const auto& [depth, i] : order_) {
        const Tile& now = current_[i];
        const Tile& was = original_[i];
        queue.addQuad(picture, BlendMode::Normal,
                      Quad{drawnVertex(queue, projection, now.topLeft, was.topLeft),
                           drawnVertex(queue, projection, now.bottomLeft, was.bottomLeft),
                           drawnVertex(queue, projection, now.topRight, was.topRight),
                           drawnVertex(queue, projection, now.bottomRight, was.bottomRight)});
    }
}

}  // namespace engine
