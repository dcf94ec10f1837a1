#pragma once

#include "engine/render/image.h"

namespace engine {

// Filtering mixes a texel with its neighbours whatever their alpha, so the colour of a wholly clear texel
// shows as a dark fringe along a picture's edges: most tools write clear pixels black. Each clear texel
// beside a visible one takes the mean colour of its visible neighbours; its alpha stays 0, so the picture
// itself does not change.
void bleedColourIntoClearTexels(Image& image);

}  // namespace engine
