#pragma once

#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace engine {

// A soft, out-of-focus copy of the part `region` (in pixels) of `source`, of `size` pixels: the middle of
// the region cut to the copy's shape (as fill and crop cuts), averaged down to a few dozen cells, smoothed,
// and spread out again. It is opaque: transparent parts of the source come out black. A region outside the
// source, or an empty one, gives an empty image.
Image blurredCopy(const Image& source, Rect region, Size size);

}  // namespace engine
