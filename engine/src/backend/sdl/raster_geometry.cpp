#include "backend/sdl/raster_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::backend {
namespace {

// Half of what a signed 32-bit integer holds, for the rasteriser's largest product.
constexpr double kProductBudget = double(1 << 30);
// Nearly all it holds: the limit the coordinates of an atlas page are held to. The rasteriser reads outside
// the texture just past 2^31 of this very product (the pixel of snapping each way and the texel more
// are margin enough), and a page's coordinates held to half of it would split pictures that alone go whole.
constexpr double kPageProductLimit = 0.98 * double(1u << 31);
// How far off the target a corner may lie and still go to the rasteriser uncut.
constexpr double kUncutReach = 4096;
// How far past the target's edges a cut is made, so that rounding a cut corner to its pixel never leaves
// the target's outermost pixels uncovered.
constexpr double kCutMargin = 2;
// Each level makes four triangles of one; past this many a triangle is left out rather than drawn.
constexpr int kMostSplitLevels = 6;

// A quad's two triangles, over its corners in the order top-left, bottom-left, top-right, bottom-right.
constexpr int kQuadTriangles[2][3] = {{0, 1, 2}, {2, 1, 3}};
// The same corners in order round the quad.
constexpr int kQuadOutline[4] = {0, 1, 3, 2};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The box around some corners, their largest texel coordinate and the span of their texel coordinates,
// and whether all of them are numbers.
struct Extent {
    double minX = kInfinity, minY = kInfinity, maxX = -kInfinity, maxY = -kInfinity;
    double minU = kInfinity, minV = kInfinity, maxU = -kInfinity, maxV = -kInfinity;
    double texel = 0;
    bool finite = true;

    void add(const ClipVertex& p, Size texture) {
        finite =
            finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.u) && std::isfinite(p.v);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        const double u = p.u * texture.width, v = p.v * texture.height;
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
        texel = std::max({texel, std::fabs(u), std::fabs(v)});
    }

    // The largest texel coordinate the corners would have in a texture of the picture alone, which starts
    // at the texel (u, v) of the page: what a picture on an atlas page is split by, as it would be alone.
    double ownTexel(double u, double v) const { return std::max(maxU - u, maxV - v); }

    bool within(double left, double top, double right, double bottom) const {
        return finite && minX >= left && minY >= top && maxX <= right && maxY <= bottom;
    }

    // The rasteriser's largest product for a triangle in this box `levels` splits down: its doubled area in
    // half pixels (at most the box's), a pixel more each way for the snapping, times its largest texel
    // coordinate `largest` (a plain colour counts as one).
    double product(int levels, double largest) const {
        const double scale = std::ldexp(1.0, -levels);
        const double width = 2 * ((maxX - minX) * scale + 2);
        const double height = 2 * ((maxY - minY) * scale + 2);
        return width * height * (largest + 1);
    }

    int levelsWithin(double largest, double budget) const {
        int levels = 0;
        while (levels <= kMostSplitLevels && !(product(levels, largest) <= budget))
            ++levels;
        return levels;
    }

    // How many splits bring the product within budget; past kMostSplitLevels when none does. A picture on
    // an atlas page, whose quad starts at `quad`'s least texel coordinates, is split as it would be alone,
    // so that it shows the same pixels, and further only where the page's larger coordinates come near the
    // rasteriser's limit.
    int splitLevels(bool atlasPage, const Extent& quad) const {
        if (!atlasPage)
            return levelsWithin(texel, kProductBudget);
        return std::max(levelsWithin(ownTexel(quad.minU, quad.minV), kProductBudget),
                        levelsWithin(texel, kPageProductLimit));
    }
    int splitLevels(bool atlasPage) const { return splitLevels(atlasPage, *this); }
};

Extent extentOf(const ClipVertex* corners, std::size_t count, Size texture) {
    Extent extent;
    for (std::size_t i = 0; i < count; ++i)
        extent.add(corners[i], texture);
    return extent;
}

// The part of a quad's triangle inside `box`; nothing when a corner is not a finite number.
ClipPolygon cutTriangle(const RenderVertex* corners, const int (&triangle)[3], const ClipBox& box,
                        Size texture) {
    const ClipVertex a = clipVertex(corners[triangle[0]]);
    const ClipVertex b = clipVertex(corners[triangle[1]]);
    const ClipVertex c = clipVertex(corners[triangle[2]]);
    const ClipVertex all[3] = {a, b, c};
    if (!extentOf(all, 3, texture).finite)
        return {};
    return clipTriangle(a, b, c, box);
}

// The levels a part of a quad, cut to the target, is split by; `quad` is the whole quad's extent.
int splitLevels(const ClipPolygon& part, const RasterLimits& limits, const Extent& quad) {
    return part.count < 3 ? 0
                          : extentOf(part.corners.data(), part.count, limits.texture)
                                .splitLevels(limits.atlasPage, quad);
}

