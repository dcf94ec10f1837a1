#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame_clock.h"
#include "replay_event.h"

namespace engine {
struct ViewEvent;
}

namespace launcher {

// Writes the player's input as a replay while it lives, after a first line with the flags the run started
// with (replayFlagsOf): touches as scene points, the back key, and the app
// going to the background and coming back, each stamped with the time of the frame that dispatched it.
// Replaying the file feeds each event to the same frame again.
class InputRecorder {
  public:
    InputRecorder(std::ostream& out, const FrameClock& clock, const std::vector<std::string>& flags);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The end line, at the time of the frame that ran last, so that the replay stops where this run did.
    void finish(double lastFrameTime);

  private:
    void record(const engine::ViewEvent& event);
    void write(const ReplayEvent& event);

    std::ostream& out_;
    const FrameClock& clock_;
    int listener_ = 0;
};

// The replay event of a view event, at `time`; nothing for the events a replay does not hold (the menu
// key, resizes, quitting, and cancelled touches, which the desktop never sends).
std::optional<ReplayEvent> replayEventOf(const engine::ViewEvent& event, double time);

}  // namespace launcher
