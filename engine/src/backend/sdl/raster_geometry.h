#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "backend/sdl/triangle_clip.h"
#include "engine/base/geometry.h"
#include "engine/render/render_queue.h"

namespace engine::backend {

// A quad's corners in order round it.
using QuadOutline = std::array<ClipVertex, 4>;

// What one geometry call draws into and with, in pixels: the target, and the texture (zero for a plain
// colour).
struct RasterLimits {
    Size target;
    Size texture;
    bool atlasPage = false;  // the texture holds many pictures (see Texture2D)
};

// SDL's software rasteriser works in 32-bit integers: it snaps each corner to a whole pixel at twice its
// size and multiplies a corner's texel coordinates by the triangle's doubled area. A triangle as big as a
// phone's screen, of a texture of a thousand texels, already overflows that and reads outside the texture;
// corners far off the target overflow it sooner, and a corner that is not a number has no pixel at all.
// This hands it triangles within its reach that draw the same pixels on the target: cut to the target and
// a small margin, then split in four along their midpoints until each is small enough.
//
// The same renderer draws two triangles that make an upright rectangle as one scaled copy of the texture.
// When the texture runs across the rectangle (a quad turned a quarter) and the triangles meet along the
// diagonal from its top-left corner to its bottom-right one, it draws the texture as if it ran along. Such
// a quad goes as four triangles round its centre, which it cannot take for a rectangle.
class RasterGeometry {
  public:
    // True when the quads can go to the rasteriser as they are, as nearly all do.
    static bool fitsAsIs(const RenderVertex* vertices, std::size_t quadCount, const RasterLimits& limits);

    // Replaces what was built with the quads' triangles made safe, three vertices a triangle. Triangles with
    // a corner that is not a finite number are left out.
    void build(const RenderVertex* vertices, std::size_t quadCount, const RasterLimits& limits);

    const std::vector<RenderVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    void addQuad(const RenderVertex* corners, const RasterLimits& limits);
    void addAroundCentre(const QuadOutline& corners);
    void addSplit(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int levels);
    void addTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c);

    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::backend
