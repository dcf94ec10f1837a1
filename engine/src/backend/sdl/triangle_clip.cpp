#include "backend/sdl/triangle_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::backend {
namespace {

// One side of the clip box: the half-plane where x (or y) is at least, or at most, `bound`.
struct ClipSide {
    bool alongY;
    bool keepAbove;
    double bound;

    double coordinate(const ClipVertex& p) const { return alongY ? p.y : p.x; }
    bool keeps(const ClipVertex& p) const {
        return keepAbove ? coordinate(p) >= bound : coordinate(p) <= bound;
    }
    // Where the edge between a kept corner and a cut one crosses the side. Always worked out from the kept
    // corner, so that two triangles sharing the edge get the very same point.
    ClipVertex crossing(const ClipVertex& kept, const ClipVertex& cut) const {
        const double t = (bound - coordinate(kept)) / (coordinate(cut) - coordinate(kept));
        ClipVertex point = interpolate(kept, cut, t);
        (alongY ? point.y : point.x) = bound;
        return point;
    }
};

ClipPolygon clipBySide(const ClipPolygon& polygon, const ClipSide& side) {
    ClipPolygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const ClipVertex& previous = polygon.corners[(i + polygon.count - 1) % polygon.count];
        const ClipVertex& current = polygon.corners[i];
        const bool previousKept = side.keeps(previous);
        const bool currentKept = side.keeps(current);
        if (previousKept != currentKept)
            kept.add(previousKept ? side.crossing(previous, current) : side.crossing(current, previous));
        if (currentKept)
            kept.add(current);
    }
    return kept;
}

std::uint8_t colourStep(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

ClipVertex clipVertex(const RenderVertex& vertex) {
    return {vertex.position.x,      vertex.position.y,      vertex.texCoord.x,      vertex.texCoord.y,
            double(vertex.color.r), double(vertex.color.g), double(vertex.color.b), double(vertex.color.a)};
}

RenderVertex renderVertex(const ClipVertex& vertex) {
    return {Vec2(static_cast<float>(vertex.x), static_cast<float>(vertex.y)),
            Color4B(colourStep(vertex.r), colourStep(vertex.g), colourStep(vertex.b), colourStep(vertex.a)),
            Vec2(static_cast<float>(vertex.u), static_cast<float>(vertex.v))};
}

ClipVertex interpolate(const ClipVertex& from, const ClipVertex& to, double t) {
    const auto along = [t](double a, double b) { return a + (b - a) * t; };
    // Rounding must not carry a texture coordinate past its ends: the software renderer refuses a whole
    // call with one outside the texture.
    const auto texCoord = [&along](double a, double b) {
        return std::clamp(along(a, b), std::min(a, b), std::max(a, b));
    };
    return {along(from.x, to.x), along(from.y, to.y), texCoord(from.u, to.u), texCoord(from.v, to.v),
            along(from.r, to.r), along(from.g, to.g), along(from.b, to.b),    along(from.a, to.a)};
}

ClipPolygon clipTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const ClipBox& box) {
    ClipPolygon polygon;
    for (const ClipVertex& corner : {a, b, c})
        polygon.add(corner);
    for (const ClipSide& side : {ClipSide{false, true, box.minX}, ClipSide{false, false, box.maxX},
                                 ClipSide{true, true, box.minY}, ClipSide{true, false, box.maxY}}) {
        polygon = clipBySide(polygon, side);
    }
    return polygon;
}

}  // namespace engine::backend
