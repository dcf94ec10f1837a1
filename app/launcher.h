#pragma once

#include <functional>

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

}  // namespace launcher
