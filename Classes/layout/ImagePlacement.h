#pragma once

#include "layout/ReferenceCanvas.h"
#include "toolkit/QelImage.h"

// How a scene puts one of its pictures on the reference canvas: the position is a reference point, the
// scale a pair from ReferenceCanvas::ref or ReferenceCanvas::mean.
struct ImagePlacement {
    const char* image = nullptr;
    engine::Vec2 at;
    engine::Vec2 scale = ReferenceCanvas::ref();
    int zOrder = 0;
    engine::Vec2 anchor = {0.5f, 0.5f};
    float rotation = 0;
    bool hidden = false;
};

// The picture added to `parent` as placed. It is made far outside the window and then moved in, like
// every node the scenes bring into play. Null, adding nothing, when the picture cannot be loaded.
QelImage* placeImage(engine::Node* parent, const ImagePlacement& placement);