// The same point from either end, so that neighbouring triangles split an edge they share alike.
ClipVertex midpoint(const ClipVertex& p, const ClipVertex& q) {
    return {(p.x + q.x) / 2, (p.y + q.y) / 2, (p.u + q.u) / 2, (p.v + q.v) / 2,
            (p.r + q.r) / 2, (p.g + q.g) / 2, (p.b + q.b) / 2, (p.a + q.a) / 2};
}

QuadOutline quadOutline(const RenderVertex* corners) {
    QuadOutline outline;
    for (std::size_t corner = 0; corner < outline.size(); ++corner)
        outline[corner] = clipVertex(corners[kQuadOutline[corner]]);
    return outline;
}

// Whether a quad is an upright rectangle whose texture runs across it: along its level sides only the
// vertical texture coordinate changes, and along its upright sides only the horizontal one.
bool turnedRectangle(const QuadOutline& outline) {
    bool previousLevel = false;
    for (std::size_t side = 0; side < 4; ++side) {
        const ClipVertex& from = outline[side];
        const ClipVertex& to = outline[(side + 1) % 4];
        const bool level = from.y == to.y && from.x != to.x;
        const bool upright = from.x == to.x && from.y != to.y;
        if (!(level || upright) || (side > 0 && level == previousLevel))
            return false;
        const bool runsAcross = level ? from.u == to.u && from.v != to.v : from.v == to.v && from.u != to.u;
        if (!runsAcross)
            return false;
        previousLevel = level;
    }
    return true;
}

bool withinReach(const Extent& extent, const RasterLimits& limits) {
    return extent.within(-kUncutReach, -kUncutReach, limits.target.width + kUncutReach,
                         limits.target.height + kUncutReach) &&
           extent.splitLevels(limits.atlasPage) == 0;
}

}  // namespace

bool RasterGeometry::fitsAsIs(const RenderVertex* vertices, std::size_t quadCount,
                              const RasterLimits& limits) {
    const bool textured = limits.texture.width > 0;
    for (std::size_t quad = 0; quad < quadCount; ++quad) {
        const QuadOutline outline = quadOutline(vertices + quad * 4);
        if (!withinReach(extentOf(outline.data(), 4, limits.texture), limits) ||
            (textured && turnedRectangle(outline))) {
            return false;
        }
    }
    return true;
}

void RasterGeometry::build(const RenderVertex* vertices, std::size_t quadCount, const RasterLimits& limits) {
    vertices_.clear();
    indices_.clear();
    for (std::size_t quad = 0; quad < quadCount; ++quad)
        addQuad(vertices + quad * 4, limits);
}

// A quad that fits goes as it is. Both triangles of one that does not split alike, so that the edge they
// share is cut at the same points on both sides.
void RasterGeometry::addQuad(const RenderVertex* corners, const RasterLimits& limits) {
    const bool textured = limits.texture.width > 0;
    const QuadOutline outline = quadOutline(corners);
    const Extent whole = extentOf(outline.data(), 4, limits.texture);
    if (withinReach(whole, limits)) {
        if (textured && turnedRectangle(outline)) {
            addAroundCentre(outline);
            return;
        }
        for (const auto& triangle : kQuadTriangles)
            addTriangle(clipVertex(corners[triangle[0]]), clipVertex(corners[triangle[1]]),
                        clipVertex(corners[triangle[2]]));
        return;
    }
    const ClipBox box{-kCutMargin, -kCutMargin, limits.target.width + kCutMargin,
                      limits.target.height + kCutMargin};
    const ClipPolygon parts[2] = {cutTriangle(corners, kQuadTriangles[0], box, limits.texture),
                                  cutTriangle(corners, kQuadTriangles[1], box, limits.texture)};
    const int levels = std::max(splitLevels(parts[0], limits, whole), splitLevels(parts[1], limits, whole));
    if (levels > kMostSplitLevels)
        return;
    for (const ClipPolygon& part : parts) {
        for (std::size_t corner = 2; corner < part.count; ++corner)
            addSplit(part.corners[0], part.corners[corner - 1], part.corners[corner], levels);
    }
}

// The centre is where the rectangle's diagonals cross, every attribute there their mean.
void RasterGeometry::addAroundCentre(const QuadOutline& corners) {
    const ClipVertex centre = midpoint(midpoint(corners[0], corners[2]), midpoint(corners[1], corners[3]));
    for (std::size_t corner = 0; corner < 4; ++corner)
        addTriangle(centre, corners[corner], corners[(corner + 1) % 4]);
}

void RasterGeometry::addSplit(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int levels) {
    if (levels == 0) {
        addTriangle(a, b, c);
        return;
    }
    const ClipVertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    addSplit(a, ab, ca, levels - 1);
    addSplit(ab, b, bc, levels - 1);
    addSplit(ca, bc, c, levels - 1);
    addSplit(ab, bc, ca, levels - 1);
}

void RasterGeometry::addTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
    for (const ClipVertex& corner : {a, b, c}) {
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back(renderVertex(corner));
    }
}

}  // namespace engine::backend
