#pragma once

#include "engine/render/image.h"

namespace engine {

// Filtering mixes a texel with its neighbours whatever their alpha, so the colour of a wholly clear texel
// shows as a dark fringe along a picture's edges: most tools write clear pixels black. Each clear texel
// beside a visible one takes the mean colour of its visible neighbours; its alpha stays 0, so the picture
// itself does not change. A picture with no visible texel, or no clear one, is left alone at once.
//
// The asset pipeline does this to every picture it makes and marks the file (see png_file.h); loading
// does it only to a picture without that mark.
void bleedColourIntoClearTexels(Image& image);

}  // namespace engine
