/*
 * Keeps the window's state in one file between runs; headless runs neither read nor write it.
 */
#include "window_memory.h"

#include "engine/app/director.h"

namespace launcher {

std::optional<engine::WindowState> rememberedWindow(const Options& options) {
    if (options.headless || options.given.contains("--size"))
        return std::nullopt;
    return engine::readWindowState(engine::windowStateFile());
}

void rememberWindow(const Options& options) {
    if (options.headless)
        return;
    // When the director has no state to give, the file keeps its earlier content.
    if (const std::optional<engine::WindowState> state = engine::Director::shared().windowState())
        engine::writeWindowState(engine::windowStateFile(), *state);
}

}  // namespace launcher
