#pragma once

#include <array>
#include <cstddef>

#include "engine/render/render_queue.h"

namespace engine::backend {

// A corner of a triangle being cut, in double precision: a triangle millions of pixels wide, cut to a
// target of a few hundred, keeps its texture and colour in place to well under a pixel.
struct ClipVertex {
    double x = 0, y = 0;
    double u = 0, v = 0;
    double r = 0, g = 0, b = 0, a = 0;
};

ClipVertex clipVertex(const RenderVertex& vertex);
// Back to a vertex for the renderer; the colour rounded to whole steps.
RenderVertex renderVertex(const ClipVertex& vertex);
// The point `t` of the way from `from` to `to`, every attribute with it.
ClipVertex interpolate(const ClipVertex& from, const ClipVertex& to, double t);

// Edges included.
struct ClipBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// A convex polygon, its corners in order. Each side of the box cuts off at most one corner and adds two, so
// a triangle comes out with at most seven; the room beyond that absorbs rounding on cuts that graze a
// corner.
struct ClipPolygon {
    static constexpr std::size_t kCapacity = 12;
    std::array<ClipVertex, kCapacity> corners;
    std::size_t count = 0;

    void add(const ClipVertex& corner) {
        if (count < kCapacity)
            corners[count++] = corner;
    }
};

// The part of the triangle (a, b, c) inside `box`, in the triangle's winding; empty when none is. Texture
// coordinates and colours follow the cut edges linearly, so the part draws exactly what the whole
// triangle would draw there.
ClipPolygon clipTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const ClipBox& box);

}  // namespace engine::backend
