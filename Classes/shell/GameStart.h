#pragma once

// How the game comes up from the renderer start entry (host/renderer_start.h), on the device and on the
// desktop alike: the entry's first call opens the director's view at the surface size, then starts the
// application through the starter registered here.
namespace GameStart {

// Hands the game's info (GameApp::info) to the engine and registers launchGame as the application starter:
// the entry points call it before the renderer first starts, so that the view opens under the game's name.
void registerGame();

// The game's application starter (brenvik::setApplicationStarter): creates the single GameApp and launches
// it in the view the renderer start opened. Whoever drives the view runs the frames afterwards.
void launchGame();

// Lets go of the GameApp, which writes what the stored settings hold unwritten. A later renderer start,
// once the director has ended, creates a new one.
void shutdown();

}  // namespace GameStart
