#pragma once

#include <string>
#include <vector>

#include "replay_event.h"

namespace launcher {

// What a replay asks for once the frame it fed has run.
struct AfterFrame {
    std::vector<std::string> shots;  // pictures to write, by name
    bool end = false;                // the replay's end line went in
};

// Plays a replay into the director, frame by frame: each event goes in at the first frame whose time is at
// or after the event's. Touches are scene points, put through the director's fit into view pixels and
// injected as view events, so that they travel the same road as the player's.
class ReplayPlayer {
  public:
    explicit ReplayPlayer(std::vector<ReplayEvent> events);

    // Before the frame of time `frameTime`: injects what is due by then, and says what to do after it.
    AfterFrame feed(double frameTime);
    // When a headless run of the replay ends: at its end line, or one second after its last event.
    double headlessEndTime() const;

  private:
    static void inject(const ReplayEvent& event);

    std::vector<ReplayEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace launcher
