#pragma once

#include "launcher_options.h"

namespace launcher {

// What the renderer start entry starts, for the programs that run the game (the desktop's and the
// browser's): the game on the scene the run asks for, or the engine's demo.
void prepareGame(const Options& settled);

}  // namespace launcher
