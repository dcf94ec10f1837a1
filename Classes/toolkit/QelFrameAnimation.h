#pragma once

#include "engine/action/animate.h"
#include "engine/base/array.h"

class QelFrameAnimation {
  public:
    // A frame animation, not yet run: one frame per string of `fileNames`, in index order, each the whole
    // picture of the image file the string names, shown for `delay` seconds. It lasts count x delay.
    static engine::Animate* applyFrame(float delay, engine::Array* fileNames);
};
