/*
 * Maps a rectangle to the axis-aligned bounds of its transformed shape, and inverts a transform in
 * closed form.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace engine {

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation or a negative scale can make any corner an extreme, so all four are mapped.
    const Vec2 corners[] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                            apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    const float det = determinant();
    // Translation is undone through the inverted linear part: scale 2 with tx 10 has determinant
    // 4, giving scale 0.5 and tx -5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
