#pragma once

#include <functional>
#include <memory>

#include "launcher_options.h"

namespace launcher {

// Called once the run's options are settled (the command line's, then the replay's flags, a seed drawn
// when none was given, the device's language), before the renderer starts: it registers the application
// to start with them.
using Preparation = std::function<void(const Options& settled)>;

// Starts the application registered with brenvik::setApplicationStarter through the renderer start entry,
// as a device's renderer would, in the window or offscreen view the options ask for; then runs its frames
// with the replay, the recording and the trace the options ask for, and writes the screenshot and the tree
// at the end. Returns the process exit code: 0, 1 when the run failed, 2 when the replay cannot be played.
int run(const Options& options, const Preparation& prepare = {});

// The same run taken a frame at a time, for a host whose own loop calls it (the browser's): made, it has
// started the application (or failed to, with the exit code in startCode()); frame() runs one frame, false
// once the run is over; finish() writes what the run writes at its end and gives the exit code.
class Session {
  public:
    Session(const Options& options, const Preparation& prepare = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    int startCode() const;
    bool frame();
    // Whether the frames are paced to the animation interval (a window's) or run at once (headless).
    bool paced() const;
    int finish();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace launcher
