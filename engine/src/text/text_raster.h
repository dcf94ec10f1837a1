#pragma once

#include "text/font_chain.h"
#include "text/font_face.h"
#include "text/text_layout.h"

namespace engine::text {

// Draws the laid-out runs into one coverage picture of the layout's size; what falls outside is cut off.
Coverage rasterizeLayout(const TextLayout& layout, FontChain& fonts);

}  // namespace engine::text
