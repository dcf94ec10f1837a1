#pragma once

#include "launcher_options.h"

namespace launcher {

// Opens the view the options ask for, runs the application in it and takes the screenshot; returns the
// process exit code.
int run(const Options& options);

}  // namespace launcher
