#pragma once

#include <cstdint>

#include "engine/app/director.h"

// How the game comes up from the renderer start entry (host/renderer_start.h), on the device and on the
// desktop alike: the first start opens the director's view at the surface size the entry set, creates the
// single GameApp and tells it to run.
namespace GameStart {

struct Options {
    // Window or headless, and the title; the size is the surface size handed to the renderer start.
    engine::ViewOptions view;
    // How many frames the run draws before it returns; 0 runs until the director ends. Where the host's
    // renderer draws the frames, the run draws only the first.
    std::uint64_t frames = 0;
};

// Registers the game's start with the renderer start entry, for the rest of the process.
void registerWithRendererStart(const Options& options);

// The exit code of the run the renderer start made: 1 when the view could not be opened or the game did
// not start, 0 when it ran.
int exitCode();

// Lets go of the GameApp, which writes what the stored settings hold unwritten, and unregisters the start.
void shutdown();

}  // namespace GameStart
