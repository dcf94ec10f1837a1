#pragma once

#include <ostream>

#include "engine/app/director.h"
#include "frame_clock.h"

namespace launcher {

// Writes what each frame cost the engine and what it handed the renderer, a JSON object a line, flushed at
// once so that a reader of a pipe sees each frame as it ends:
//   {"frame":0,"t":0,"drawCalls":8,"textureRuns":8,"quads":28,"textures":5,"inputMs":0.01,"updateMs":0.4,
//    "visitMs":0.05,"drawMs":0,"engineMs":0.46,"loads":0}
// Times are the main thread's in milliseconds; drawMs counts rasterising, which a headless run does only for
// a picture asked for (a shot, the screenshot); loads counts files decoded or waited for on the main thread.
class FrameStatsWriter {
  public:
    FrameStatsWriter(std::ostream& out, const FrameClock& clock) : out_(out), clock_(clock) {}

    void write(const engine::FrameStats& stats);

  private:
    std::ostream& out_;
    const FrameClock& clock_;
};

}  // namespace launcher
