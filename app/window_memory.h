#pragma once

#include <optional>

#include "engine/store/window_state.h"
#include "launcher_options.h"

namespace launcher {

// The window a run opens: as the player left it last time (engine/store/window_state.h, in the data
// folder), unless the command line gives its size; nothing headless or when no state is kept.
std::optional<engine::WindowState> rememberedWindow(const Options& options);
// Keeps the window's place, size and fullscreen for the next run; headless, nothing.
void rememberWindow(const Options& options);

}  // namespace launcher
