#pragma once

namespace engine {

// Files decoded on the main thread, or waited for there, while the frames run: a picture decoded when
// first shown, a page or a sound whose decoding on a worker had not finished when it was needed. The
// director reads and resets the count every frame (Director::lastFrameStats); a scene that loads ahead
// keeps it at zero after its first frame.
void countFrameLoad();
unsigned takeFrameLoads();

}  // namespace engine
